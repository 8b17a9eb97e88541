// The puzzle map: one sky over an area of cells whose picture fills in, piece by piece, as pieces are collected.
#pragma once
#include "elements/AreaConfigs.h"
#include "elements/layers/SkySprite.h"
#include "engine/base/OrderedMap.h"

#include <memory>

namespace vr {

class PuzzleMapCell;

class PuzzleMap : public SkySprite {
    VR_COMPONENT(PuzzleMap, SkySprite)
public:
    std::shared_ptr<PuzzleMapConfig> config;
    // The map's cell pieces by tile index; none until the map is built.
    std::shared_ptr<OrderedMap<int, Ref<PuzzleMapCell>>> puzzleMapCellDic;

    // Lays the map over the cells of its record.
    void Init(std::shared_ptr<PuzzleMapConfig> mapConfig);
    using ElementSprite::Init;
    // Redraws every cell piece.
    void RefreshAllCell();
};

}  // namespace vr
