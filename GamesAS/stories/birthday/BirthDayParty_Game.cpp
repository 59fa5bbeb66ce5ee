/*
 * Builds the table that ties frames of the birthday story to the steps run there and to the
 * dressing that fills in their art. One Gift and one Cake are made per call and shared through
 * pointers: giftPacking and Decoration_Tap_StGm receive them, and the dressing of later frames
 * reads them when it runs. A choice made at frame 4 or 13 therefore appears in the scenes that
 * follow.
 */
#include "GamesAS/stories/birthday/BirthDayParty_Game.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/birthday/Decoration_Tap_StGm.h"
#include "GamesAS/stories/birthday/MakeGreeting.h"
#include "GamesAS/stories/birthday/birthdayParty.h"
#include "GamesAS/stories/birthday/giftPacking.h"
#include "shell/shared/Global.h"

namespace pipkinvale::stories {
namespace {

template <class Choice>
StoryFrame::Dressing show(std::shared_ptr<Choice> choice, const char* path)
{
    // The lambda owns a share of the choice, which therefore outlives the function that builds the
    // table.
    return [choice, path](Scope&, const Clip& story) { choice->showOn(*story.child(path)); };
}

/// To the left of the cake's two panels.
double nextBesidePanels()
{
    // A 1920 by 1080 screen has a ratio of 1.78 and gets 4/5, while 1024 by 768 has 1.33 and gets
    // 2/3.
    return Global::width() / Global::height() > 1.7 ? 4.0 / 5 : 2.0 / 3;
}

} // namespace

Story BirthDayParty_Game()
{
    using enum StoryFrame::Buttons;
    const auto gift = std::make_shared<Gift>();
    const auto cake = std::make_shared<Cake>();
    const StepMaker cloud = step<CloudScene>(PlayCloudScene);
    const StoryFrame::Dressing showGift = show(gift, "sc.sc1.sc5.overallView");
    const StoryFrame::Dressing showCake = show(cake, "sc.sc1.mainTarget");
    const auto showBoth = [gift, cake](Scope&, const Clip& story) {
        gift->showOn(*story.child("sc.overallView"));
        cake->showOn(*story.child("sc.mainTarget"));
    };
    return {.finalDelay = 1500ms,
            .silencesOnDeactivate = true,
            .frames = {
                {2, {.step = cloud, .buttons = NextOnly}},
                {4, {.step = step<giftPacking>(gift), .buttons = NextOnly, .banner = true}},
                {5, {.dress = showGift, .cue = cheerSound}},
                {6, {.dress = showGift}},
                {7, {.step = cloud, .dress = show(gift, "CloudData.sc.sc5.overallView"), .banner = true}},
                {8, {.dress = show(gift, "sc.sc1.sc2.overallView")}},
                {9, {.step = step<birthdayParty>()}},
                {11, {.step = cloud, .banner = true}},
                {13, {.step = step<Decoration_Tap_StGm>(cake), .nextAt = nextBesidePanels(), .banner = true}},
                {14, {.dress = showCake, .cue = cheerSound}},
                {15, {.step = cloud, .dress = show(cake, "CloudData.sc.mainTarget")}},
                {16, {.dress = showCake}},
                {17, {.step = step<MakeGreeting>(), .banner = true}},
                {18, {.dress = showBoth}},
            }};
}

} // namespace pipkinvale::stories
