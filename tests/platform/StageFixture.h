#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"

#include <gmock/gmock.h>

namespace platform {

/// A bare stage, with the means to build small clips on it.
class StageFixture : public ::testing::Test {
protected:
    ~StageFixture() override { EXPECT_THAT(host.log().errors, ::testing::IsEmpty()); }

    static SymbolPtr square(double side = 10)
    {
        const Figure figure{Path::rectangle({0, 0, side, side}), Color{}};
        return std::make_shared<Symbol>(Symbol{ShapeData({figure})});
    }

    static SymbolPtr timeline(TimelineData data) { return std::make_shared<Symbol>(Symbol{std::move(data)}); }

    /// A clip that holds one square.
    static SymbolPtr tile(int frames = 1) { return timeline({frames, {{.symbol = square(), .last = frames}}}); }

    /// A filled box on the stage, or in `parent`.
    static ClipPtr box(const Rect& place, const ClipPtr& parent = stage().handle())
    {
        const ClipPtr clip = Clip::make();
        clip->add(Shape::filled(Path::rectangle({0, 0, place.width, place.height}), Color{}));
        clip->setPosition(place.topLeft());
        parent->add(clip);
        return clip;
    }

    void ticks(int count) { Loop::current().advanceTo(now() + Duration(1s) * count / stage().frameRate()); }

    /// A callback that notes a word.
    Action note(std::string word)
    {
        return [this, word] { heard.push_back(word); };
    }

    HeadlessHost host{{.screen = {1000, 600}}};
    Input& input = Input::current();
    Scope scope;
    std::vector<std::string> heard;
};

} // namespace platform
