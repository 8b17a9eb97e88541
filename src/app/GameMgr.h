// The game's running values that several screens share: the life cap in force and the coin count the coin bar shows.
#pragma once
#include <cstdint>

namespace vr {

struct GameMgr {
    // Five, and three more while the battle pass's extra-lives effect lasts.
    static int32_t LifeMaxCount();
    // The coin count the coin bar shows; it trails the real count while coins fly in.
    static int32_t& currShowCoinCount();
    // Records the counts the bars start from after the save was replaced.
    static void RecordItemNumber();
};

}  // namespace vr
