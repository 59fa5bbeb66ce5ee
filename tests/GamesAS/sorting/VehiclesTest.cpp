/*
 * Sorts the vehicle pictures of a scrolling panel into two places, bg1 and bg2. A picture belongs
 * where the place's frame label equals its own current label, so placesOf yields both a right and
 * a wrong goal for any picture. The helpers work on whichever bright pictures are in sight and
 * scroll when there are none. A round ends with the sixth right drop, which is why sortFive stops
 * one short of it.
 */
#include "shell/shared/Global.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::sorting {
namespace {

class Vehicles : public AppFixture {
protected:
    Vehicles() { app.open("SortbyCategory_games", "SortByCategory_Vehicles"); }

    static ClipPtr place(const char* name) { return Child::see(name); }
    // The hit area is cut to the screen before its centre is taken, as a centre outside the screen
    // could not be touched.
    static Point middleOf(const char* area)
    {
        return place(area)->child("mc.hitArea")->stageBounds().intersected(stage().screen()).centre();
    }
    /// The bright pictures of the panel that are in sight.
    static std::vector<ClipPtr> bright()
    {
        // Full alpha leaves out the dimmed pictures, and the reach test those that are scrolled
        // away or covered.
        return Child::seeAll([](const ClipPtr& clip) {
            return clip->name().starts_with("obj") && clip->alpha() == 1 && Child::reach(clip);
        });
    }
    /// Where a picture belongs, and where it does not.
    static std::pair<const char*, const char*> placesOf(const ClipPtr& picture)
    {
        const bool first = place("bg1")->frameLabel() == picture->currentLabel();
        return first ? std::pair{"bg1", "bg2"} : std::pair{"bg2", "bg1"};
    }
    // The wait lets the drop play out, so the next call to bright no longer finds this picture.
    void sortRight(const ClipPtr& picture)
    {
        child.drag(picture, middleOf(placesOf(picture).first));
        child.wait(900ms);
    }
    void scrollOn()
    {
        const Rect panel = place("panel")->stageBounds();
        // The stroke runs 8 units inside the panel's left edge and moves up by 650 in two steps,
        // which brings the lower pictures into sight.
        child.trace({{panel.x + 8, 850}, {panel.x + 8, 500}, {panel.x + 8, 200}});
        child.wait(800ms);
    }
    void sortFive()
    {
        for (int drop = 1; drop <= 5; ++drop) {
            // The list is asked for anew on each pass, because each right drop changes it.
            if (bright().empty())
                scrollOn();
            sortRight(bright().front());
        }
    }
};

TEST_F(Vehicles, AfterTheSixthRightDropNothingCanBePickedUpUntilTheNextRound)
{
    const std::size_t inSightAtTheTop = bright().size();
    sortFive();
    // Two are needed: one to make the sixth drop and one to try to pick up afterwards.
    while (bright().size() < 2)
        scrollOn();
    const std::vector<ClipPtr> left = bright();
    child.drag(left[0], middleOf(placesOf(left[0]).first));
    // Dropping the first three letters leaves the number, so obj4 has its copy under the name
    // correct4.
    const ClipPtr copy = Child::see("correct" + left[0]->name().substr(3));
    child.wait(900ms);
    for (const NodePtr& item : std::vector<NodePtr>{left[1], copy}) {
        child.pressAt(Child::reach(item).value());
        // The dummy clip appears when a picture is picked up, so its absence shows that the press
        // took hold of nothing. The press at the end of the test proves the reverse for the new
        // round.
        EXPECT_EQ(Child::see("dummy"), nullptr) << item->name();
        child.lift();
    }
    child.waitFor("the next round", [] { return Child::see("confety") == nullptr; });
    child.wait(500ms);
    EXPECT_TRUE(Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("correct"); }).empty());
    EXPECT_EQ(bright().size(), inSightAtTheTop) << "The panel is back at its top, every picture bright";
    child.pressAt(Child::reach(bright().front()).value());
    EXPECT_NE(Child::see("dummy"), nullptr);
    child.lift();
}

TEST_F(Vehicles, AShakeBegunDuringAShakeEndsAtTheRestingPlace)
{
    const ClipPtr picture = bright().front();
    const char* wrong = placesOf(picture).second;
    for (int drop = 0; drop < 3; ++drop) {
        child.drag(picture, middleOf(wrong));
        // Much shorter than the 700 ms allowed for a shake to end, so the second and third drops
        // start a shake while one is running. A shake that took its start from the shifted place
        // would end away from 960.
        child.wait(120ms);
    }
    EXPECT_EQ(picture->alpha(), 1);
    child.wait(700ms);
    EXPECT_DOUBLE_EQ(place(wrong)->x(), 960);
}

TEST_F(Vehicles, LeavingDuringTheSparkleOrTheConfettiLeavesNothingToGoOn)
{
    // The first moment falls in the sparkle and the second in the confetti. The game is opened
    // again after each, so the second pass also starts with a full panel.
    for (const Duration moment : {100ms, 1500ms}) {
        sortFive();
        if (bright().empty())
            scrollOn();
        child.drag(bright().front(), middleOf(placesOf(bright().front()).first));
        child.wait(moment);
        app.leave();
        mixer().forgetPlayed();
        child.wait(5s);
        EXPECT_THAT(mixer().played(), ::testing::IsEmpty()) << moment.count();
        EXPECT_EQ(Child::see("confety"), nullptr);
        app.open("SortbyCategory_games", "SortByCategory_Vehicles");
    }
}

TEST_F(Vehicles, OtherLanguagesHearNoWords)
{
    // Counts the sounds instead of only finding one, so that a word played twice would show.
    const auto heard = [](const std::string& ending) {
        return std::ranges::count_if(mixer().played(),
                                     [&](const Mixer::Played& sound) { return sound.path.ends_with(ending); });
    };
    for (const char* language : {"en", "es"}) {
        Global::setCurrentLanguage(language);
        mixer().forgetPlayed();
        const ClipPtr picture = bright().front();
        child.drag(picture, middleOf(placesOf(picture).second));
        child.wait(700ms);
        child.drag(picture, middleOf(placesOf(picture).first));
        child.wait(900ms);
        // One wrong and one right drop make two sounds in either language: two words in English,
        // otherwise one ObjectMerge and one UhohLady1.
        const bool english = language == std::string("en");
        EXPECT_EQ(heard("_Zabrin.mp3"), english ? 2 : 0) << language;
        EXPECT_EQ(heard("ObjectMerge.mp3") + heard("UhohLady1.mp3"), english ? 0 : 2) << language;
    }
}

} // namespace
} // namespace pipkinvale::sorting
