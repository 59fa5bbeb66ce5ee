#pragma once

// The one header with which a game starts.

#include "shell/shared/ContentMusic.h"
#include "shell/shared/GameModule.h"
#include "shell/shared/GameShell.h"
#include "shell/shared/Global.h"
#include "shell/shared/Library.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"
