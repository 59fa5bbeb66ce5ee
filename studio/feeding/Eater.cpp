#include "studio/feeding/Eater.h"

#include "studio/kit/widgets/Widgets.h"

namespace studio::feeding {
namespace {

using cast::Act;

constexpr int swallowFrames = 10;
constexpr int cheerFrames = 22;

/// Starts from the plain stance, which the eyes and the mouth of the held pose are laid over.
Clip hungry(cast::Member member, const cast::Costume& costume)
{
    const auto acting = [hungry = cast::actingOf(Act::Hungry)](double t) {
        return cast::blend({}, hungry(t), std::min(1.0, 8 * std::min(t, 1 - t)));
    };
    return cast::perform(member, cast::framesOf(Act::Hungry), acting, costume);
}

Clip gapingMouth(cast::Member member)
{
    Clip mouth(48);
    mouth.add(cast::mouthOf(member)).scaled(1.08).loop(moves::pulse(0.05, 3));
    return mouth.label(4, "Sound");
}

Clip crumbs(Color juice, int frames)
{
    constexpr int burstFrames = 14;
    Clip clip(frames);
    for (int start : {swallowFrames, swallowFrames + burstFrames})
        clip.add(widgets::splash(juice, 130, burstFrames)).during(start, start + burstFrames - 1);
    return clip.stopAt(frames);
}

Clip eating(cast::Member member, const std::vector<Food>& menu, const cast::Costume& costume)
{
    const int frames = swallowFrames + std::max(36, cast::framesOf(Act::Chew));
    const cast::Stance gulp{.leftArm = 70, .rightArm = 70, .mouth = cast::Mouth::Open, .eyes = cast::Eyes::Happy};
    const Point mouth = cast::anatomy(member, gulp).mouth;

    Clip clip(frames);
    clip.add(cast::portrait(member, gulp, costume)).during(1, swallowFrames);
    clip.add(cast::act(member, Act::Chew, costume)).from(swallowFrames + 1);

    std::vector<Piece> mouthfuls;
    for (const Food& food : menu)
        mouthfuls.push_back(food.art.fitted(150, 150));
    clip.add("eatingfruit", Clip::ofFrames(mouthfuls))
        .at(mouth)
        .key(1, {})
        .key(swallowFrames, {.scale = 0.3, .rotation = 25}, Ease::QuadIn)
        .key(swallowFrames + 1, {.scale = 0.3, .alpha = 0});
    for (std::size_t i = 0; i < menu.size(); ++i)
        clip.add("Juice" + std::to_string(i + 1), crumbs(menu[i].juice, frames)).at(mouth).hidden();
    return clip.label(swallowFrames, "Sound").label(frames - 6, "Sound1");
}

Clip leaving(cast::Member member, const cast::Costume& costume)
{
    Clip clip(cheerFrames + cast::framesOf(Act::Retreat));
    clip.add(cast::act(member, Act::Cheer, costume)).during(1, cheerFrames);
    clip.add(cast::act(member, Act::Retreat, costume)).from(cheerFrames + 1);
    return clip.label(3, "Sound1").label(cheerFrames + 2, "Sound");
}

} // namespace

Clip eater(cast::Member member, const std::vector<Food>& menu, const cast::Costume& dress)
{
    cast::Costume costume = dress;
    costume.shadow = false;
    const cast::Anatomy anatomy = cast::anatomy(member);
    if (anatomy.eyes.size() > 2)
        throw std::invalid_argument("a feeding monster has two eyes at most");

    Clip clip;
    clip.add("hitArea", touchArea(box(Rect::around(anatomy.mouth, 130, 190))));
    clip.add("poppingAnimation", cast::act(member, Act::PopUp, costume));
    clip.add("hungryAnimation", hungry(member, costume));
    clip.add("eatingAnimation", eating(member, menu, costume));
    clip.add("retreatAnimation", leaving(member, costume));
    clip.add("staticEyes", cast::eyeWhites(member));
    for (std::size_t i = 0; i < anatomy.eyes.size(); ++i)
        clip.add("eye" + std::to_string(i + 1), cast::pupil(member).at(0, anatomy.eyeRadius * 0.35))
            .at(anatomy.eyes[i]);
    clip.add("mouth", gapingMouth(member)).at(anatomy.mouth);
    return clip;
}

} // namespace studio::feeding
