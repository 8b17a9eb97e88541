// One level-start booster of the start window: the player's stock of it, its lock before the boosters unlock, its
// free mark and its selection. The start window spends the selected ones when the level starts.
#pragma once
#include "core/BaseMono.h"

#include <functional>

namespace vr {

class GameStartItem : public BaseMono {
    VR_COMPONENT(GameStartItem, BaseMono)
public:
    int itemId = 0;
    VR_FIELDS(itemId)
public:
    // Copied from the start window.
    bool isRestart = false;
    // Hides every booster's lock tip; set by the start window.
    std::function<void()> HideOtherTipFunc;

    // Taken along into the level.
    bool Selected() const;
    void SetSelected(bool value);
    // Refreshes the whole display: stock, lock, free mark, countdown.
    void UpdateUI();
    void ShowLockTip(bool isShow);
};

}  // namespace vr
