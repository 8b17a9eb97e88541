// A coin bar of its own at the top of the screen, for coins that fly where no coin bar is shown (a level, or a
// reward that asks for one): it counts up as each coin lands, with a burst and a squash, and fades away after the
// last one.
#pragma once
#include "core/EventBus.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"

#include <string_view>

namespace vr {

class CoinBar;

class TempGetFlyCoinAlert : public BaseAlert {
    VR_COMPONENT(TempGetFlyCoinAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/FlyCoin/TempGetFlyCoinAlert";
    static constexpr std::string_view kHitPath = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";
    static constexpr float kFadeTime = 0.5f;

    Ref<Node> topNode;
    Ref<CanvasGroup> group;
    // The coin counter: its node, which holds the bar's component.
    Ref<Node> coinBar;
    VR_FIELDS(topNode, group, coinBar)

public:
    // The count shown before the coins land; -1: the player's coins less those being added.
    int StartShowCoinCount = -1;
    // The count shown after the last coin, when a start count was given.
    int FinalShowCoinCount = -1;

    // Where the flying coins land.
    Node* GetFlyTargetTransform() const;
    // The counter; null when the template has none.
    CoinBar* Bar() const;
    // Shows the bar at its starting count and fades it in.
    void DoShow(int totalAddCoins);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinHit(const EventArgs& args);
    void OnCoinEnd(const EventArgs& args);
    void PlayHit();
};

}  // namespace vr
