#pragma once

/// The effects that the decoration games share.
namespace pipkinvale::decoration::sfx {

/// A thing is taken, or a button that switches a part is tapped.
inline constexpr const char* pick = "CommonSounds/Sfx/Sfx pick.mp3";
/// A thing stays where it was put.
inline constexpr const char* stick = "CommonSounds/Sfx/Sfx stick.mp3";
/// A thing goes back where it came from, or into the bin.
inline constexpr const char* back = "CommonSounds/Sfx/Sfx downnew.mp3";
/// A press on something that gives nothing.
inline constexpr const char* wrong = "CommonSounds/Sfx/Sfx wrong.mp3";

} // namespace pipkinvale::decoration::sfx
