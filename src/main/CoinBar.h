// The coin counter that windows selling for coins show at the top of the screen: it shows the count the game is
// presenting (GameMgr::currShowCoinCount, which lags the real count while coins fly to it) or the real one.
#pragma once
#include "core/BaseMono.h"
#include "engine/text/Label.h"

namespace vr {

class CoinBar : public BaseMono {
    VR_COMPONENT(CoinBar, BaseMono)
public:
    Ref<Label> coinCountText;
    VR_FIELDS(coinCountText)

public:
    // Shows the presented count.
    void Refresh();
    // Shows the player's coins.
    void Refresh_Real();
    // Adds to the count on show.
    void SetCoinTextStrWithAddCount(int count);
    // Shows a count of the caller's choosing.
    void ShowCount(int count);
    int Shown() const { return shown; }

private:
    int shown = 0;
};

}  // namespace vr
