#include "app/App.h"

#include "ui/AlertMgr.h"

#include "app/ActionMgr.h"
#include "app/DeviceU.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsDB.h"
#include "app/save/SaveStartup.h"
#include "app/save/SaveState.h"
#include "app/shell/SceneMgr.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/LangMgr.h"
#include "app/text/LangType.h"
#include "backends/Backends.h"
#include "backends/LocalCloudStore.h"
#include "backends/PostgresCloudStore.h"
#include "board/level/FileDBU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/PathU.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/Canvas.h"
#include "main/guide/GuideMgr.h"
#include "services/CloudMgr.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/Loading_New.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace vr {

std::unique_ptr<App> App::Create(const AppOptions& options, std::string& error) {
    std::unique_ptr<App> app(new App());  // the constructor is private; Create is the only way in
    app->options_ = options;
    auto dataFolder = PrepareDataFolder(RealFileSystem(), "velvetrow", options.dataDir.string());
    if (!dataFolder) {
        error = "Velvetrow cannot make its data folder; see the log for why.";
        return nullptr;
    }
    EngineOptions engine;
    engine.assetRoots = Engine::AssetRootsBeside(options.program);
    if (DebugMgr::IsDevMode() && !options.tablesDir.empty())
        engine.assetRoots.insert(engine.assetRoots.begin(), options.tablesDir);  // earlier roots win
    engine.dataFolder = *dataFolder;
    engine.cacheFolder = options.cacheDir.empty() ? engine.dataFolder / "cache" : options.cacheDir;
    engine.size = options.size;
    engine.headless = options.headless;
    app->engine_ = Engine::Create(engine, error);
    if (!app->engine_) return nullptr;
    if (ManualClock* clock = app->engine_->VirtualClock(); clock && options.clockEpochMs > 0)
        clock->SetEpochMs(options.clockEpochMs);
    uint64_t seed = options.seed != 0 ? options.seed : static_cast<uint64_t>(app->engine_->Wall().NowEpochMs());
    app->core_ = std::make_unique<CoreState>(app->engine_->Monotonic(), app->engine_->Wall(), seed);
    app->core_->SetEngine(app->engine_.get());
    CoreState::Install(app->core_.get());
    app->LoadSettings();
    Backends::Options services;
    services.dataFolder = app->engine_->DataFolder();
    services.headless = options.headless;
    CoreState* core = app->core_.get();
    services.setting = [core](std::string_view name) { return core->Setting(name); };
    if (auto shipped = app->engine_->Assets().LoadNowAs<TextAsset>("config/RemoteConfig")) {
        if (auto parsed = Json::Parse(shipped->text); parsed && parsed.value->IsObject())
            services.remoteConfig = *parsed.value;
        else
            Log::Error("{}:{}: the shipped remote configuration is not a JSON object{}{}", shipped->File().string(),
                       parsed.line, parsed ? "" : ": ", parsed.error);
    }
    if (auto shipped = app->engine_->Assets().LoadNowAs<TextAsset>("config/OnlineConfig"))
        services.onlineConfig = shipped->text;
    else
        Log::Error("the shipped online configuration is missing");
    const WallClock* wall = &app->engine_->Wall();
    services.wallNow = [wall] { return wall->NowEpochMs(); };
    app->backends_ = std::make_unique<Backends>(app->engine_->Monotonic(), app->engine_->MainQueue(), services);
    Backends* backends = app->backends_.get();
    DeviceU::SetPlatform(&backends->GetPlatform());
    OnlineServices::Set(backends);
    App* self = app.get();
    app->engine_->SetFrameStartHook([backends, self] {
        backends->Settle();
        if (self->cloud_) self->cloud_->Settle();
        self->StartupFrame();
    });
    // Made here, on the main thread, and kept across scenes: other threads may hand in work at any time.
    ActionMgr::Create(app->engine_->GetWorld().PersistentRoot());
    if (!options.firstScene.empty()) {
        Canvas::Screen(app->engine_->GetWorld());  // the UI camera the scenes' canvases draw through
        if (!app->engine_->GetTemplates().InstantiateNow("scenes/" + options.firstScene, nullptr))
            Log::Error("the first scene '{}' cannot be opened", options.firstScene);
    }
    LevelFileEnv& levels = FileDBU::Env();
    levels.dataFolder = app->engine_->DataFolder().string();
    levels.assets = &app->engine_->Assets();
    app->StartAssetLoader();
    AlertMgr& alerts = AlertMgr::Create(app->engine_->GetWorld());
    alerts.gates.isInLevelScene = [] {
        SceneMgr* scenes = SceneMgr::Instance();
        return scenes && scenes->IsInLevelScene();
    };
    alerts.gates.isSceneAssetLoading = [] {
        SceneMgr* scenes = SceneMgr::Instance();
        return scenes && scenes->isSceneAssetLoading;
    };
    alerts.gates.isLoadDataFinish = [] { return DataMgr::IsLoadDataFinish(); };
    alerts.gates.isInGuide = [] { return GuideMgr::IsInGuide(); };
    alerts.gates.isStoryMapGuide = [] { return GuideMgr::IsStoryMapGuide(); };
    alerts.gates.onAlertOpen = [](const std::string& uiName) { GuideMgr::CheckOnAlertOpen(uiName); };
    WaitingAlert::Create(app->engine_->GetWorld(), app->engine_->GetTemplates());
    Loading_New::Create(app->engine_->GetWorld(), app->engine_->GetTemplates());
    app->StartLanguages();
    app->OpenSave();
    return app;
}

void App::OpenSave() {
    constexpr const char* kSaveFile = "save.db";
    constexpr const char* kCloudFile = "cloud.db";
    std::string folder = engine_->DataFolder().string();
    // A folder that cannot be written (read-only, full) is not touched: the game of this run lives in memory, and
    // the save on disk stays as it is for the next run that can write.
    FolderCheck check = CheckFolderWritable(folder);
    if (check.problem != FolderProblem::None) {
        Log::Warn("the data folder cannot be written ({}); this run plays in memory and leaves the save there alone",
                  check.cause);
        store_ = KeyValueStore::OpenInMemory(folder + "/" + kSaveFile);
    } else {
        store_ = KeyValueStore::Open(folder + "/" + kSaveFile, RealFileSystem(), &engine_->Wall());
        if (store_->InMemory()) check.problem = FolderProblem::Other;
    }
    // A game in memory is a new player's: sent to the cloud, it would replace the account's real copy. So it has no
    // cloud, and the local cloud file in the folder is not opened either.
    bool inMemory = check.problem != FolderProblem::None;
    // "cloudServer" names a PostgreSQL server for many players; without it the cloud is a SQLite file that the
    // installs of this machine share.
    const std::string server = core_->Setting("cloudServer");
    CloudStore* cloud = nullptr;
    if (!server.empty() && !inMemory) {
        serverCloud_ = std::make_unique<PostgresCloudStore>(server, engine_->MainQueue());
        cloud = serverCloud_.get();
    } else {
        std::string cloudFile = options_.cloudFile.empty() ? folder + "/" + kCloudFile : options_.cloudFile;
        cloud_ = std::make_unique<LocalCloudStore>(inMemory ? ":memory:" : cloudFile, engine_->MainQueue(),
                                                   &engine_->Monotonic());
        cloud_->SetFailing(options_.cloudAway);
        if (!inMemory) cloud = cloud_.get();
    }
    save_ = std::make_unique<SaveState>(*store_, cloud);
    save_->folderProblem = check.problem;
    SaveState::Install(save_.get());
    // The cloud services start with the store they stand on, so that the save's start-up can ask for its copy.
    CloudMgr::Init();
    startup_ = std::make_unique<SaveStartup>();
    startup_->Begin();
}

// settings.json in the data folder: one object of text values, such as {"timeServer": "https://..."}.
void App::LoadSettings() {
    for (const auto& [name, value] : options_.baseSettings) core_->SetSetting(name, value);
    auto file = engine_->DataFolder() / "settings.json";
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ReadSettings(text.str(), file.string(), *core_);
    }
    for (const auto& [name, value] : options_.settings) core_->SetSetting(name, value);
}

void App::ReadSettings(std::string_view text, const std::string& file, CoreState& core) {
    auto parsed = Json::Parse(text);
    if (!parsed || !parsed.value->IsObject()) {
        Log::Error("{}:{}: the settings are not a JSON object of texts: {}", file, parsed.line, parsed.error);
        return;
    }
    parsed.value->ForEachMember([&](std::string_view name, JsonValue value) {
        if (value.IsString())
            core.SetSetting(std::string(name), value.Text());
        else
            Log::Error("{}: setting '{}' is not a text", file, name);
    });
}

// The loader by address over the engine's store: templates load their device-tier variants, and one manager for the
// whole run carries out the delayed releases.
void App::StartAssetLoader() {
    Engine& engine = *engine_;
    AddressU::Install(&engine.Assets(), &engine.GetTemplates(), &engine.GetWorld(), &engine.GetTweens());
    engine.Assets().SetAddressMapper([](std::string_view address) { return PathU::GetResLowHighPath(address); });
    AddressU::InitAddressCatalog();
    Node& manager = engine.GetWorld().CreateNode("AddressDelayUnloadMgr", &engine.GetWorld().PersistentRoot());
    manager.Add<AddressDelayUnloadMgr>();
}

// The language starts from the saved choice, else the device's. A language that the options name wins over both
// for the run and leaves the saved choice as it was: only a language the player picks in the game is saved.
void App::StartLanguages() {
    LangHost host;
    host.savedLanguage = [] { return PrefsDB::Language(); };
    host.saveLanguage = [](std::string_view lang) { PrefsDB::SetLanguage(lang); };
    if (!options_.language.empty()) {
        auto named = LangU::LangTypeOfCode(options_.language);
        if (named) {
            const std::string flag(EnumName(*named));
            host.savedLanguage = [flag]() -> const std::string& { return flag; };
            // The launch's own load of the named language is not the player's choice.
            host.saveLanguage = [flag, launching = std::make_shared<bool>(true)](std::string_view lang) {
                const bool ownLoad = *launching && lang == flag;
                *launching = false;
                if (!ownLoad) PrefsDB::SetLanguage(lang);
            };
        } else {
            Log::Error("--language {} names no language", options_.language);
        }
    }
    LangMgr::SetHost(std::move(host));
}

App::~App() {
    if (engine_) engine_->SetFrameStartHook({});
    OnlineServices::Set(nullptr);
    backends_.reset();
    // The save goes before the clocks and the queue it answers through.
    startup_.reset();
    SaveState::Install(nullptr);
    save_.reset();
    cloud_.reset();
    serverCloud_.reset();
    store_.reset();
    engine_.reset();
    CoreState::Install(nullptr);
    core_.reset();
}

void App::Run() { engine_->Run(); }

bool App::Frame(float dt) { return engine_->Frame(dt); }

// The launch waits a bounded number of frames for the cloud copy, then goes on; later answers are ignored.
// With a launch scene, the launch routine says when it has finished (when the main scene has been reached).
void App::StartupFrame() {
    if (!startup_) return;
    bool waiting = startup_->WaitFrame();
    if (!waiting && !startup_->Waiting() && options_.firstScene.empty()) startup_->Finish();
}

}  // namespace vr
