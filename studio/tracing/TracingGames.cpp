// The five tracing games: capitals, small letters, numbers, shapes, and the monsters' numbers.

#include "studio/kit/Kit.h"
#include "studio/tracing/TracingClip.h"

namespace studio::tracing {
namespace {

using namespace cast;

/// The letter games stretch their items over a wide screen. This is the shape of most, so they are hardly distorted.
constexpr platform::Size phoneFrame{2360, 1080};
/// The monsters' game sizes its items by the width: the board just fits 21:9, and its legs reach the ground on 4:3.
constexpr platform::Size byWidthFrame{2280, 1720};

/// Frame 1 is the fallback. The others go in twos, as the games' tables forbid them: blue, green, leafy, pink, sandy.
std::vector<Clip> places(int variant)
{
    using namespace scenery;
    // Eleven places, as in the monsters' game, and their order is that of the background frames.
    // The variant is handed to each scene, and the four games that call this pass 0 to 3.
    return {meadow(variant), sea(variant),   snow(variant),      garden(variant), farm(variant),  jungle(variant),
            forest(variant), space(variant), candyLand(variant), beach(variant),  desert(variant)};
}

std::vector<Item> letters(char first)
{
    // Counts through 26 consecutive character codes, so `first` must be 'A' or 'a'. The end of the
    // range is computed as an int.
    std::vector<Item> items;
    for (char letter = first; letter < first + 26; ++letter)
        items.push_back(letterItem(letter));
    return items;
}

std::vector<Item> numbersUpTo(int last)
{
    // Starts at 1, so number n lands on frame 6 + n of the finished clip. A `last` below 1 gives
    // no items.
    std::vector<Item> items;
    for (int number = 1; number <= last; ++number)
        items.push_back(numberItem(number));
    return items;
}

// Takes the clip by value, so the music is added to a copy and the caller's clip is left as it
// was. Pack and game make up both paths: Games054_Purchase and TracingNumbers give
// SWFandMusic/Games054_Purchase/SWF/TracingNumbers. The music has to be added before the clip is
// handed over.
void publish(Studio& studio, const std::string& pack, const std::string& game, Clip clip, const Sound& music)
{
    addMusic(studio, clip, "com.brightmoorlabs.download/" + pack + "/Music/" + game + "BG.mp3", music);
    studio.clip("SWFandMusic/" + pack + "/SWF/" + game, clip);
}

void cookUppercase(Studio& studio)
{
    // The values follow the order of the fields in Course: items, tracers, places, frame. Moving a
    // field there would change what these lists mean. With 26 letters the items take frames 7 to
    // 32.
    const Course course{letters('A'), {Plum, Mango, Minty}, places(0), phoneFrame};
    publish(studio, "Games052_VOR_Purchase", "UppercaseLetters", tracingClip(course),
            music::backing(Tune::Meadow, Instrument::Marimba, 2));
}

void cookLowercase(Studio& studio)
{
    // Six tracers instead of three; their order here is the order of the tracer's frames.
    const Course course{letters('a'), {Plum, Rosie, Berry, Mango, Cherry, Sunny}, places(1), phoneFrame};
    publish(studio, "Games053_VOR_Purchase", "LowercaseLetters", tracingClip(course),
            music::backing(Tune::Storybook, Instrument::Kalimba, 3));
}

void cookNumbers(Studio& studio)
{
    // No frame is given, so the default of 2560 by 1080 applies. Twenty numbers fill frames 7 to
    // 26.
    const Course course{numbersUpTo(20), {Berry, Cocoa, Plum, Sunny, Rosie, Frosty}, places(2)};
    publish(studio, "Games054_Purchase", "TracingNumbers", tracingClip(course),
            music::backing(Tune::Puzzle, Instrument::Ocarina, -2));
}

void cookShapes(Studio& studio)
{
    // Not const, as the items are appended below.
    Course course{.tracers = {Pixie, Frosty, Berry, Cherry, Mango, Spike},
                  .places = places(3),
                  .severalStrokesLabel = "overlappedLetter"};
    // Runs through the forms by their integer values, so these must be consecutive from 0 with
    // Hexagon last. A form added after Hexagon would be left out until this bound is changed.
    for (int form = 0; form <= int(Form::Hexagon); ++form)
        course.items.push_back(shapeItem(Form(form)));
    Clip clip = tracingClip(course);
    // Added to the finished clip, on a frame of the set-up, well before the items begin on frame
    // 7.
    clip.add("victoryAnimation", widgets::confettiBurst()).onFrame(1);
    publish(studio, "Games055_VOR_Purchase", "TracingShapes", clip,
            music::backing(Tune::Painting, Instrument::Vibraphone, -3));
}

void cookMonsterNumbers(Studio& studio)
{
    using namespace scenery;
    // Without celebrations a traced item gets three stars, and the curtain, the dancers and their
    // sounds are not built. Named fields are used here because one of the defaults is passed over.
    const Course course{.items = numbersUpTo(10),
                        .tracers = {Pixie, Cocoa, Frosty, Pickle, Mango, Sunny},
                        .places = {classroom(), bedroom(), bathroom(), park(), orchard(1), room(), classroom(1),
                                   partyRoom(), fairground(), bakery(), town()},
                        .frame = byWidthFrame,
                        .celebrates = false};
    // Does by hand what publish() does for the others, since neither the music nor the clip
    // follows its pattern of paths.
    Clip clip = tracingClip(course);
    addMusic(studio, clip, "SWFandMusic/DownloadSounds/Bg25.mp3",
             music::backing(Tune::Castle, Instrument::Xylophone, 2));
    studio.clip("SWFandMusic/MonsterTracing/SWF/GrubblingMonsterTracing1to10", clip);
    studio.sound("SWFandMusic/DownloadSounds/trace the numbers_Morwin.mp3", voice("Trace the numbers!"));
}

// One recipe for sounds that four games share. The paths must match the labels set in
// celebration().
void cookSounds(Studio& studio)
{
    studio.sound("CommonSounds/Tracing/traced.mp3", jingle(Jingle::Success, 2).with(effect(Effect::Cheer).quieter(8)));
    studio.sound("CommonSounds/Tracing/curtain.mp3", effect(Effect::Whoosh, 3));
    studio.sound("CommonSounds/Tracing/board.mp3", effect(Effect::Boing, 7).quieter(3));
}

// The names of the five game recipes equal the last part of the clip path each publishes, and the
// covers below repeat them.
const Recipe uppercase{"UppercaseLetters", cookUppercase};
const Recipe lowercase{"LowercaseLetters", cookLowercase};
const Recipe numbers{"TracingNumbers", cookNumbers};
const Recipe shapes{"TracingShapes", cookShapes};
const Recipe monsterNumbers{"GrubblingMonsterTracing1to10", cookMonsterNumbers};
const Recipe sounds{"tracing-sounds", cookSounds};

// The picture is drawn when the function is called, not when the constant is made. Glyph i takes
// colour firstColor + 3 * i, so this cover uses 0, 3 and 6.
const Cover uppercaseCover{"Tracing_games", "UppercaseLetters", [] {
                               return tracingCover({letterGlyph('A'), letterGlyph('B'), letterGlyph('C')}, Plum, 0);
                           }};
const Cover lowercaseCover{"Tracing_games", "LowercaseLetters", [] {
                               return tracingCover({letterGlyph('a'), letterGlyph('b'), letterGlyph('c')}, Mango, 5);
                           }};
const Cover numbersCover{"Tracing_games", "TracingNumbers", [] {
                             return tracingCover({numberGlyph(1), numberGlyph(2), numberGlyph(3)}, Minty, 3);
                         }};
// Two glyphs, so the triangle is drawn solid and the heart, being last, is the one still being
// traced.
const Cover shapesCover{"Tracing_games", "TracingShapes", [] {
                            return tracingCover({shapeGlyph(Form::Triangle), shapeGlyph(Form::Heart)}, Berry, 5);
                        }};
// The digits 1 and 0 side by side read as 10, the last number of that game.
const Cover monsterCover{"Tracing_games", "GrubblingMonsterTracing1to10", [] {
                             return tracingCover({numberGlyph(1), numberGlyph(0)}, Pickle, 6);
                         }};

} // namespace
} // namespace studio::tracing
