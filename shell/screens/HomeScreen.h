#pragma once

#include "services/promotion/DynamicMoreApps.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The front door: a scene that plays its intro, comes to rest and waits for a tap anywhere.
class HomeScreen {
public:
    struct Handlers {
        /// The scene was tapped, and its outro, which only the train gets, is over.
        Action left;
        Action rateUsTapped;
    };
    enum class State { Absent, Intro, Resting, Outro };

    explicit HomeScreen(Handlers handlers) : m_handlers(std::move(handlers)) {}

    /// Opens with the intro.
    void AddHomeScreen();
    /// Puts it at rest, opening it first when it is absent.
    void StopHomeScreen();
    void RemoveHomeScreen();

    State state() const { return m_state; }

private:
    bool open();
    void addRateUs();
    void addPromoClip();
    /// The promotion strip, if its feed is ready. It lifts `promo` above itself.
    void addDynamicMoreApps(const ClipPtr& promo);
    void OnClickHomeScreen();

    Handlers m_handlers;
    State m_state = State::Absent;
    ClipPtr m_screen;
    ClipPtr m_scene;
    /// Made with the scene, so that what moves in it keeps the scene's beat.
    ClipPtr m_promo;
    std::optional<DynamicMoreApps> m_strip;
    Scope m_scope;
    /// What belongs to the present state.
    Scope m_phase{m_scope};
};

} // namespace pipkinvale
