#pragma once

#include "shell/shared/AnimController.h"
#include "shell/shared/Global.h"
#include "shell/shared/Library.h"
#include "shell/shared/LoadingScreenGP.h"
#include "shell/shared/ParticleSystem.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {

/// The objects behind the static services of this folder. The app makes one once the platform runs, and before
/// anything else; making it loads no content.
class SharedServices {
    Global m_global;
    Language m_language;
    loadFont m_fonts;
    Library m_library;
    SoundManagerAndroid m_sounds;
    AnimController m_animController;
    LoadingScreenGP m_loadingScreen;
    ParticleSystem m_particles;
};

} // namespace pipkinvale
