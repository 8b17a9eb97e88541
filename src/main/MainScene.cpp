/*
 * Brings up the two screens of the main scene and holds back the ready signal until the launch
 * checks are through. Start opens both screens, which may finish in either order; their callbacks
 * meet in SetScreenReady, and the second one leads on to the save notices and the launch story.
 * These paths end in SetSceneReady, which signals once however often it is reached. From then on
 * Update only watches for a new game day. Callbacks that can arrive late reach the scene through a
 * Ref and do nothing when it has gone.
 */
#include "main/MainScene.h"

#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "app/modules/CheckOrderMgr.h"
#include "app/modules/ModuleMgr.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "main/MainSceneUI.h"
#include "main/guide/GuideMgr.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/dress/DressData.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"
#include "services/OnlineConfigMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/DifficultyUIU.h"
#include "ui/dialogs/DamagedSaveNotice.h"
#include "ui/dialogs/SaveProblemNotice.h"

#include <charconv>

namespace vr {

VR_REGISTER_COMPONENT(MainScene)

namespace {

// The new-player funnel's step for reaching the main scene.
constexpr int32_t kFunnelStep = 3;

// Developer builds: the level that `--level N` asks to open straight after the launch; 0 for none.
int StartLevel() {
    // The whole setting must be a positive number: "12" gives 12, while "12a", "-3" and a value
    // too large for int give 0, which means that no level opens.
    if constexpr (!DebugMgr::IsDevMode()) return 0;
    const std::string text = CoreState::Current().Setting(MainScene::kStartLevelSetting);
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    return ec == std::errc{} && end == text.data() + text.size() && level > 0 ? level : 0;
}

// Falls back to 60 without an engine. A rate of zero or less is passed on as it is, and
// CheckDayRefresh then skips its check.
int32_t EngineFrameRate() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? engine->TargetFrameRate() : 60;
}

}  // namespace

void MainScene::Awake() { Super::Awake(); }

void MainScene::Start() {
    sceneOpenTime = TimeU::Now();
    frameRate = EngineFrameRate();
    ModuleMgr::RefreshModule();
    CheckOrderMgr::Init();
    // Cleared before the screens are asked for: when the room is not installed, OpenDressSceneUI
    // marks it ready within the call, and a later reset would lose that and leave the scene
    // waiting.
    isDressSceneReady = false;
    isMainSceneUIReady = false;
    OpenDressSceneUI();
    // The main screen waits for this config because its difficulty decides which start button is
    // loaded.
    ConfigMgr::Instance().GetMaxUnlockLevelConfig(
        [self = Ref<MainScene>(this)](const std::shared_ptr<LevelConfig>& config) {
            if (MainScene* scene = self.Get()) scene->OpenMainSceneUI(config);
        });
    StageRewardLogic::Instance().CheckStatus();
    // The queue is filled before its event is listened to, so the first check finds the visit's
    // pop-ups in place.
    InitAutoShowQueue();
    GuideMgr::CheckGuide(1);
    ObserverMgr::Add_Float(kAutoShowEvent, this, &MainScene::CheckAndShow_AutoShowAlert);
    CDNMgr::Instance().DownloadScene_Next2();
    OnlineConfigMgr::RequestServerConfig();
    ADMgr::LoadITRV();
    EventLogData& funnel = EventLogData::Instance();
    // Recorded once per player: a stored step of 2 becomes 3 and sends the event, while 3 or more
    // sends nothing on later visits.
    if (funnel.lastNewbieRecordNo < kFunnelStep) {
        funnel.lastNewbieRecordNo = kFunnelStep;
        funnel.SaveData();
        EventMgr::FibEvent("NewbieRecord6", "total", "new_3_mainscene");
    }
    // The level opens once the launch screen has gone, so that the launch's own close is not cut short.
    if (StartLevel() > 0) ObserverMgr::Add_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
}

void MainScene::OpenDressSceneUI() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // An install without the room's template still reaches the main screen.
    if (!AddressU::IsAssetExist(AlertMgr::kDressSceneUI)) {
        Log::Warn("the dress-up room {} is not installed; the main screen opens without it", AlertMgr::kDressSceneUI);
        MarkScreenReady(true);
        return;
    }
    alerts->ShowAlert_Canvas(
        std::string(AlertMgr::kDressSceneUI), CanvasType::DressUI, AlertOpenAnim::None, AlertDim::None,
        AlertOpened(*this, [this](BaseAlert& alert) { OnDressSceneUIOpened(alert); }), DressSceneUI::PreLoad());
}

void MainScene::OpenMainSceneUI(const std::shared_ptr<LevelConfig>& config) {
    // Without a config the screen still opens, with the normal start button.
    const LevelDifficultyType difficulty = config ? config->levelDifficultyType : LevelDifficultyType::Normal;
    // Loaded by the scene, so that the start button's template is there when the screen builds it.
    AssetUEx::LoadAsset(
        *this, std::string(MainSceneUI::kStartButtonFolder) + DifficultyUIU::GetStartGameButtonName(difficulty), {});
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert_Canvas(std::string(MainSceneUI::kPath), CanvasType::MainUI, AlertOpenAnim::None, AlertDim::None,
                             AlertOpened(*this, [this](BaseAlert& alert) { OnMainSceneUIOpened(alert); }),
                             MainSceneUI::PreLoad());
}

void MainScene::OnDressSceneUIOpened(BaseAlert& alert) {
    // The kind is checked before the cast. A window of another kind leaves the Ref null but still
    // counts as ready, so that the launch goes on without it; users of dressSceneUI must allow for
    // null.
    dressSceneUI = alert.Kind().IsA(DressSceneUI::StaticKind()) ? Ref<DressSceneUI>(static_cast<DressSceneUI*>(&alert))
                                                                : Ref<DressSceneUI>();
    MarkScreenReady(true);
}

void MainScene::OnMainSceneUIOpened(BaseAlert& alert) {
    mainSceneUI = alert.Kind().IsA(MainSceneUI::StaticKind()) ? Ref<MainSceneUI>(static_cast<MainSceneUI*>(&alert))
                                                              : Ref<MainSceneUI>();
    MarkScreenReady(false);
}

// On a low device each screen has its own delay. If they open at 2.0 and 2.5 seconds, the launch
// check runs at about 2.6, not after two delays in a row.
void MainScene::MarkScreenReady(bool isDressScene) {
    if (!DeviceU::IsLowDevice()) {
        SetScreenReady(isDressScene);
        return;
    }
    DelayCallU::DelayCall(&GetNode(), kLowDeviceReadyDelay, [self = Ref<MainScene>(this), isDressScene] {
        if (MainScene* scene = self.Get()) scene->SetScreenReady(isDressScene);
    });
}

void MainScene::SetScreenReady(bool isDressScene) {
    (isDressScene ? isDressSceneReady : isMainSceneUIReady) = true;
    // launchChecked keeps the notices and the story to one run, even if a screen reports ready
    // again.
    if (!isDressSceneReady || !isMainSceneUIReady || launchChecked) return;
    launchChecked = true;
    CheckLaunchStory();
}

void MainScene::CheckLaunchStory() {
    // A save that cannot be kept, or one found damaged and set aside, is told before anything else: the launch
    // screen goes so that the dialog is seen, and the launch story waits for it to close.
    const auto story = [self = Ref<MainScene>(this)] {
        if (MainScene* scene = self.Get()) scene->PlayLaunchStory();
    };
    // The second notice is tried only when the first had nothing to show, so at most one appears,
    // and the story hangs on whichever did.
    if (SaveProblemNotice::ShowIfAny(story) || DamagedSaveNotice::ShowIfAny(story)) {
        // The scene is declared ready while the dialog is still open. When the story later calls
        // SetSceneReady again, isReady turns that into a no-op.
        SetSceneReady();
        return;
    }
    PlayLaunchStory();
}

void MainScene::PlayLaunchStory() {
    if (StoryData::Instance().hasShowLaunchStory) {
        SetSceneReady();
        return;
    }
    DressData::Instance().ResetData(TimeU::Now());
    if (!AddressU::IsAssetExist(StoryLaunchAlert::kPath)) {
        Log::Warn("the launch story {} is not installed; the main screen opens without it", StoryLaunchAlert::kPath);
        SetSceneReady();
        return;
    }
    // Readiness is left to the story's callback; calling SetSceneReady here as well would signal
    // the scene before the story is up.
    StoryLogic::Instance().PlayGameLaunchStory(OwnedCallback<>(*this, [this] { SetSceneReady(); }));
}

// The event goes out before the flag is set, so code that runs on "Scene_Prepared" must not expect
// isReady to be true yet.
void MainScene::SetSceneReady() {
    if (isReady) return;
    ObserverMgr::Notify("Scene_Prepared");
    isReady = true;
}

void MainScene::Update(float dt) {
    Super::Update(dt);
    CheckDayRefresh();
}

void MainScene::CheckDayRefresh() {
    const int64_t frame = GetWorld().Clock().frame;
    // At a rate of 60 the check runs on frames 60, 120, 180 and so on, about once a second. The
    // test for zero or less comes first because it guards the remainder.
    if (frameRate <= 0 || frame % frameRate != 0) return;
    const int64_t now = TimeU::Now();
    if (!TimeUE::isNeedRefreshDay(sceneOpenTime, now, kDayAnchor)) return;
    Log::Info("a new game day has begun on the main screen: every feature refreshes");
    ModuleMgr::RefreshModule();
    // Moves the reference into the new day; without this each later check would find the same day
    // change and refresh every feature again.
    sceneOpenTime = now;
}

void MainScene::ShowMainUI(bool isShow) {
    for (BaseAlert* screen :
         {static_cast<BaseAlert*>(mainSceneUI.Get()), static_cast<BaseAlert*>(dressSceneUI.Get())}) {
        if (!screen) continue;
        // Hides the window's root object when it has one, and otherwise the window's own node.
        Node* root = screen->rootObj.Get();
        (root ? *root : screen->GetNode()).SetActive(isShow);
    }
}

void MainScene::OnDisable() {
    ObserverMgr::Remove_Float(kAutoShowEvent, this, &MainScene::CheckAndShow_AutoShowAlert);
    Super::OnDisable();
}

void MainScene::OnDestroy() {
    mainSceneUI = {};
    // Covers a scene that is destroyed before the launch screen has closed; otherwise
    // OpenStartLevel has already removed itself.
    ObserverMgr::Remove_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
    Super::OnDestroy();
}

void MainScene::OpenStartLevel(const EventArgs&) {
    ObserverMgr::Remove_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
    // Read before the setting is cleared below; in the other order the level would be lost.
    const int level = StartLevel();
    // Once only: coming back to the main scene shows it.
    CoreState::Current().SetSetting(std::string(kStartLevelSetting), "");
    if (level <= 0) return;
    Log::Info("opening the start window of level {} straight after the launch", level);
    // The callback captures nothing of the scene, so it works even if the scene has gone by the
    // time the config arrives. A level without a config opens no window.
    ConfigMgr::Instance().GetLevelConfig(level, [](const std::shared_ptr<LevelConfig>& config) {
        if (config) GameStartAlert::Open(config, false);
    });
}

}  // namespace vr
