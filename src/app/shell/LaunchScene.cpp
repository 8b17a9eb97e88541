#include "app/shell/LaunchScene.h"

#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/SaveStartup.h"
#include "app/shell/LaunchSceneUI.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/ExcelFiles.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/MemoryU.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "services/AttributionMgr.h"
#include "services/CloudMgr.h"
#include "services/OnlineConfigMgr.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(LaunchScene)

namespace {

// The controller of the running game.
struct LaunchState {
    Ref<LaunchScene> instance;
};

constexpr int kBoundedWaits = 20;           // a bounded wait tests at most 20 times, 0.1 s apart
constexpr int kDisplaySteps = 20;           // 20 steps of 5 % fill the launch screen's percentage
constexpr float kCloseDelaySeconds = 0.5f;  // the launch screen closes this long after the main scene is ready
constexpr const char* kGuideView = "Prefabs/UI/CommonUI/Guide/GuideView";

int64_t NowMs() { return CoreState::Current().Monotonic().NowMs(); }

}  // namespace

LaunchScene* LaunchScene::Instance() { return CoreState::Current().Store<LaunchState>().instance.Get(); }

LaunchScene::Performance LaunchScene::PerformanceFor(int tier, bool lowDevice, bool googleAndroid) {
    Performance p;
    p.targetFrameRate = lowDevice ? 60 : 120;
    p.qualityLevel = tier == static_cast<int>(PerformLevel::SuperLow) ? 0 : 2;
    if (tier == static_cast<int>(PerformLevel::High) || !googleAndroid) return p;
    if (tier == static_cast<int>(PerformLevel::SuperLow))
        p.screenWidthCap = 540;
    else if (tier == static_cast<int>(PerformLevel::Low))
        p.screenWidthCap = 720;
    else if (tier == static_cast<int>(PerformLevel::Mid))
        p.screenWidthCap = 1080;
    return p;
}

void LaunchScene::Awake() {
    CoreState::Current().Store<LaunchState>().instance = Ref<LaunchScene>(this);
    // The controller and its launch screen stay when the main scene replaces this one.
    Node* root = &GetNode();
    while (root->Parent() && root->Parent() != &GetWorld().SceneRoot() &&
           root->Parent() != &GetWorld().PersistentRoot())
        root = root->Parent();
    GetWorld().KeepAcrossScenes(*root);
    Log::SetMinimumLevel(LogLevel::Debug);
    ScreenU::ResetPadScale();
    ApplyPerformanceSettings();
    // The device store's typed access was made ready when the app opened the store.
}

void LaunchScene::ApplyPerformanceSettings() {
    auto tier = static_cast<int>(DeviceU::GetPerformLevel());
    Performance p = PerformanceFor(tier, DeviceU::IsLowDevice(), DeviceU::IsAndroid_Google());
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    engine->SetTargetFrameRate(p.targetFrameRate);
    Window* window = engine->GetWindow();
    if (p.screenWidthCap <= 0 || !window || engine->Headless()) return;
    glm::ivec2 size = window->Size();
    if (size.x <= p.screenWidthCap || size.x <= 0) return;
    window->Resize({p.screenWidthCap, p.screenWidthCap * size.y / size.x});
}

void LaunchScene::Start() {
    TimeU::RequestServerTime();
    ObserverMgr::Add("Scene_Prepared", this, &LaunchScene::OnScenePrepared);
    // The asset catalogue is read when the engine starts, so it is ready now.
    AddressU::InitAddressCatalog();
    // The dressing room's two big pictures, which the main screen shows first, take longer to draw than all the rest
    // of the launch: they are drawn on threads of their own from its first frame, beside the launch screen's own
    // pictures and the tables. The local save is read by now, so they are the player's room; a cloud copy that names
    // another room brings its own backdrop once the save is read.
    DressSceneUI::PrefetchPictures();
    StartRoutine(Launch());
}

void LaunchScene::OnDestroy() {
    ObserverMgr::Remove("Scene_Prepared", this, &LaunchScene::OnScenePrepared);
    auto& state = CoreState::Current().Store<LaunchState>();
    if (state.instance.Get() == this) state.instance = {};
}

void LaunchScene::ShowProgress() {
    if (LaunchSceneUI* ui = launchSceneUI.Get()) ui->SetProcess(progress_);
    ++progress_;
}

// The start-up, a step a line. Each step does its work, shows the launch screen's progress where it has one, and
// waits as it must before the next; nested routines run at once, so the table keeps every frame of the start-up.
Routine LaunchScene::Launch() {
    using Step = Routine (LaunchScene::*)();
    static constexpr Step kSteps[] = {
        &LaunchScene::LogDevice,          // the device's profile; the progress starts at 0
        &LaunchScene::MakeAssetQueues,    // the pool of ten asset queues
        &LaunchScene::LoadFonts,          // waits at most 2 s for the default font
        &LaunchScene::LoadLanguage,       // waits at most 2 s for the texts: 0 %
        &LaunchScene::LoadTables,         // 5 %
        &LaunchScene::RecordItems,        // 10 %
        &LaunchScene::StartCloud,         // 15 %, then waits at most 2 s for the cloud services
        &LaunchScene::ShowProgressStep,   // 20 %
        &LaunchScene::StartAttribution,   // 25 %
        &LaunchScene::StartTweens,        // 30 %, then 2 s
        &LaunchScene::StartAdConsent,     // 35 %
        &LaunchScene::ShowProgressStep,   // 40 %: the local ad networks keep no privacy flags; the consent covers them
        &LaunchScene::LoadSave,           // 45 %, after the cloud copy or a new player's first cloud save
        &LaunchScene::StartDownloads,     // waits for the current chapter's art
        &LaunchScene::ResetScreenScale,   // 50 %
        &LaunchScene::LoadMainSceneStep,  // 50 % to 90 % while the scene loads, then 100 %
        &LaunchScene::CloseWindows,       // all but the tutorial guide
        &LaunchScene::UnloadDelayed,      // what waits for its delayed unload goes now
        &LaunchScene::FinishLaunch,       // coins and items saved
        &LaunchScene::AwaitMainScene,     // until the launch screen has closed, then 3 s
        &LaunchScene::StartAds,           // the ad SDK; the launch's time logged
    };
    launchStartMs_ = NowMs();
    co_await NextFrame();
    for (Step step : kSteps) co_await (this->*step)();
}

Routine LaunchScene::LogDevice() {
    Log::Info("device: tier {}, memory {} MB, CPU {} MHz x {}, GPU {} MB, device '{}', model '{}'",
              EnumName(DeviceU::GetPerformLevel()), DeviceU::GetMemorySizeM(), DeviceU::GetCPUFreqMHZ(),
              DeviceU::GetCPUCount(), DeviceU::GetGPUSizeM(), DeviceU::GetName_Device(), DeviceU::GetName_Model());
    if (Engine* engine = CoreState::Current().GetEngine()) {
        glm::ivec2 s = engine->ScreenSize();
        glm::ivec4 safe = engine->SafeArea();
        Log::Info("screen {}x{}, design 1080x{}, safe area {} {} {} {}", s.x, s.y, ScreenU::DesignSize_Height(), safe.x,
                  safe.y, safe.z, safe.w);
    }
    progress_ = 0;
    co_await NextFrame();
}

Routine LaunchScene::MakeAssetQueues() {
    AssetQueueU::Init(10);
    co_await NextFrame();
}

Routine LaunchScene::LoadFonts() {
    FontMgr::Instance().Init();
    for (int i = 0; i < kBoundedWaits && !FontMgr::Instance().IsDefaultFontReady; ++i) co_await Seconds(0.1);
    co_await NextFrame();
}

Routine LaunchScene::LoadLanguage() {
    LangMgr::Init();
    for (int i = 0; i < kBoundedWaits && !LangMgr::isLanguageReady(); ++i) co_await Seconds(0.1);
    // After the wait, so that the loading text is the language's and not its id.
    if (LaunchSceneUI* ui = launchSceneUI.Get()) ui->SetData();
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::LoadTables() {
    int64_t configStart = NowMs();
    co_await LoadConfig();
    ADIDU::InitSelfMedConfig();
    Log::Info("Config Init cost: {}", NowMs() - configStart);
    if (SaveStartup* save = SaveStartup::Current()) save->TablesRead();
    // The cloud keys and the local save were made ready when the app opened its store (the save's start-up).
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::RecordItems() {
    GameMgr::RecordItemNumber();
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::StartCloud() {
    OnlineConfigMgr::RequestServerConfig();
    CloudMgr::Init();
    ShowProgress();
    for (int i = 0; i < kBoundedWaits && !CloudMgr::IsInitFinish(); ++i) co_await Seconds(0.1);
    if (!CloudMgr::IsInitFinish()) Log::Warn("the cloud services did not start within 2 s");
    co_await NextFrame();
}

Routine LaunchScene::ShowProgressStep() {
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::StartAttribution() {
    // No attribution is sent from iOS builds nor from the editor.
    if (DeviceU::IsIos() || DeviceU::IsEditor()) AttributionMgr::Close();
    AttributionMgr::Init();
    ShowProgress();
    co_await NextFrame();
    co_await NextFrame();
}

Routine LaunchScene::StartTweens() {
    // The tween engine is the engine's own and is ready from the start.
    ShowProgress();
    co_await Seconds(2);
    co_await NextFrame();
}

Routine LaunchScene::StartAdConsent() {
    ADMgr::InitConsent();
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::LoadSave() {
    co_await FirstOpenOrCloudLoad();
    DressSceneUI::PrefetchPictures();
    // Known for certain only now that the cloud copy is read: a new player's main screen opens on the launch story.
    StoryLaunchAlert::PrefetchPictures();
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::StartDownloads() {
    CDNMgr::Init();
    CDNMgr::Instance().DownloadScene_Current();
    while (!CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone) co_await NextFrame();
    if (DebugMgr::IsDevMode())
        CDNMgr::Instance().AddTaskByLaunch_Dev();
    else
        CDNMgr::Instance().AddTaskByLaunch_Release();
    co_await NextFrame();
}

Routine LaunchScene::ResetScreenScale() {
    ScreenU::ResetPadScale();
    ShowProgress();
    co_await NextFrame();
}

Routine LaunchScene::LoadMainSceneStep() {
    co_await LoadMainScene();
    co_await NextFrame();
}

Routine LaunchScene::CloseWindows() {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert(kGuideView, false);
    co_await NextFrame();
}

Routine LaunchScene::UnloadDelayed() {
    if (AddressU::UnloadDelay)
        if (auto* unloader = AddressDelayUnloadMgr::instance()) unloader->UnloadAll();
    co_await NextFrame();
}

Routine LaunchScene::FinishLaunch() {
    GameMgr::isLaunchProgressFinish() = true;
    if (SaveStartup* save = SaveStartup::Current()) save->Finish();
    PlayerData::Instance().SaveCoinAndItem();
    co_await NextFrame();
    co_await NextFrame();
}

Routine LaunchScene::AwaitMainScene() {
    while (!GameMgr::isLaunchScene_Closed()) co_await NextFrame();
    co_await Seconds(3);
}

Routine LaunchScene::StartAds() {
    ADMgr::InitSDK();
    Log::Info("launch finished in {} ms", NowMs() - launchStartMs_);
    co_return;
}

Routine LaunchScene::LoadConfig() {
    ExcelFiles::Init();
    ExcelFiles::LoadAll(OwnedCallback<>(*this, [this] {
        ConfigMgr::Init();
        IapMgr::Instance().InitProducts();
        CfgInitReady = true;
    }));
    while (!CfgInitReady) co_await NextFrame();
}

// The save's start-up sent a new player's first cloud save, or asked for the cloud copy, when the app opened the
// store; here the launch waits for its answer, at most 120 frames (the save counts them).
Routine LaunchScene::FirstOpenOrCloudLoad() {
    SaveStartup* save = SaveStartup::Current();
    while (save && save->Waiting()) {
        co_await NextFrame();
        save = SaveStartup::Current();
    }
}

Routine LaunchScene::LoadMainScene() {
    Ref<SceneMgr> scenes(SceneMgr::Instance());
    if (!scenes) co_return;
    scenes->targetSceneName = "MainScene";
    auto load = scenes->StartSceneLoad("MainScene");
    int stepsLeft = kDisplaySteps - progress_;
    int sub = 1;
    while (!load->done) {
        int advanced = 0;
        while (stepsLeft >= 2 && sub < stepsLeft && load->progress >= static_cast<float>(sub) / stepsLeft) {
            ++sub;
            ++advanced;
        }
        if (advanced > 0) {
            progress_ += advanced;
            if (LaunchSceneUI* ui = launchSceneUI.Get()) ui->SetProcess(progress_ - 1);
        }
        co_await NextFrame();
    }
    scenes->SetSceneName("MainScene");
    if (LaunchSceneUI* ui = launchSceneUI.Get()) ui->SetProcess(kDisplaySteps);
}

void LaunchScene::OnScenePrepared() {
    ObserverMgr::Remove("Scene_Prepared", this, &LaunchScene::OnScenePrepared);
    // Global: a scene switch that starts in the next half second (a level opened at once) must not leave the launch
    // screen up for good, nor the launch waiting for it.
    CallOptions options;
    options.owner = RefBase(Id());
    options.life = CallLife::Global;
    GetWorld().Calls().After(
        kCloseDelaySeconds,
        [] {
            ObserverMgr::Notify_WithArray("LaunchScene_Close");
            GameMgr::isLaunchScene_Closed() = true;
        },
        std::move(options));
}

void LaunchScene::StartPrintMemoryInfo_() { MemoryU::PrintMemoryStatics(); }

Routine LaunchScene::RestartGame() {
    ADMgr::HideBanner();
    // The tables of the launch are read already: the main scene waits for this reading.
    CfgInitReady = false;
    StartRoutine(LoadConfig());
    while (!CfgInitReady) co_await NextFrame();
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

}  // namespace vr
