// Running out of moves: the banner that drops in, holds half a second and leaves, then the offer of five more moves
// for coins at a price that climbs with each continue of the level (free for new players, discounted once for a
// player short of coins), with bonus boosters from the second continue on; or, the first time, two moves for a video
// and three more for a second. Closing the offer gives the level up.
#pragma once
#include "core/EventBus.h"
#include "engine/anim/Curve.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "play/flow/windows/LevelQuitTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace vr {

struct BuyStepVo;

class OutOfStepTips : public BaseAlert {
    VR_COMPONENT(OutOfStepTips, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/OutOfStep/OutOfStepTips";
    static constexpr float kFirstMoveEnd = 0.25f;
    static constexpr float kSecondMoveStart = 0.35f;
    static constexpr float kSecondMoveEnd = 0.7666667f;
    static constexpr float kDropY = -63;
    static constexpr float kLifeLimit = 3;

    Ref<Image> bgImage;
    Ref<Label> titleText;
    // Elapsed seconds to the share of the way travelled, for both curve moves.
    Curve curve;
    VR_FIELDS(bgImage, titleText, curve)
public:
    float curTime = 0;
    float curveVal = 0;
    float endTime = kFirstMoveEnd;
    glm::vec2 beginPos{0.0f};
    glm::vec2 endPos{0.0f};
    LevelDifficultyType levelDifficultyType = LevelDifficultyType::Normal;
    // The curve move is stopped while tweens move the banner.
    bool break1 = true;

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;

private:
    Routine Appear();
    void StartCurveMove(glm::vec2 to, float fromTime, float untilTime);
    void SetRootY(float y);
    glm::vec2 RootPos() const;
};

class OutOfStepAlert : public BaseAlert {
    VR_COMPONENT(OutOfStepAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/OutOfStep/OutOfStepAlert";
    static constexpr std::string_view kRewardFolder = "NotAtlas/CoinAddStep";
    // Continues are free up to this highest level, the discount applies up to the next, and the videos from the
    // third.
    static constexpr int kFreeLevel = 10;
    static constexpr int kDiscountLevel = 30;
    static constexpr int kFirstAdLevel = 16;
    static constexpr int kSecondAdAboveLevel = 15;
    static constexpr int kAdDailyLimit = 9999;

    Ref<Node> content;
    Ref<Node> bg1;
    Ref<Label> titleText;
    Ref<Label> goldCoinNum;
    Ref<ButtonEx> closeBtn;
    Ref<LevelQuitTip> levelQuitTip;
    Ref<Node> normalRoot;
    Ref<ButtonEx> playBtn;
    Ref<Label> playBtnText;
    Ref<Label> playBtnPrice;
    Ref<ButtonEx> freeBtn;
    Ref<Image> continueReward;
    Ref<Node> normalDiscountObj;
    Ref<Label> normalDiscountTex;
    Ref<Node> firstRoot;
    Ref<Node> firstBg1;
    Ref<Node> firstBg2;
    Ref<Node> firstStepObj;
    Ref<Label> firstStepNum1;
    Ref<Label> firstStepNum2;
    Ref<Label> firstStepNum3;
    Ref<ButtonEx> firstPlayBtn;
    Ref<Label> firstPlayBtnPrice;
    Ref<ButtonEx> firstAdBtn;
    Ref<Node> firstAdBIcon_Loading;
    Ref<Node> firstAdBIcon_Ready;
    Ref<Node> firstDiscountObj;
    Ref<Label> firstDiscountTex;
    Ref<Node> secondRoot;
    Ref<Node> secondBG;
    Ref<Label> secondDescTxt;
    Ref<Node> stepArea;
    Ref<Label> secondStepNum1;
    Ref<Label> secondStepNum2;
    Ref<Node> secondStepBg2;
    Ref<Label> secondGrayStepNum2;
    Ref<Node> scondGrayStepBg2;
    Ref<Node> plusEffect;
    Ref<Node> secondSuccessTip1;
    Ref<Node> secondSuccessTip2;
    Ref<Node> closeTip;
    Ref<Label> loseStepNum;
    Ref<ButtonEx> secondPlayBtn1;
    Ref<ButtonEx> secondPlayBtn2;
    Ref<ButtonEx> secondAdBtn;
    Ref<ButtonEx> secondGrayAdBtn;
    Ref<ButtonEx> secondGrayAdBtn2;
    Ref<Label> secondGrayAdTxt;
    // Where the season ticket's offer goes.
    Ref<Node> battlePassRoot;
    VR_FIELDS(content, bg1, titleText, goldCoinNum, closeBtn, levelQuitTip, normalRoot, playBtn, playBtnText,
              playBtnPrice, freeBtn, continueReward, normalDiscountObj, normalDiscountTex, firstRoot, firstBg1,
              firstBg2, firstStepObj, firstStepNum1, firstStepNum2, firstStepNum3, firstPlayBtn, firstPlayBtnPrice,
              firstAdBtn, firstAdBIcon_Loading, firstAdBIcon_Ready, firstDiscountObj, firstDiscountTex, secondRoot,
              secondBG, secondDescTxt, stepArea, secondStepNum1, secondStepNum2, secondStepBg2, secondGrayStepNum2,
              scondGrayStepBg2, plusEffect, secondSuccessTip1, secondSuccessTip2, closeTip, loseStepNum, secondPlayBtn1,
              secondPlayBtn2, secondAdBtn, secondGrayAdBtn, secondGrayAdBtn2, secondGrayAdTxt, battlePassRoot)
    VR_HANDLERS(OnCoinContinueBtn, OnAfterAdContinueBtn, ContinueAdBtnCallback1, ContinueAdBtnCallback2,
                OnCoinStorylicked)
public:
    bool isAdLoaded = false;
    bool isSecondAdLoaded = false;
    bool hasSecondAd = false;
    bool isSecondAdShow = false;
    bool isCloseBtnClicked = false;
    int adShowTimes = 0;
    int adStepNum1 = 2;
    int adStepNum2 = 3;
    // The largest size the grey button's waiting words are fitted at.
    float originFontSize = 100;
    LevelDifficultyType levelDifficultyType = LevelDifficultyType::Normal;

    // Queues the bonus picture of the next rung, then calls back (at once when there is none).
    static AssetQueuePtr PreLoad(const AssetQueuePtr& queue, std::function<void()> callback);

    // The rung of the next continue, the ladder's price there, whether the one-time discount applies, its price
    // factor in tenths, and what the player pays.
    static int GetContinueCount();
    static int GetCoinContinuePrice_Orign();
    static bool IsNeedDiscount();
    static int GetDiscountTenths();
    static int GetCoinContinuePrice_Discount();
    // The bonus picture of a rung ("" at the first).
    static std::string ContinueRewardPicture(int curCoinAddStepIndex);

    void OnCoinContinueBtn();
    void OnAfterAdContinueBtn();
    void ContinueAdBtnCallback1();
    void ContinueAdBtnCallback2();
    void OnCoinStorylicked();
    void OnCloseBtn() override;
    void OnExitButtonPressed();
    void OnLookAdEnd();
    // A video has closed, paid or not.
    void OnAdGone();
    void OnLookAdEndRV();
    void OnLookAdEndIN();
    void UpdateBtns();

    // Offers the season ticket under the window while a season of the pass runs and the ticket is not held; its
    // button opens the ticket's window.
    void InitBattlePass();
    void OnBattlePassBtn();
    void InitNormal();
    void InitFirstAd();
    void InitSecondAd();
    void InitSecondAdOver();
    // The grey second-ad button's words while no ad is ready, the dots coming one by one.
    void UpdateSecondAdGrayBtnTxt();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    void RefreshAdFlags();
    void ShowOnly(Node* panel);
    // Opens a page of the window for the ads watched so far: the quit tip's counts, the title and the page alone.
    void OpenPage(int adsWatched, const char* titleKey, Node* page);
    // The second page shows the moves on offer, or in their place the warning of the moves that leaving loses.
    void ShowSecondSteps(bool steps);
    // The second page once both ads are watched: play for every move, and no ad button of any kind.
    void ShowPlayForEveryMove();
    void SetPriceTexts(Label* price, Node* discountObj, Label* discountTex);
    void PlayCheckDoneAnim(Node* target);
    void ShowRoot(bool shown);
    void OnCoinShowChange(const EventArgs&);
    void ShowGreyButtons();
    void OpenCoinStore(bool isMoreCoinLink);
    // Closes without giving the level up, as taking moves does.
    void CloseRemovingDim();
};

}  // namespace vr
