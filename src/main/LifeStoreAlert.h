// The lives shop: every missing life for coins, or one life for watching a video (five a day, a minute apart), and
// the time to the next free life or to the end of unlimited lives.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>

namespace vr {

class LifeStoreAlert : public BaseAlert {
    VR_COMPONENT(LifeStoreAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/LifeStore/LifeStoreAlert";
    static constexpr std::string_view kIconFolder = "NotAtlas/Common_IconBig";
    static constexpr std::string_view kIconLife = "IconBig_Life";
    static constexpr std::string_view kIconLifeEndless = "IconBig_LifeEndless";
    static constexpr std::string_view kAdPlacement = "LifeStoreAlert";
    static constexpr std::string_view kCostSource = "LifeStore";
    static constexpr std::string_view kTitleTextId = "2003001";
    // Texts: unlimited lives run out in; no video to watch.
    static constexpr std::string_view kEndlessTextId = "2003010";
    static constexpr std::string_view kNoVideoTextId = "2003008";
    static constexpr std::string_view kVideoTextId = "2003065";

    Ref<Image> lifeIcon;
    Ref<Label> lifeCountText;
    Ref<Node> lifeFullText;
    Ref<Label> nextFillDescText;
    Ref<Text_TimeCountdown> nextFillTimeText;
    Ref<Label> coinPriceText;
    Ref<ButtonEx> coinBtn;
    Ref<ButtonEx> coinBtn_Grey;
    Ref<ButtonEx> adBtn;
    Ref<ButtonEx> adBtn_Grey;
    Ref<ButtonEx> adBtn_B;
    Ref<Label> adBtnGreyText;
    Ref<Node> adIcon_Loading;
    Ref<Node> adIcon_Ready;
    VR_FIELDS(lifeIcon, lifeCountText, lifeFullText, nextFillDescText, nextFillTimeText, coinPriceText, coinBtn,
              coinBtn_Grey, adBtn, adBtn_Grey, adBtn_B, adBtnGreyText, adIcon_Loading, adIcon_Ready)
    VR_HANDLERS(BuyFull, AdsAddLife, AdsAddLife_B, OnCloseClick)

public:
    // -1 until the first refresh; then unlimited lives, full, lives missing.
    static constexpr int32_t kStateNone = -1, kStateEndless = 1, kStateFull = 2, kStateMissing = 3;
    int32_t curState = kStateNone;

    // The shop's big icons, before it opens.
    static AssetQueuePtr PreLoad();
    // Opens the shop over the main screen, with its open animation and a dim of its own.
    static void Open();
    // Opens the shop for a player who pressed play with no life; dim is the dim it opens with.
    static void OpenFromGameStart(AlertDim dim);

    void BuyFull();
    void AdsAddLife();
    void AdsAddLife_B();
    void OnCloseClick();
    void UpdateState();
    void UpdateADBtn();
    void SetAdBLoading(bool isAdLoaded);
    void checkCountDownFinished();
    // Whether a video may be offered now: one is loaded, no pause runs and fewer than five were watched today.
    static bool CanOfferVideo();
    static bool VideoOffered(bool videoLoaded, int64_t lastAdTime, int32_t todayCount);
    // What a watched video pays: the day's count and the pause move on, and a life flies in unless lives are full.
    // The shop has closed by then, so this belongs to no window.
    static void OnLookAdEnd();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void RefreshCountDown();
    void ShowVideoState(bool offered);
    void ShowPause();
    void SetCoinButtonActive(bool active);
    void OnVideoLoaded();
    void OpenCoinStore();
};

}  // namespace vr
