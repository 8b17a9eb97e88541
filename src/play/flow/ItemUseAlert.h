// The item-use window: while an in-level booster is selected it names the booster and says what it does at the top
// of the screen, lifts the pressed button above the board and drops the level screen behind the board, so that the
// board stays in view to be tapped. It closes when the booster is used or put down.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"

namespace vr {

class LevelBoosterButton;

class ItemUseAlert : public BaseAlert {
    VR_COMPONENT(ItemUseAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/ItemUse/ItemUseAlert";
    // The level canvases' orders while the window is open, so that the board shows over the level screen, and the
    // order the pressed button rises to.
    static constexpr int32_t kLevelCanvasOrderOpen = -10200;
    static constexpr int32_t kLevelAlertCanvasOrderOpen = -10100;
    static constexpr int32_t kLevelCanvasOrder = 20000;
    static constexpr int32_t kLevelAlertCanvasOrder = 22000;
    static constexpr int32_t kRaisedButtonOrder = 23100;
    static constexpr float kFadeIn = 0.25f;
    static constexpr float kGuideDrop = 50.0f;

    Ref<Node> bg;
    Ref<Image> toolIcon;
    Ref<Label> toolName;
    Ref<Label> toolDesc;
    Ref<CanvasGroup> toolsPanel;
    Ref<Node> selectEffect;
    Ref<Node> TopArea;
    VR_FIELDS(bg, toolIcon, toolName, toolDesc, toolsPanel, selectEffect, TopArea)

public:
    Ref<LevelBoosterButton> boosterButton;
    // The queue that loads the item's icon before the window opens.
    static AssetQueuePtr PreLoad(int itemId);
    void SetData(LevelBoosterButton& button);
    void FadeInInGameBoosterOverlay();
    void FadeOutInGameBoosterOverlay();
    void CloseBaseAlert() override;
    // No dim: the board under the window is what the player taps.
    float openBlackMaskAlphaValue() const override { return 0; }
    float openBlackMaskAlphaTime() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseButton(bool raised);
    static void SetLevelCanvasOrders(int32_t screen, int32_t alerts);
    Tween tweenId;
};

}  // namespace vr
