// Plum and Mango fly their rocket to the moon.

#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

void cook(Studio& studio)
{
    Storybook book("Lunaroam_Game");
    writeJourney(book);
    book.write(studio);
}

const Recipe recipe{"Lunaroam_Game", cook};

} // namespace
} // namespace studio::stories::moon
