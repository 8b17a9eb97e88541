// The window between choosing a level and playing it: the level's number, difficulty and goals, the start boosters to
// take along, the coin reward tip, and play (or a small play beside an ad that grants a free booster). Opened from a
// lost level it is the retry screen: the failed look, and its close leads back to the main scene.
#pragma once
#include "app/items/RewardConfig.h"
#include "board/level/LevelConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "play/flow/GameStartItem.h"
#include "play/flow/GoalItem.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vr {

class DoubleRewardContentTip;

VR_ENUM(GameStartAlertBtnStatus, int32_t, FreePlay = 1, FreeAdPlay = 2)

// The coin reward tip of a level: the coins, the activity multiplier and the double-reward countdown; a press
// opens the bubble that says which activities' items are multiplied.
class LevelRewardItem : public Component {
    VR_COMPONENT(LevelRewardItem, Component)
public:
    Ref<Image> imgCoin;
    Ref<Image> imgDirection;
    Ref<Image> imgTime;
    Ref<Label> txtCoin;
    Ref<Label> txtDirection;
    Ref<Label> txtCountdown;
    // The tip's own canvas, so that its bubble draws over the rest of the window.
    Ref<Canvas> rewardCanvas;
    // The bubble's node (a DoubleRewardContentTip).
    Ref<Node> doubleTip;
    Ref<ClipPlayer> animator;
    VR_FIELDS(imgCoin, imgDirection, imgTime, txtCoin, txtDirection, txtCountdown, rewardCanvas, doubleTip, animator)
    VR_HANDLERS(OnHelpButtonClick)
public:
    // The multiplier the tip shows.
    int multiply = 1;
    void UpdateInfo(const std::shared_ptr<LevelConfig>& cfg, std::function<void()> finishedCallback, bool isLevelPass);
    void OnHelpButtonClick();

protected:
    void OnEnable() override;

private:
    DoubleRewardContentTip* Tip() const;
};

class GameStartAlert : public BaseAlert {
    VR_COMPONENT(GameStartAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/GameStartAlert/GameStartAlert";
    static constexpr std::string_view kAdRewardPath = "Prefabs/UI/CommonUI/GameStartAlert/GameStartAdRewardAlert";
    static constexpr std::string_view kLifeStorePath = "Prefabs/UI/CommonUI/LifeStore/LifeStoreAlert";
    static constexpr std::string_view kFailedSound = "LevelScene/Level_Failed";
    // Presses of play and the ad this soon after an accepted one are ignored.
    static constexpr float kPressGap = 0.25f;
    static constexpr float kStartDelay = 0.2f;
    // The level from which the ad offers a free booster.
    static constexpr int kAdOfferLevel = 16;
    // While this is the highest level the start boosters are free.
    static constexpr int kFreeBoosterLevel = 6;

    Ref<Node> levelTargetGo;
    std::vector<Ref<GoalItem>> levelTargetItemList;
    Ref<Node> levelFailGo;
    Ref<Node> levelFail_LifeEndlessGo;
    Ref<Node> levelFail_LifeBrokenGo;
    Ref<Label> levelFail_Text;
    Ref<Label> descText;
    Ref<Label> playBtnText;
    Ref<Label> playSmallBtnText;
    std::vector<Ref<GameStartItem>> startItemList;
    Ref<ButtonEx> playButton;
    Ref<ButtonEx> playSmallButton;
    Ref<ButtonEx> adSmallButton;
    Ref<ButtonEx> adSmallButton_B;
    Ref<ButtonEx> closeBtn;
    Ref<Node> adRewardBg;
    Ref<Node> tipItem;
    Ref<LevelRewardItem> normalDoubleRewardItem;
    Ref<LevelRewardItem> hardRewardItem;
    Ref<LevelRewardItem> superHardRewardItem;
    Ref<LevelRewardItem> doubuleRewardItem;
    Ref<Node> guideFingerSke;
    Ref<Node> AreaNormal;
    Ref<Node> AreaCoinLv;
    Ref<Node> AreaWinningStreak;
    // The streak box of a normal start: the gift of the stage reached on its glow, the bar of three wins, the
    // sparkle of a running streak, and the help (the gift itself opens it too).
    Ref<Image> winningStreakGift;
    Ref<Image> winningStreakGiftShadow;
    Ref<ProgressEx> winningStreakProgress;
    Ref<ButtonEx> winningStreakHelpBtn;
    Ref<ButtonEx> winningStreakBoxBtn;
    Ref<Node> winningStreakStarEff;
    // The streak panel of the retry window, under the body: the streak the lost level was started with on its bar,
    // falling to what is left of it, on the difficulty's panel with its bottom line and words.
    Ref<Node> RestartWinningStreak;
    Ref<Node> RestartWinningStreakBox;
    Ref<Image> RestartWinningStreakBg;
    Ref<Image> RestartWinningStreakGift;
    Ref<Image> RestartWinningStreakGiftShadow;
    Ref<ProgressEx> RestartWinningStreakProgress;
    Ref<Node> RestartWinningStreakEff;
    Ref<Image> RestartWinningBottomLine;
    Ref<Label> RestartWinningBottomTxt;
    // Where the new player's task strip is made, under the body.
    Ref<Node> NewFriendTaskParent;
    VR_FIELDS(levelTargetGo, levelTargetItemList, levelFailGo, levelFail_LifeEndlessGo, levelFail_LifeBrokenGo,
              levelFail_Text, descText, playBtnText, playSmallBtnText, startItemList, playButton, playSmallButton,
              adSmallButton, adSmallButton_B, closeBtn, adRewardBg, normalDoubleRewardItem, hardRewardItem,
              superHardRewardItem, doubuleRewardItem, guideFingerSke, AreaNormal, AreaCoinLv, AreaWinningStreak,
              winningStreakGift, winningStreakGiftShadow, winningStreakProgress, winningStreakHelpBtn,
              winningStreakBoxBtn, winningStreakStarEff, RestartWinningStreak, RestartWinningStreakBox,
              RestartWinningStreakBg, RestartWinningStreakGift, RestartWinningStreakGiftShadow,
              RestartWinningStreakProgress, RestartWinningStreakEff, RestartWinningBottomLine, RestartWinningBottomTxt,
              NewFriendTaskParent)
    VR_HANDLERS(OnStartGameButton, OnAdSpecialButton, OnAdSpecialButton_B, OnCloseBtnClicked, OnClickWinningStreakHelp)
public:
    int levelId = 0;
    std::shared_ptr<LevelConfig> levelConfig;
    bool isRestart = false;
    bool isFormGetStar = false;
    // The booster the ad granted, until a start spends it.
    std::optional<RewardConfig> adReward;
    bool isChoiceGoInLevelScene = false;
    // Play and the ad ignore presses before this game time.
    float waitT = 0;
    bool closed = false;
    // The retry window shows the streak panel.
    bool isShowWinningStreak = false;
    // The new player's task strip is shown, placed at bottomOriPos under the body, once it is made.
    bool isShowNewFriendTask = false;
    glm::vec2 bottomOriPos{0, -600};
    Ref<Node> newFriendTaskInfo;
    GameStartAlertBtnStatus btnStatus = GameStartAlertBtnStatus::FreePlay;

    // Queues the window's pictures and title before it opens; an empty queue without a level.
    static AssetQueuePtr PreLoad(const std::shared_ptr<LevelConfig>& levelConfig, bool isRestart);
    // Preloads and opens the window for a level, filling it once it is made.
    static void Open(const std::shared_ptr<LevelConfig>& levelConfig, bool isRestart, bool fadeInDim = true);

    void Init(const std::shared_ptr<LevelConfig>& cfg, bool isRestart, bool playFileSound, bool formItemBuy,
              bool formGetStar, bool isLevelPass);
    void Init(int id) { levelId = id; }
    const std::shared_ptr<LevelConfig>& GetCfg() const { return levelConfig; }

    void OnStartGameButton();
    void OnAdSpecialButton();
    void OnAdSpecialButton_B();
    void OnAdSpecialRVReward();
    void OnAdSpecialRVClosed();
    // The video has gone without paying, or never showed.
    void OnAdSpecialRVGone();
    void OnCloseBtnClicked();
    // Back is the close button while it can be pressed, so that the main screen's pop-ups go on after a start window
    // they opened, as after a tap on it; a bare close left the queue waiting.
    void OnEscape() override;
    // Opens the winning streak's help over the window.
    void OnClickWinningStreakHelp();
    void OnCloseBtn() override;
    // The start sequence: lives, boosters, the record of the level, and the level scene.
    void StartGame_(bool isAds);
    void CostStartItem(bool hasAds);
    // Before a retry: the super colour's record of the lost level is repaired.
    void StartGameLogic_Acitivity();
    void HideAllGameStartItemTip();
    // FreeAdPlay when an ad can grant a booster, else FreePlay.
    void UpdateBuntton();
    void ShowBtn(GameStartAlertBtnStatus state);
    // The start boosters' presentation as the window opens.
    void CheckIsNeedPlayItemUnlockAnimation(bool isFormItemBuy);

    // The goal strip's width for n goals.
    static float GoalStripWidth(int goals) { return 100.0f * static_cast<float>(goals - 2) + 520.0f; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    void CreateLevelTarget();
    void UpdateLevelReward();
    void UpdateState();
    void ShowStreakBox();
    void ShowNewFriendTask();
    void FitToWidth(Node& panel) const;
    void ShowRetryStreak();
    void ChangeRetryGift(int32_t count);
    void SetUIPosition();
    // On a screen shorter than a phone's, draws the lifted body smaller between the screen's top and the panel under
    // it.
    void KeepBodyOnShortScreen(Node& root);
    // The top edge of the panel under the body, in the window's units from the screen's middle.
    float PanelUnderBodyTop(float screenHeight) const;
    void OnCloseSelf();
    void OnRefreshStartItem();
    // Back from the background: the ad backdrop goes unless the ad's reward window is open.
    void OnPauseBack();
    // The banner's load answered: the streak panel's bottom line stands in for a banner that did not come.
    void OnShowBanner(bool successed);
    bool HasNoLife() const;
    bool AcceptPress();
    void OpenLifeStore(bool afterAd);
};

}  // namespace vr
