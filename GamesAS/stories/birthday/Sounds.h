#pragma once

// The sounds that several of the birthday's steps play.

namespace pipkinvale::stories::birthday {

inline constexpr const char* pickSound = "CommonSounds/Sfx/SfxComputerError14.mp3";
/// Something lands in a box or a bin.
inline constexpr const char* dropSound = "CommonSounds/Sfx/SfxComputerError9.mp3";
inline constexpr const char* missSound = "CommonSounds/y_activities/Wrong.mp3";
inline constexpr const char* panelSound = "CommonSounds/Sfx/SfxMechanicalPull6.mp3";

} // namespace pipkinvale::stories::birthday
