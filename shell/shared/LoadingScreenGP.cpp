#include "shell/shared/LoadingScreenGP.h"

#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

/// Off the stage the overlay would go on playing, as every clip does, and its walking friend and bouncing dots would
/// cost a thousand keys a second on every screen. So it plays only while it is shown, from where it was.
void setPlaying(Clip& clip, bool playing)
{
    playing ? clip.play() : clip.stop();
    for (const NodePtr& child : clip.children())
        if (const ClipPtr inner = child->asClip())
            setPlaying(*inner, playing);
}

} // namespace

void LoadingScreenGP::init()
{
    auto& self = current();
    self.m_count = 0;
    AssetLoaderAndroid::load(self.m_file, "LoadingScreen.clip", [&self](const ClipPtr& content) {
        self.m_loaderMc = content->child("loadingScreen");
        Utilities::fillScreen(self.m_loaderMc);
        if (self.m_count == 0)
            setPlaying(*self.m_loaderMc, false);
    });
}

void LoadingScreenGP::addLoadingScreen()
{
    auto& self = current();
    stage().setFrameRate(frameRates::standard);
    ++self.m_count;
    if (self.m_loaderMc) {
        stage().add(self.m_loaderMc);
        setPlaying(*self.m_loaderMc, true);
    }
}

void LoadingScreenGP::removeLoadingScreen()
{
    auto& self = current();
    if (self.m_count == 0 || --self.m_count > 0)
        return;
    stage().setFrameRate(frameRates::menu);
    if (self.m_loaderMc) {
        self.m_loaderMc->removeFromParent();
        setPlaying(*self.m_loaderMc, false);
    }
}

} // namespace pipkinvale
