/*
 * Lays out short texts with two registered fonts and compares bounds and outlines, mostly against
 * other layouts, so that few measurements of the fonts are written into the tests.
 */
#include "platform/render/Text.h"

#include "platform/storage/Disk.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Text : public testing::Test {
protected:
    Text()
    {
        registerFont("latin", readFile(PIPKINVALE_MAIN_FONT).value());
        registerFont("thai", readFile(PIPKINVALE_THAI_FONT).value());
    }

    static TextLayout layOut(const std::string& text, const Rect& box = {}, TextStyle style = {"latin"})
    {
        return layOutText({box, text, std::move(style)});
    }
};

TEST_F(Text, LiesInItsBoxByItsAlignmentOrHangsFromTheOrigin)
{
    // The centre of this box is (300, 200) and its right edge lies at 500.
    const Rect box{100, 100, 400, 200};
    EXPECT_NEAR(layOut("HELLO", box).outline.bounds().centre().x, 300, 2);
    EXPECT_NEAR(layOut("HELLO", box).outline.bounds().centre().y, 200, 2);
    EXPECT_DOUBLE_EQ(layOut("Hello", box, {.align = Align::Left}).bounds.x, 100);
    EXPECT_DOUBLE_EQ(layOut("Hello ", box, {.align = Align::Right}).bounds.right(), 500);

    // Without a box, the text is centred on x = 0 and starts at y = 0. The pair \r\n counts as one
    // break: two lines, not three.
    const Rect one = layOut("Hello").bounds, two = layOut("Hello\r\nHi").bounds;
    EXPECT_EQ(one, (Rect{-one.width / 2, 0, one.width, one.height}));
    EXPECT_EQ(two, (Rect{one.x, 0, one.width, 2 * one.height}));
}

TEST_F(Text, WrapsBeforeItShrinksAndAlwaysFits)
{
    const std::string text = "the wheels on the bus go round";
    const double lineHeight = layOut(text).bounds.height;
    // Exactly two full lines high, so the text was wrapped and not shrunk.
    EXPECT_DOUBLE_EQ(layOut(text, {0, 0, 400, 300}, {.wraps = true}).bounds.height, 2 * lineHeight);
    for (bool wraps : {false, true}) {
        for (const Rect& box : {Rect{0, 0, 400, 30}, Rect{0, 0, 60, 500}, Rect{0, 0, 200, 100}}) {
            const Rect bounds = layOut(text, box, {.wraps = wraps}).bounds;
            EXPECT_LE(std::max(bounds.width - box.width, bounds.height - box.height), 1e-6);
            // The tighter dimension must be more than 85 per cent full, which rules out shrinking
            // far more than needed.
            EXPECT_GT(std::max(bounds.width / box.width, bounds.height / box.height), 0.85);
        }
    }
}

TEST_F(Text, StacksMarksAndTakesLettersFromRegisteredFontsOnly)
{
    const auto ink = [](const std::string& text) { return layOut(text).outline.bounds(); };
    EXPECT_EQ(layOut("e\u0302\u0301").outline, layOut("\u1EBF").outline);

    // The style names the Latin font, so the Thai letters have to come from the other registered
    // one.
    EXPECT_EQ(layOut("ที่").outline, layOut("ที่", {}, {"thai"}).outline);
    EXPECT_EQ(layOut("ที่").bounds, layOut("ท").bounds);
    // y grows downwards, so the smaller value is the higher mark.
    EXPECT_LT(ink("ที่").y, ink("ท่").y) << "a tone mark rides on top of a vowel";

    EXPECT_NE(layOut("a").outline, layOut("a", {}, {"thai"}).outline);
    // Neither font has these characters, and no font of the system may step in.
    EXPECT_TRUE(layOut("\u2603\u6F22").outline.isEmpty());
}

} // namespace
} // namespace platform
