#include "studio/kit/widgets/Widgets.h"

#include <gtest/gtest.h>

namespace studio::widgets {
namespace {

TEST(Widgets, HintsAndCelebrationsCatchNoTouches)
{
    for (const Clip& clip : {stillHand(), tappingHand(), draggingHand({}, {300, 0}), sparkles(),
                             confettiRain({0, 0, 800, 600}), confettiBurst(), starBurst(), splash(palette::red)}) {
        const platform::SymbolPtr symbol = clip.bake();
        for (const platform::Track& track : std::get<platform::TimelineData>(symbol->data).tracks)
            EXPECT_TRUE(track.ignoresPointer);
    }
}

TEST(Widgets, BurstsAndPopsLeaveNothingBehind)
{
    for (const Clip& clip :
         {confettiBurst(), starBurst(), splash(palette::red), poppingBubble(), poppingBalloon(palette::red)}) {
        EXPECT_FALSE(clip.still(clip.frames() / 2).isEmpty());
        EXPECT_TRUE(clip.still(clip.frames()).isEmpty());
    }
}

TEST(Widgets, LongWordsStayOnTheirButton)
{
    EXPECT_NEAR(pill("Datenschutzerklärung und Nutzungsbedingungen", palette::blue, 360).bounds().width, 360, 0.5);
}

} // namespace
} // namespace studio::widgets
