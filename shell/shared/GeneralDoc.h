#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The screen's metrics. The screen is always taken as landscape, and every layout is a fraction of it.
class GeneralDoc {
public:
    /// Measures the screen; it must run first.
    void deviceSetting(const Stage& stage)
    {
        m_width = std::max(stage.size().width, stage.size().height);
        m_height = std::min(stage.size().width, stage.size().height);
    }

    /// The longer and the shorter side, in pixels.
    double width() const { return m_width; }
    double height() const { return m_height; }

    /// Each makes one side that fraction of the screen's, and keeps the aspect ratio.
    void scalingheight(const NodePtr& node, double fraction) const { node->scaleToHeight(m_height * fraction); }
    void scalingwidth(const NodePtr& node, double fraction) const { node->scaleToWidth(m_width * fraction); }

private:
    double m_width = 0;
    double m_height = 0;
};

} // namespace pipkinvale
