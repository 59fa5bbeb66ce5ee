/*
 * Stages a song in which a dog's name is spelled out and one more letter turns into a clap in each
 * scene. The stage function opens four scenes with different backdrops and gives each to its own
 * function, which calls singVerse for the part they share. That helper returns the dog's
 * placement, so the caller can chain on the entrance or jump that belongs to its verse. The rhyme
 * object at the end passes on the stage function and the emblem.
 */
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr int linesPerVerse = 6;
const std::string name = "BINGO";

Art dog()
{
    const Art collar = stroke(svg("M-62 4 Q-36 -2 -22 -28"), red, 11) + fill(circle({-54, 14}, 9), yellow);
    return (picture("dog") + collar).scaled(1.7);
}

Art emblem()
{
    Art art = dog().standing();
    for (int i = 0; const char letter : name) {
        art += letterBlock(letter, nth(i + i / 3)).scaled(0.5).at((i - 2) * 90, 20);
        ++i;
    }
    return art;
}

/// The farmer shows his dog and spells its name. Each verse claps one more of the letters.
Placement& singVerse(Scene& scene, int claps)
{
    std::vector<Art> blocks;
    std::vector<std::vector<int>> beats;
    for (int i = 0; i < int(name.size()); ++i) {
        // Integer division makes i + i / 3 run 0, 1, 2, 4, 5 for the five letters. The emblem uses
        // the same formula, so a letter keeps its colour in both places.
        const Color color = nth(i + i / 3);
        blocks.push_back(i < claps ? block(picture("clapping-hands"), tint(blue, 0.75))
                                   : letterBlock(name[std::size_t(i)], color));
        beats.push_back({scene.at(2, i), scene.at(3, i), scene.at(4, i)});
    }
    spellOut(scene, blocks, beats, scene.at(1, 1));

    const Act spelling = claps > 0 ? Act::Clap : Act::Sway;
    scene
        .monster(
            cast::Mango,
            {{1, Act::Wave}, {scene.at(0, 4), Act::PointRight}, {scene.at(2), spelling}, {scene.at(5), Act::Cheer}},
            {.hat = cast::strawHat()})
        .at(-420, floorLevel)
        .scaled(1.15);
    return scene.animal({"dog", "2_Dog"}, dog(), scene.notesOf(2, 4)).at(170, floorLevel);
}

void comeHome(Scene& scene)
{
    const Art kennel = fill(box({-130, -210, 260, 210}, 12), orange) +
                       fill(polygon({{-130, -200}, {0, -310}, {130, -200}}), orange) +
                       stroke(svg("M-156 -186 L0 -316 L156 -186"), red, 36) +
                       fill(svg("M-66 0 V-100 C-66 -186 66 -186 66 -100 V0z"), shade(brown, 0.5));
    scene.actor({"kennel", "7_Knocking1", 300}, kennel + picture("bone", 70).rotated(45).at(0, -220))
        .at(430, 310)
        .scaled(0.75);
    // Offsets count from the dog's place at x 170, so it enters from 870 and hops home by the end
    // of the first line.
    singVerse(scene, 0).move(1, scene.at(0, -1), moves::hop({700, 0}, {}, 70, 5));
}

void chaseBall(Scene& scene)
{
    const Art ball = fill(circle({}, 62), red) + fill(ellipse({}, 62, 22), yellow) + fill(star({}, 18, 9, 5, 2), white);
    scene.tumbler({"bee", "2_Bee"}, picture("honeybee", 130), {1, 5}).at(500, -90);
    singVerse(scene, 1).move(1, scene.endOf(1), moves::hop({620, 0}, {20, 0}, 70, 9));
    scene.actor({"ball", "4_Boing1"}, ball)
        .at(-90, floorLevel - 62)
        .move(1, scene.at(1, -2), moves::hop({520, 0}, {}, 260, 5))
        .move(1, scene.at(1, -2), moves::spin(-3));
}

void jumpForBone(Scene& scene)
{
    scene.wanderer({"snail", "17_WhistleShort1", 110}, picture("snail", 120), 70).at(570, 430);
    onEach(singVerse(scene, 2), {scene.at(0, -1), scene.at(1, 1), scene.at(5, 1)}, moves::bounce(120), 16);
    const Art treat =
        widgets::balloon(pink).scaled(0.6).at(0, -150) + rimmed(picture("bone", 130).rotated(45), 4, wood);
    scene.actor({"bone", "5_Chew3"}, Clip::looping(treat, 48, moves::bob(14))).at(-20, 10);
}

void celebrate(Scene& scene)
{
    scene
        .monster(cast::Minty, {{1, Act::Twist}, {scene.at(2), Act::Clap}, {scene.at(5), Act::Jump}},
                 {.hat = cast::partyHat()})
        .at(520, floorLevel)
        .scaled(0.8);
    // This position replaces the one set in singVerse and shifts the dog from x 170 to 70, leaving
    // room for the second monster at 520.
    singVerse(scene, 3).at(70, floorLevel).move(scene.at(5), scene.endOf(5) + 48, moves::bounce(130, 5));
    scene.confetti(5);
}

void stage(Show& show)
{
    comeHome(show.scene(linesPerVerse, scenery::farm()));
    chaseBall(show.scene(linesPerVerse, scenery::meadow(4)));
    jumpForBone(show.scene(linesPerVerse, scenery::garden()));
    celebrate(show.scene(linesPerVerse, scenery::orchard()));
}

const Rhyme rhyme{"bingo_monsrhymes", {ribbons::ocean, emblem, "2_Dog", stage}};

} // namespace
} // namespace studio::songs
