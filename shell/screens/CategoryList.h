#pragma once

#include "platform/input/Scroller.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// What the train and the box panel have in common: a strip of tiles that scrolls sideways, one for each category
/// and promotion, under a home button and a settings button.
class CategoryList {
public:
    struct Handlers {
        /// Each is given the tile's instance name.
        std::function<void(const std::string&)> categoryTapped;
        std::function<void(const std::string&)> promotionTapped;
        Action homeTapped;
        Action settingsTapped;
    };
    struct Entry {
        bool fromHomeScreen = false;
        /// Where the strip starts.
        double position = 0;
    };

    explicit CategoryList(Handlers handlers) : m_handlers(std::move(handlers)) {}
    virtual ~CategoryList() = default;

    /// Builds it afresh, in the current language. False when its clip cannot be loaded.
    bool show(Entry entry);
    void destroy();

    /// Whether its tiles take taps.
    bool isReady() const { return m_scroller != nullptr; }
    double position() const { return m_scroller ? m_scroller->position() : 0; }

protected:
    virtual const char* clipName() const = 0;
    /// Lays out `m_screen`, and calls AddSelectionScreenListeners() once the strip is in place.
    virtual void build(Entry entry) = 0;

    /// Shows the strip's art for the current language.
    static void showLanguageFrame(const ClipPtr& strip);
    /// Writes a tile's caption from one of two blocks. A song tile keeps the caption of its art.
    static void caption(const ClipPtr& tile, const std::string& categoryBlock, const std::string& promotionBlock);
    /// `inset` is a fraction of the button's width.
    void AddHomeButton(double inset);
    void AddSettingButton();
    /// Lets the strip scroll from `position`, and its tiles take taps.
    void AddSelectionScreenListeners(const ClipPtr& strip, const ClipPtr& tiles, const Rect& viewport, double position);

    ClipPtr m_screen;
    std::unique_ptr<Scroller> m_scroller;
    Scope m_scope;

private:
    void dropIn(const ClipPtr& button, const Action& tapped);

    Handlers m_handlers;
};

} // namespace pipkinvale
