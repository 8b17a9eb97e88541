// A small board in a running game, written as a picture: the level's cells, and the game's own pieces (real templates
// from the level's pools, real design rows) put on them. One letter a cell:
//   R G B Y P  a red, green, blue, yellow or pink jewel      r g b y p  a puzzle piece of that colour
//   .          an empty cell                                  #          no cell
#pragma once
#include "app/tables/ExcelFiles.h"
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "core/ObjectPool.h"
#include "elements/layers/IceCube.h"
#include "elements/main/FlexSprite.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vr::test {

class PlayBoardTest : public ::testing::Test {
protected:
    // A tablet's size gives the board the smaller scale that such screens show it at.
    explicit PlayBoardTest(glm::ivec2 size = {1080, 1920}) : app_(size) {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        for (int frame = 0; !loaded && frame < 30; ++frame) app_.Frames(1);
        EXPECT_TRUE(loaded) << "the design tables";
    }
    ~PlayBoardTest() override { TileMgr::Destroy(); }

    World& GetWorld() { return app_.GetEngine().GetWorld(); }

    // A level scene: its controller for the level and its pools, with nothing on the board yet.
    LevelLogic& LevelScene(std::shared_ptr<LevelConfig> level) {
        Node& scene = GetWorld().CreateNode("LevelScene");
        logic_ = &scene.Add<LevelLogic>();
        logic_->levelConfig = std::move(level);
        pools_ = &scene.AddChild("TilePool").Add<TilePool>();
        effects_ = &scene.AddChild("EffectPool").Add<EffectPool>();
        return *logic_;
    }

    // Builds the board of the picture (top row first) and puts its pieces on their cells.
    LevelLogic& Board(const std::vector<std::string_view>& rows, std::string extra = {}) {
        std::vector<std::string_view> cells;
        std::vector<std::string> types;
        for (std::string_view row : rows) {
            std::string type;
            for (char c : row) type += c == '#' ? '.' : 'N';
            types.push_back(type);
        }
        for (const auto& type : types) cells.push_back(type);
        LevelScene(BoardLevel(cells, std::move(extra)));
        TileMgr::Init();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) Put(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        app_.Frames(1);  // the pieces start
        return *logic_;
    }

    // Puts a new piece of the letter's kind on the cell; none for '.' and '#'.
    ElementSprite* Put(int row, int col, char letter) {
        const FlexElementType type = KindOf(letter);
        if (type == FlexElementType::None) return nullptr;
        const int index = TileU::GetIndex(row, col);
        ObjectPool* pool = pools_->GetFlexSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        auto* piece = node ? node->Get<ElementSprite>() : nullptr;
        EXPECT_NE(piece, nullptr) << letter;
        if (!piece) return nullptr;
        piece->Init(index);
        node->SetLocalPosition(MapU::GetTilePosition_Local(index));
        logic_->SetElementSprite(index, piece);
        return piece;
    }

    static FlexElementType KindOf(char letter) {
        constexpr std::string_view kJewels = "RGBYP", kPuzzles = "rgbyp";
        if (auto at = kJewels.find(letter); at != std::string_view::npos)
            return static_cast<FlexElementType>(static_cast<int>(FlexElementType::Jewel_Red) + static_cast<int>(at));
        if (auto at = kPuzzles.find(letter); at != std::string_view::npos)
            return static_cast<FlexElementType>(static_cast<int>(FlexElementType::Puzzle_Red) + static_cast<int>(at));
        return FlexElementType::None;
    }

    static char LetterOf(const ElementSprite* element) {
        if (!element) return '.';
        const auto* flex =
            element->Kind().IsA(FlexSprite::StaticKind()) ? static_cast<const FlexSprite*>(element) : nullptr;
        const int kind = flex ? static_cast<int>(flex->flexType) : 0;
        if (kind >= 1 && kind <= 5) return "RGBYP"[kind - 1];
        if (kind >= 10 && kind <= 14) return "rgbyp"[kind - 10];
        return '?';
    }

    // The main layer now, as a picture.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        const auto& level = *logic_->levelConfig;
        for (int r = 0; r < level.mapRow; ++r) {
            std::string row;
            for (int c = 0; c < level.mapCol; ++c) {
                Tile* tile = TileMgr::GetTile(TileU::GetIndex(r, c));
                row += !tile || tile->isTileBare ? '#' : LetterOf(tile->elementSprite.Get());
            }
            rows.push_back(row);
        }
        return rows;
    }

    static ElementSprite* At(int row, int col) { return TileMgr::GetElementSprite(TileU::GetIndex(row, col)); }

    // Plays frames until the pools and the effects have loaded what was asked of them (a piece's Preload asks).
    void AwaitPools() {
        EXPECT_TRUE(app_.FramesUntil([this] { return pools_->IsAllPoolInited() && effects_->IsAllPoolInited(); }));
    }

    // Plays frames, half a second at most, while the pools and the effects load what was asked of them.
    void LetPoolsLoad() {
        for (int frame = 0; frame < 30 && !(effects_->IsAllPoolInited() && pools_->IsAllPoolInited()); ++frame)
            app_.Frames(1);
    }

    // A sky of the kind from the level's pool, warmed, on no cell yet.
    template <typename T>
    T& TakeSky(SkyType type) {
        Node* node = pools_->GetSkyPool(type)->ApplyObject(true);
        T* sky = node ? node->Get<T>() : nullptr;
        EXPECT_NE(sky, nullptr);
        sky->Preload();
        AwaitPools();
        return *sky;
    }

    // Ice of the level around the cell's piece, from the level's pool.
    IceCube* Ice(int row, int col, SurroundType level = SurroundType::IceCube1) {
        Node* node = pools_->GetSurroundPool(level)->ApplyObject(true);
        auto* ice = node ? node->Get<IceCube>() : nullptr;
        EXPECT_NE(ice, nullptr);
        if (!ice) return nullptr;
        ice->Init(TileU::GetIndex(row, col));
        ice->Preload();
        AwaitPools();
        TileMgr::AddSurround(ice->tileIndex, ice);
        return ice;
    }

    // Plays on for a while with the board's falls and refills running, as the level's loop runs them.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            logic_->passTime = static_cast<float>(GetWorld().Clock().time);
            logic_->CheckGenAndMove();
            app_.Frames(1);
        }
    }

    TestApp app_;
    LevelLogic* logic_ = nullptr;
    TilePool* pools_ = nullptr;
    EffectPool* effects_ = nullptr;
};

}  // namespace vr::test
