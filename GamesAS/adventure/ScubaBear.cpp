/*
 * Runs a row of jigsaws on a belt: a tap on the title hides it and moves the belt off its start
 * panel, and a solved picture sets off the diver and the picture's own animation before the belt
 * moves on. setHome makes the belt, hooks the callbacks of belt and desk, and only then lays out
 * the row. The row is made of raw pointers into m_panels, which owns the panels and has to keep
 * them while the belt uses them.
 */
#include "GamesAS/adventure/ScubaBear.h"

#include "GamesAS/adventure/PanelKinds.h"
#include "platform/device/Device.h"
#include "shell/shared/GameShell.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::adventure {
namespace {

constexpr int pictures = 50;
constexpr double titleHeight = 1.01;

/// Those whose finished picture comes to rest on its last frame.
constexpr std::array holding{6, 10, 15, 20, 25, 28, 29, 31, 32, 40, 44};

int piecesOf(int panel)
{
    // Panels 8 and 12 are cut into five pieces, the others into four.
    return panel == 8 || panel == 12 ? 5 : 4;
}

ActivityBelt::Settings beltSettings()
{
    return {.layers = {{{"floor1", "floor2", "floor3"}, 19.2},
                       {{"weed1", "weed2", "weed3"}, 1.6},
                       {{"stone1", "stone2", "stone3"}, 25.6}},
            .panelHeight = 1,
            .characterHeight = 0.6,
            .characterInset = 1.0 / 3};
}

} // namespace

ScubaBear::ScubaBear(Stage& stage) : GameModule(stage), m_desk(m_game, {})
{
    // On any other processor no handler is set, so going to the background does not quit from
    // here.
    if (device().profile().processor == "ARM")
        device().onDeactivate(m_game, [this] { handleDeactivate(); });
}

void ScubaBear::setHome(const ClipPtr& clip, const std::string&)
{
    m_belt = std::make_unique<ActivityBelt>(m_game, clip, beltSettings());
    m_belt->onArrive = [](Panel& panel) { panel.setUp(); };
    m_desk.succeed = [this](Panel& panel) { celebrate(panel); };

    const ClipPtr title = clip->child("homeScreen");
    Utilities::fillScreen(title, titleHeight);
    m_game.onTap(title, m_game.once<>([this, title] {
        title->hide();
        startJourney();
    }));
    m_belt->layOut(buildRow(clip));

    m_game.onEvent(events::OnClickGameBackBtn, [this] { m_leaving = true; });
    // The back button arrives once this has returned.
    m_game.soon([this] {
        if (const ClipPtr back = mainScript().homeButton())
            m_game.onPress(back, [this] { m_leaving = true; });
    });
}

std::vector<Panel*> ScubaBear::buildRow(const ClipPtr& clip)
{
    for (int number = 1; number <= pictures; ++number)
        m_panels.push_back(
            std::make_unique<PiecePuzzle>(m_desk, clip->child("activity" + std::to_string(number)),
                                          PiecePuzzle::Rules{.pieces = piecesOf(number), .silent = true}));
    std::vector<Panel*> drawn;
    for (const auto& panel : m_panels)
        drawn.push_back(panel.get());
    // The start panel is made after the pictures have been copied into drawn, so it stays out of
    // the shuffle and always heads the row.
    auto start = std::make_unique<StartPanel>(m_desk, clip->child("homepg"));
    std::vector<Panel*> row{start.get()};
    m_panels.push_back(std::move(start));
    while (!drawn.empty()) {
        const auto taken = drawn.begin() + Utilities::randomRange(0, int(drawn.size()) - 1);
        row.push_back(*taken);
        drawn.erase(taken);
    }
    return row;
}

void ScubaBear::startJourney()
{
    m_belt->moveOn();
}

void ScubaBear::celebrate(Panel& panel)
{
    m_belt->celebrate();
    const ClipPtr character = m_belt->character();
    const ClipPtr finale = panel.clip()->child("finalAnimation");
    // The name is "activity", eight letters, and the number: "activity25" gives 25, which is in
    // the list, so that picture is stopped at its end.
    const bool holds = std::ranges::find(holding, std::stoi(panel.clip()->name().substr(8))) != holding.end();
    // Drops a watcher that an earlier picture may have left, so that two never run side by side.
    m_celebration.close();
    m_celebration.everyFrame([this, character, finale, holds] {
        // The diver may be done before the picture is. It then rests on frame 1 while the finale
        // is still awaited, and the belt waits for the finale alone.
        if (character->isOnLastFrame())
            character->gotoAndStop(1);
        if (!finale->isOnLastFrame())
            return;
        m_celebration.close();
        character->gotoAndStop(1);
        if (holds)
            finale->stop();
        m_belt->moveOn();
    });
}

void ScubaBear::handleDeactivate()
{
    // The interstitial that the back button may show takes the app to the background, but it is leaving already.
    if (!m_leaving)
        device().quit();
}

void ScubaBear::removeAllStuff()
{
    sounds().stopAllSounds();
    GameModule::removeAllStuff();
}

} // namespace pipkinvale::adventure
