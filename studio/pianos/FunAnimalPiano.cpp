// A choir of eight stands on a piano in a theatre, one singer for each key.

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/pianos/Animals.h"
#include "studio/pianos/Jumping.h"
#include "studio/pianos/Keys.h"

namespace studio::pianos {
namespace {

using namespace palette;

struct Voice {
    Character character;
    /// Of its sound files.
    std::string stem;
    Animal call;
    /// A C that suits the animal.
    int lowestNote;
};

constexpr std::array majorScale{0, 2, 4, 5, 7, 9, 11, 12};
constexpr Color casing = Color::rgb(0x6C55C8);
constexpr int listenFrames = 96;
/// A choir at ease changes its pose twelve times a second, as a cartoon on twos does; a singer moves on every frame.
constexpr int listenPoses = listenFrames / 2;
constexpr int singFrames = 14;

// From the middle of the piano, downwards.
constexpr Rect whole{-keyboardWidth / 2, -390, keyboardWidth, 780};
constexpr double lidTop = -100;
constexpr double keysTop = 96;
constexpr KeyRow row{8, 286};

std::vector<Voice> voices()
{
    return {{sheep(), "sheep", Animal::Sheep, 60}, {monkey(), "monkey", Animal::Monkey, 72},
            {cat(), "cat", Animal::Cat, 72},       {frog(), "Frog", Animal::Frog, 48},
            {goat(), "goat", Animal::Goat, 60},    {dog(), "Dog", Animal::Dog, 60}};
}

struct Performer {
    Piece listens;
    Piece sings;
};

/// Listens on frame 1; played on, it sings one note and comes back there.
Clip act(const Performer& performer, int key)
{
    Clip clip(1 + singFrames);
    clip.add(performer.listens).onFrame(1).startingAt(1 + key * 5);
    clip.add(performer.sings).from(2);
    clip.add(rimmed(widgets::musicNote(nth(key), key), 6)).at(90, -150).from(2).move(2, 1 + singFrames, [](double t) {
        return Pose{.x = 30 * t, .y = -130 * eased(Ease::QuadOut, t), .alpha = std::min(1.0, 4 * (1 - t))};
    });
    clip.stopAt(1).label(2, "sing");
    return clip;
}

/// The singer belongs to its key, so that touching it plays the key too. The lower its note, the bigger it is.
Clip keyWithSinger(int index, const std::vector<Performer>& performers)
{
    Clip singer(int(performers.size()));
    for (int frame = 1; const Performer& performer : performers)
        singer.add("act", act(performer, index)).onFrame(frame++);

    const double size = 0.86 - 0.02 * index;
    const double floor = lidTop - keysTop - row.height / 2;
    Clip key = row.key(nth(index), widgets::musicNote(cream, index).scaled(1.15));
    key.add(touchArea(box({-row.pitch() / 2, floor - 280, row.pitch(), 280})));
    key.add(widgets::slab(170, 34, nth(index), 16)).at(0, floor - 4);
    key.add("singer", singer).scaled(size).at(0, floor - 16 - soles * size).stopped().deaf();
    return key;
}

Clip selector(const Character& character, Color color)
{
    const auto disc = [](Color rim, Color face) {
        return fill(circle({0, 6}, 80), shade(casing, 0.4)) + fill(circle({}, 80), rim) + fill(circle({}, 70), face);
    };
    Clip button(2);
    button.add(touchArea(box(Rect::around({}, 240, 184))));
    button.add((disc(white, tint(color, 0.35)) + headOf(character).fitted(128, 118).centred()).scaled(0.92))
        .onFrame(1)
        .deaf();
    button.add(fill(star({}, 104, 84, 14, 4), yellow) + disc(white, tint(yellow, 0.45))).onFrame(2).deaf();
    button.add(Clip::looping(headOf(character, Face::Laugh).fitted(146, 134).centred(), 36, moves::bob(8, 2)))
        .onFrame(2)
        .deaf();
    return button;
}

Clip piano()
{
    std::vector<Performer> performers;
    for (const Voice& voice : voices())
        performers.push_back({perform(voice.character, listenFrames, listenPoses, listening),
                              perform(voice.character, singFrames, singingOut)});

    Clip piano;
    piano.add(touchArea(box(whole))).deaf();
    piano.add(fill(box({whole.x, lidTop + 30, whole.width, whole.height / 2 - lidTop - 30}), shade(casing, 0.5)));
    for (int index = 0; index < row.count; ++index)
        piano.add("key" + std::to_string(index + 1), keyWithSinger(index, performers))
            .at(row.x(index), keysTop + row.height / 2 - 3)
            .stopped();

    const double panelHeight = keysTop - lidTop + 20;
    const double panelMiddle = lidTop + panelHeight / 2;
    const Art speaker = fill(circle({}, 62), shade(casing, 0.3)) +
                        rosette(fill(circle({0, -36}, 8), tint(casing, 0.3)), 8) +
                        fill(circle({}, 14), tint(casing, 0.3));
    piano
        .add(row.sharps().at(0, keysTop + 10) + widgets::slab(whole.width, panelHeight, casing, 30).at(0, panelMiddle) +
             withMirrorImage(speaker.at(830, panelMiddle - 6)))
        .deaf();
    for (int index = 0; const Voice& voice : voices()) {
        piano.add("anim" + std::to_string(index + 1), selector(voice.character, nth(index * 3 + 5)))
            .at((index - 2.5) * 244, panelMiddle - 6)
            .stopped();
        ++index;
    }
    return piano;
}

/// A stave of pale notes ripples across the back of the stage.
Clip theatre()
{
    const Path ripple = svg("M-560 0 C-380 -110 -190 -70 0 0 C190 70 380 110 560 0");
    Art stave = repeated(stroke(ripple, white.withAlpha(0.4), 4), 5, {0, 26}).at(0, -52);
    for (int index = 0; index < 7; ++index)
        stave += widgets::musicNote(tint(pink, 0.75), index).at(pointAlong(ripple, 0.08 + 0.14 * index));

    Clip place;
    place.add(scenery::stage(2));
    place.add(stave).at(1280, 330);
    // The stars bob on their threads rather than swing, so that each is drawn from the pixels kept of it; the end of
    // a thread stays behind its star.
    const Art thread = stroke(polyline({{0, 0}, {0, 64}}), cream, 3);
    const Piece star = widgets::goldStar(70);
    for (int index = 0; index < 5; ++index) {
        place.add(thread).at(640 + 320 * index, 60);
        place.add(Clip::looping(star, 72, moves::bob(12, 1, 0.3 * index)).onBeat(gameBeat.frames))
            .at(640 + 320 * index, 130);
    }
    return place;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games087_New_Purchase/";
    Clip root;
    root.add("bg", screenClip(theatre())).at(960, 540);
    root.add("piano", piano()).at(960, 690);
    addMusic(studio, root, folder + "Music/FunAnimalPianoBG.mp3", music::backing(Tune::Barn));
    studio.clip(folder + "SWF/FunAnimalPiano", root);

    for (const Voice& voice : voices())
        for (int key = 1; const int step : majorScale)
            studio.sound(folder + "Music/" + voice.stem + std::to_string(key++) + ".mp3",
                         callOnNote(voice.call, voice.lowestNote + step));
}

const Recipe recipe{"FunAnimalPiano", cook};
const Cover cover{
    "Music_games", "FunAnimalPiano", [] {
        return keyboardCover({portrait(cat()), portrait(frog())}, casing, {pink, teal, yellow, orange, blue, green});
    }};

} // namespace
} // namespace studio::pianos
