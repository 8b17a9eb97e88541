// A won level's window: a star and the title burst in, the coins won count up, an offer to double them for a video
// (from level 16), and continue, which leads back to the main scene.
#pragma once
#include "board/level/LevelConfig.h"
#include "core/DelayCallU.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"

#include <memory>

namespace vr {

class LevelSucessAlert : public BaseAlert {
    VR_COMPONENT(LevelSucessAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/LevelScene/LevelDone/LevelSucessAlert";
    static constexpr int kDoubleOfferAboveLevel = 15;
    static constexpr float kPopTime = 0.25f;

    Ref<Node> titleEffectRoot;
    Ref<Node> starEffectRoot;
    // The star and the coins won, which stand between the title and the button block.
    Ref<Node> starBox;
    Ref<Node> btnsRect;
    // Where the burst of the doubled coins is made.
    Ref<Node> coinEffectRoot;
    Ref<ButtonEx> continueBtn;
    Ref<ButtonEx> continueSmallBtn;
    Ref<ButtonEx> continueAdBtn;
    Ref<ButtonEx> continueBtn2;
    Ref<ButtonEx> continueAdBtn_B;
    Ref<Node> particle_Light;
    Ref<Node> starParticle_Spread;
    Ref<Label> coinNum;
    Ref<Label> coinSmallNum;
    Ref<Label> coinAdNum;
    Ref<Label> coinNumTemp;
    Ref<Label> coinNum2;
    Ref<Node> coinObj;
    Ref<Node> coinIcon;
    // The winning streak's panel under the buttons: the gift of the streak the level started with on its bar of
    // three, growing into the next one (or falling) with its sparkle and change effects.
    Ref<Node> winningStreak;
    Ref<Image> winningStreakBg;
    Ref<Image> winningStreakGift;
    Ref<Image> winningStreakGiftShadow;
    Ref<ProgressEx> winningStreakProgress;
    Ref<Node> winningStreakBox;
    Ref<Node> winningStreakStarEff;
    Ref<Node> winningStreakChangeEff;
    // Where the new player's task panel is made, under the buttons.
    Ref<Node> newFriendTaskParent;
    VR_FIELDS(titleEffectRoot, starEffectRoot, starBox, btnsRect, coinEffectRoot, continueBtn, continueSmallBtn,
              continueAdBtn, continueBtn2, continueAdBtn_B, particle_Light, starParticle_Spread, coinNum, coinSmallNum,
              coinAdNum, coinNumTemp, coinNum2, coinObj, coinIcon, winningStreak, winningStreakBg, winningStreakGift,
              winningStreakGiftShadow, winningStreakProgress, winningStreakBox, winningStreakStarEff,
              winningStreakChangeEff, newFriendTaskParent)
    VR_HANDLERS(ContinueBtnCallback, ContinueAdBtnCallback)
public:
    int rewardCoinNum = 0;
    bool isAdLoaded = false;
    // The doubling video has paid.
    bool adPaid = false;
    bool isCanShowRvAd = false;
    bool isInited = false;
    // The streak panel is shown: the streak runs and the player is past its first level.
    bool isShowWinningStreak = false;
    // Otherwise the new player's task panel is shown (past the first levels), placed at bottomOriPos.
    bool isShowNewFriendTask = false;
    glm::vec2 bottomOriPos{0, -600};
    Ref<Node> newFriendTaskInfo;
    float showContinueTime = 0.4f;
    // The title's and the button block's heights on the design screen (1920 high) and on the tallest (2400).
    float designTitlePosY = 730;
    float bestTitlePosY = 802;
    float designBtnPosY = -508;
    float bestBtnPosY = -554;
    // The banner may show under this window.
    bool isCanShowBanner = false;
    static constexpr std::string_view kCoinEffectPath = "Effects/Particle/UI/MainScene/PropCollectParticle_Hit2";
    LevelDifficultyType levelDifficultyType = LevelDifficultyType::Normal;
    DelayCallHandle smallBtnLTDescr;

    static AssetQueuePtr PreLoad(const std::shared_ptr<LevelConfig>& levelConfig);
    // Runs once the window is open: the celebration, then the buttons.
    void ShowSucessFlow(LevelDifficultyType difficulty, int coins);
    void ContinueBtnCallback();
    void ContinueAdBtnCallback();
    void OnEscape() override { ContinueBtnCallback(); }
    // 0 none, 1 the big continue, 2 the ad and the small continue, 3 the continue after the video, 4 the first
    // showing (the ad then the small continue, or the big continue), 5 the small continue joins the ad.
    void ShowBtn(int state);
    // Where the title, the button block (and its scale) and the star go on a screen of design height h, with a
    // panel of that height under the buttons (0 without).
    struct Layout {
        float titleY = 0;
        float buttonsY = 0;
        float buttonsScale = 1;
        float starY = 0;
    };
    Layout LayoutFor(float h, float buttonsHeight, float bottomHeight) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitData();
    void OnAdGone();
    void ShowWinningStreak();
    void ShowNewFriendTask();
    void ShowStreakGift(int32_t count);
    Routine ShowSucess();
    void OnLookAdEnd();
    void InitView();
    void PlaceForBottomPanel();
    // The doubled coins count up beside the coin, which springs, and burst in the tray.
    Routine AdCoinNumAni();
    void ShowCoinEffect();
    // The burst of the doubled coins, while it plays.
    Ref<Node> coinEffect;
    // The height of the panel under the buttons (the winning streak's), 0 without one.
    float bottomHeight = 0;
    void PopIn(ButtonEx* button);
    bool IsCoinLevel() const { return levelDifficultyType == LevelDifficultyType::Coin; }
};

}  // namespace vr
