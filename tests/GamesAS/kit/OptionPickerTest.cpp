/*
 * Runs the option picker on hand-made clips: three category buttons and two options for each.
 * Every test gives it another setup, with a column that slides out, with buttons that wait for
 * their options, or with panels in a sliding container, and follows it through taps and waits. The
 * results are read from the frames of the buttons, from what is visible and from callbacks that
 * write into one shared list, so that the list also shows their order.
 */
#include "GamesAS/kit/OptionPicker.h"

#include "platform/display/Shape.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

/// 80 wide, about its origin, with two frames.
ClipPtr block(const std::string& name, Point at)
{
    // The square reaches from -40 to 40 both ways, so a clip's position is its centre. The same
    // square fills both frames, and only the frame number tells them apart.
    const Figure square{Path::rectangle({-40, -40, 80, 80}), Color::rgb(0x4DABF7)};
    const auto symbol = std::make_shared<Symbol>(Symbol{ShapeData({square})});
    const auto clip = Clip::make(std::make_shared<Symbol>(Symbol{TimelineData{2, {{.symbol = symbol, .last = 2}}}}));
    clip->setName(name);
    // Stopped on frame 1, because a clip that played on would reach frame 2, which the tests read
    // as an open button.
    clip->gotoAndStop(1);
    clip->setPosition(at);
    return clip;
}

/// Three category buttons down the right edge of a 1000 by 600 stage, and a column with two options of each.
struct OptionPickerTest : ContentFixture {
    OptionPickerTest()
    {
        for (int category = 1; category <= 3; ++category) {
            buttons.push_back(block("o" + std::to_string(category), {950, 150.0 * category}));
            stage().handle()->add(buttons.back());
            // The options of all categories share the same two places, at 200 and 400 down, so
            // those of a closed category must be hidden or they would lie over the open one's.
            for (int number = 1; number <= 2; ++number)
                column->add(block("o" + std::to_string(category) + "_" + std::to_string(number), {0, 200.0 * number}));
        }
        stage().handle()->add(column);
    }
    // Runs before the members and the base fixture are torn down, so the clips leave the stage
    // first.
    ~OptionPickerTest() override { stage().handle()->removeChildren(); }

    std::vector<ClipPtr> options(int category) const { return column->clips("o" + std::to_string(category) + "_"); }
    std::vector<std::string> showing() const
    {
        std::vector<std::string> names;
        for (const ClipPtr& option : column->clips())
            if (option->isVisible())
                names.push_back(option->name());
        return names;
    }
    // One number for each button, in order: 1 is closed and 2 is open.
    std::vector<int> frames() const
    {
        std::vector<int> all;
        for (const ClipPtr& button : buttons)
            all.push_back(button->currentFrame());
        return all;
    }

    std::vector<ClipPtr> buttons;
    ClipPtr column = Clip::make("column");
    std::vector<std::string> heard;
};

TEST_F(OptionPickerTest, AColumnSlidesOutAtEveryOpeningAndOnlyTheLastCategoryShows)
{
    // The column waits at 1000, the right edge of the stage, and slides to 800. The callbacks
    // write into heard, whose order is checked at the end.
    OptionPicker picker(scope,
                        {.buttons = buttons,
                         .reveal = std::make_shared<OptionPicker::Column>(column, Point{1000, 0}, Point{800, 0}),
                         .options = [this](int category) { return options(category); },
                         .onOpen = [&](int category) { heard.push_back("open " + std::to_string(category)); },
                         .onShow = [&](int category) { heard.push_back("show " + std::to_string(category)); },
                         .onPick =
                             [&](int category, int number) {
                                 heard.push_back("pick " + std::to_string(category) + "_" + std::to_string(number));
                             }});
    EXPECT_FALSE(column->isVisible());
    child.tap(buttons[0]);
    EXPECT_EQ(frames(), (std::vector{2, 1, 1})) << "The tapped button shows open at once.";
    EXPECT_THAT(showing(), IsEmpty()) << "Nothing shows while the column slides.";
    // Another category during the slide starts it again from the edge.
    child.tap(buttons[1]);
    EXPECT_GT(column->x(), 900);
    child.wait(800ms);
    EXPECT_EQ(column->x(), 800);
    EXPECT_THAT(showing(), ElementsAre("o2_1", "o2_2"));
    EXPECT_EQ(options(2)[0]->scaleX(), 1) << "The options have popped up to their own size.";

    child.tap(buttons[1]);
    child.tap(options(2)[1]);
    // There is no "show 1", because the second tap cut off the first slide before its options
    // could show.
    EXPECT_THAT(heard, ElementsAre("open 1", "open 2", "show 2", "pick 2_2"))
        << "A tap on the open category does nothing.";
    EXPECT_EQ(picker.openCategory(), 2);
    // The first category counts as opened although its options never showed.
    EXPECT_THAT(picker.unopened(), ElementsAre(buttons[2]));
}

TEST_F(OptionPickerTest, ButtonsThatWaitForTheirOptionsTakeNoTapsWhileTheyComeIn)
{
    // Starts asleep, so the buttons are dead until wake is called. With marksOnArrival a button
    // changes its frame when the slide ends, not when it is tapped.
    OptionPicker picker(scope, {.buttons = buttons,
                                .reveal = std::make_shared<OptionPicker::Column>(column, Point{1000, 0}, Point{800, 0}),
                                .asleep = true,
                                .waitsForOptions = true,
                                .marksOnArrival = true,
                                .onShow = [&](int category) { heard.push_back("show " + std::to_string(category)); }});
    child.tap(buttons[0]);
    EXPECT_EQ(frames(), (std::vector{1, 1, 1}));
    EXPECT_FALSE(column->isVisible()) << "Asleep, the buttons take no taps.";

    picker.wake();
    child.tap(buttons[0]);
    child.tap(buttons[1]);
    EXPECT_EQ(frames(), (std::vector{1, 1, 1})) << "The button shows open only once its options have arrived.";
    // The tap on the second button is dropped, not kept for later: when the slide ends, only the
    // first category has opened.
    child.wait(600ms);
    EXPECT_EQ(frames(), (std::vector{2, 1, 1}));
    EXPECT_THAT(heard, ElementsAre("show 1")) << "No tap counts while the options come in.";

    // The category is already open, so this tap brings no second "show 1". The same tap counts
    // again after the next wake.
    child.tap(buttons[0]);
    child.wait(600ms);
    EXPECT_THAT(heard, ElementsAre("show 1"));
    // Woken again, as after a photo, the open category slides in anew.
    picker.wake();
    child.tap(buttons[0]);
    child.wait(600ms);
    EXPECT_THAT(heard, ElementsAre("show 1", "show 1"));

    picker.close();
    EXPECT_EQ(picker.openCategory(), 0);
    EXPECT_FALSE(column->isVisible());
    EXPECT_EQ(frames(), (std::vector{1, 1, 1}));
    // Closing leaves the buttons in place, while putting the picker away takes them off the stage.
    // The column is left out of the check, which therefore says nothing about it.
    picker.putAway();
    child.wait(100ms);
    EXPECT_THAT(
        Child::seeAll([this](const ClipPtr& clip) { return clip->parent() == stage().handle() && clip != column; }),
        IsEmpty());
}

TEST_F(OptionPickerTest, PanelsComeInOnceAndALongPanelScrollsInItsOwnPlace)
{
    const ClipPtr container = Clip::make("container");
    // At 1400 the container lies outside the 1000 wide stage, until the first opening slides it to
    // 700.
    container->setPosition({1400, 0});
    stage().handle()->add(container);
    std::map<int, ClipPtr> panels;
    for (int category = 1; category <= 3; ++category) {
        const ClipPtr panel = Clip::make("o" + std::to_string(category));
        panel->setPosition({10, 20});
        // The loop runs over a list of its own, so moving an option from the column into the panel
        // does not disturb it.
        for (const ClipPtr& option : options(category))
            panel->add(option);
        container->add(panel);
        panels[category] = panel;
    }
    const auto reveal = std::make_shared<OptionPicker::Panels>(OptionPicker::Panels::Setup{
        .container = container, .panels = panels, .openX = 700, .scrollArea = [](int category, const Node&) {
            // Only the second panel gets a scroll area, 100 by 250 at the panel's own place. The
            // others give no rectangle and stay directly in the container.
            return category == 2 ? std::optional<Rect>{{10, 20, 100, 250}} : std::nullopt;
        }});
    // The options grow from 0.1 to 0.8 of their size in 500 ms, so they are still below 0.8 right
    // after the tap and exactly there after 600 ms.
    OptionPicker picker(scope, {.buttons = buttons,
                                .reveal = reveal,
                                .options = [&](int category) { return panels[category]->clips(); },
                                .pop = {.time = 500ms, .from = 0.1, .to = 0.8}});
    for (const auto& [category, panel] : panels)
        EXPECT_FALSE(panel->isVisible());

    child.tap(buttons[0]);
    // A second category during the container's slide opens at once, and the container still comes to its place.
    child.tap(buttons[1]);
    EXPECT_TRUE(panels[2]->isVisible());
    EXPECT_FALSE(panels[1]->isVisible());
    EXPECT_NE(panels[2]->parent(), container) << "Its scroll area holds it.";
    EXPECT_LT(panels[2]->child("o2_1")->scaleX(), 0.8);
    child.wait(600ms);
    EXPECT_EQ(container->x(), 700);
    EXPECT_EQ(panels[2]->child("o2_1")->scaleX(), 0.8);

    child.tap(buttons[2]);
    // The container is already in place and must not slide again for a later category.
    EXPECT_EQ(container->x(), 700);
    EXPECT_TRUE(panels[3]->isVisible()) << "Once in, a panel opens at once.";
    EXPECT_EQ(panels[3]->parent(), container);
    EXPECT_EQ(panels[2]->parent(), container) << "The scroll area gives its panel back, to its own place.";
    // The panel must come back to 10, 20 inside the container, or it would stand elsewhere at its
    // next opening.
    EXPECT_EQ(panels[2]->position(), (Point{10, 20}));
    EXPECT_FALSE(panels[2]->isVisible());
}

} // namespace
} // namespace pipkinvale
