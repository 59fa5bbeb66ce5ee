/*
 * Checks the gate that asks for a year of birth before it lets anyone on. The fixture listens for
 * the success event before it adds the gate, and the tests then type digits by button name. A year
 * that is accepted or refused starts an animation, and the tests look at what may happen before,
 * during and after it.
 */
#include "services/SetParentalGate.h"
#include "shell/shared/StageEvents.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

// The arguments are the year of birth and the present year. Ages 18 (2006) and 99 (1925) pass; 17
// (2007) and 100 (1924) do not, which pins both ends of the range.
static_assert(isGrownUp(2006, 2024) && isGrownUp(1925, 2024));
static_assert(!isGrownUp(2007, 2024) && !isGrownUp(1924, 2024) && !isGrownUp(0, 2024));

class ParentalGateTest : public ContentFixture {
protected:
    ParentalGateTest()
    {
        scope.onEvent(events::ParentalGateSuccess, [this] { ++successes; });
        gate.AddParentalGate();
    }

    void press(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons)
            child.tap(button);
    }
    static std::string typed() { return Child::see("parental_lock")->textField("wrongAnsTxt")->text(); }

    SetParentalGate gate;
    int successes = 0;
};

TEST_F(ParentalGateTest, AGrownUpsYearPassesOnceTheAnimationIsOver)
{
    // The zero in front does not show in the field. Once the field is empty, the remove button
    // goes away too.
    press({"zero", "seven"});
    EXPECT_EQ(typed(), "7_");
    press({"remove", "remove"});
    EXPECT_EQ(typed(), "");
    EXPECT_FALSE(Child::see("remove"));
    press({"one", "nine", "eight", "five"});
    // The event must wait for the animation, so nothing has been sent right after the fourth
    // digit.
    EXPECT_EQ(successes, 0);
    child.wait(5s);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(stage().childCount(), 0);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime11"), 1);
    EXPECT_EQ(mixer().timesPlayed(backButtonSound), 1);
}

TEST_F(ParentalGateTest, AChildsYearShakesThePadWhichIsDeafMeanwhile)
{
    press({"two", "zero", "two", "one"});
    // The same tap closes the gate further down; during the shake it must do nothing, so the year
    // is still there.
    child.tapAt({5, 5});
    EXPECT_EQ(typed(), "2021");
    child.wait(700ms);
    EXPECT_EQ(typed(), "");
    child.tapAt({5, 5});
    EXPECT_EQ(stage().childCount(), 0);
    EXPECT_EQ(successes, 0);
}

TEST_F(ParentalGateTest, ClosingAtAnyMomentLeavesNothingAndSendsNothing)
{
    // The moments are: untouched, half typed, just refused, and just accepted with the success
    // event still due.
    const Action moments[] = {
        [] {},
        [&] { press({"one"}); },
        [&] {
            press({"zero", "zero", "zero", "zero"});
        },
        [&] {
            press({"one", "nine", "eight", "five"});
        },
    };
    for (const Action& reach : moments) {
        const std::string prompt = "CommonSounds/Sfx/SfxComputerError3.mp3";
        // The gate is already open from the constructor. Adding it twice more must still leave a
        // single one, which one removal clears together with the prompt's sound.
        gate.AddParentalGate();
        gate.AddParentalGate(sounds().playSound(scope, prompt, {}, 1000));
        reach();
        gate.RemoveInappPopUp();
        child.wait(5s);
        EXPECT_EQ(stage().childCount(), 0);
        EXPECT_FALSE(mixer().isPlaying(prompt));
    }
    // This includes the accepted year: removing the gate before its animation ends drops the
    // event.
    EXPECT_EQ(successes, 0);
}

} // namespace
} // namespace pipkinvale
