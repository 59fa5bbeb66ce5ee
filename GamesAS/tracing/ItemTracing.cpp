/*
 * Leads the child through one item's strokes. Touch callbacks set m_down, and loop reads it each
 * frame together with m_isEating to choose between waiting, following the finger and sitting out a
 * meal. While following, StrokeProgress turns the finger into a place on the path, which moves the
 * character and the reveal. checkStrokeEnd then runs on into the next stroke or starts a meal,
 * whose timer leads to the next stroke or to onTraced.
 */
#include "GamesAS/tracing/ItemTracing.h"

#include "GamesAS/kit/ClipWatch.h"

namespace pipkinvale::tracing {
namespace {

constexpr Duration arrowHintWait = 5s;
constexpr Duration mealTime = 1250ms;
constexpr Duration lastMealTime = 2s;
constexpr Duration pauseAfterDot = 500ms;
constexpr int foodPictures = 10;

constexpr const char* clickSound = "CommonSounds/Sfx/Sfxmouthclick.mp3";
constexpr const char* wrongSound = "CommonSounds/xtra/Wrong3.mp3";
constexpr const char* foodSound = "CommonSounds/Sfx/SfxWindChime8.mp3";
constexpr const char* zoomOutSound = "CommonSounds/y_activities/whackdown.mp3";

} // namespace

// m_tracer is built from m_item and m_setup, so it has to stay declared after them.
ItemTracing::ItemTracing(Scope& game, const TracingVariant& variant, GameSounds& sounds, Setup setup)
    : m_variant(variant), m_sounds(sounds), m_setup(std::move(setup)), m_item(game),
      m_tracer(m_item, *m_setup.letter, m_setup.pair.character)
{
    setOutStrokes();
    makeNextStrokeVisible(Arrival::OnFoot);
    // Tested only now, because makeNextStrokeVisible has just put the character on the first
    // stroke's start.
    m_isAlreadyOnStar = m_variant.eatsOnAnyPiece && m_tracer.clip()->hitTestObject(*stroke().food);
    listen();
}

void ItemTracing::playTracingSound()
{
    // The flag is cleared even when no click is due, so movement from before a meal or a release
    // cannot click later.
    if (std::exchange(m_playTracingSoundFlag, false) && m_down && !m_isEating)
        m_sounds.play(clickSound);
}

void ItemTracing::setOutStrokes()
{
    const Clip& letter = *m_setup.letter;
    letter.child("drawncurve")->hide();
    letter.child("alphaForScaling")->setAlpha(0);
    const bool overlappedLetter = m_variant.fillMode == FillMode::byLabel ? m_setup.label == "overlappedLetter"
                                                                          : letter.find("maskingBG1") != nullptr;
    m_strokes = Stroke::allOf(letter, overlappedLetter);
    for (const Stroke& each : m_strokes) {
        each.fill->gotoAndStop(m_setup.pair.fill);
        if (m_variant.randomFood)
            each.food->child("food.foodObj")->gotoAndStop(dice().range(1, foodPictures));
    }
}

void ItemTracing::listen()
{
    // Over counts as well as Press, so a finger that slides onto the character takes hold without
    // being lifted.
    for (const Touch kind : {Touch::Press, Touch::Over})
        m_item.on(m_tracer.clip(), kind, [this] { m_down = true; });
    m_item.onRelease([this] { m_down = false; });
    m_item.onPress(stage().handle(), [this](const TouchEvent& press) { mousedownStage(press.position); });
    m_item.everyFrame([this] { loop(); });
}

void ItemTracing::makeNextStrokeVisible(Arrival arrival)
{
    m_isEating = false;
    m_progress.emplace(stroke().controlPoints);
    m_tracer.idle();
    m_tracer.standAt(stroke().start->position());

    stroke().announce();
    stroke().reveal->show();
    stroke().fill->show();
    stroke().fill->setMask(stroke().reveal);
    // The first stroke has none before it to tidy up.
    if (m_onSegnum > 0) {
        m_strokes[m_onSegnum - 1].guideLine->hide();
        m_strokes[m_onSegnum - 1].reveal->setVisible(m_variant.keepsPreviousReveal);
    }
    showArrows();
    checkIfStarIsHidden(arrival);
}

void ItemTracing::checkIfStarIsHidden(Arrival arrival)
{
    using enum FoodlessStrokes;
    const FoodlessStrokes rule = m_variant.foodlessStrokes;
    // Under notAfterZoomOut a foodless stroke hides its food when reached on foot, but shows it
    // after a zoom out.
    m_isCurrentStarHidden =
        stroke().isFoodless && (rule == all || (rule == notAfterZoomOut && arrival != Arrival::ByZoomOut));
    if (m_isCurrentStarHidden) {
        stroke().food->hide();
        stroke().foodBackdrop->hide();
        // Reads one stroke ahead, so a stroke that hides its food must not be the last.
        m_strokes[m_onSegnum + 1].announce();
    }
}

void ItemTracing::loop()
{
    if (m_isEating) {
        m_arrowHint.cancel();
        // m_onSegnum is already the coming stroke. A finger that stays in its band keeps hold
        // through the meal; one outside has to take hold again.
        if (hasStrokeLeft() && !stroke().band->hitTestShape(stage().pointer()))
            m_down = false;
    } else if (m_down) {
        m_arrowHint.cancel();
        followFinger();
    } else if (!m_arrowHint.isActive()) {
        m_arrowHint = m_item.after(arrowHintWait, [this] { showArrows(); });
    }
}

void ItemTracing::followFinger()
{
    const Point onStage = stage().pointer();
    if (!stroke().band->hitTestShape(onStage))
        return letGo();

    // The band is tested in stage coordinates, but progress is measured in the letter's own.
    const Point finger = m_setup.letter->fromStage(onStage);
    const bool isBehind = m_progress->isBehind(finger);
    // A finger behind the character is forgiven while it still touches it. Further back, it loses
    // hold with the wrong sound.
    if (isBehind && !isOnTracer(onStage)) {
        m_sounds.play(wrongSound);
        return letGo();
    }

    const double before = m_progress->fraction();
    m_progress->follow(finger);
    // Once the character has advanced, this stays set until the next click, even if the finger
    // rests. Going backwards clears it.
    m_playTracingSoundFlag = !isBehind && (m_playTracingSoundFlag || m_progress->fraction() > before);
    stroke().revealUpTo(m_progress->revealedFrame(stroke().reveal->totalFrames()));
    m_tracer.standAt(m_progress->position());
    checkStrokeEnd();
}

void ItemTracing::checkStrokeEnd()
{
    // Without this a closed outline would meet its own food at the start. The normal test begins
    // on the frame after the two have parted.
    if (m_isAlreadyOnStar) {
        m_isAlreadyOnStar = m_tracer.clip()->hitTestObject(*stroke().food);
        return;
    }
    if (!m_tracer.reaches(*stroke().food))
        return;
    // A foodless stroke passes on at the end of a piece, without a meal. One with food needs the
    // last piece, unless the variant eats on any.
    if (m_isCurrentStarHidden && m_progress->isAtEndOfPiece()) {
        ++m_onSegnum;
        makeNextStrokeVisible(Arrival::OnFoot);
    } else if (!m_isCurrentStarHidden && (m_variant.eatsOnAnyPiece || m_progress->isOnLastPiece())) {
        eat();
    }
}

void ItemTracing::eat()
{
    // Taken before m_onSegnum moves on, so it still means the finished stroke. hideArrows goes by
    // the index and must also come before the increment.
    const Stroke& done = stroke();
    if (m_variant.hidesArrowsAtMeal)
        hideArrows();
    m_isEating = true;
    ++m_onSegnum;

    done.revealAll();
    done.food->hide();
    playonce(done.foodBackdrop);
    m_tracer.standAt(done.food->position());
    // The character may be transparent here, after a stroke that is only a dot.
    m_tracer.clip()->setAlpha(1);
    m_tracer.eat();
    m_sounds.play(foodSound);

    if (hasStrokeLeft()) {
        m_item.after(mealTime, [this] { onFinishEating(); });
    } else {
        m_item.after(lastMealTime, [this] { finishLastMeal(); });
        m_setup.onLastFood();
    }
}

void ItemTracing::onFinishEating()
{
    // A stroke that begins where the last one ended needs no jump, and m_down is kept so the
    // finger can go straight on.
    if (stroke().startsAtEndOf(m_strokes[m_onSegnum - 1]))
        return makeNextStrokeVisible(Arrival::OnFoot);

    m_down = false;
    zoomOut([this] {
        // Cleared again, since a press during the zoom may have set it.
        m_down = false;
        makeNextStrokeVisible(Arrival::ByZoomOut);
        if (m_variant.hasDotStrokes && m_onSegnum == 1 && m_setup.label == "JustDotIn2ndStroke") {
            // It would hide the dot. Unseen, it still takes the press.
            m_justDotInStroke = true;
            m_tracer.clip()->setAlpha(0);
        }
    });
}

void ItemTracing::zoomOut(Action then)
{
    m_tracer.zoomOut([this] { m_sounds.play(zoomOutSound); }, std::move(then));
}

void ItemTracing::finishLastMeal()
{
    if (!m_justDotInStroke) {
        // Copied to a local because the call may destroy this item, and m_setup with it, while the
        // action is still running.
        const Action onTraced = m_setup.onTraced;
        return onTraced();
    }
    zoomOut([this] {
        m_tracer.clip()->hide();
        m_item.after(pauseAfterDot, m_setup.onTraced);
    });
}

void ItemTracing::mousedownStage(Point finger)
{
    if (m_isEating)
        return;
    // A touch on the character is never wrong; it only calms a puzzled one.
    if (m_tracer.clip()->hitTestBox(finger))
        return m_tracer.idle();
    if (!m_variant.answersWrongTouch)
        return;

    showArrows();
    // Further wrong touches stay silent while the character is still puzzled.
    if (!m_tracer.isPuzzled()) {
        m_tracer.puzzle();
        m_sounds.play(wrongSound);
    }
}

bool ItemTracing::isOnTracer(Point finger) const
{
    const Clip& tracer = *m_tracer.clip();
    return m_variant.backwardTest == BackwardTest::drawnArea ? tracer.hitTestShape(finger) : tracer.hitTestBox(finger);
}

void ItemTracing::letGo()
{
    m_down = false;
    showArrows();
}

void ItemTracing::showArrows()
{
    // A first lookup adds an empty handle. Arrows already playing are not restarted, and their end
    // cancels the hint, so loop counts the full five seconds from then.
    if (Handle& watch = m_arrowWatches[m_onSegnum]; !watch.isActive())
        watch = playonce(stroke().arrows, [this] { m_arrowHint.cancel(); });
}

void ItemTracing::hideArrows()
{
    // The watch goes first, or its end would still run for arrows already hidden.
    m_arrowWatches[m_onSegnum].cancel();
    hideAndRewind(stroke().arrows);
}

Handle ItemTracing::playonce(const ClipPtr& clip, Action then)
{
    // The clip is hidden before then runs, and the handle lets the caller call off both.
    return playThrough(m_item, clip, [this, clip, then = std::move(then)] {
        if (!m_variant.keepsPlayedClips)
            hideAndRewind(clip);
        if (then)
            then();
    });
}

} // namespace pipkinvale::tracing
