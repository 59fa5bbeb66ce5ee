// Plum and Mango go camping. Two little dinosaurs follow them all day, and stay for the night.

#include "studio/kit/Kit.h"
#include "studio/stories/camping/Campsite.h"
#include "studio/stories/camping/Chapters.h"

namespace studio::stories::camping {
namespace {

// The three parts are added in the order of the day, and the book is written only when all of them
// are in. The extra sounds go to the studio directly, not through the book.
void cook(Studio& studio)
{
    Storybook book("Camping_Game");
    book.music(storyMusic(2));
    writeDay(book);
    writeEvening(book);
    writeNight(book);
    book.write(studio);

    studio.sound("ExtraSounds/FireIgnition1.mp3", effect(Effect::Sizzle).lasting(1.5));
    studio.sound("ExtraSounds/SfxWindChime1.mp3", jingle(Jingle::Lullaby));
    studio.sound("ExtraSounds/SnoringLow1.mp3", effect(Effect::Snore).quieter(6).then(silence(0.6)));
}

// Hands cook() over by name; nothing else here calls it.
const Recipe recipe{"Camping_Game", cook};
// The picture is drawn by a function, with the tent at the back and the fire in front. The flames
// are a clip, so a still of them is taken.
const Cover cover{"GV_storygames", "Camping_Game", [] {
                      const cast::Stance waving{.leftArm = 130, .mouth = cast::Mouth::Grin};
                      return pitchedTent().at(-70, -30) +
                             cast::portrait(plum, waving, camper(plum)).scaled(0.85).at(230, 50) +
                             (firePit(7) + flames().still().scaled(0.9)).scaled(0.7).at(-260, 50);
                  }};

} // namespace
} // namespace studio::stories::camping
