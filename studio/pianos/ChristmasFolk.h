/*
 * Declares the makers of the Christmas piano's figures, which return a Character by value, and the
 * two colours its scenery and keys reuse.
 */
#pragma once

#include "studio/pianos/Puppet.h"

namespace studio::pianos {

Character angel();
Character elf();
Character gingerbread();
Character littleStar();
Character littleTree();
Character nutcracker();
Character penguin();
Character polarBear();
Character reindeer();
Character santa();
Character snowman();

inline constexpr Color berryRed = Color::rgb(0xF0484F);
inline constexpr Color firGreen = Color::rgb(0x35B26F);

} // namespace studio::pianos
