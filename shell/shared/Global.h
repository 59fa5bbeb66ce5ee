#pragma once

#include "shell/shared/GeneralDoc.h"

namespace pipkinvale {

/// What every screen reads: the screen's size, the language in use and the advert switch.
class Global : public Current<Global> {
public:
    /// Measures the screen. Takes the stored language, else the device's when we speak it, else English.
    Global();

    static const GeneralDoc& metrics() { return current().m_metrics; }
    static double width() { return metrics().width(); }
    static double height() { return metrics().height(); }
    /// The point at these fractions of the width and the height.
    static Point at(double across, double down) { return {width() * across, height() * down}; }
    static Point stageCenter() { return at(0.5, 0.5); }
    static Rect screen() { return {0, 0, width(), height()}; }
    /// A long phone's screen, for which some layouts have other numbers. 16:9 is not yet wide.
    static bool isWide(Size screen) { return screen.width / screen.height >= 1.8; }
    static bool isWideScreen() { return isWide({width(), height()}); }

    /// One of SupportedLanguages.
    static const std::string& currentLanguage() { return current().m_language; }
    /// The recorded words are English; many games speak them only then.
    static bool isEnglish();
    /// Remembered for later runs. Texts on screen stay as they are until they are written again.
    static void setCurrentLanguage(const std::string& code);

    /// Whether layouts leave room for a banner. False until the home screen is first entered.
    static bool isAdsSupported() { return current().m_adsSupported; }
    static void setAdsSupported(bool supported) { current().m_adsSupported = supported; }

private:
    GeneralDoc m_metrics;
    std::string m_language;
    bool m_adsSupported = false;
};

} // namespace pipkinvale
