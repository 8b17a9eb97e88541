// The main screen: the window the main scene opens in front of the dress-up room on every visit. It carries the
// coin, life and star bars, the level start button, the dress-task button, two columns of activity buttons and a
// few fixed buttons, and it is the main screen's listening post: while enabled it hears the events that refresh its
// bars, land flying rewards on them, open the dress-up windows and rebuild its buttons.
//
// One class, a .cpp per concern: MainSceneUI.cpp (life cycle, events, dress-mode hiding, analytics),
// MainSceneUIStart.cpp (the start button and starting a level), MainSceneUIReturn.cpp (the return from a level,
// landings and reward overlays), MainSceneUILayout.cpp (hubs and button columns), MainSceneUIButtons.cpp (building
// the activity buttons), MainSceneUIActions.cpp (what the buttons open), MainSceneUIJumps.cpp (activity progress
// jumping onto the buttons after a level).
#pragma once
#include "core/DelayCallU.h"
#include "core/EventBus.h"
#include "core/ModuleTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "main/bars/CoinBar.h"
#include "main/bars/DressTaskBtn.h"
#include "main/bars/LifeBar.h"
#include "main/bars/StarBar.h"
#include "main/bars/StartGameBtn.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vr {

class ActivityButton;
class ActivityNode;
class MessageNode;
class ReferenceNode;
class StageRewardBar;
class LevelConfig;

class MainSceneUI : public BaseSceneUI {
    VR_COMPONENT(MainSceneUI, BaseSceneUI)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Main/MainSceneUI";
    static constexpr std::string_view kStartButtonFolder = "Prefabs/UI/MainScene/Main/";
    static constexpr std::string_view kStageRewardBtnPath = "Prefabs/UI/MainScene/ActivityButton/StageRewardBtn";
    static constexpr std::string_view kActivityButtonFolder = "Prefabs/UI/MainScene/ActivityButton/";
    // The window's clip of its shown pose, and the triggers that show and hide it.
    static constexpr std::string_view kShownState = "MainSceneUI";
    static constexpr std::string_view kShowTrigger = "show";
    static constexpr std::string_view kBackTrigger = "back";
    // A hub pushed this far back is neither drawn nor hit.
    static constexpr float kHiddenHubZ = -100000;

    // Bound in the window's template.
    Ref<ClipPlayer> animator;
    Ref<Node> topHub;
    Ref<Node> bottomHub;
    Ref<Node> leftHub;
    Ref<Node> rightHub;
    // The start button's parent.
    Ref<Node> bottomUI;
    Ref<CoinBar> coinBar;
    Ref<LifeBar> lifeBar;
    Ref<StarBar> starBar;
    Ref<DressTaskBtn> dressTaskBtn;
    // The tutorial finger over the start button.
    Ref<Node> guideFinger;
    // Swallows every touch while shown.
    Ref<Node> forbidClickNode;
    Ref<ButtonEx> spinBtn;
    Ref<ButtonEx> signBtn;
    Ref<ButtonEx> removeAdsBtn;
    Ref<ButtonEx> newbieBtn;
    Ref<Node> spinRedPoint;
    Ref<Label> spinBtnTxt;
    Ref<Text_Time> spinCountDownTxt;
    Ref<Node> signRedPoint;
    Ref<Label> signBtnTxt;
    Ref<Label> removeAdsBtnTxt;
    Ref<Text_Time> newbieBtnTxt;
    // The roots the activity buttons are built under.
    Ref<Node> stageRewardBtnRoot;
    Ref<Node> weekendBtnRoot;
    Ref<Node> battlePassBtnRoot;
    Ref<Node> mergeBtnRoot;
    Ref<Node> endlessBtnRoot;
    Ref<Node> waterChallengeBtnRoot;
    Ref<Node> superColorBtnRoot;
    Ref<Node> newFriendTaskBtnRoot;
    Ref<Node> CupRankBtnRoot;
    // The two columns, and the arrows under a column that scrolls.
    Ref<ScrollView> leftBtnScroll;
    Ref<ScrollView> rightBtnScroll;
    Ref<Node> leftScrollMark;
    Ref<Node> rightScrollMark;
    Ref<ButtonEx> releaseTestBtn;
    Ref<ButtonEx> releaseTestQuickLevelBtn;
    Ref<Node> mainDebugHub;
    Ref<Toggle> debugShowHide;
    VR_FIELDS(animator, topHub, bottomHub, leftHub, rightHub, bottomUI, coinBar, lifeBar, starBar, dressTaskBtn,
              guideFinger, forbidClickNode, spinBtn, signBtn, removeAdsBtn, newbieBtn, spinRedPoint, spinBtnTxt,
              spinCountDownTxt, signRedPoint, signBtnTxt, removeAdsBtnTxt, newbieBtnTxt, stageRewardBtnRoot,
              weekendBtnRoot, battlePassBtnRoot, mergeBtnRoot, endlessBtnRoot, waterChallengeBtnRoot, superColorBtnRoot,
              newFriendTaskBtnRoot, CupRankBtnRoot, leftBtnScroll, rightBtnScroll, leftScrollMark, rightScrollMark,
              releaseTestBtn, releaseTestQuickLevelBtn, mainDebugHub, debugShowHide)
    VR_HANDLERS(OnLifeBarButton, OnSettingButton, OnDebugShowRMTAlert)

public:
    // Filled by code.
    Ref<StartGameBtn> startGameBtn;
    Ref<StageRewardBar> stageRewardBtn;
    Ref<Canvas> stageRewardBtnCanvas;
    Ref<ButtonEx> weekendBtn;
    Ref<ActivityNode> battlePassBtn;
    Ref<ActivityNode> mergeBtn;
    Ref<ButtonEx> endlessBtn;
    Ref<ButtonEx> waterChallengeBtn;
    Ref<MessageNode> waterChallengeMessageNode;
    Ref<ReferenceNode> waterChallengeReferenceNode;
    Ref<ActivityNode> superColorBtn;
    Ref<ButtonEx> newFriendTaskBtn;
    Ref<ActivityButton> cupRankBtn;
    std::string weekendBtnResPath;
    std::string battlePassBtnResPath;
    std::string mergeBtnResPath;
    std::string endlessBtnResPath;
    std::vector<Ref<Node>> leftBtnList;
    std::vector<Ref<Node>> rightBtnList;

    // The pending delayed hide of the root while the hubs are away, and whether the show step has run.
    DelayCallHandle animShow;
    bool animIsPlayed = false;
    // The bottom hub's place as the template puts it.
    glm::vec3 bottomPos{0};
    // The lowest highest-unlocked level at which the remove-ads button may show once ads are removed.
    int32_t unlockNoAdsLevel = 1;
    // The frame of the last accepted press of a guarded button.
    int64_t recordBtnClickFrame = 0;
    // The battle pass's countdown ran out while the screen was open.
    bool isBpCdEnd = false;

public:
    // The window last made; it outlives the window, so callers check it.
    static MainSceneUI* instance();
    // The window has run its first show step in this run.
    static bool& firstOpened();
    // The order of the two button columns, by their entries' names.
    static std::vector<std::string>& leftOrderNameList();
    static std::vector<std::string>& rightOrderNameList();

    // What the window needs loaded before it opens.
    static AssetQueuePtr PreLoad();

    // 0 none, 1 shown, 2 hidden (the root hides a second later); see SetAnimState.
    int32_t animState() const { return animState_; }
    void SetAnimState(int32_t state);
    // Sends the screen back for dress mode and brings it in again, for a caller that drives dress mode itself; the
    // dress-up room uses "MainSceneUI_HideBtn". The backdrop is the room's own, so isNeedRefreshBg changes nothing.
    void EnterDressModule(bool isNeedRefreshBg);
    // The screen comes back 0.4 s later, its star counter at once.
    void OnEventExitDressModule(const std::any& obj);

    // The show step, run when the launch or loading screen closes.
    void OnLoadingClose(const EventArgs& args);
    // Release builds hide the developer hub and its toggle; developer builds show the toggle and set the hub.
    void SetDebugHubShowHide(bool showHide);
    void OnDebugShowRMTAlert();
    void OnDebugShowGameStartAlert(bool showHide);

    // The start button (MainSceneUIStart.cpp).
    void CreateLevelStartButton();
    void SetLevelStartButtonDifficulty(int32_t difficultyType);
    void AddLevelStartButton(const std::string& path, Node* go);
    void OnLevelStartButton();
    void SetStartBtnGuideFingerActive(bool active);
    void CheckGameStartRewards();

    // The return from a level (MainSceneUIReturn.cpp).
    Routine CheckNeedFlyCoinAndStarToTopBar();
    // Draws the weekly collection bar above the window over it, or puts it back.
    void ShowCollectItemsView(bool isShow);

    // Hubs and columns (MainSceneUILayout.cpp).
    void InitLayout();
    void RefreshMainBtnSort();
    void SetMainHubPosition(bool isRefresh);
    void RefreshMainRightBtnVisible();
    void RefreshLeftBtnScroll();
    void RefreshRightBtnScroll();
    void RefreshMainBtnScale();
    bool BtnIsInLeftViewport(Node& btnRoot);
    bool BtnIsInRightViewport(Node& btnRoot);

    // Building the activity buttons (MainSceneUIButtons.cpp).
    static ModuleType GetModuleType(HDModuleType hdModule);
    void OnUpdateActiveBtn_WithoutCheck(const EventArgs& args);
    void OnUpdateActiveBtn_ADStatus();
    void OnUpdateActiveBtn_OnDownload(const EventArgs& args);
    void UpdateSpinBtn(bool isStart);
    void UpdateSignBtn(bool isStart);
    void UpdateRemoveAdsBtn();
    void UpdateNewbieActivity();
    void UpdateNewbie1Btn();
    void UpdateWeekendActivity();
    void UpdateWeekendBtn();
    void UpdateBattlePassActivity();
    void UpdateBattlePassBtn();
    void UpdateMergeActivity(bool isStart);
    void UpdateMergeBtn();
    void SetSuperColorBtn();
    void UpdateSuperColorActivity();
    void UpdateSuperColor_();
    void UpdateWaterChanlegeBtn();
    void UpdateWaterChallengeBtn_();
    void OnWaterChallengeEnd();
    void SetWaterChallengeFinish();
    void OnWaterChallengeCDEnd();
    void OnWaterChallengeCDUpdate();
    void UpdateNewFriendTaskActivity();
    void UpdateCupRankActivity();
    void InitCupRankBtn();
    void DestoryWeekendBtn();
    void DestoryBattlePassBtn();
    void DestoryMergeBtn();
    void DestorySuperColorBtn();
    void DestoryWaterChallengeBtn();
    void DestoryNewFriendTaskBtn();
    void DestoryCupRankBtn();
    // The look of the water challenge's entry: a round running, a prize to take, done for today, the cool-down
    // after a loss, or a round to join.
    enum class WaterLook { Running, RewardReady, Finished, Cooling, Joinable };
    void ShowWaterLook(WaterLook look);
    void BuildSuperColorBtn();
    void BuildActivityBtn(Node* root, const std::string& path, bool leftColumn, const std::function<void(Node&)>& fill);
    void DestroyActivityBtn(Node* root, Node* obj, const std::string& path, bool leftColumn);
    void ShowRedPointLater(const Ref<Node>& redPoint, bool isStart);
    void SetBattlePassGauge(ActivityNode& face, int32_t level, int32_t points);
    // The names of the themed buttons under their roots.
    static std::string_view BattlePassSkinName(ActivityTheme theme);
    static std::string_view MergeSkinName(ActivityTheme theme);
    glm::vec2 GetSuperColorPos();
    float GetSuperColorScale();
    void SetSuperInactive();

    // What the buttons open (MainSceneUIActions.cpp).
    void OnGoldBarButton();
    void OnLifeBarButton();
    void OnSettingButton();
    void OnDressButton();
    void OnSpinButton();
    void OnSignButton();
    void OnRemoveAdButton();
    void OnNewbieButton();
    void OnWeekendButton();
    void OnMergeButton();
    void OnMergeEndlessButton();
    void OnBattlePassButton();
    void OnBattlePassBtnOpen();
    // Grants what an ended pass season left unclaimed (coins, then items) and shows the season's end.
    static void OnBattlePassBtnFinished();
    void OnSuperColorButton();
    void OnNewFriendTaskButton();
    void OnCupRankButton();
    void OnWaterChanlengeButton();
    void OnWaterChallengeReceive();
    // The shared guard of the buttons against double presses.
    bool AcceptGuardedPress();
    // Runs then at once when the pack is here, else after downloading it behind the spinner; the lines logged on
    // either outcome.
    struct DownloadLogs {
        std::string_view succeeded;
        std::string_view failed;
    };
    void DownloadThen(HDModuleType pack, const DownloadLogs& logs, const std::function<void()>& then);

    // The activities' gains of the last level jumping onto their buttons (MainSceneUIJumps.cpp).
    void PlayActivityRewards();
    Routine PlayActivityRewardsRoutine();
    bool PlayActivityRewardsOf(Node& activityRoot, const std::string& nodeName);
    bool PlayActsssivityRewards(Node& activityRoot, const std::string& nodeName, const std::string& skinKey,
                                int32_t count, bool isDouble, std::function<void()> lastJumpHitEndCallback,
                                std::function<void()> lastJumpHitCallback);
    bool TryPlayActsssivityRewards(Node& btnObj, int32_t count, bool isDouble,
                                   std::function<void()> lastJumpHitEndCallback,
                                   std::function<void()> lastJumpHitCallback);
    void RefreshNewFriendTaskBtn_AfterJumpAnim();
    void RefreshCupRankBtn_AfterJumpAnim();
    void MoveBattlePassGaugeAfterJump();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Registers (or removes) every event handler of the screen.
    void Listen(bool add);
    void HookButtons(bool hook);

    // Events heard while enabled (MainSceneUI.cpp).
    void OnCoinShowChange(const EventArgs& args);
    void OnLifeShowChange(const EventArgs& args);
    void OnLanguageChange();
    void OnRefreshStarBar();
    void OnSetStarBarActive(const EventArgs& args);
    void OnOpenDressTaskAlert(const EventArgs& args);
    void OnCloseDressTaskAlert(const EventArgs& args);
    void OnOpenSpecialDressAlert(const EventArgs& args);
    void OnOpenDressReviewAlert(const EventArgs& args);
    void OnHideBtn(const EventArgs& args);
    void OnRTABForce(const EventArgs& args);
    void OnPurchaseRemoveAds();
    void OnRefreshStartBtn(const EventArgs& args);
    void OnDebugToggle(bool isOn);
    void SendDailyAnalytics();
    void CheckPlayerLogin();

    // Landings and overlays (MainSceneUIReturn.cpp).
    void PrepareFlyBack();
    void OnFlyToStarBar(const EventArgs& args);
    void OnFlyToCoinBar(const EventArgs& args);
    void OnFlyToLifeBar(const EventArgs& args);
    void OnFlyToLevelBtn(const EventArgs& args);
    void OnFlyRewardBox(const EventArgs& args);
    void OnMergeActivityRewards(const EventArgs& args);
    void OnNewFriendTaskRewards(const EventArgs& args);
    void OnCollectActivityRewards(const EventArgs& args);
    void OnCollectActivityItems(const EventArgs& args);
    void OnCollectActivityRewardsFinished(const EventArgs& args);
    void OnCollectActivityFinished(const EventArgs& args);

    // The per-frame step of the columns' marks and of the finger (MainSceneUILayout.cpp).
    void UpdateScrollMarks();
    void RefreshBtnScroll(ScrollView* scroll, Node* mark);
    bool BtnIsInViewport(ScrollView* scroll, Node& btnRoot);

    int32_t animState_ = 0;
};

// The main screen's full-screen touch blocker: a switch, not a counter.
struct MainSceneUIEx {
    static void SetTouchEnable(MainSceneUI* mainSceneUI, bool enable);
};

}  // namespace vr
