// The coin counter at the top of the main screen and of the windows that sell for coins: it shows the count the game
// is presenting (GameMgr::currShowCoinCount, which lags the real count while coins fly to it) or the real one, and
// names the point where flying coins land.
#pragma once
#include "core/BaseMono.h"
#include "engine/text/Label.h"

#include <glm/vec3.hpp>

namespace vr {

class CoinBar : public BaseMono {
    VR_COMPONENT(CoinBar, BaseMono)
public:
    static constexpr std::string_view kFlyTargetName = "FlyTarget_CoinBar";

    // The plus sign.
    Ref<Node> coinAddImg;
    Ref<Label> coinCountText;
    VR_FIELDS(coinAddImg, coinCountText)

public:
    // Shows the presented count.
    void Refresh();
    // Shows the player's coins.
    void Refresh_Real();
    // Adds to the number the text shows (coins landing one by one); a text that is no number counts as 0.
    void SetCoinTextStrWithAddCount(int addCoinCount);
    // Shows a count of the caller's choosing.
    void ShowCount(int count);
    // The number the text shows.
    int Shown() const;

    // Where flying coins land: the child "FlyTarget_CoinBar", looked up again while missing; null without one.
    Node* GetFlyTargetTransform();
    glm::vec3 GetFlyTargetGlobalPos();

private:
    Ref<Node> flyTargetTransform;
};

}  // namespace vr
