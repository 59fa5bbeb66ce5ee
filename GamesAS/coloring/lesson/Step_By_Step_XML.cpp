/*
 * Reads the drawing's entry, loads its content and then the tools, and hands all three to a new
 * game. When the finale reports its end, the finished drawing is looked up in the shell's list,
 * its game is taken down, and the next name goes through init again after the advert call.
 */
#include "GamesAS/coloring/lesson/Step_By_Step_XML.h"

#include "platform/core/Loop.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr const char* lessonFile = "AppXMLs/StepByStepColoringData.xml";

std::optional<LessonEntry> readEntry(const std::string& drawing)
{
    try {
        return LessonEntry::find(readXml(files().read(lessonFile).value_or("")), drawing);
    } catch (const ParseError& error) {
        logError(std::string(lessonFile) + " cannot be read: " + error.what());
        return std::nullopt;
    }
}

} // namespace

GameRegistry::LessonFactory Step_By_Step_XML::factory()
{
    // The flag lives in the factory, and the lessons that it builds share it.
    return [tutorialShown = std::make_shared<bool>(false)](Stage& stage) {
        return std::make_unique<Step_By_Step_XML>(stage, tutorialShown);
    };
}

Step_By_Step_XML::Step_By_Step_XML(Stage& stage, std::shared_ptr<bool> tutorialShown)
    : m_stage(stage), m_tutorialShown(std::move(tutorialShown))
{
}

void Step_By_Step_XML::init(const std::string& drawing)
{
    const std::optional<LessonEntry> entry = readEntry(drawing);
    if (!entry)
        return;
    AssetLoader::load(m_loading, lessonClip("Content/" + drawing), [this, entry](const ClipPtr& content) {
        AssetLoader::load(m_loading, lessonClip("Tools"), [this, entry, content](const ClipPtr& tools) {
            start(content->child("character"), tools, *entry);
        });
    });
}

void Step_By_Step_XML::start(const ClipPtr& drawing, const ClipPtr& tools, const LessonEntry& entry)
{
    m_between.close();
    m_game = std::make_unique<Step_By_Step_Coloring>(m_stage);
    // The exchange gives back the old flag and sets it: the first start gets false and shows the
    // tutorial, later ones get true and do not.
    m_game->setHome({.drawing = drawing,
                     .tools = tools,
                     .entry = entry,
                     .showsTutorial = !std::exchange(*m_tutorialShown, true),
                     .onFinished = [this] { goOnToNextDrawing(); }});
}

void Step_By_Step_XML::goOnToNextDrawing()
{
    const auto& list = GameShell::LTDContent;
    const auto finished = std::find(list.begin(), list.end(), mainScript().gameName);
    if (finished == list.end())
        return;
    // After the last drawing the list starts over.
    const std::string next = finished + 1 == list.end() ? list.front() : finished[1];
    mainScript().gameName = next;
    const ClipPtr tableTop = m_game->tableTop();
    // The table top has to be fetched before this, while there is a game to ask, and attached
    // after it, because this closes the loading scope that m_between hangs on.
    removeAllStuff();
    // The bare stage would flash white while the next drawing loads.
    m_between.attach(tableTop, m_stage.handle());
    // Every drawing counts as a first round, so no interstitial comes between two.
    mainScript().adsForGames(
        m_loading, [this, next] { init(next); }, 1);
}

void Step_By_Step_XML::removeAllStuff()
{
    if (m_game)
        m_game->removeAllStuff();
    retire(m_game);
    m_loading.close();
}

} // namespace pipkinvale::coloring
