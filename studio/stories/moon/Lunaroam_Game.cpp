// Plum and Mango fly their rocket to the moon.

#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

// The order matters: writeJourney fills the same book that the music was set on, and write comes
// last because it hands the studio what the book holds by then.
void cook(Studio& studio)
{
    Storybook book("Lunaroam_Game");
    book.music(storyMusic(4));
    writeJourney(book);
    book.write(studio);
}

const Recipe recipe{"Lunaroam_Game", cook};
// The cover is a lambda, so its art is put together when that is called.
const Cover cover{"GV_storygames", "Lunaroam_Game", [] {
                      return picture("full-moon-face", 210).at(190, -140) + widgets::goldStar(70).at(-20, -170) +
                             widgets::goldStar(50).at(-280, -130) + picture("rocket", 260).at(-150, 40) +
                             cast::portrait(plum, cast::cheering).scaled(0.6).at(160, 170);
                  }};

} // namespace
} // namespace studio::stories::moon
