// Whole-colour questions about the board: which colour the free pieces hold most, on the whole board or on its
// blanket cells. Colour balls take their colour from here.
#include "board/grid/GroundU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "elements/main/FlexSprite.h"
#include "engine/base/OrderedMap.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/SpecialColor.h"

#include <algorithm>
#include <vector>

namespace vr {

namespace {

constexpr int kMinColour = 1;
constexpr int kMaxColour = 6;

// Column by column, top to bottom; ties go to the colour counted first.
template <typename CellFilter>
int MostHeldColour(const LevelConfig* level, CellFilter cellCounts) {
    if (!level) return -1;
    OrderedMap<int, int> counts;
    for (int col = 0; col < level->mapCol; ++col)
        for (int row = 0; row < level->mapRow; ++row) {
            const int index = TileU::GetIndex(row, col);
            const Tile* tile = TileMgr::GetTile(index);
            if (!tile || tile->IsStatus_Locked_Or_Skyed() || !cellCounts(index)) continue;
            const auto* flex = dynamic_cast<const FlexSprite*>(tile->elementSprite.Get());
            if (!flex || flex->LockCount() != 0) continue;
            const int colour = flex->Excel_MatchType();
            if (colour < kMinColour || colour > kMaxColour) continue;
            ++counts[colour];
        }
    // Colours that colour balls are clearing now are not offered again.
    const std::vector<FlexElementType>& clearing = SpecialColor::matchTypes();
    const auto isClearing = [&clearing](int colour) {
        return std::ranges::find(clearing, static_cast<FlexElementType>(colour)) != clearing.end();
    };
    int best = -1, bestCount = 0;
    for (const auto& [colour, count] : counts)
        if (count > bestCount && !isClearing(colour)) {
            best = colour;
            bestCount = count;
        }
    return best;
}

}  // namespace

int LevelLogic::GetMaxColorType() const {
    return MostHeldColour(levelConfig.get(), [](int) { return true; });
}

int LevelLogic::GetMaxColorType_OnBlanket() const {
    return MostHeldColour(levelConfig.get(), [](int index) { return GroundU::GetBlanket(index, 1) != nullptr; });
}

}  // namespace vr
