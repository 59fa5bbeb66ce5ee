// The profession puzzles: eggs in a nest on a branch hatch the pieces of a picture of someone at work.

#include "studio/kit/Kit.h"

namespace studio::matching {
namespace {

using namespace palette;

constexpr int professionCount = 20;
constexpr int pieceCount = 4;
constexpr double puzzleSize = 480;
/// The board is drawn at the size that the game gives it on a screen 1080 high, hanging from its middle.
constexpr double boardHeight = 976.3 / 640 * 1080;
constexpr Point puzzleSpot{0, 390};
/// The scale at which the game shows a piece at rest in the nest. Held, it grows by `lifted`, and is then as large
/// as its outline on the board.
constexpr double pieceScale = 150.1 / 640 * 5.2 / 640 * 1080;
constexpr double lifted = 1.761;
constexpr Rect eggBox{-50, -62, 100, 124};
constexpr int loadingFrames = 48;

struct Profession {
    const char* person;
    /// Something of the work that the person's own picture does not already hold.
    const char* tool;
    const char* name;
};

// clang-format off
const std::array<Profession, professionCount> professions{{
    {"woman-health-worker-medium", "adhesive-bandage", "Doctor"},
    {"man-firefighter-light", "fire-engine", "Firefighter"},
    {"woman-cook-dark", "cooking", "Chef"},
    {"man-farmer-medium", "tractor", "Farmer"},
    {"woman-pilot-light", "airplane", "Pilot"},
    {"man-teacher-dark", "abacus", "Teacher"},
    {"woman-police-officer-medium-light", "police-car", "Police officer"},
    {"man-astronaut-medium-dark", "rocket", "Astronaut"},
    {"woman-artist-light", "framed-picture", "Artist"},
    {"man-scientist-medium", "microscope", "Scientist"},
    {"woman-mechanic-dark", "automobile", "Mechanic"},
    {"man-singer-light", "musical-notes", "Singer"},
    {"woman-construction-worker-medium", "hammer", "Builder"},
    {"man-judge-medium-dark", "balance-scale", "Judge"},
    {"woman-detective-light", "footprints", "Detective"},
    {"man-technologist-dark", "robot", "Programmer"},
    {"woman-factory-worker-medium-light", "gear", "Factory worker"},
    {"man-office-worker-medium", "briefcase", "Office worker"},
    {"woman-guard-dark", "shield", "Guard"},
    {"man-juggling-light", "circus-tent", "Juggler"},
}};
// clang-format on

const Path square = box(Rect::around({}, puzzleSize, puzzleSize), 36);

Art puzzlePicture(int index)
{
    const Profession& job = professions[std::size_t(index)];
    const Color color = nth(index);
    return fill(square, tint(color, 0.55)) + fill(circle({-20, 30}, 190), tint(color, 0.3)) +
           picture(job.person, 340).at(-40, 10) + picture(job.tool, 170).at(140, 130);
}

/// The pieces of every picture, cut alike, about the places of the first picture's pieces.
struct Cutting {
    std::array<std::vector<Clip>, pieceCount> pieces;
    std::array<Point, pieceCount> centres;
};

/// How far a piece reaches over its cuts, so that neighbours overlap and no gap shows between them.
constexpr double seamOverlap = 2;

/// The whole picture seen through the piece's outline. A picture cut figure by figure would leave, along each cut,
/// the neighbour's lower figures drawn over this piece's upper ones with only a soft edge above them, a faint line of
/// the picture's background through its middle, however wide the overlap; seen through one window, the piece is
/// laid down at once and its edge is one soft edge over the same colours.
Clip throughOutline(const Art& picture, const Path& outline, Point centre)
{
    Clip window;
    window.add(picture);
    window.confineTo(grow(outline, seamOverlap));
    Clip piece;
    piece.add(window).at(-centre);
    return piece;
}

Cutting cutAll()
{
    Cutting cutting;
    for (int index = 0; index < professionCount; ++index) {
        const Art picture = puzzlePicture(index);
        const std::vector<PuzzlePiece> pieces = puzzlePieces(picture, pieceCount, Cut::Jigsaw);
        for (std::size_t k = 0; k < pieceCount; ++k) {
            if (index == 0)
                cutting.centres[k] = pieces[k].centre;
            cutting.pieces[k].push_back(throughOutline(picture, pieces[k].outline, cutting.centres[k]));
        }
    }
    return cutting;
}

Clip professionsOf(const std::vector<Clip>& pieces, double scale = 1)
{
    std::vector<Piece> looks;
    for (const Clip& piece : pieces) {
        Clip look;
        look.add(piece).scaled(scale);
        looks.push_back(look);
    }
    return Clip::ofFrames(looks);
}

/// Frame k shows piece k through its child "PuzzlePiece" followed by k.
Clip pieceInEgg(const Cutting& cutting)
{
    Clip clip(pieceCount);
    for (int k = 1; k <= pieceCount; ++k)
        clip.add("PuzzlePiece" + std::to_string(k),
                 professionsOf(cutting.pieces[std::size_t(k - 1)], 1 / (pieceScale * lifted)))
            .onFrame(k);
    return clip.stopAt(1);
}

// The eggs.

const Path eggShape = svg("M0 -62 C38 -62 50 -4 50 20 C50 48 28 62 0 62 C-28 62 -50 48 -50 20 C-50 -4 -38 -62 0 -62 z");
const Path crackLine = polyline({{-52, 6}, {-34, -8}, {-18, 8}, {0, -8}, {18, 8}, {34, -8}, {52, 6}});

Art eggLook(int look)
{
    Art pattern;
    switch (look) {
    case 0:
        for (Point spot : {Point{-22, -30}, {18, -40}, {26, 4}, {-14, 18}, {-34, 36}, {14, 44}})
            pattern += fill(circle(spot, 9), blue);
        return fill(eggShape, cream) + pattern.clippedTo(eggShape);
    case 1:
        pattern = fill(box({-60, -6, 120, 22}), white) +
                  stroke(polyline({{-60, -20}, {-40, -32}, {-20, -20}, {0, -32}, {20, -20}, {40, -32}, {60, -20}}),
                         yellow, 8);
        return fill(eggShape, pink) + pattern.clippedTo(eggShape);
    case 2:
        for (int stripe = 0; stripe < 4; ++stripe)
            pattern += fill(box({-60, -44.0 + stripe * 30, 120, 12}), yellow);
        return fill(eggShape, teal) + pattern.clippedTo(eggShape);
    default:
        for (Point spot : {Point{-18, -28}, {20, -10}, {-22, 20}, {16, 36}})
            pattern += fill(star(spot, 13, 6), white);
        return fill(eggShape, purple) + pattern.clippedTo(eggShape);
    }
}

Art withShine(const Art& egg)
{
    return egg + fill(ellipse({-22, -30}, 9, 16), white.withAlpha(0.45)).rotated(-20);
}

Art cracked(const Art& egg, int cracks)
{
    Art art = withShine(egg);
    if (cracks >= 1)
        art += stroke(polyline({{8, -58}, {0, -44}, {10, -34}, {2, -22}}), ink, 4);
    if (cracks >= 2)
        art += stroke(polyline({{2, -22}, {-12, -12}, {-4, 0}, {-18, 10}}), ink, 4) +
               stroke(polyline({{10, -34}, {26, -30}, {32, -16}}), ink, 4);
    return art;
}

Path belowCrack()
{
    return unite(box({-60, 6, 120, 60}), polygon({{-60, 8}, {-34, -8}, {-18, 8}, {0, -8}, {18, 8}, {34, -8}, {60, 8}}));
}

Art bottomShell(const Art& egg)
{
    return egg.clippedTo(belowCrack()) + stroke(crackLine, shade(cream, 0.3), 3).clippedTo(eggShape);
}

Art topShell(const Art& egg)
{
    return egg.clippedTo(subtract(box(eggBox.grown(10)), belowCrack()));
}

Art reach()
{
    return touchArea(box(eggBox));
}

Clip eggStage(int frames, const std::function<void(Clip&)> build)
{
    Clip clip(frames);
    clip.add(reach()).deaf();
    build(clip);
    return clip.stopAt(frames);
}

Clip shaking(const Art& egg, double degrees)
{
    return eggStage(12, [&](Clip& clip) {
        clip.add(egg.at(0, -62))
            .at(0, 62)
            .key(1, {})
            .key(3, {.rotation = -degrees})
            .key(6, {.rotation = degrees})
            .key(9, {.rotation = -degrees / 2})
            .key(12, {});
    });
}

/// The stages of an egg of one look, from its arrival to the piece that waits to be carried.
Clip eggStages(int look, const Clip& piece)
{
    const Art egg = eggLook(look);
    std::vector<Clip> stages;
    stages.push_back(eggStage(14, [&](Clip& clip) {
        clip.add(withShine(egg).at(0, -62)).at(0, 62).key(1, {.scale = 0}).key(10, {.scale = 1}, Ease::BackOut);
    }));
    stages.push_back(shaking(withShine(egg), 6));
    stages.push_back(shaking(cracked(egg, 1), 9));
    stages.push_back(shaking(cracked(egg, 2), 12));

    Clip hatch(24);
    hatch.add(reach()).deaf();
    hatch.add(bottomShell(withShine(egg)));
    hatch.add("PuzzlePiece", piece)
        .key(1, {.y = 20, .scale = 0})
        .key(8, {.y = 20, .scale = 0})
        .key(16, {.y = -20, .scale = 1}, Ease::BackOut)
        .key(24, {});
    hatch.add(topShell(withShine(egg)))
        .key(1, {})
        .key(4, {.y = -10, .rotation = -10})
        .key(14, {.x = -90, .y = -120, .rotation = -60, .alpha = 0}, Ease::QuadOut);
    hatch.label(16, "crack_ends");
    stages.push_back(hatch.stopAt(24));

    Clip waiting(24);
    waiting.add(reach()).deaf();
    waiting.add(bottomShell(withShine(egg)));
    waiting.add("PuzzlePiece", piece).loop(moves::bob(6));
    stages.push_back(waiting);

    Clip dropping(12);
    dropping.add(reach()).deaf();
    dropping.add(bottomShell(withShine(egg))).key(1, {}).key(10, {.y = 60, .alpha = 0}, Ease::QuadIn);
    dropping.add("PuzzlePiece", piece).key(1, {}).key(5, {.y = -24}, Ease::QuadOut).key(10, {}, Ease::BounceOut);
    stages.push_back(dropping.stopAt(12));

    // Only the piece is measured, so that it fits no outline but its own.
    Clip ready(36);
    ready.add("PuzzlePiece", piece).loop(moves::pulse(0.04));
    stages.push_back(ready);

    Clip clip(int(stages.size()));
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        clip.add("frames", stages[stage]).onFrame(int(stage + 1));
    clip.label(5, "crack_starts");
    return clip.stopAt(1);
}

Clip egg(const Clip& piece)
{
    Clip clip(4);
    for (int look = 0; look < 4; ++look)
        clip.add("selectedEgg", eggStages(look, piece)).onFrame(look + 1);
    return clip.stopAt(1);
}

// The branch and the nest.

Art straw(double width, double height, Color color)
{
    Art art = fill(ellipse({}, width / 2, height / 2), color);
    for (int strand = 0; strand < 14; ++strand) {
        const double x = -width / 2 + 40 + strand * (width - 80) / 13;
        art += stroke(curve({{x - 30, -height / 4}, {x, height / 6}, {x + 30, -height / 5}}), shade(color, 0.18), 7)
                   .clippedTo(ellipse({}, width / 2, height / 2));
    }
    return art;
}

Clip backNest()
{
    Clip clip;
    clip.add(straw(1120, 118, shade(wood, 0.25)));
    for (int spot = 1; spot <= 4; ++spot)
        clip.add("bn" + std::to_string(spot), Clip()).at(-345 + (spot - 1) * 230.0, -100);
    return clip;
}

Art frontNest()
{
    return straw(1150, 171, wood) + stroke(curve({{-520, -40}, {0, -70}, {520, -40}}), tint(wood, 0.3), 12);
}

/// A thick bough across the bottom of the screen, with leafy twigs on its top.
Art branch()
{
    Art art = fill(box({-1400, -20, 2800, 139}, 60), brown) +
              stroke(curve({{-1380, -4}, {-600, -10}, {200, -2}, {1380, -8}}), tint(brown, 0.3), 10);
    for (int line = 0; line < 9; ++line) {
        const double x = -1250 + line * 310.0;
        art += stroke(curve({{x, 30}, {x + 60, 40}, {x + 130, 28}}), shade(brown, 0.2), 8);
        art += fill(ellipse({x + 190, 80}, 22, 14), shade(brown, 0.25));
    }
    for (int twig = 0; twig < 7; ++twig) {
        const double x = -1200 + twig * 400.0, lean = twig % 2 ? 1 : -1;
        const Point tip{x + lean * 50, -90};
        art += stroke(polyline({{x, -10}, tip}), shade(brown, 0.1), 16);
        for (int leaf = 0; leaf < 3; ++leaf)
            art += fill(ellipse({}, 42, 20), leaf == 1 ? emerald : green)
                       .rotated(lean * (20 + leaf * 35))
                       .at(tip + Point{lean * (leaf - 1) * 30.0, -6.0 - (leaf == 1) * 14});
    }
    return art;
}

// The board.

Clip successAnimation(int index)
{
    Clip clip(48);
    clip.add(puzzlePicture(index)).key(1, {}).key(10, {.scale = 1.08}, Ease::BackOut).key(20, {}).key(48, {});
    clip.add(widgets::sparkles(300)).deaf();
    for (int star = 0; star < 6; ++star)
        clip.add(widgets::goldStar(80))
            .deaf()
            .at(polar({}, 300, star * 60 - 90))
            .key(1, {.scale = 0})
            .key(8 + star * 2, {.scale = 1, .rotation = 40}, Ease::BackOut)
            .key(48, {.scale = 0.8, .rotation = 120});
    return clip.stopAt(48);
}

Clip board(const Cutting& cutting)
{
    Clip puzzle;
    puzzle.add("whiteBorder", fill(square, tint(wood, 0.6)) + stroke(square, white, 14));
    for (int k = 1; k <= pieceCount; ++k)
        puzzle.add("PuzzlePiece" + std::to_string(k), professionsOf(cutting.pieces[std::size_t(k - 1)]))
            .at(cutting.centres[std::size_t(k - 1)]);

    Clip success(professionCount);
    for (int index = 0; index < professionCount; ++index)
        success.add("successAnim", successAnimation(index)).onFrame(index + 1);

    Clip clip;
    for (double side : {-1, 1})
        clip.add(stroke(polyline({{side * 300, -boardHeight / 2}, {side * 300, 90}}), shade(brown, 0.1), 14));
    clip.add(widgets::slab(720, 650, wood, 44).at(puzzleSpot + Point{0, -10}));
    for (double side : {-1, 1})
        clip.add(fill(circle({side * 300, 95}, 16), shade(brown, 0.2)));
    clip.add("puzzle", puzzle).at(puzzleSpot);
    clip.add("successAnimContainer", success.stopAt(1)).at(puzzleSpot);
    return clip.pinBounds({-400, -boardHeight / 2, 800, boardHeight});
}

// The title and the loading scene.

Art nestOfEggs()
{
    Art art = straw(700, 100, shade(wood, 0.25));
    for (int look = 0; look < 4; ++look)
        art += withShine(eggLook(look)).scaled(1.5).at(-210 + look * 140.0, -70);
    return art + straw(720, 140, wood).at(0, 40);
}

Clip titleScreen()
{
    // The warm autumn wood, in the variant that strews no mushroom at the friend's hand and feet.
    Clip clip = screenClip(scenery::forest(5));
    // Within the middle 1440, so that a 4:3 screen shows the friend whole.
    clip.add(cast::act(cast::Sunny, cast::Act::Wave)).at(-450, 420);
    clip.add(nestOfEggs()).at(110, 260);
    clip.add(picture("puzzle-piece", 240)).at(360, -180).loop(moves::wobble(8));
    clip.add(widgets::button(widgets::Glyph::Play)).scaled(1.6).at(0, -130).loop(moves::pulse(0.06));
    return clip;
}

Clip loadingEgg()
{
    Clip clip(loadingFrames);
    const Art egg = withShine(eggLook(1)).scaled(3);
    clip.add(egg.at(0, -186))
        .at(0, 186)
        .key(1, {})
        .key(8, {.rotation = -10})
        .key(16, {.rotation = 10})
        .key(24, {.rotation = -10})
        .key(32, {.rotation = 10})
        .key(40, {.rotation = -6})
        .key(48, {});
    return clip;
}

Clip loadingScene()
{
    Clip clip = screenClip(scenery::backdrop(tint(yellow, 0.3), scenery::Pattern::Dots), loadingFrames);
    clip.add("loadingEgg", loadingEgg()).at(0, -40);
    for (int dot = 0; dot < 3; ++dot)
        clip.add(fill(circle({}, 22), nth(dot + 4))).at((dot - 1) * 80.0, 300).loop(moves::bounce(30, 2, dot / 6.0));
    return clip;
}

Clip gameClip()
{
    const Cutting cutting = cutAll();
    const Clip piece = pieceInEgg(cutting);
    const Clip oneEgg = egg(piece);
    Clip clip;
    clip.add("bg", aboutMiddle(scenery::forest(1)));
    clip.add("woodboard", board(cutting));
    clip.add("branch", Clip::holding(branch()));
    clip.add("bnest", backNest());
    for (int number = 1; number <= 4; ++number)
        clip.add("egg" + std::to_string(number), oneEgg);
    clip.add("fnest", frontNest());
    clip.add("loadscr", loadingScene()).stopped();
    clip.add("homescr", titleScreen());
    return clip;
}

/// The game is a quiet one, and has no sounds.
void cook(Studio& studio)
{
    studio.clip("SWFandMusic/ProfessionPuzzles/SWF/ProfessionPuzzles", gameClip());
}

Art coverArt()
{
    return puzzlePicture(0).scaled(0.8).at(120, -60) + nestOfEggs().scaled(0.6).at(-60, 200);
}

const Recipe recipe{"ProfessionPuzzles", cook};
const Cover cover{"Puzzle_games", "ProfessionPuzzles", coverArt};

} // namespace
} // namespace studio::matching
