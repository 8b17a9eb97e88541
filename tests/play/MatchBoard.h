// Small boards drawn as letters for the match tests: r g b y p are jewels of the five colours, 'x' a cell without
// a piece, '.' a hole. The picture is the top-left corner of the standard board; the rest is empty cells.
#pragma once
#include "board/BoardFixture.h"
#include "board/grid/CellChanges.h"
#include "elements/main/JewelSprite.h"
#include "play/match/MatchDetector.h"

#include <string>
#include <vector>

namespace vr::test {

constexpr std::string_view kColours = "rgbyp";

class MatchBoardTest : public BoardTest {
protected:
    MatchBoardTest() {
        for (size_t i = 0; i < kColours.size(); ++i)
            AddElementRow(ElementVo{.Id = std::string("TestJewel") + kColours[i],
                                    .Hp = 1,
                                    .isMatchable = 1,
                                    .isDropable = 1,
                                    .isExchangeable = 1,
                                    .isCanBeAttack = 1,
                                    .MatchColorType = static_cast<int32_t>(i + 1)});
    }

    void TearDown() override {
        ClearResult();
        BoardTest::TearDown();
    }

    // Builds the board and places a jewel at every letter.
    void Board(std::vector<std::string_view> picture) {
        std::vector<std::string> rows;
        for (auto line : picture) {
            std::string row(line);
            for (char& c : row) c = c == '.' ? '.' : 'N';
            rows.push_back(row + std::string(9 - row.size(), 'N'));
        }
        std::vector<std::string_view> views(rows.begin(), rows.end());
        logic_ = &Build(FullBoard(views));
        for (int r = 0; r < static_cast<int>(picture.size()); ++r)
            for (int c = 0; c < static_cast<int>(picture[r].size()); ++c)
                if (auto at = kColours.find(picture[r][c]); at != std::string_view::npos) Put(r, c, at);
    }

    JewelSprite& Put(int row, int col, size_t colour) {
        auto& jewel = Make<JewelSprite>(std::string("TestJewel") + kColours[colour]);
        jewel.flexType = static_cast<FlexElementType>(colour + 1);
        Tile& tile = At(row, col);
        jewel.tileIndex = tile.tileIndex;
        tile.elementSprite = &jewel;
        NoteCellChange(tile);
        return jewel;
    }

    // Each match as its type and its cells in list order ("r,c r,c ...").
    std::vector<std::pair<MatchType, std::string>> Scan() {
        ClearResult();
        std::vector<std::pair<MatchType, std::string>> out;
        for (auto& info : MatchDetector::DetectAllMatches()) {
            out.emplace_back(info->matchType, Cells(*info));
            held_.push_back(info);
        }
        return out;
    }

    static std::string Cells(const MatchInfo& info) {
        std::string cells;
        for (const auto& piece : info.elementSpriteList) {
            if (!cells.empty()) cells += ' ';
            cells += std::to_string(piece->Row()) + "," + std::to_string(piece->Col());
        }
        return cells;
    }

    void ClearResult() {
        for (auto& info : held_) info->Clear();
        held_.clear();
    }

    std::vector<MatchInfoPtr> held_;
    LevelLogic* logic_ = nullptr;
};

}  // namespace vr::test
