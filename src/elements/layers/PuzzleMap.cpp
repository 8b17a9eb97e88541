#include "elements/layers/PuzzleMap.h"

#include "engine/base/Log.h"

namespace vr {

void PuzzleMap::Init(std::shared_ptr<PuzzleMapConfig> mapConfig) {
    Unbuilt();
    config = std::move(mapConfig);
}

void PuzzleMap::RefreshAllCell() { Unbuilt(); }

}  // namespace vr
