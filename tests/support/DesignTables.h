// Loads the shipped design tables and builds the configurations from them, as the launch does: for tests that open
// screens which read the tables (the main screen asks the dress-up for its cheapest task).
#pragma once
#include "app/ConfigMgr.h"
#include "app/tables/ExcelFiles.h"
#include "engine/scene/Callback.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr::test {

// The tables alone, for tests whose windows read rows and need no configuration.
inline void LoadTables(TestApp& app) {
    bool loaded = false;
    ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
    ASSERT_TRUE(app.FramesUntil([&loaded] { return loaded; })) << "the design tables";
}

inline void LoadDesignTables(TestApp& app) {
    LoadTables(app);
    if (::testing::Test::HasFatalFailure()) return;
    ConfigMgr::Init();
}

}  // namespace vr::test
