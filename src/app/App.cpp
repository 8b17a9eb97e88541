#include "app/App.h"

#include "core/CoreState.h"
#include "engine/Engine.h"

namespace vr {

std::unique_ptr<App> App::Create(const AppOptions& options, std::string& error) {
    std::unique_ptr<App> app(new App());  // the constructor is private; Create is the only way in
    app->options_ = options;
    EngineOptions engine;
    engine.assetRoots = Engine::AssetRootsBeside(options.program);
    engine.cacheFolder = options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "cache";
    engine.size = options.size;
    engine.headless = options.headless;
    app->engine_ = Engine::Create(engine, error);
    if (!app->engine_) return nullptr;
    uint64_t seed = options.seed != 0 ? options.seed : static_cast<uint64_t>(app->engine_->Wall().NowEpochMs());
    app->core_ = std::make_unique<CoreState>(app->engine_->Monotonic(), app->engine_->Wall(), seed);
    CoreState::Install(app->core_.get());
    return app;
}

App::~App() {
    engine_.reset();
    CoreState::Install(nullptr);
    core_.reset();
}

void App::Run() { engine_->Run(); }

bool App::Frame(float dt) { return engine_->Frame(dt); }

}  // namespace vr
