// A headless game on a test's own data folder, for the tests of the developer's tools: its panels made from their
// templates and shown, its windows opened through the window manager as the debug hub opens them.
#pragma once
#include "engine/scene/World.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace vr::test {

struct DebugGameTest : testing::Test {
    TempFolder data;
    std::unique_ptr<TestApp> app;

    void SetUp() override { Launch(); }
    // A game on the test's own folder; a second launch is a restart.
    void Launch() {
        app.reset();
        app = std::make_unique<TestApp>(glm::ivec2{1080, 1920}, std::vector<std::pair<std::string, std::string>>{},
                                        data.path());
        app->Frames(2);
    }
    // A panel of the debug folder, made in the scene from its template and shown.
    template <typename T>
    T& Panel(std::string_view path) {
        World& world = app->GetEngine().GetWorld();
        Node* node = app->GetEngine().GetTemplates().InstantiateNow(path, &world.SceneRoot());
        EXPECT_NE(node, nullptr) << path;
        node->SetActive(true);
        app->Frames(2);
        return *node->Get<T>();
    }
    // A window of the debug folder, opened through the window manager as the hub opens it.
    template <typename T>
    T& Open(std::string_view path) {
        AlertMgr* alerts = AlertMgr::Instance();
        EXPECT_NE(alerts, nullptr);
        alerts->ShowAlert(std::string(path), AlertOpenAnim::None, AlertDim::Own);
        app->Frames(3);
        T* window = alerts->GetAlert<T>(std::string(path));
        EXPECT_NE(window, nullptr) << path;
        return *window;
    }
};

}  // namespace vr::test
