// It is Rosie's birthday. Plum and Mango get a present, her room, a cake and a card ready, and then surprise her.

#include "studio/kit/Kit.h"
#include "studio/stories/birthday/Cake.h"
#include "studio/stories/birthday/Chapters.h"
#include "studio/stories/birthday/Present.h"
#include "studio/stories/birthday/Staging.h"

namespace studio::stories::birthday {
namespace {

void cook(Studio& studio)
{
    Storybook book("BirthDayParty_Game");
    book.music(storyMusic(5));
    writeAtHome(book);
    writeAtRosies(book);
    writeSurprise(book);
    book.write(studio);
}

const Recipe recipe{"BirthDayParty_Game", cook};
const Cover cover{"GV_storygames", "BirthDayParty_Game", [] {
                      return cast::portrait(cast::Rosie, cast::cheering, partyHat(palette::blue)).at(-90, -90) +
                             sampleCake().scaled(0.5).at(90, 40) + samplePresent().scaled(0.36).at(-170, 90);
                  }};

} // namespace
} // namespace studio::stories::birthday
