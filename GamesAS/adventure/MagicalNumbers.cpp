/*
 * Runs a journey of number activities on an ActivityBelt. setHome() wires the callbacks of the
 * belt and the desk, builds the row and sets the belt moving. From then on each stop goes through
 * arrive(), which gives the panel its end voice and wakes it. A solved panel reports through the
 * desk to celebrate(), which waits for the character's animation and then either moves the belt on
 * or asks for the victory clip. In the latter case the belt stands still until
 * ReStartAfterVictory().
 */
#include "GamesAS/adventure/MagicalNumbers.h"

#include "GamesAS/adventure/PanelKinds.h"
#include "GamesAS/adventure/PanelOrder.h"
#include "shell/shared/ContentMusic.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"

#include <algorithm>

namespace pipkinvale::adventure {
namespace {

constexpr int jigsaws = 10;
constexpr int sortings = 6;
constexpr int countings = 10;
constexpr int words = 10;
constexpr int successesPerVictory = 3;

/// The letters of ONE to TEN, in the order of their pieces.
constexpr std::array<const char*, words> letters{"ONE", "TWO",   "EERHT", "FOUR", "FIVE",
                                                 "SIX", "EEVSN", "EIGHT", "NNIE", "TEN"};

// `things` is how many pieces the panel holds. Each entry has at least 6, above the largest count
// of 5, so the number asked for can be collected on any of them.
struct Gathering {
    int things;
    const char* one;
    const char* many;
};

constexpr std::array<Gathering, 9> gatherings{{{7, "bird", "birds"},
                                               {6, "umbrella", "umbrellas"},
                                               {7, "bug", "bugs"},
                                               {6, "gift", "gifts"},
                                               {6, "Leaf", "leaves"},
                                               {7, "butterfly", "butterflies"},
                                               {7, "kite", "kites"},
                                               {7, "balloon", "balloons"},
                                               {7, "air-plane", "air-planes"}}};

constexpr std::array<const char*, 12> yoWords{"Excellent",   "Awesome",    "Amazing",   "Fantastic",
                                              "Good_Job",    "Great_work", "Marvelous", "You_Rock",
                                              "Super_Duper", "Superb",     "Nice_work", "Nice_one"};

std::string voice(const std::string& name)
{
    return "CommonSounds/zz_Games/" + name + ".mp3";
}

ActivityBelt::Settings beltSettings()
{
    return {.layers = {{{"sky1", "sky2", "sky3"}, 1.6}, {{"ground1", "ground2", "ground3"}, 19.2, true}}};
}

} // namespace

MagicalNumbers::MagicalNumbers(Stage& stage)
    : GameModule(stage), m_desk(m_game, {.wrong = "CommonSounds/xtra/Wrong3.mp3",
                                         .placed = "CommonSounds/Sfx/SfxWindChime16.mp3",
                                         .complete = "CommonSounds/Sfx/SfxWindChime17.mp3"}),
      m_music(m_game)
{
}

void MagicalNumbers::setHome(const ClipPtr& clip, const std::string&)
{
    m_music.setPath(musicOf(*clip));
    m_music.play();
    m_belt = std::make_unique<ActivityBelt>(m_game, clip, beltSettings());
    m_belt->onArrive = [this](Panel& panel) { arrive(panel); };
    m_belt->onSkip = [this](Panel& panel) { skip(panel); };
    // Set before the belt moves, since the panels call succeed without testing whether it is
    // there.
    m_desk.succeed = [this](Panel&) { celebrate(); };
    m_belt->layOut(buildRow(clip));
    m_mainCt = 0;
    m_belt->moveOn();
}

// Panel number n sits at m_panels[n - 1]. This holds because m_panels is empty at the start and
// each activity takes the next number: numerals 1 to 10, sorting 11 to 16, counting 17 to 26,
// words 27 to 36, collecting 37 to 45. The start panel is stored after them, so it shifts no
// index.
std::vector<Panel*> MagicalNumbers::buildRow(const ClipPtr& clip)
{
    const auto activity = [&](int number) { return clip->child("activity" + std::to_string(number)); };
    // Slot 0 stays empty. The numerals are in no group either: they follow the start panel in
    // order, and only the rest goes through the draw.
    std::vector<std::vector<int>> groups(5);
    int number = 0;
    for (int digit = 1; digit <= jigsaws; ++digit) {
        m_panels.push_back(std::make_unique<PiecePuzzle>(m_desk, activity(++number),
                                                         PiecePuzzle::Rules{.pieces = digit < jigsaws ? 4 : 5}));
        // The bare pointer stays good as a key while m_panels grows, because only the unique_ptr
        // moves, not the panel.
        m_numberVoices[m_panels.back().get()] = numberWord(digit);
    }
    for (int sorting = 1; sorting <= sortings; ++sorting) {
        m_panels.push_back(std::make_unique<SortingPanel>(m_desk, activity(++number)));
        groups[1].push_back(number);
    }
    for (int counting = 1; counting <= countings; ++counting) {
        m_panels.push_back(std::make_unique<CountingPanel>(m_desk, activity(++number), [this] { m_title.stop(); }));
        groups[2].push_back(number);
    }
    for (int word = 1; word <= words; ++word) {
        const std::string pieces = letters[std::size_t(word - 1)];
        // PiecePuzzle lets only o1 and o2 change places, hence the doubled letter in front: THREE
        // is held as EERHT, so either E fits either place.
        PiecePuzzle::Rules rules{.pieces = int(pieces.size()),
                                 .twinLetters = pieces.starts_with("EE") || pieces == "NNIE"};
        for (char letter : pieces)
            rules.voices.push_back(voice(std::string{letter}));
        m_panels.push_back(std::make_unique<PiecePuzzle>(m_desk, activity(++number), rules));
        m_numberVoices[m_panels.back().get()] = numberWord(word);
        groups[3].push_back(number);
    }
    // The counts are drawn before the order, as many times as there are collecting panels.
    for (const Gathering& gathering : gatherings) {
        const int count = dice().range(1, 5);
        m_panels.push_back(std::make_unique<CollectingPanel>(
            m_desk, activity(++number),
            CollectingPanel::Rules{gathering.things, count, count == 1 ? gathering.one : gathering.many}));
        groups[4].push_back(number);
    }
    auto start = std::make_unique<StartPanel>(m_desk, clip->child("homepg"));
    std::vector<Panel*> row{start.get()};
    m_panels.push_back(std::move(start));
    for (int digit = 1; digit <= jigsaws; ++digit)
        row.push_back(m_panels[std::size_t(digit - 1)].get());
    for (int drawn : drawPanelOrder(groups, dice()))
        row.push_back(m_panels[std::size_t(drawn - 1)].get());
    return row;
}

void MagicalNumbers::arrive(Panel& panel)
{
    const auto number = m_numberVoices.find(&panel);
    panel.setEndVoice(number != m_numberVoices.end() ? number->second : voice(dice().pick(yoWords)));
    panel.setUp();
    // A collecting panel has an empty title, so nothing plays here; its spoken instruction has
    // been started by setUp().
    m_title = PanelDesk::play(m_game, panel.titleVoice());
}

void MagicalNumbers::skip(Panel& panel)
{
    m_title.stop();
    panel.skipped();
}

// The count rises when the animation ends, not at the success itself, and a skipped panel adds
// nothing. Starting from 0, two successes move the belt on; the third sets the count back to 0 and
// dispatches VictoryAnimation instead.
void MagicalNumbers::celebrate()
{
    m_belt->celebrate();
    const ClipPtr character = m_belt->character();
    // Ends a watch left over from an earlier success, so that one animation is not counted twice.
    m_celebration.close();
    m_celebration.everyFrame([this, character] {
        if (!character->isOnLastFrame())
            return;
        m_celebration.close();
        character->gotoAndStop(1);
        if (++m_mainCt == successesPerVictory) {
            m_mainCt = 0;
            m_stage.dispatch(events::VictoryAnimation);
        } else {
            m_belt->moveOn();
        }
    });
}

void MagicalNumbers::ReStartAfterVictory()
{
    m_belt->moveOn();
}

void MagicalNumbers::removeAllStuff()
{
    GameModule::removeAllStuff();
    sounds().stopAllSounds();
}

} // namespace pipkinvale::adventure
