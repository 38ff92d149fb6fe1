#pragma once

#include "common/Global.h"
#include "debug/Debug.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace ks::test {

/// A started `Global` on an empty stage. Any logged error fails the test.
struct UiFixture : testing::Test {
    UiFixture() {
        common::Global::init(stage);
        common::Global::loadSettings();
    }
    ~UiFixture() override { EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>()); }

    static Rectangle boundsOf(std::string_view name) { return drive::find(name)->getBounds(nullptr); }

    Runtime runtime;
    Stage& stage = Stage::current();
    int calls = 0;
    Callback<> count = unowned([this] { ++calls; });
};

} // namespace ks::test
