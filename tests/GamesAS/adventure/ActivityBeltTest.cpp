/*
 * Checks how a belt wraps its layers of strips and where the line lies that a panel crosses to
 * leave. The fixture builds a small content in code and puts it on the stage; the test hands the
 * strips' names to the belt, keeps it moving, and measures the gaps once a strip has wrapped. The
 * line comes from a static function and needs no stage.
 */
#include "GamesAS/adventure/ActivityBelt.h"

#include "platform/display/Shape.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale::adventure {
namespace {

ClipPtr box(const std::string& name, double width, double height, int frames = 1)
{
    const auto clip = Clip::make(std::make_shared<Symbol>(Symbol{TimelineData{frames}}));
    clip->setName(name);
    clip->add(Shape::filled(Path::rectangle({0, 0, width, height}), Color::rgb(0x69DB7C)));
    return clip;
}

/// A belt of code-made parts: strips 640 wide, and panels that take no part in the test.
struct BeltStrips : ContentFixture {
    BeltStrips()
    {
        stage().setFrameRate(24);
        content->setName("content");
        const ClipPtr bg = box("bg", 10, 1080);
        for (const char* layer : {"sky", "ground"})
            for (int i = 0; i < 3; ++i) {
                const ClipPtr strip = box(layer + std::to_string(i + 1), 640, 100);
                // Three strips of 640 cover 0 to 1920 without a gap.
                strip->setX(640.0 * i);
                bg->add(strip);
            }
        content->add(bg);
        content->add(box("character", 100, 100, 3));
        content->add(box("btnMove", 100, 100));
        for (int i = 0; i < 3; ++i) {
            const ClipPtr clip = box("panel" + std::to_string(i), 1440, 1080);
            clip->add(box("frameBorder", 1440, 1080));
            clip->add(box("stars", 10, 10));
            content->add(clip);
            panels.push_back(std::make_unique<Panel>(desk, clip));
        }
        stage().handle()->add(content);
    }
    // Runs before the members are destroyed, so the stage lets go of the content while the desk
    // and the panels still exist.
    ~BeltStrips() override { stage().handle()->removeChildren(); }

    ClipPtr strip(const std::string& name) const { return content->child("bg." + name); }
    double rightEdge(const std::string& name) const { return strip(name)->x() + strip(name)->width(); }

    ClipPtr content = Clip::make();
    PanelDesk desk{scope, {}};
    std::vector<std::unique_ptr<Panel>> panels;
};

TEST_F(BeltStrips, FarStripsWrapEdgeToEdgeAndTheNearLayerPacesItsLastStrip)
{
    ActivityBelt belt(scope, content,
                      {.layers = {{{"sky1", "sky2", "sky3"}, 1.6}, {{"ground1", "ground2", "ground3"}, 19.2, true}}});
    // Each arrival starts the next move, so the belt runs long enough for strips to wrap.
    belt.onArrive = [&](Panel&) { belt.moveOn(); };
    belt.layOut({panels[0].get(), panels[1].get(), panels[2].get()});
    belt.moveOn();

    // `ground1` starts at 0 and gets beyond 640 by going to the end of the row.
    child.waitFor(
        "the first near strip to wrap", [&] { return strip("ground1")->x() > 640; }, 10s);
    // The overlap and the gap share out one pace of 19.2: 0.04 of it is 0.768, and 0.96 of it is
    // 18.432.
    EXPECT_NEAR(rightEdge("ground2") - strip("ground3")->x(), 0.768, 1e-9);
    EXPECT_NEAR(strip("ground1")->x() - rightEdge("ground3"), 18.432, 1e-9);

    child.waitFor(
        "the first far strip to wrap", [&] { return strip("sky1")->x() > 640; }, 60s);
    // Here the third strip overlaps the second by a whole pace of 1.6, and the first follows the
    // third with no gap.
    EXPECT_NEAR(rightEdge("sky2") - strip("sky3")->x(), 1.6, 1e-9);
    EXPECT_NEAR(strip("sky1")->x(), rightEdge("sky3"), 1e-9);
}

TEST(LeaveLine, LiesAtTheScreenEdgeOnFourToThreeAndFurtherInOnWiderScreens)
{
    const double H = 1080;
    // In screen heights, the line grows evenly with the aspect beyond 4:3: 0.4444 more gives
    // 0.2020, and 0.6667 more gives 0.3030. A narrower screen gives a negative one.
    const std::pair<double, double> cases[]{{4.0 / 3, 0}, {16.0 / 10, 0.1212}, {16.0 / 9, 0.2020}, {2, 0.3030}};
    for (const auto& [aspect, line] : cases)
        EXPECT_NEAR(ActivityBelt::leaveLine(1.01 * H, aspect * H, H) / H, line, 1e-4) << aspect;
    EXPECT_LT(ActivityBelt::leaveLine(H, 1.2 * H, H), 0);
}

} // namespace
} // namespace pipkinvale::adventure
