/*
 * Runs the main screen's window: it shows and hides the hubs, refreshes the bars and buttons, and
 * answers events raised through ObserverMgr. OnEnable hooks buttons and events, Start fills the
 * screen, and OnDisable takes the hooks off again. Visibility is a small state machine:
 * SetAnimState switches the root node, and its callers then fire the matching clip trigger.
 * OnLoadingClose plays the entrance and sends the event that starts the pop-up queue. The current
 * window, the first-open flag and the order lists sit in the CoreState store rather than in the
 * window, so a newly built window finds them.
 */
#include "main/MainSceneUI.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/PrefsDB.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/MainScene.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryU.h"
#include "meta/dress/scene/DressReviewAlert.h"
#include "meta/dress/select/DressSelectAlert.h"
#include "meta/dress/task/DressTaskAlert.h"
#include "services/ABMgr.h"
#include "services/ClientData.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"
#include "services/FireLogU.h"
#include "services/ads/ADMgr.h"
#include "ui/dialogs/Loading_New.h"

#include <fmt/format.h>

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainSceneUI)

namespace {

struct MainSceneUIState {
    Ref<MainSceneUI> instance;
    // False until the screen's first showing, which jumps straight to the shown pose instead of
    // playing the show clip.
    bool firstOpened = false;
    std::vector<std::string> leftOrderNameList;
    std::vector<std::string> rightOrderNameList;
};

MainSceneUIState& State() { return CoreState::Current().Store<MainSceneUIState>(); }

// The hubs stay hidden this long after the "back" trigger before the root goes.
constexpr float kRootHideDelay = 1;
// Time between switching the root back on and triggering the show clip.
constexpr float kExitDressShowDelay = 0.4f;
// The pop-up queue starts this long after the screen has shown.
constexpr float kAutoShowDelay = 0.5f;
constexpr std::string_view kDressTaskAlertPath = "Prefabs/UI/Dress/DressTaskAlert";
constexpr std::string_view kSpecialDressAlertPath = "Prefabs/UI/Dress/SpecialDressAlert";
constexpr std::string_view kDressReviewAlertPath = "Prefabs/UI/Dress/DressReviewAlert";
constexpr std::string_view kReleaseTestAlertPath = "Prefabs/UI/MainScene/Debug/MainDebugRmTestAlert";
constexpr std::string_view kLevelSelectViewPath = "Prefabs/UI/MainScene/Debug/LevelSelectView";
constexpr std::string_view kHideBtnMissingLog = "注意：隐藏主界面按钮事件参数缺失！";
// Players from this level on get the art of the newest board elements downloaded in the background.
constexpr int32_t kUnlockElementDownloadAbove = 89;

// Takes a node or a component: a Node is switched itself, a component by way of the node it sits
// on, so whatever shares that node goes with it. An empty reference is skipped, so the window may
// lack a part.
template <typename T>
void SetShown(const Ref<T>& target, bool shown) {
    if constexpr (std::is_same_v<T, Node>) {
        if (Node* node = target.Get()) node->SetActive(shown);
    } else {
        if (T* component = target.Get()) component->GetNode().SetActive(shown);
    }
}

// Changes the depth alone and keeps x and y, so hiding a hub this way leaves its place in the
// layout untouched.
void SetHubZ(const Ref<Node>& hub, float z) {
    if (Node* node = hub.Get()) {
        glm::vec3 at = node->LocalPosition();
        at.z = z;
        node->SetLocalPosition(at);
    }
}

// The retention days that are counted, their record flags, events and analytics formats.
struct RetentionDay {
    // Days since the first launch, compared for equality: a player who comes back on day 5 matches
    // no row and nothing is sent.
    int64_t day;
    // Pointer to member, so that a row can both read and set its own flag in ClientData without a
    // switch over the days.
    bool ClientData::*recorded;
    std::string_view event;
    // Filled in at run time with a test group as {0}: group 2 on day 1 gives "Retention_2_Day1".
    std::string_view format;
};
constexpr std::array<RetentionDay, 5> kRetentionDays{{
    {0, &ClientData::isRecordDay0, "QM_ReatinDay_0d", "Retention_{0}_Day0"},
    {1, &ClientData::isRecordDay1, "QM_ReatinDay_1d", "Retention_{0}_Day1"},
    {2, &ClientData::isRecordDay2, "QM_ReatinDay_2d", "Retention_{0}_Day2"},
    {3, &ClientData::isRecordDay3, "QM_ReatinDay_3d", "Retention_{0}_Day3"},
    {7, &ClientData::isRecordDay7, "QM_ReatinDay_7d", "Retention_{0}_Day7"},
}};

}  // namespace

// Null until a window's Awake has run, and again when the reference no longer resolves, so callers
// have to check it.
MainSceneUI* MainSceneUI::instance() { return State().instance.Get(); }
bool& MainSceneUI::firstOpened() { return State().firstOpened; }
std::vector<std::string>& MainSceneUI::leftOrderNameList() { return State().leftOrderNameList; }
std::vector<std::string>& MainSceneUI::rightOrderNameList() { return State().rightOrderNameList; }

AssetQueuePtr MainSceneUI::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    // The water challenge's entrance comes with its module; until that is here there is nothing to load.
    const std::string entrance = PathU::GetWaterChallengePrefebPath("WaterChallengeEntranceEffect", true);
    if (AddressU::IsAssetExist(entrance)) AssetUEx_AssetQueue::LoadAsset(queue, entrance);
    return queue;
}

void MainSceneUI::Awake() {
    Super::Awake();
    // The window's own clips, unless the template names another player.
    if (!animator)
        if (ClipPlayer* clips = GetNode().Get<ClipPlayer>()) animator = Ref<ClipPlayer>(clips);
    State().instance = Ref<MainSceneUI>(this);
}

void MainSceneUI::OnEnable() {
    Super::OnEnable();
    HookButtons(true);
    Listen(true);
    // Once the launch scene is closed and no loading window is on show, there may be no close
    // event left to wait for, so the handler is called directly. Otherwise the entrance is left to
    // the close events that Listen has just subscribed to.
    if (GameMgr::isLaunchScene_Closed()) {
        Loading_New* loading = Loading_New::Instance();
        if (!loading || !loading->IsOnShow()) OnLoadingClose({});
    }
    animIsPlayed = false;
    SetAnimState(0);
    StageRewardLogic& collection = StageRewardLogic::Instance();
    if (collection.levelCollectNum < 1) collection.CheckStatus();
    // A story's music is left playing; starting the main screen's track regardless would cut it
    // off.
    if (!StoryU::IsPlayingStoryBGM()) AudioMgrU::PlayBGM_InMainScene();
    ABMgr::ReloadOnMainMenuLayer(false);
    // Has to follow Listen(true): this window's own OnRTABForce is among the receivers, and it
    // shows the release-test buttons.
    if (PrefsDB::IsReleaseTestOpen()) ObserverMgr::Notify_WithArray("MainSceneUI_RTABForce", true);
    // The comparison is strict: with the constant at 89, a highest unlocked level of 89 queues
    // nothing and 90 does.
    if (PlayerData::Instance().MaxUnlockLevelId() > kUnlockElementDownloadAbove)
        CDNMgr::Instance().AddDownloadTask(HDModuleType::UnlockElement);
}

void MainSceneUI::Start() {
    Super::Start();
    // Recorded before SetMainHubPosition runs, as the resting place of the hub;
    // OnPurchaseRemoveAds later takes its y to put the hub back.
    if (Node* hub = bottomHub.Get()) bottomPos = hub->LocalPosition();
    RefreshMainBtnSort();
    SetMainHubPosition(false);
    if (CoinBar* coins = coinBar.Get()) coins->Refresh();
    if (StarBar* stars = starBar.Get()) stars->Refresh();
    CreateLevelStartButton();
    CheckGameStartRewards();
    // Starts with the click blocker off; the pop-up queue puts it up later when it needs the
    // screen held.
    MainSceneUIEx::SetTouchEnable(this, true);
    if (LifeBar* lives = lifeBar.Get()) {
        PlayerData& player = PlayerData::Instance();
        // Lives still to fly in: the bar shows what it showed before, and the landing raises it.
        if (player.LifeCount() >= GameMgr::lastLifeCount() ||
            GameMgr::lastLifeEndlessTime() < player.LifeEndlessEndTime())
            lives->Refresh(GameMgr::lastLifeCount(), GameMgr::lastLifeEndlessTime());
        else
            lives->Refresh();
    }
    // While this flag is set, OnLoadingClose doesn't start the pop-up queue and
    // CheckAndShow_AutoShowAlert turns a pass away.
    if (GameMgr::isNeedFlyCoinOrStar()) PrepareFlyBack();
    if constexpr (DebugMgr::IsReleaseMode()) {
        SetDebugHubShowHide(false);
    } else {
        // Restores the choice that OnDebugToggle stored: 1 shows the hub, 0 keeps it hidden.
        SetDebugHubShowHide(DBU::GetInt("IsDebugOpen") > 0);
    }
    animIsPlayed = false;
    SetAnimState(0);
    OnUpdateActiveBtn_WithoutCheck({});
    SetSuperColorBtn();
    RefreshMainBtnScale();
    SendDailyAnalytics();
}

void MainSceneUI::OnDisable() {
    Listen(false);
    HookButtons(false);
    Super::OnDisable();
}

void MainSceneUI::OnDestroy() {
    // The start button's node is destroyed explicitly along with the window, and the reference is
    // emptied before the base class tears down the rest.
    if (StartGameBtn* button = startGameBtn.Get()) GetWorld().Destroy(button->GetNode());
    startGameBtn = {};
    Super::OnDestroy();
}

// Adds or removes the whole set of handlers from the same two tables, so an event entered in a
// table is also dropped on disable. Handlers in the first table receive the event's arguments;
// those in the second are called with none. A new event belongs in the table that matches how it
// is sent.
void MainSceneUI::Listen(bool add) {
    // A handler of an event and the method it calls.
    struct ArrayHandler {
        std::string_view event;
        void (MainSceneUI::*method)(const EventArgs&);
    };
    struct PlainHandler {
        std::string_view event;
        void (MainSceneUI::*method)();
    };
    // Built once, on the first call, and shared by later windows; that works because it holds
    // pointers to methods and no window. Two events may name one method: both loading-close events
    // lead to OnLoadingClose, where animIsPlayed turns the second away.
    static const auto kArrayHandlers = std::to_array<ArrayHandler>({
        {"Coin_ShowChange", &MainSceneUI::OnCoinShowChange},
        {"Coin_ShowReward", &MainSceneUI::OnCoinShowChange},
        {"Life_ShowChange", &MainSceneUI::OnLifeShowChange},
        {"Life_ShowReward", &MainSceneUI::OnLifeShowChange},
        {"Dress_SetStarBarActive", &MainSceneUI::OnSetStarBarActive},
        {"Dress_OpenDressTaskAlert", &MainSceneUI::OnOpenDressTaskAlert},
        {"Dress_CloseDressTaskAlert", &MainSceneUI::OnCloseDressTaskAlert},
        {"Dress_OpenSpecialDressAlert", &MainSceneUI::OnOpenSpecialDressAlert},
        {"Dress_OpenDressReviewAlert", &MainSceneUI::OnOpenDressReviewAlert},
        {"MainSceneUI_HideBtn", &MainSceneUI::OnHideBtn},
        {"LaunchScene_Close", &MainSceneUI::OnLoadingClose},
        {"LoadingUI_Close", &MainSceneUI::OnLoadingClose},
        {"MainSceneUI_RTABForce", &MainSceneUI::OnRTABForce},
        {"MainSceneUI_RefreshStartBtn", &MainSceneUI::OnRefreshStartBtn},
        {"UpdateActivityBtn_WithoutCheck", &MainSceneUI::OnUpdateActiveBtn_WithoutCheck},
        {"UpdateActivityBtn_OnDownload", &MainSceneUI::OnUpdateActiveBtn_OnDownload},
        {"MainSceneUI_FlyToStarBar", &MainSceneUI::OnFlyToStarBar},
        {"MainSceneUI_FlyToCoinBar", &MainSceneUI::OnFlyToCoinBar},
        {"MainSceneUI_FlyToLifeBar", &MainSceneUI::OnFlyToLifeBar},
        {"MainSceneUI_FlyToLevelBtn", &MainSceneUI::OnFlyToLevelBtn},
        {"MainSceneUI_FlyRewardBox", &MainSceneUI::OnFlyRewardBox},
        {"MainSceneUI_MergeActivityRewards", &MainSceneUI::OnMergeActivityRewards},
        {"MainSceneUI_NewFriendTaskRewards", &MainSceneUI::OnNewFriendTaskRewards},
        {"MainSceneUI_CollectActivityRewards", &MainSceneUI::OnCollectActivityRewards},
        {"MainSceneUI_CollectActivityItems", &MainSceneUI::OnCollectActivityItems},
        {"MainSceneUI_CollectActivityRewardsFinished", &MainSceneUI::OnCollectActivityRewardsFinished},
        {"MainSceneUI_CollectActivityFinished", &MainSceneUI::OnCollectActivityFinished},
    });
    static const auto kPlainHandlers = std::to_array<PlainHandler>({
        {"LanguageChange", &MainSceneUI::OnLanguageChange},
        {"MainSceneUI_RefreshStarBar", &MainSceneUI::OnRefreshStarBar},
        {"Iap_PurchaseRemoveAds", &MainSceneUI::OnPurchaseRemoveAds},
        {"UpdateActiveBtn", &MainSceneUI::OnUpdateActiveBtn_ADStatus},
        {"AD_RV_LoadSuccess", &MainSceneUI::OnUpdateActiveBtn_ADStatus},
    });
    for (const ArrayHandler& h : kArrayHandlers) {
        if (add)
            ObserverMgr::Add_WithArray(h.event, this, h.method);
        else
            ObserverMgr::Remove_WithArray(h.event, this, h.method);
    }
    for (const PlainHandler& h : kPlainHandlers) {
        if (add)
            ObserverMgr::Add(h.event, this, h.method);
        else
            ObserverMgr::Remove(h.event, this, h.method);
    }
}

void MainSceneUI::HookButtons(bool hook) {
    // Each button's press goes to its handler once: the hooks are dropped when the screen is disabled.
    const auto bind = [this, hook](ButtonEx* button, void (MainSceneUI::*method)()) {
        if (!button) return;
        // Clearing comes first in both directions. Without it, hooking twice would leave two
        // listeners and run the handler twice for one press. It also removes listeners that other
        // code put on the button.
        button->RemoveAllListeners();
        if (hook) button->AddListener(OwnedCallback<>(*this, [this, method] { (this->*method)(); }));
    };
    // The coin bar and the dress button are held as components of their own type, so the ButtonEx
    // is looked up on their node. A missing member gives null, which bind skips.
    bind(coinBar ? coinBar->GetNode().Get<ButtonEx>() : nullptr, &MainSceneUI::OnGoldBarButton);
    bind(dressTaskBtn ? dressTaskBtn->GetNode().Get<ButtonEx>() : nullptr, &MainSceneUI::OnDressButton);
    bind(removeAdsBtn.Get(), &MainSceneUI::OnRemoveAdButton);
    bind(spinBtn.Get(), &MainSceneUI::OnSpinButton);
    bind(newbieBtn.Get(), &MainSceneUI::OnNewbieButton);
    bind(signBtn.Get(), &MainSceneUI::OnSignButton);
    bind(weekendBtn.Get(), &MainSceneUI::OnWeekendButton);
    bind(endlessBtn.Get(), &MainSceneUI::OnMergeEndlessButton);
    bind(waterChallengeBtn.Get(), &MainSceneUI::OnWaterChanlengeButton);
    bind(newFriendTaskBtn.Get(), &MainSceneUI::OnNewFriendTaskButton);
    if (Toggle* toggle = debugShowHide.Get()) {
        toggle->RemoveAllListeners();
        if (hook) toggle->AddListener(OwnedCallback<bool>(*this, [this](bool isOn) { OnDebugToggle(isOn); }));
    }
    if (ButtonEx* quickLevel = releaseTestQuickLevelBtn.Get()) {
        quickLevel->RemoveAllListeners();
        if (hook) quickLevel->AddListener(OwnedCallback<>(*this, [this] { OnDebugShowGameStartAlert(true); }));
    }
}

void MainSceneUI::Update(float dt) {
    Super::Update(dt);
    UpdateScrollMarks();
    // An open pop-up hides the guide finger. Closing the pop-up doesn't bring it back here;
    // Show_AutoShowAlert asks for it again once its queue has run empty.
    if (Node* finger = guideFinger.Get(); finger && finger->ActiveSelf())
        if (AlertMgr* alerts = AlertMgr::Instance(); alerts && alerts->IsAnyAlertOpening()) finger->SetActive(false);
}

// State 0 is the reset, 1 is shown and 2 is hiding. State 2 leaves the root active for
// kRootHideDelay, so that the back clip can be seen, and then switches it off; the other two
// switch the root on at once. No clip is triggered here: callers do that after the state is set,
// when the root is already active for a show.
void MainSceneUI::SetAnimState(int32_t state) {
    animState_ = state;
    if (state == 2) {
        // The handle is kept so that a later show can cancel the hide. The callback empties it
        // before touching the root, so a finished call isn't cancelled afterwards. The window is
        // looked up again through its reference because it may be gone when the delay ends.
        animShow = DelayedCall(kRootHideDelay, [self = Ref<MainSceneUI>(this)] {
            MainSceneUI* screen = self.Get();
            if (!screen) return;
            screen->animShow = {};
            if (Node* root = screen->rootObj.Get()) root->SetActive(false);
        });
        return;
    }
    // A show that comes within the delay must stop the pending hide. With back at 0 s and show at
    // 0.6 s, the root would otherwise vanish at 1 s, 0.4 s into the show.
    if (state == 1 && animShow) {
        CancelTween(animShow);
        animShow = {};
    }
    if (Node* root = rootObj.Get()) root->SetActive(true);
}

void MainSceneUI::EnterDressModule(bool) {
    // Done before the checks below, so the loading mark goes even when the screen is already
    // hidden or has no clip player.
    if (DressTaskBtn* dress = dressTaskBtn.Get()) dress->ShowLoading(false);
    ClipPlayer* clips = animator.Get();
    // A second call while hiding must stop here: it would start another hide timer and overwrite
    // the handle of the first, which could then no longer be cancelled.
    if (!clips || animState() == 2) return;
    SetAnimState(2);
    clips->SetTrigger(kBackTrigger);
}

void MainSceneUI::OnEventExitDressModule(const std::any&) {
    if (animator && animState() != 1) {
        SetAnimState(1);
        // The root is already on at this point, and just the trigger waits. The callback holds the
        // clip player's reference and checks it again, since the window may have closed during the
        // delay.
        DelayedCall(kExitDressShowDelay, [clips = animator] {
            if (ClipPlayer* live = clips.Get()) live->SetTrigger(kShowTrigger);
        });
    }
    // Outside the check above, so the star count is brought up to date even when the screen was
    // already shown.
    OnRefreshStarBar();
}

void MainSceneUI::OnLoadingClose(const EventArgs&) {
    // Lets one entrance through until the flag is reset. The flag is set together with the clip
    // trigger, so a window without a clip player doesn't set it and goes on to the banner each
    // time.
    if (animIsPlayed) return;
    Log::Info("ShowMainUI");
    if (ClipPlayer* clips = animator.Get()) {
        animIsPlayed = true;
        SetAnimState(1);
        if (firstOpened()) {
            clips->SetTrigger(kShowTrigger);
        } else {
            firstOpened() = true;
            // Starting the state at normalized time 1 puts it at its end, so the screen stands
            // there at once with no entrance movement.
            clips->Play(kShownState, {.normalizedTime = 1, .layer = 0});
        }
        // No start is sent while coins or stars still have to fly, since the pass would be turned
        // away, nor before the launch story has been shown.
        if (!GameMgr::isNeedFlyCoinOrStar() && StoryData::Instance().hasShowLaunchStory)
            ObserverMgr::Notify_Float(MainScene::kAutoShowEvent, kAutoShowDelay);
    }
    // Asked for whether or not the entrance could play, but held back while a story window is
    // showing.
    if (!StoryU::IsShowingStroyAlert()) ADMgr::ShowBanner();
}

void MainSceneUI::SetDebugHubShowHide(bool showHide) {
    if constexpr (DebugMgr::IsReleaseMode()) {
        SetShown(mainDebugHub, false);
        SetShown(debugShowHide, false);
    } else {
        SetShown(debugShowHide, true);
        SetShown(mainDebugHub, showHide);
        // Set without notifying: an ordinary change would call OnDebugToggle and write the value
        // just read back to storage.
        if (Toggle* toggle = debugShowHide.Get()) toggle->SetIsOnWithoutNotify(showHide);
    }
}

void MainSceneUI::OnDebugToggle(bool isOn) {
    if constexpr (DebugMgr::IsReleaseMode()) return;
    // Kept, so that the hub shows again after a restart.
    DBU::SetInt("IsDebugOpen", isOn ? 1 : 0);
    SetShown(mainDebugHub, isOn);
}

void MainSceneUI::OnDebugShowRMTAlert() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(kReleaseTestAlertPath), AlertOpenAnim::Play, AlertDim::Own, {},
                          AssetQueueU::ApplyQueue());
}

void MainSceneUI::OnDebugShowGameStartAlert(bool) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(kLevelSelectViewPath), AlertOpenAnim::Play, AlertDim::Own, {},
                          AssetQueueU::ApplyQueue());
}

void MainSceneUI::OnCoinShowChange(const EventArgs&) {
    // The displayed count is brought level with the player's real coins before the bar is
    // refreshed, so the refresh can't pick up the older number.
    GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
    if (CoinBar* coins = coinBar.Get()) coins->Refresh();
}

void MainSceneUI::OnLifeShowChange(const EventArgs&) {
    if (LifeBar* lives = lifeBar.Get()) lives->Refresh();
}

void MainSceneUI::OnLanguageChange() {
    if (LifeBar* lives = lifeBar.Get()) lives->Refresh();
    if (DressTaskBtn* dress = dressTaskBtn.Get()) dress->RefreshTotalBtn({});
    if (StartGameBtn* button = startGameBtn.Get()) button->OnLanguageChange();
    // Labels that are missing, or whose node has no RichTextEx, are passed over.
    for (Label* text : {removeAdsBtnTxt.Get(), spinBtnTxt.Get(), signBtnTxt.Get()})
        if (RichTextEx* rich = text ? text->GetNode().Get<RichTextEx>() : nullptr) rich->RefreshStyle();
}

void MainSceneUI::OnRefreshStarBar() {
    if (StarBar* stars = starBar.Get()) stars->Refresh();
}

void MainSceneUI::OnSetStarBarActive(const EventArgs& args) {
    // An event without a bool in first place leaves the star bar as it is.
    if (const bool* shown = EventArg<bool>(args, 0)) SetShown(starBar, *shown);
}

void MainSceneUI::OnOpenDressTaskAlert(const EventArgs&) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    StarBar* stars = starBar.Get();
    // The star bar's place on screen is handed to the window's preload; without a star bar the
    // origin stands in for it.
    const glm::vec3 at = stars ? stars->GetNode().WorldPosition() : glm::vec3(0);
    alerts->ShowAlert(std::string(kDressTaskAlertPath), AlertOpenAnim::Play, AlertDim::Own, {},
                      DressTaskAlert::PreLoad(at));
}

void MainSceneUI::OnCloseDressTaskAlert(const EventArgs&) {
    // The window is addressed by the path it was opened with, so opening and closing must go on
    // using the same constant.
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->CallBaseAlert_OnCloseBtn(std::string(kDressTaskAlertPath), false);
}

void MainSceneUI::OnOpenSpecialDressAlert(const EventArgs& args) {
    const int32_t* dressId = EventArg<int32_t>(args, 0);
    const int32_t* coinCost = EventArg<int32_t>(args, 1);
    AlertMgr* alerts = AlertMgr::Instance();
    if (!dressId || !coinCost || !alerts) return;
    // Copied out because Init runs later, in the opened callback, when the pointers into the
    // event's arguments may no longer hold.
    const int32_t id = *dressId;
    const int32_t cost = *coinCost;
    alerts->ShowAlert(
        std::string(kSpecialDressAlertPath),
        OpenedAs<SpecialDressAlert>(*this, [id, cost](SpecialDressAlert& alert) { alert.Init(id, cost); }),
        SpecialDressAlert::PreLoad(id));
}

void MainSceneUI::OnOpenDressReviewAlert(const EventArgs&) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(kDressReviewAlertPath), AlertOpenAnim::None, AlertDim::None, {},
                          DressReviewAlert::PreLoad());
}

// Hides or shows the hubs in two ways together: by the clip and by their depth. The event must
// carry at least two arguments with a bool first. The second isn't read here, yet an event with a
// single true is refused with a warning and changes nothing.
void MainSceneUI::OnHideBtn(const EventArgs& args) {
    const bool* hide = EventArg<bool>(args, 0);
    if (args.size() < 2 || !hide) {
        Log::Warn("{}", kHideBtnMissingLog);
        return;
    }
    ClipPlayer* clips = animator.Get();
    if (*hide) {
        if (clips && animState() != 2) {
            SetAnimState(2);
            clips->SetTrigger(kBackTrigger);
        }
        // Outside the state check, so the hubs reach the hidden depth even if there is no clip
        // player or the screen was already in state 2.
        for (const Ref<Node>* hub : {&topHub, &bottomHub, &leftHub, &rightHub}) SetHubZ(*hub, kHiddenHubZ);
        return;
    }
    if (clips && animState() != 1) {
        SetAnimState(1);
        clips->SetTrigger(kShowTrigger);
    }
    // The depth goes back to 0 and not to a remembered value, so a hub on this screen has to rest
    // at z 0.
    for (const Ref<Node>* hub : {&topHub, &bottomHub, &leftHub, &rightHub}) SetHubZ(*hub, 0);
}

void MainSceneUI::OnRTABForce(const EventArgs& args) {
    const bool* shown = EventArg<bool>(args, 0);
    if (!shown) return;
    SetShown(releaseTestBtn, *shown);
    // The level list is a developer's window, which a release build closes as it opens: there the button would do
    // nothing, so a release build shows the release-test panel's button alone.
    SetShown(releaseTestQuickLevelBtn, *shown && DebugMgr::IsDevMode());
}

void MainSceneUI::OnPurchaseRemoveAds() {
    // Puts the hub back to x 0 and z 0 with the y recorded in Start, so it relies on Start having
    // run first.
    if (Node* hub = bottomHub.Get()) hub->SetLocalPosition({0, bottomPos.y, 0});
    PlayerData& player = PlayerData::Instance();
    // Below unlockNoAdsLevel the button stays hidden whatever the player owns. From exactly that
    // level on it shows until ads are removed in one way or another.
    if (player.MaxUnlockLevelId() < unlockNoAdsLevel)
        SetShown(removeAdsBtn, false);
    else
        SetShown(removeAdsBtn, !player.IsRemoveAdBySomeWay());
}

void MainSceneUI::OnRefreshStartBtn(const EventArgs&) { CreateLevelStartButton(); }

// Three records, each with its own rule: the language goes once per day counted from kDayAnchor,
// the activity once per day as isSameDay sees it, and the first level once, by a stored flag. The
// first two use the same reading of the clock, so they can't fall on different sides of midnight
// within one call.
void MainSceneUI::SendDailyAnalytics() {
    ClientData& client = ClientData::Instance();
    const int64_t now = TimeU::Now();
    if (TimeUE::isNeedRefreshDay(client.lastRecordTime_GameLanguage, now, MainScene::kDayAnchor)) {
        client.lastRecordTime_GameLanguage = now;
        EventMgr::FibEvent("Language", "k1", std::string(EnumName(LangMgr::CurrentLangType())));
    }
    CheckPlayerLogin();
    if (!TimeU::isSameDay(client.lastLogTime_DayActive, now)) {
        client.lastLogTime_DayActive = now;
        FireLogU::Log_DayAlive();
    }
    // Stores both times and also the retention flag that CheckPlayerLogin may have set without
    // saving it, so this has to stay after that call.
    client.SaveData();
    EventLogData& log = EventLogData::Instance();
    if (!log.hadLogLevel_1) {
        log.hadLogLevel_1 = true;
        // Saved before the event goes out: a run that stops between the two loses the event rather
        // than sending it again next time.
        log.SaveData();
        FireLogU::Log_LevelUnlock(0);
    }
}

// Sends the retention events of a counted day once. On day 3 the first call finds the row and its
// flag unset, sends, and sets the flag; a second call that day returns at the flag. On day 4 no
// row matches.
void MainSceneUI::CheckPlayerLogin() {
    ClientData& client = ClientData::Instance();
    // Day 7 is the last row of the table, so once it is recorded no later day can match and the
    // lookup can be skipped.
    if (client.isRecordDay7) return;
    const int64_t days = ClientData::GetDaysFromFirstLaunch();
    const RetentionDay* day = nullptr;
    for (const RetentionDay& d : kRetentionDays)
        if (d.day == days) day = &d;
    if (!day || client.*(day->recorded)) return;
    EventMgr::FibEvent(std::string(day->event), "", "");
    client.*(day->recorded) = true;
    // The pattern comes from the table, so it needs fmt::runtime and is checked when used, not
    // when built. Group 4 on day 3 gives "Retention_4_Day3".
    const auto value = [day](int64_t group) { return fmt::format(fmt::runtime(day->format), group); };
    // Players whose first client version is older than kLevelOptiVersion are left out of this
    // event; the ones below don't depend on it.
    if (PlayerData::Instance().FirstOpenClientVersionInt() >= QMC::kLevelOptiVersion)
        EventMgr::FibEvent("QM_LevelAB_Demo", "k1", value(ABMgr::abVersion_LevelConfig100()));
    EventMgr::FibEvent("NewFriendTask", "total", value(ABMgr::GetNewFriendTask_01Group()));
    // A negative group means no event is sent, while group 0 is reported like the rest.
    if (const int32_t group = ABMgr::GetLevelTest_01Group_ForEvent(); group >= 0)
        EventMgr::FibEvent("QM_LevelAB_Retention3", "total", value(group));
}

// Touches are held by a blocker node and not by disabling buttons, so enabling means switching
// that node off. Calls aren't counted: one call with true undoes several with false. A null screen
// is ignored, which lets callers pass the result of Get() directly.
void MainSceneUIEx::SetTouchEnable(MainSceneUI* mainSceneUI, bool enable) {
    if (!mainSceneUI) return;
    Log::Info("MainSceneUI Touch Enable: {}!!!", enable ? "True" : "False");
    if (Node* blocker = mainSceneUI->forbidClickNode.Get()) blocker->SetActive(!enable);
}

}  // namespace vr
