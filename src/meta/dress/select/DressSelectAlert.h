// The choice of three outfits: a tap tries one on the model, OK takes it. A special outfit among them is paid for
// in coins or with a video in SpecialDressAlert before it is taken.
#pragma once
#include "core/AssetQueue.h"
#include "core/DelayCallU.h"
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/widgets/RectTransform.h"
#include "main/bars/CoinBar.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <array>
#include <string>

namespace vr {

class DressSelectAlert : public BaseAlert {
    VR_COMPONENT(DressSelectAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressSelectAlert";
    static constexpr float kShowDelay = 0.4f;
    static constexpr float kHideTime = 0.5f;
    static constexpr float kCloseDelay = 0.5f;
    // How long the coins at the top take to fade out once a choice is worn, within the window's close delay.
    static constexpr float kHubFade = 0.3f;

    Ref<RectTransform> topHub;
    Ref<ClipPlayer> animator;
    Ref<ButtonEx> selectBtn1;
    Ref<ButtonEx> selectBtn2;
    Ref<ButtonEx> selectBtn3;
    Ref<ButtonEx> okBtn;
    std::string selectSprite;
    std::string unSelectSprite;
    Ref<CoinBar> coinBar;
    VR_FIELDS(topHub, animator, selectBtn1, selectBtn2, selectBtn3, okBtn, selectSprite, unSelectSprite, coinBar)
    VR_HANDLERS(OnClickSelect1Btn, OnClickSelect2Btn, OnClickSelect3Btn, OnClickOkBtn)

public:
    // The icons and part art of every outfit of the step.
    static AssetQueuePtr PreLoad(const DressStepConfig& step);

    std::array<Ref<Image>, 3> btnImage;
    std::array<Ref<Image>, 3> iconImage;
    std::array<Ref<Node>, 3> specialMark;
    DressStepPtr stepConfig;
    int32_t selectIndex = 0;
    DelayCallHandle animShow;

    void Init(DressStepPtr step);
    void OnClickSelect1Btn() { RefreshSelectBtn(0); }
    void OnClickSelect2Btn() { RefreshSelectBtn(1); }
    void OnClickSelect3Btn() { RefreshSelectBtn(2); }
    void OnClickOkBtn();
    void ConfirmDressId(int32_t dressId);
    void HideDressBtn();
    void ResetSelectBtn();
    int32_t AnimState() const { return animState; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDressBtn();
    void ShowSelectBtnIcon();
    void ShowSpecialMark();
    void RefreshSelectBtn(int32_t index);
    void SetAnimState(int32_t state);
    void FadeOutTopHub();
    void OnCoinShowChange(const EventArgs&);
    void OnSpecialDressResult();
    int32_t DressAt(int32_t index) const;

    int32_t animState = 0;
    bool confirmed = false;
};

// The price of a special outfit: coins, or a video.
class SpecialDressAlert : public BaseAlert {
    VR_COMPONENT(SpecialDressAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/SpecialDressAlert";
    static constexpr std::string_view kAdPlacement = "Dress_SpecialSelect";

    Ref<ButtonEx> adBtn;
    Ref<ButtonEx> adBtn_Gray;
    Ref<Label> coinText;
    Ref<Image> dressIcon;
    VR_FIELDS(adBtn, adBtn_Gray, coinText, dressIcon)
    VR_HANDLERS(OnClickAdBtn, OnClickCoinBtn)

public:
    static AssetQueuePtr PreLoad(int32_t dressId);

    int32_t coinCost = 0;

    void Init(int32_t dressId, int32_t coinCost);
    void OnClickAdBtn();
    void OnClickCoinBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRVLoadSuccess();
    void OnAdRewarded();
    void ShowAdButton(bool loaded);
    void OpenCoinStore();

    bool paid = false;
};

}  // namespace vr
