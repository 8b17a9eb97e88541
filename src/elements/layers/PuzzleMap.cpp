#include "elements/layers/PuzzleMap.h"

#include "engine/base/Log.h"

namespace vr {

void PuzzleMap::RefreshAllCell() { Unbuilt(); }

}  // namespace vr
