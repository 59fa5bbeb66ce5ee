#include "shell/shared/LoadingScreenGP.h"

#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {

void LoadingScreenGP::init()
{
    auto& self = current();
    self.m_count = 0;
    AssetLoaderAndroid::load(self.m_file, "LoadingScreen.clip", [&self](const ClipPtr& content) {
        self.m_loaderMc = content->child("loadingScreen");
        Utilities::fillScreen(self.m_loaderMc);
    });
}

void LoadingScreenGP::addLoadingScreen()
{
    auto& self = current();
    stage().setFrameRate(frameRates::standard);
    ++self.m_count;
    if (self.m_loaderMc)
        stage().add(self.m_loaderMc);
}

void LoadingScreenGP::removeLoadingScreen()
{
    auto& self = current();
    if (self.m_count == 0 || --self.m_count > 0)
        return;
    stage().setFrameRate(frameRates::menu);
    if (self.m_loaderMc)
        self.m_loaderMc->removeFromParent();
}

} // namespace pipkinvale
