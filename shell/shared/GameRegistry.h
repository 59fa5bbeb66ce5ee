#pragma once

#include "shell/shared/GameModule.h"
#include "shell/shared/SongPlayer.h"

#include <map>
#include <memory>

namespace pipkinvale {

/// Builds games by the class names that the catalogue gives, so that the shell need not know them.
class GameRegistry {
public:
    using Factory = std::function<std::unique_ptr<GameModule>(Stage&)>;
    using LessonFactory = std::function<std::unique_ptr<DrawingLesson>(Stage&)>;
    using SongPlayerFactory = std::function<std::unique_ptr<SongPlayer>(Stage&)>;

    /// Throws for a name that is taken.
    void add(const std::string& className, Factory factory);
    /// `add<FeedingGame>("ZevovUduzud", row)` builds `FeedingGame(stage, row)`, from a copy that the registry keeps.
    template <class Game, class... Args>
    void add(const std::string& className, Args... args)
    {
        add(className, Factory([args...](Stage& stage) { return std::make_unique<Game>(stage, args...); }));
    }
    void setLesson(LessonFactory factory) { m_lesson = std::move(factory); }
    void setSongPlayer(SongPlayerFactory factory) { m_songPlayer = std::move(factory); }

    bool contains(const std::string& className) const { return m_games.contains(className); }
    /// Each logs an error and gives null where nothing is registered.
    std::unique_ptr<GameModule> create(const std::string& className, Stage& stage) const;
    std::unique_ptr<DrawingLesson> createLesson(Stage& stage) const;
    std::unique_ptr<SongPlayer> createSongPlayer(Stage& stage) const;

private:
    std::map<std::string, Factory> m_games;
    LessonFactory m_lesson;
    SongPlayerFactory m_songPlayer;
};

} // namespace pipkinvale
