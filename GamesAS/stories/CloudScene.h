#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// How the art of a thought cloud is put together.
struct CloudKind {
    static constexpr int atRest = 0;

    /// The child of the story clip that fills the screen. Null: the frame's scene.
    const char* picture = "CloudData";
    /// The part of the picture that takes the tap.
    const char* cloud = "Cloud";
    /// What plays once and then rests: the whole picture, or the cloud alone.
    bool playsWholePicture = false;
    /// The frame of that animation from which the cloud takes its tap.
    int tappableFrom = atRest;
};

inline constexpr CloudKind PlayCloudScene{};
inline constexpr CloudKind PlayCloudSceneMoon = PlayCloudScene;
inline constexpr CloudKind PlayCloudSceneHouseBuilder{.playsWholePicture = true, .tappableFrom = 1};
constexpr CloudKind PlaySceneIcecream(int tapFrame)
{
    return {.picture = nullptr, .cloud = "cloudMc", .playsWholePicture = true, .tappableFrom = tapFrame};
}

/// A monster thinks of what comes next, and a tap on its thought cloud moves the story on.
class CloudScene : public StoryMiniGame {
public:
    explicit CloudScene(CloudKind kind) : m_kind(kind) {}

private:
    void loadGame(const ClipPtr& story) override;

    const CloudKind m_kind;
};

} // namespace pipkinvale::stories
