// The editor scene for tests: a headless game with the design tables loaded, and the editor opened on a level id
// with its grid built once the level's text has arrived.
#pragma once
#include "app/GameMgr.h"
#include "app/tables/ExcelFiles.h"
#include "board/grid/TileU.h"
#include "editor/LEMgr.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "support/TestApp.h"
#include "ui/widgets/TipU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vr {

struct EditorScene : ::testing::Test {
    test::TestApp app_;

    EditorScene() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        EXPECT_TRUE(app_.FramesUntil([&loaded] { return loaded; })) << "the design tables";
    }

    LEMgr& Open(int levelId) {
        GameMgr::SetLastSelectLevelId(levelId);
        Node* scene = app_.GetEngine().GetTemplates().InstantiateNow("scenes/LevelEditScene",
                                                                     &app_.GetEngine().GetWorld().SceneRoot());
        EXPECT_NE(scene, nullptr);
        EXPECT_TRUE(app_.FramesUntil([] { return LEMgr::Instance() && LEMgr::Instance()->levelConfig; }));
        return *LEMgr::Instance();
    }

    // The index of the cell at the row and column.
    static int At(int row, int col) { return TileU::GetIndex(row, col); }

    std::filesystem::path SavedFile(int levelId) const {
        return std::filesystem::path(app_.Folder().path()) / "Configs" / "Level" / (std::to_string(levelId) + ".json");
    }

    // The texts of the tips floating now.
    static std::vector<std::string> Tips() {
        std::vector<std::string> shown;
        if (TipU* tips = TipU::instance())
            for (const auto& child : tips->GetNode().Children())
                if (child->ActiveSelf())
                    if (auto* label = child->Get<Label>()) shown.push_back(label->Text());
        return shown;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace vr
