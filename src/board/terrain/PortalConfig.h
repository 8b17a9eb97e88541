// One portal pair: pieces that fall out of the entry cell come into the exit cell, anywhere on the board.
#pragma once

namespace vr {

struct PortalConfig {
    int enterElementIndex = 0;
    int exitElementIndex = 0;
};

}  // namespace vr
