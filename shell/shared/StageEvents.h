#pragma once

/// The named events with which screens and games talk upwards: `stage().dispatch(events::VictoryAnimation)`.
namespace pipkinvale::events {

/// Plays a victory clip over the game, then calls its ReStartAfterVictory().
inline constexpr const char* VictoryAnimation = "VictoryAnimation";
/// Leaves the content as the back button does, without its click.
inline constexpr const char* OnClickGameBackBtn = "OnClickGameBackBtn";
/// A story is over: straight back to its category screen.
inline constexpr const char* BackFromGames = "BackFromGames";
/// Between these two, the photo permission dialog may deactivate the app without silencing it.
inline constexpr const char* CameraPopUp = "CameraPopUp";
inline constexpr const char* CameraPopUpEnded = "CameraPopUpEnded";

inline constexpr const char* GoToHomeScreen = "GoToHomeScreen";
inline constexpr const char* ParentalGateSuccess = "ParentalGateSuccess";

// From a step of a story to its host.
inline constexpr const char* GameCompleted = "Game Completed";
inline constexpr const char* PlayVictoryAnim = "PlayVictoryAnim";

} // namespace pipkinvale::events
