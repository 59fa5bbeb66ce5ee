/*
 * Implements four activities on the frame that Panel sets. prepare() shows the look at rest,
 * setUp() registers the touches on m_visit once the belt has stopped, and drop() or the tap
 * handlers judge each try. A piece that hits is locked and counted, one that misses goes back to
 * where it was picked up. The try that finishes the activity ends in m_desk.succeed, which must be
 * set by then. reset() closes the visit and puts the pieces and frames back, because the same
 * panel comes round again.
 */
#include "GamesAS/adventure/PanelKinds.h"

#include "GamesAS/kit/ClipWatch.h"

#include <array>

namespace pipkinvale::adventure {
namespace {

/// The middle of a piece's box, in its parent's units.
Point middleOf(const Node& piece)
{
    return piece.bounds().centre();
}

void hideIfThere(const ClipPtr& clip)
{
    if (clip)
        hideAndRewind(clip);
}

/// Puts the clip back where the visit found it, in sight.
void sendHome(const ClipPtr& clip, const std::vector<Point>& homes, int number)
{
    clip->show();
    // The homes are noted in setUp(), so before a first visit the list is empty and the piece
    // stays where it is.
    if (std::size_t(number - 1) < homes.size())
        clip->setPosition(homes[std::size_t(number - 1)]);
}

constexpr const char* wordPuzzleTitle = "CommonSounds/zz_Games/Complete_the_Puzzle.mp3";
constexpr double faintTarget = 0.6;

} // namespace

// The number must be 1 to 10. For anything else at() throws std::out_of_range, 0 included, since 0
// - 1 becomes a huge index.
std::string numberWord(int number)
{
    static const std::array<const char*, 10> words{"One", "Two",   "Three", "Four", "Five",
                                                   "Six", "Seven", "Eight", "Nine", "Ten"};
    return "CommonSounds/zz_Games/" + std::string(words.at(std::size_t(number - 1))) + ".mp3";
}

// Piece puzzles

PiecePuzzle::PiecePuzzle(PanelDesk& desk, ClipPtr clip, Rules rules)
    : Panel(desk, std::move(clip)), m_rules(std::move(rules))
{
    if (m_rules.title.empty() && !m_rules.silent)
        m_rules.title = wordPuzzleTitle;
}

void PiecePuzzle::prepare()
{
    Panel::prepare();
    hideIfThere(m_clip->find("finalAnimation"));
    if (m_rules.silent)
        for (const NodePtr& child : m_clip->children())
            if (child->nameContains("Target"))
                child->setAlpha(faintTarget);
}

void PiecePuzzle::setUp()
{
    hideIfThere(m_clip->find("finalAnimation"));
    part("stars")->gotoAndStop(1);
    m_placed = 0;
    m_homes.clear();
    for (int number = 1; number <= m_rules.pieces; ++number) {
        // Noted in the panel's own units, so the movement of the belt does not spoil it.
        m_homes.push_back(piece(number)->position());
        carry(piece(number), [this, number] { drop(number); });
    }
}

// A target that place() has hidden no longer counts, which keeps the second of two twin letters
// off a place already filled.
bool PiecePuzzle::fits(const ClipPtr& piece, const ClipPtr& target) const
{
    return target->isVisible() && piece->hitTestObject(*target);
}

void PiecePuzzle::drop(int number)
{
    const ClipPtr held = piece(number);
    if (fits(held, target(number)))
        return place(number, target(number));
    if (m_rules.twinLetters && number <= 2) {
        // 3 - number turns 1 into 2 and 2 into 1. The piece's own target has been tried before, so
        // a piece that overlaps both goes to its own.
        const ClipPtr twin = target(3 - number);
        if (fits(held, twin))
            return place(number, twin);
    }
    if (m_rules.silent)
        held->setPosition(m_pickedUpAt);
    else
        miss(held);
}

void PiecePuzzle::place(int number, const ClipPtr& target)
{
    const ClipPtr placed = piece(number);
    placed->setPosition(target->position());
    // A locked piece cannot be picked up again, so m_placed counts each piece once and meets
    // m_rules.pieces exactly.
    placed->setIgnoresPointer(true);
    ++m_placed;
    if (!m_rules.silent)
        target->hide();
    burstStars(middleOf(*placed));
    if (!m_rules.silent) {
        const auto& voices = m_rules.voices;
        // In FOUR the third piece plays voices[2], the U. A numeral's puzzle has no voices, so
        // each of its pieces plays the placed sound.
        m_desk.play(std::size_t(number - 1) < voices.size() ? voices[std::size_t(number - 1)]
                                                            : m_desk.effects().placed);
    }
    if (m_placed == m_rules.pieces)
        complete();
}

void PiecePuzzle::complete()
{
    // Only a panel with a finalAnimation swaps its pieces for it; without one the finished puzzle
    // stays in sight.
    if (const ClipPtr finale = m_clip->find("finalAnimation")) {
        for (int number = 1; number <= m_rules.pieces; ++number) {
            piece(number)->hide();
            target(number)->hide();
        }
        finale->raise();
        showAndPlay(finale);
    }
    if (const ClipPtr unfinished = m_clip->find("incompletePiece"))
        unfinished->hide();
    // The chime comes half a second behind the sound of the last piece, while succeed below is
    // called at once.
    if (!m_rules.silent)
        cheer(500ms);
    m_desk.succeed(*this);
}

void PiecePuzzle::reset()
{
    // The visit closes first, so a piece still in hand is let go before it is sent home.
    Panel::reset();
    m_placed = 0;
    for (int number = 1; number <= m_rules.pieces; ++number) {
        piece(number)->setIgnoresPointer(false);
        sendHome(piece(number), m_homes, number);
        target(number)->show();
    }
    if (const ClipPtr unfinished = m_clip->find("incompletePiece"))
        unfinished->show();
    hideIfThere(m_clip->find("finalAnimation"));
}

// Sorting

namespace {

constexpr int sortedObjects = 3;

} // namespace

std::string SortingPanel::titleVoice() const
{
    return "CommonSounds/zz_Games/Sort_them_correctly.mp3";
}

void SortingPanel::prepare()
{
    Panel::prepare();
    for (int number = 1; number <= sortedObjects; ++number)
        part("o" + std::to_string(number) + "Target")->gotoAndStop(1);
    hideAndRewind(part("finalAnimation"));
}

void SortingPanel::setUp()
{
    prepare();
    m_sorted = 0;
    m_homes.clear();
    for (int number = 1; number <= sortedObjects; ++number) {
        const ClipPtr object = part("o" + std::to_string(number));
        m_homes.push_back(object->position());
        carry(object, [this, number] { drop(number); });
    }
}

void SortingPanel::drop(int number)
{
    const ClipPtr object = part("o" + std::to_string(number));
    const ClipPtr place = part(object->name() + "Target");
    if (!object->hitTestObject(*place))
        return miss(object);
    object->hide();
    object->setIgnoresPointer(true);
    // Frame 1 is the empty place and the next frame the filled one, which is why reset() rewinds
    // it.
    place->nextFrame();
    ++m_sorted;
    burstStars(middleOf(*object));
    m_desk.play(m_desk.effects().placed);
    if (m_sorted < sortedObjects)
        return;
    cheer();
    showAndPlay(part("finalAnimation"));
    m_desk.succeed(*this);
}

void SortingPanel::reset()
{
    Panel::reset();
    m_sorted = 0;
    for (int number = 1; number <= sortedObjects; ++number) {
        const ClipPtr object = part("o" + std::to_string(number));
        object->setIgnoresPointer(false);
        sendHome(object, m_homes, number);
        const ClipPtr place = part(object->name() + "Target");
        place->show();
        place->gotoAndStop(1);
    }
    hideAndRewind(part("finalAnimation"));
}

// Counting

CountingPanel::CountingPanel(PanelDesk& desk, ClipPtr clip, Action stopTitle)
    : Panel(desk, std::move(clip)), m_stopTitle(std::move(stopTitle))
{
}

std::string CountingPanel::titleVoice() const
{
    return "CommonSounds/zz_Games/tap-on-the-correct-number.mp3";
}

void CountingPanel::prepare()
{
    Panel::prepare();
    part("right_btn")->gotoAndStop(1);
    hideAndRewind(part("finalAnimation"));
}

void CountingPanel::setUp()
{
    part("stars")->gotoAndStop(1);
    part("right_btn")->gotoAndStop(1);
    m_visit.onTap(part("right_btn"), [this] { rightAns(); });
    for (const char* wrong : {"wrong_btn1", "wrong_btn2"})
        m_visit.onTap(part(wrong), [this] { wrongAns(); });
}

void CountingPanel::wrongAns()
{
    // Asks the channel rather than a flag, so that a wrong sound that was stopped, or never found, blocks nothing.
    if (!m_desk.wrongSound.isPlaying())
        m_desk.wrongSound = m_desk.play(m_desk.effects().wrong);
}

void CountingPanel::rightAns()
{
    const ClipPtr button = part("right_btn");
    button->nextFrame();
    // Takes the taps off all three buttons, so a visit succeeds only once. It must come before
    // burstStars(), whose watch lives on the same scope and would be closed with it.
    m_visit.close();
    burstStars(middleOf(*button));
    m_stopTitle();
    cheer();
    showAndPlay(part("finalAnimation"));
    m_desk.succeed(*this);
}

void CountingPanel::reset()
{
    Panel::reset();
    hideAndRewind(part("finalAnimation"));
    part("right_btn")->gotoAndStop(1);
}

// Collecting

namespace {

// The sign clips btn1 to btn5, one for each count that Rules allows.
constexpr int signs = 5;

} // namespace

CollectingPanel::CollectingPanel(PanelDesk& desk, ClipPtr clip, Rules rules)
    : Panel(desk, std::move(clip)), m_rules(std::move(rules))
{
}

void CollectingPanel::prepare()
{
    Panel::prepare();
    part("Target")->gotoAndStop(1);
    part("btnBlank")->hide();
    // The count is fixed at construction, so the panel shows the same sign on every round: with a
    // count of 3 only btn3 is visible.
    for (int sign = 1; sign <= signs; ++sign)
        part("btn" + std::to_string(sign))->setVisible(sign == m_rules.count);
}

void CollectingPanel::setUp()
{
    part("stars")->gotoAndStop(1);
    part("btn" + std::to_string(m_rules.count))->show();
    part("btnBlank")->hide();
    speak(0);
    m_collected = 0;
    m_homes.clear();
    for (int number = 1; number <= m_rules.things; ++number) {
        const ClipPtr thing = part("o" + std::to_string(number));
        m_homes.push_back(thing->position());
        carry(thing, [this, number] { drop(number); });
    }
}

// Speaks the sentence by calling itself as each sound ends: 0 is collect, 1 the number, 2 the
// things, and at 3 the chain stops. Closing m_instruction breaks it off midway, as a stopped sound
// does not run its end action.
void CollectingPanel::speak(std::size_t item)
{
    const std::array<std::string, 3> instruction{"CommonSounds/zz_Games/collect.mp3", numberWord(m_rules.count),
                                                 "CommonSounds/zz_Games/" + m_rules.thingWord + ".mp3"};
    if (item < instruction.size())
        PanelDesk::play(m_instruction, instruction[item], [this, item] { speak(item + 1); });
}

void CollectingPanel::drop(int number)
{
    const ClipPtr thing = part("o" + std::to_string(number));
    const ClipPtr target = part("Target");
    if (!thing->hitTestObject(*target))
        return miss(thing);
    thing->hide();
    thing->setIgnoresPointer(true);
    target->nextFrame();
    ++m_collected;
    burstStars();
    // Cuts the instruction short, so that it does not talk over the number spoken next. With a
    // count of 3 the hits say One, Two and Three.
    m_instruction.close();
    m_desk.play(numberWord(m_collected));
    if (m_collected < m_rules.count)
        return;
    cheer();
    // The things left over are locked too; otherwise one more drop would take m_collected past the
    // count and report a second success.
    for (int other = 1; other <= m_rules.things; ++other)
        part("o" + std::to_string(other))->setIgnoresPointer(true);
    m_desk.succeed(*this);
}

void CollectingPanel::reset()
{
    Panel::reset();
    m_collected = 0;
    for (int number = 1; number <= m_rules.things; ++number) {
        const ClipPtr thing = part("o" + std::to_string(number));
        thing->setIgnoresPointer(false);
        sendHome(thing, m_homes, number);
    }
    part("Target")->gotoAndStop(1);
    part("btnBlank")->hide();
}

} // namespace pipkinvale::adventure
