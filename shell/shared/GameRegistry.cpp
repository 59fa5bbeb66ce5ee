/*
 * Keeps factories by class name, plus one for the lesson and one for the song player, and runs the
 * matching one on each create call. The caller owns the result and must be ready for null.
 */
#include "shell/shared/GameRegistry.h"

namespace pipkinvale {

void GameRegistry::add(const std::string& className, Factory factory)
{
    // emplace() leaves an existing entry as it is, so the first registration stands when this
    // throws.
    if (!m_games.emplace(className, std::move(factory)).second)
        throw std::logic_error("two games are registered as " + className);
}

std::unique_ptr<GameModule> GameRegistry::create(const std::string& className, Stage& stage) const
{
    if (contains(className))
        return m_games.at(className)(stage);
    logError("no game is registered as " + className);
    return nullptr;
}

std::unique_ptr<DrawingLesson> GameRegistry::createLesson(Stage& stage) const
{
    if (m_lesson)
        return m_lesson(stage);
    logError("no drawing lesson is registered");
    return nullptr;
}

std::unique_ptr<SongPlayer> GameRegistry::createSongPlayer(Stage& stage) const
{
    if (m_songPlayer)
        return m_songPlayer(stage);
    logError("no song player is registered");
    return nullptr;
}

} // namespace pipkinvale
