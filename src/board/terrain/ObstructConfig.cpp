/*
 * Answers no for every pair of cells, whatever walls are stored.
 */
#include "board/terrain/ObstructConfig.h"

namespace vr {

bool WoodObstructU::CheckObstructBetweenTwoIndex(int, int) { return false; }

}  // namespace vr
