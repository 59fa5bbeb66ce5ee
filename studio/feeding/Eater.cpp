/*
 * Builds the animated parts of a monster at a table and adds them to a game's clip under fixed
 * names. addEater is where they come together: it places the hungry, eating and leaving clips, the
 * eyes and the mouth at one pair of feet and one scale. The menu matters only to the eating clip,
 * where its order sets the mouthful frames and the numbering of the crumbs. The remaining public
 * functions just make Eater values to pass in.
 */
#include "studio/feeding/Eater.h"

#include "studio/kit/scenery/Props.h"
#include "studio/kit/widgets/Widgets.h"

#include <algorithm>

namespace studio::feeding {
namespace {

using cast::Act;

// The gulp, the shrinking mouthful and the start of the crumbs are all timed by this, so they stay
// in step when it changes.
constexpr int swallowFrames = 10;
constexpr int burpFrames = 18;
constexpr int cheerFrames = 22;

/// Starts from the plain stance, which the eyes and the mouth of the held pose are laid over.
Clip hungry(cast::Member member, const cast::Costume& costume)
{
    // The weight of the hungry pose rises from 0 to 1 over the first eighth of the clip and falls
    // back over the last; at t = 0.05 it is 0.4. Both ends are thus the plain stance, and a repeat
    // shows no jump.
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

// Nothing shows until the swallow. The two bursts fill frames 10 to 23 and 24 to 37, and the clip
// stops on frame 38, which is empty, so no crumbs are left hanging.
Clip crumbs(Color juice)
{
    constexpr int burstFrames = 14;
    constexpr int frames = swallowFrames + 2 * burstFrames;
    Clip clip(frames);
    for (int start : {swallowFrames, swallowFrames + burstFrames})
        clip.add(widgets::splash(juice, 130, burstFrames)).during(start, start + burstFrames - 1);
    return clip.stopAt(frames);
}

/// A round mouth, and a little cloud that floats out of it.
Clip burp(cast::Member member, const cast::Costume& costume)
{
    // The body wobbles twice, and the factor (1 - t) brings the squash back to nothing by the end.
    const auto acting = [](double t) {
        return cast::Stance{.leftArm = 60,
                            .rightArm = 60,
                            .mouth = cast::Mouth::Oh,
                            .eyes = cast::Eyes::Wide,
                            .squash = 0.07 * std::sin(4 * pi * t) * (1 - t)};
    };
    Clip clip(burpFrames);
    clip.add(cast::perform(member, burpFrames, acting, costume));
    // The cloud starts at a tenth of its size, reaches full size at frame 13 and has faded out by
    // frame 18.
    clip.add(scenery::cloud(tint(palette::green, 0.6)).width(130))
        .at(cast::anatomy(member).mouth)
        .key(1, {.scale = 0.1})
        .key(burpFrames - 5, {.x = -150, .y = -50}, Ease::QuadOut)
        .key(burpFrames, {.x = -175, .y = -70, .alpha = 0});
    return clip;
}

Clip eating(const Eater& eater, const Menu& menu)
{
    // Chewing lasts at least 36 frames. Crumbs that start on frame 2 run for 38, to frame 39, and
    // so finish within the 46 frames that are the minimum here.
    const int chewed = swallowFrames + std::max(36, cast::framesOf(Act::Chew));
    const cast::Stance gulp{.leftArm = 70, .rightArm = 70, .mouth = cast::Mouth::Open, .eyes = cast::Eyes::Happy};
    // The mouth is measured in the gulping stance, the one on show while the food goes in.
    const Point mouth = cast::anatomy(eater.member, gulp).mouth;

    Clip clip(eater.burps ? chewed + burpFrames : chewed);
    clip.add(cast::portrait(eater.member, gulp, eater.costume)).during(1, swallowFrames);
    clip.add(cast::act(eater.member, Act::Chew, eater.costume)).during(swallowFrames + 1, chewed);
    if (eater.burps) {
        clip.add(burp(eater.member, eater.costume)).from(chewed + 1);
        clip.label(chewed + 1, "Sound1");
    }

    Clip mouthfuls(int(menu.size()));
    int frame = 0;
    // Frames count from 1 in menu order, while the label is the item's own number: a menu of items
    // 7 and 12 has "7" on frame 1 and "12" on frame 2.
    for (const auto& [item, food] : menu) {
        mouthfuls.add(food.name, food.art.fitted(150, 150).centred()).onFrame(++frame);
        mouthfuls.label(frame, std::to_string(item));
    }
    // The food shrinks to 0.3 by the last frame of the gulp and is invisible one frame later, when
    // chewing begins.
    clip.add("eatingfruit", mouthfuls.stopAt(1))
        .at(mouth)
        .key(1, {})
        .key(swallowFrames, {.scale = 0.3, .rotation = 25}, Ease::QuadIn)
        .key(swallowFrames + 1, {.scale = 0.3, .alpha = 0});
    // Where there is no choice of food, the engine leaves the crumbs to play by themselves.
    if (menu.size() == 1)
        clip.add(crumbs(menu[0].second.juice)).at(mouth).from(2);
    else
        for (std::size_t i = 0; i < menu.size(); ++i)
            clip.add("Juice" + std::to_string(i + 1), crumbs(menu[i].second.juice)).at(mouth).hidden();
    return clip.label(swallowFrames, "Sound");
}

// "Sound1" falls in the cheer and "Sound" on the second frame of the retreat, frame 24.
Clip leaving(cast::Member member, const cast::Costume& costume)
{
    Clip clip(cheerFrames + cast::framesOf(Act::Retreat));
    clip.add(cast::act(member, Act::Cheer, costume)).during(1, cheerFrames);
    clip.add(cast::act(member, Act::Retreat, costume)).from(cheerFrames + 1);
    return clip.label(3, "Sound1").label(cheerFrames + 2, "Sound");
}

} // namespace

void addEater(Clip& clip, const Eater& guest, const Menu& menu, Point feet, double scale)
{
    // Works on a copy, so the caller's eater keeps its shadow.
    Eater eater = guest;
    eater.costume.shadow = false;
    const cast::Member member = eater.member;
    const cast::Anatomy anatomy = cast::anatomy(member);
    if (anatomy.eyes.size() > 2)
        throw std::invalid_argument("a food of three pieces brings out only two eyes");

    // `onMonster` is in the monster's own units and is scaled with it: with feet at (500, 600) and
    // scale 0.5, a point (10, -100) lands at (505, 550).
    const auto add = [&](const std::string& name, const Piece& part, Point onMonster = {}) {
        clip.add(name, part).at(feet + onMonster * scale).scaled(scale).deaf();
    };
    add("hitArea", touchArea(box(Rect::around(anatomy.mouth, 150, 210))));
    add("poppingAnimation", cast::act(member, Act::PopUp, eater.costume));
    add("hungryAnimation", hungry(member, eater.costume));
    add("eatingAnimation", eating(eater, menu));
    // An exit of the eater's own replaces the default one entirely, labels included.
    add("retreatAnimation", eater.exit ? *eater.exit : leaving(member, eater.costume));
    add("staticEyes", cast::eyeWhites(member));
    // Each pupil is drawn a little below the centre of its eye, but the part's origin stays on
    // that centre.
    for (std::size_t i = 0; i < anatomy.eyes.size(); ++i)
        add("eye" + std::to_string(i + 1), cast::pupil(member).at(0, anatomy.eyeRadius * 0.35), anatomy.eyes[i]);
    add("mouth", gapingMouth(member), anatomy.mouth);
}

// The remainder runs over one fewer than the family, and turns from Minty's place on move up by
// one. That skips Minty and still reaches the last member. `number` must not be negative, as its
// remainder would be too.
Eater guest(int number, const Art& hat)
{
    const int turn = number % (cast::memberCount - 1);
    const cast::Member member = cast::nth(turn < cast::Minty ? turn : turn + 1);
    // Eyes on stalks leave no room for a hat.
    return {member, {.hat = member == cast::Pickle ? Art{} : hat}};
}

// The order of the members is kept, and `exit` stays empty, so all four leave in the default way.
std::array<Eater, 4> dressed(const std::array<cast::Member, 4>& members, const cast::Costume& costume, bool burps)
{
    std::array<Eater, 4> eaters;
    std::ranges::transform(members, eaters.begin(), [&](cast::Member member) { return Eater{member, costume, burps}; });
    return eaters;
}

} // namespace studio::feeding
