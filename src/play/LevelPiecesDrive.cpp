// The gallery pictures the pieces that a level builds from its layout (the cat boxes of every size, a train, key
// cabinets joined into their cases, blinds, a puzzle map, a picnic cloth, a photo under its blankets, the ends of
// portals) on the board of a level that holds them, as play lays them out. Two more are only seen while something
// happens in a level, and are pictured then: the bar that rolls up a finished picnic cloth, once the cloth has
// collected its last piece, and the shadow that follows a goal on its flight to the goal panel, under the cat that a
// broken cat box lets out; and the glass that the broken box frosts over the cells around it.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/layers/TableCloth.h"
#include "elements/obstacles/large/CatBox.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

#include <array>

namespace vr {
namespace {

// The board has come in and its pieces rest; the cloth's basket has gone and its bar rolls it up; the cat is on its
// way to the goal panel.
constexpr double kBoardShown = 0.5;
constexpr double kClothRolling = 1.15;
constexpr double kGoalFlying = 0.45;
// The broken box's glass has come (0.2 s) and its panes swell over the cells in their burst of frost.
constexpr double kGlassFrosting = 0.45;

constexpr std::string_view kCatBoxes = "levels/examples/CatBoxLayers";
constexpr std::string_view kOneLayerBox = "CatBox1";

bool Shown() { return true; }

// The cloth's basket takes the last of its pieces.
bool FinishCloth() {
    for (Tile* tile : TileMgr::TileList()) {
        SkySprite* sky = tile ? TileMgr::GetSky(tile->tileIndex) : nullptr;
        if (!sky || !sky->Kind().IsA(TableCloth::StaticKind())) continue;
        auto* cloth = static_cast<TableCloth*>(sky);
        while (cloth->needCollectCount > 0) cloth->OnCollectTargetDestroyed(tile->tileIndex);
        return true;
    }
    return false;
}

// The cat box of one layer takes a hit, as a blast beside it lands one: the cat leaves for the goal panel.
bool FreeCat() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return false;
    for (Tile* tile : TileMgr::TileList()) {
        ElementSprite* box = tile ? TileMgr::GetElementSprite(tile->tileIndex) : nullptr;
        if (!box || box->voId != kOneLayerBox || !box->PreSubHp(tile->tileIndex, false)) continue;
        logic->ExplodeElementSprite_Core(tile->tileIndex, box, false, 0, true, false, false);
        return true;
    }
    return false;
}

struct PieceInLevel {
    std::string_view address;
    std::string_view level;
    bool (*show)();
    double shown;
};

constexpr std::array kPiecesInLevels = {
    PieceInLevel{"Prefabs/Element/Large/CatBox/CatBox1", kCatBoxes, &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Large/CatBox/CatBox2", kCatBoxes, &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Large/CatBox/CatBox3", kCatBoxes, &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Large/CatBox/CatBox4", kCatBoxes, &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Large/CatBox/CatBox5", kCatBoxes, &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Large/Train/Train", "levels/examples/Trains", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Barrier/DiskRack/DiskRack", "levels/examples/KeyCabinets", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Sky/Blinds/Blinds", "101", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Sky/PuzzleMap/PuzzleMap", "103", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Sky/TableCloth/TableCloth", "102", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Ground/ZhaoPian", "levels/examples/Photo", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Terrain/Portal/PortalMark", "150", &Shown, kBoardShown},
    PieceInLevel{"Prefabs/Element/Sky/TableCloth/TableClothDisappearBar", "102", &FinishCloth, kClothRolling},
    PieceInLevel{"Prefabs/UI/CollectTarget/CollectShadow", kCatBoxes, &FreeCat, kGoalFlying},
    PieceInLevel{CatBox::kGlassTemplate, kCatBoxes, &FreeCat, kGlassFrosting},
};

const PieceInLevel* Find(const std::string& address) { return DriveRegistry::RowOf(kPiecesInLevels, address); }

std::string LevelOf(const std::string& address) { return DriveRegistry::LevelOfRow(kPiecesInLevels, address); }

std::optional<double> ShowInLevel(const std::string& address) {
    const PieceInLevel* piece = Find(address);
    if (!piece || !LevelLogic::Instance()) return std::nullopt;
    if (!piece->show()) {
        Log::Error("gallery: level {} has nothing that shows '{}'", piece->level, address);
        return std::nullopt;
    }
    return piece->shown;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("pieces on the board of a level that holds them",
                                    {.open = ShowInLevel, .level = LevelOf});
    return true;
}();

}  // namespace
}  // namespace vr
