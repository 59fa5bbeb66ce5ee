#pragma once

#include "platform/raster/Canvas.h"

#include <functional>

namespace platform {

/// A finished picture, kept as runs of pixels. Flat art is mostly long runs of one colour, so that a whole
/// background takes a few hundred kilobytes and is drawn as fast as memory can be written.
class Sprite {
public:
    /// No sprite is wider than this.
    static constexpr int widest = (1 << 15) - 4;

    /// Keeps what `draw` puts on a transparent box. It is called once for each strip of the box.
    Sprite(const PixelRect& box, const std::function<void(const Canvas&)>& draw);

    /// The same as one sprite of the box that the bands make together, from the top down. Each band lies right below
    /// the one before, as wide as the others, so that a large sprite can be made band by band on several threads.
    static Sprite stacked(std::vector<Sprite> bands);

    void drawOn(const Canvas& canvas, unsigned alpha) const;
    /// Whether every pixel of the area is opaque.
    bool hides(const PixelRect& area) const;
    std::size_t bytes() const;

private:
    Sprite() = default;

    // Small, since a screen of sprites may hold a few hundred thousand runs and rows. Both measure from the box's left.
    struct Run {
        std::uint16_t left;
        std::uint16_t right : 15;
        std::uint16_t isPlain : 1;
        /// The colour of a plain run; for any other, where its pixels start in `m_pixels`.
        std::uint32_t value;
    };

    /// Its runs end where those of the next row start.
    struct Row {
        std::uint32_t firstRun = 0;
        /// The longest stretch of opaque pixels.
        std::uint16_t opaqueLeft = 0;
        std::uint16_t opaqueRight = 0;
    };

    void addRow(const Pixel* pixels);
    void findOpaqueStretch(Row& row) const;
    std::uint32_t endRunOf(std::size_t row) const;

    PixelRect m_box;
    std::vector<Row> m_rows;
    std::vector<Run> m_runs;
    std::vector<Pixel> m_pixels;
};

} // namespace platform
