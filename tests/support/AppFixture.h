#pragma once

#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace pipkinvale {

/// A test of the running app. Any error or missing file on the way fails it.
class AppFixture : public ::testing::Test {
protected:
    explicit AppFixture(TestApp::Setup setup = {}) : app(std::move(setup)) {}
    ~AppFixture() override { EXPECT_THAT(app.errors(), ::testing::IsEmpty()); }

    TestApp app;
    Child& child = app.child;
};

} // namespace pipkinvale
