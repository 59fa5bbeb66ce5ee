#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::pianos {

/// A piano that plays animal voices. Buttons choose the animal, and one of its kind sings above each key.
class FunAnimalPiano : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;

private:
    /// Lays out the keyboard, and arms its keys and buttons.
    void setLanes();
    void fade_out_bgmusic();
    /// Counted from 1, as the keys are.
    void selectingAnimal(int voice);
    void keyPressed(int key);

    ClipPtr m_piano;
    int m_keyCount = 0;
    int m_voice = 1;
    Channel m_bgSndChan;
    Handle m_fade;
    int m_framesFaded = 0;
};

} // namespace pipkinvale::pianos
