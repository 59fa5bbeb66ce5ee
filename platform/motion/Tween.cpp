/*
 * Animates node properties, or feeds a progress value to a function, by the clock. start() puts a
 * TweenTask among the loop's refresh steps, and step() then turns the time into a pass and a place
 * within it, eases that and shows it. The chained calls on Tween edit this state through a weak
 * pointer, so they do nothing once the tween has ended. A tween begins only after its delay; it
 * then reads the start values it lacks and takes its properties from tweens that have already
 * begun.
 */
#include "platform/motion/Tween.h"

#include "platform/core/Loop.h"
#include "platform/display/Node.h"
#include "platform/motion/TweenTask.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// clang-format off
double valueOf(const Node& node, Property property)
{
    switch (property) {
    case Property::X:        return node.x();
    case Property::Y:        return node.y();
    case Property::ScaleX:   return node.scaleX();
    case Property::ScaleY:   return node.scaleY();
    case Property::Rotation: return node.rotation();
    case Property::Alpha:    return node.alpha();
    }
    return 0;
}

void setValue(Node& node, Property property, double value)
{
    switch (property) {
    case Property::X:        return node.setX(value);
    case Property::Y:        return node.setY(value);
    case Property::ScaleX:   return node.setScaleX(value);
    case Property::ScaleY:   return node.setScaleY(value);
    case Property::Rotation: return node.setRotation(value);
    case Property::Alpha:    return node.setAlpha(value);
    }
}
// clang-format on

template <class Visit>
void forEachTweenOf(const Node& node, Visit visit)
{
    // Other kinds of step fail the cast, and a tween of a plain value has a null node, so neither
    // is visited.
    Loop::current().refreshSteps().forEach([&](ActionTask& step) {
        if (auto* tween = dynamic_cast<TweenTask*>(&step); tween && tween->node.get() == &node)
            visit(*tween);
    });
}

template <class Edit>
void edit(const std::weak_ptr<Task>& task, Edit change)
{
    if (const auto tween = task.lock(); tween && tween->isActive())
        change(static_cast<TweenTask&>(*tween));
}

// to() and from() pass through here before they plan a change, so a tween with changes has a node,
// and begin() and show() dereference it unchecked.
Node& requireNode(const TweenTask& tween)
{
    if (!tween.node)
        throw std::logic_error("a tween of a plain value has no properties");
    return *tween.node;
}

} // namespace

std::shared_ptr<TweenTask> TweenTask::start(NodePtr node, Duration duration, std::function<void(double)> apply)
{
    const auto tween = std::make_shared<TweenTask>();
    tween->node = std::move(node);
    tween->duration = duration;
    tween->apply = std::move(apply);
    tween->beginsAt = now();
    // The task owns this callback, so a shared pointer in it would form a cycle and keep the task
    // alive.
    tween->callback = std::make_shared<std::function<void()>>([self = tween.get()] { self->step(); });
    Loop::current().refreshSteps().add(tween);
    return tween;
}

bool TweenTask::wantsDisplayRate() const
{
    return !pausedAt && (beat == 0 || Loop::current().frameRate() == 0);
}

void TweenTask::step()
{
    if (pausedAt || now() < beginsAt)
        return;
    if (!hasBegun)
        begin();

    constexpr double rounding = 1e-6;
    // With 300 ms per pass, 375 ms make 1.25 passes: a quarter into pass 1, which yoyo turns into
    // 0.75. The rounding lets a time that falls a hair short of the end count as the end. A zero
    // duration must not be divided by, and counts as having played its passes.
    const double passes = duration > 0ms ? (now() - beginsAt) / duration + rounding : repeats + 1;
    const bool isOver = repeats != Tween::forever && passes >= repeats + 1;
    // The tween is not paused here, so a beat is set and the division is not by zero. The end is
    // shown even off the beat.
    if (!wantsDisplayRate() && !isOver) {
        const std::uint64_t onBeat = Loop::current().ticks() / std::uint64_t(beat);
        if (std::exchange(shownOnBeat, onBeat) == onBeat)
            return;
    }
    // The last pass is pinned to its very end. With yoyo and one repeat, that is pass 1 and 1 - 1
    // = 0, the start value.
    const int pass = isOver ? repeats : int(passes);
    const double t = isOver ? 1 : passes - pass;
    show(eased(ease, yoyo && pass % 2 == 1 ? 1 - t : t));

    // The function that show() calls may have cancelled the tween, and then no completion runs.
    if (isOver && isActive()) {
        cancel();
        if (completion)
            completion();
    }
}

void TweenTask::begin()
{
    for (Change& change : changes) {
        if (!change.from)
            change.from = valueOf(*node, change.property);
        forEachTweenOf(*node, [&](TweenTask& older) {
            const auto isTaken = [&](const Change& other) { return other.property == change.property; };
            if (older.hasBegun && std::erase_if(older.changes, isTaken) > 0 && older.changes.empty())
                older.cancel();
        });
    }
    // Set last, so that the search above passes over this tween and does not strip its own
    // changes.
    hasBegun = true;
}

void TweenTask::show(double progress)
{
    for (const Change& change : changes)
        setValue(*node, change.property, std::lerp(*change.from, change.to, progress));
    if (apply)
        apply(progress);
}

Tween Tween::to(Property property, double value) const
{
    edit(m_task, [&](TweenTask& tween) {
        requireNode(tween);
        const auto planned = std::ranges::find(tween.changes, property, &TweenTask::Change::property);
        if (planned != tween.changes.end())
            planned->to = value;
        else
            tween.changes.push_back({property, {}, value});
    });
    return *this;
}

Tween Tween::from(Property property, double value) const
{
    edit(m_task, [&](TweenTask& tween) {
        Node& node = requireNode(tween);
        // Without a planned target the present value becomes one, so it is read before the node
        // changes: at x 20, from(X, 100) jumps to 100 and returns to 20.
        if (std::ranges::count(tween.changes, property, &TweenTask::Change::property) == 0)
            to(property, valueOf(node, property));
        std::ranges::find(tween.changes, property, &TweenTask::Change::property)->from = value;
        setValue(node, property, value);
    });
    return *this;
}

Tween Tween::ease(Ease ease) const
{
    edit(m_task, [&](TweenTask& tween) { tween.ease = ease; });
    return *this;
}

Tween Tween::delay(Duration delay) const
{
    edit(m_task, [&](TweenTask& tween) { tween.beginsAt += delay; });
    return *this;
}

Tween Tween::repeat(int times) const
{
    edit(m_task, [&](TweenTask& tween) { tween.repeats = times; });
    return *this;
}

Tween Tween::yoyo() const
{
    edit(m_task, [](TweenTask& tween) { tween.yoyo = true; });
    return *this;
}

Tween Tween::onBeat(int frames) const
{
    if (frames < 1)
        throw std::invalid_argument("a beat needs at least one frame");
    edit(m_task, [&](TweenTask& tween) {
        tween.beat = frames;
        // The present beat counts as shown, so the first move waits for the next: with 3 frames at
        // tick 7 the beat is 2, and tick 9 brings beat 3.
        tween.shownOnBeat = Loop::current().ticks() / std::uint64_t(frames);
    });
    return *this;
}

Tween Tween::then(std::function<void()> completion) const
{
    edit(m_task, [&](TweenTask& tween) { tween.completion = std::move(completion); });
    return *this;
}

void Tween::pause() const
{
    // A second pause keeps the first moment, so that resume() shifts the start by the whole rest.
    edit(m_task, [](TweenTask& tween) { tween.pausedAt = tween.pausedAt.value_or(now()); });
}

void Tween::resume() const
{
    edit(m_task, [](TweenTask& tween) {
        tween.beginsAt += now() - tween.pausedAt.value_or(now());
        tween.pausedAt.reset();
    });
}

void killTweens(const Node& node)
{
    forEachTweenOf(node, [](TweenTask& tween) { tween.cancel(); });
}

} // namespace platform
