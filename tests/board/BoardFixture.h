// Tiny boards for the board tests: a level read from a few rows of letters, a level controller running it in a
// world of its own, and elements of any kind placed on its cells.
#pragma once
#include "app/tables/BoardTables.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/JsonU.h"
#include "elements/BaseElement.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vr::test {

// A level whose rows spell the tile types: '.' Empty, 'N' Normal, 'E' Enter, 'X' Exit, 'M' MagicBox. extra holds
// further members of the level file, each followed by a comma.
inline std::shared_ptr<LevelConfig> BoardLevel(const std::vector<std::string_view>& rows, std::string extra = {}) {
    std::string tiles;
    size_t cols = 0;
    for (std::string_view row : rows) {
        std::string line;
        for (char c : row) {
            if (!line.empty()) line += ',';
            line += c == '.' ? "0" : c == 'E' ? "2" : c == 'X' ? "3" : c == 'M' ? "4" : "1";
        }
        tiles += (tiles.empty() ? "\"" : ", \"") + line + "\"";
        cols = row.size();
    }
    std::string text = "{" + extra + "\"mapRow\": " + std::to_string(rows.size()) +
                       ", \"mapCol\": " + std::to_string(cols) +
                       ", \"levelTargetConfig\": {\"levelTargetList\": [{\"targetType\": 1, \"collectType\": 1, "
                       "\"count\": 5}]}, \"tileConfigs\": [" +
                       tiles + "]}";
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return LevelConfig::LoadLevelConfig(*parsed.value, 1);
}

// The standard 11 x 9 board, all Normal but for the given rows from the top.
inline std::shared_ptr<LevelConfig> FullBoard(std::vector<std::string_view> top = {}, std::string extra = {}) {
    while (top.size() < 11) top.push_back("NNNNNNNNN");
    return BoardLevel(top, std::move(extra));
}

// The fall directions of the 11 x 9 board's top rows ("from * 10 + to" per cell), as a member of the level file.
inline std::string FallRows(std::vector<std::string> top) {
    while (top.size() < 11) top.emplace_back();
    std::string rows;
    for (const auto& row : top) rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    return "\"tileConfigsExt\": [" + rows + "],";
}

// Registers a design row for the elements a test makes, under its id.
inline void AddElementRow(ElementVo row) {
    auto id = row.Id;
    ElementExcel::Instance().items.Set(id, std::make_shared<const ElementVo>(std::move(row)));
}

// The design id of the elements a test makes when it names none: a row with every column 0.
inline constexpr std::string_view kBlankElementId = "TestBlank";

// A level controller running a level, in a world of its own; its board is built on request.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() { AddElementRow(ElementVo{.Id = std::string(kBlankElementId)}); }

    void TearDown() override { TileMgr::Destroy(); }

    LevelLogic& Run(std::shared_ptr<LevelConfig> level) {
        auto& logic = world_.CreateNode("LevelLogic").Add<LevelLogic>();
        logic.levelConfig = std::move(level);
        return logic;
    }
    // Runs the level and builds its board.
    LevelLogic& Build(std::shared_ptr<LevelConfig> level) {
        LevelLogic& logic = Run(std::move(level));
        TileMgr::Init();
        return logic;
    }
    static Tile& At(int row, int col) {
        Tile* tile = TileMgr::GetTile(TileU::GetIndex(row, col));
        EXPECT_NE(tile, nullptr) << row << "," << col;
        return *tile;
    }
    // An element of kind T on a node of its own, made from the design row voId.
    template <typename T>
    T& Make(std::string_view voId = kBlankElementId) {
        Node& node = world_.CreateNode("element");
        node.SetActive(false);
        T& element = node.Add<T>();
        if constexpr (std::is_base_of_v<BaseElement, T>) element.voId = std::string(voId);
        node.SetActive(true);
        return element;
    }

    World world_;
};

}  // namespace vr::test
