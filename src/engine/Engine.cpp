#include "engine/Engine.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/FileWalk.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/PictureAsset.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogFlush.h"
#include "engine/input/EventSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/UiScreen.h"

#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vr {
namespace fs = std::filesystem;

namespace {

// Atlas pages, rasterised pictures and their textures come and go in blocks of megabytes. The C library would serve
// a block that size from its heap once one such block had been freed, and keep the heap's pages when it is freed in
// turn, so memory that a scene switch or a window's close gives back would stay with the process. A fixed threshold
// keeps every block of a megabyte or more mapped apart, given back to the system the moment it is freed.
void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// A capture frees the frame and the textures that it drew with, and the driver's smaller blocks beside them leave
// holes in the heap, which the C library would keep resident until the next capture landed elsewhere.
void GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

std::vector<fs::path> Engine::AssetRootsBeside(const fs::path& program) {
    fs::path dir = program.parent_path();
    return {dir / "data", dir / "assets"};
}

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options, std::string& error) {
    GiveBackLargeBlocks();
    std::unique_ptr<Engine> e(new Engine());  // the constructor is private; Create is the only way in
    e->options_ = options;
    if (options.headless) {
        e->manual_ = std::make_unique<ManualClock>();
        e->monotonic_ = e->manual_.get();
        e->wall_ = e->manual_.get();
    } else {
        e->systemMonotonic_ = std::make_unique<SystemMonotonicClock>();
        e->systemWall_ = std::make_unique<SystemWallClock>();
        e->monotonic_ = e->systemMonotonic_.get();
        e->wall_ = e->systemWall_.get();
    }

    // Both catalogues are made from the same folders: they are listed once, while the window opens and the graphics
    // driver loads.
    std::future<std::vector<FolderListing>> listing =
        std::async(std::launch::async, [&roots = options.assetRoots] { return ListFolders(roots); });
    WindowOptions windowOptions;
    windowOptions.size = options.size;
    windowOptions.offscreen = options.headless;
    windowOptions.drawsElsewhere = options.headless;
    windowOptions.vsync = !options.headless;
    auto opened = Window::Open(windowOptions);
    if (!opened.window) {
        error = opened.error;
        return nullptr;
    }
    e->window_ = std::move(opened.window);
    e->renderer_ = std::make_unique<Renderer>(e->window_.get());
    // No one watches a headless screen: its frames are drawn only when captured.
    e->renderer_->SetDrawEveryFrame(!options.headless);
    e->http_ = std::make_unique<HttpClient>(e->mainQueue_, *e->monotonic_);
    e->world_ = std::make_unique<World>();
    e->tweens_ = std::make_unique<Tweens>(*e->world_);
    const std::vector<FolderListing> listed = listing.get();
    e->assets_ = std::make_unique<AssetStore>(options.assetRoots, listed);
    e->templates_ = std::make_unique<Templates>(*e->world_, *e->assets_);

    PictureLibrary::Options pictures;
    pictures.root = options.assetRoots.empty() ? fs::path() : options.assetRoots.back();
    if (options.assetRoots.size() > 1)
        pictures.generated.assign(options.assetRoots.begin(), options.assetRoots.end() - 1);
    pictures.listed = listed;
    pictures.cache = options.cacheFolder;
    // The renderer always has a device here, which keeps every page that is drawn: ours need never be whole.
    pictures.atlas.bornLetGo = true;
    e->pictures_ = std::make_unique<PictureLibrary>(pictures);
    PictureLibrary::Install(e->pictures_.get());
    RegisterPictureLoaders(*e->assets_, *e->pictures_);
    RegisterMaterialLoader(*e->assets_);
    e->sceneRenderer_ = std::make_unique<SceneRenderer>(*e->renderer_, e->pictures_.get());
    {
        AssetStore* store = e->assets_.get();
        e->sceneRenderer_->SetMaterialSource(
            [store](std::string_view address) { return LoadMaterialNow(*store, address); });
    }
    e->text_ = std::make_unique<TextEngine>();
    TextEngine::SetShared(e->text_.get());  // labels lay out and rasterise with this one until it goes

    AudioSystem::Options audio;
    audio.useDevice = options.sound && !options.headless;
    AssetStore* assets = e->assets_.get();
    e->audio_ = std::make_unique<AudioSystem>(
        *e->wall_, [assets](std::string_view address) { return assets->Locate(address).string(); }, audio);

    UiScreen::Reset(e->window_->DrawableSize());
    e->events_ = std::make_unique<EventSystem>(*e->world_, e->pictures_.get());
    AudioSystem* sounds = e->audio_.get();
    e->events_->SetSoundPlayer([sounds](std::string_view address) { sounds->Play(address); });
    EventSystem* events = e->events_.get();
    e->locator_ = [events](const Node& node) { return events->ScreenPointOf(node); };
    return e;
}

Engine::~Engine() {
    // The world goes first: its components may still release assets, sounds and textures as they die.
    sceneRenderer_.reset();
    templates_.reset();
    tweens_.reset();
    world_.reset();
    events_.reset();
}

bool Engine::Frame(float dt) {
    PlatformSignals signals = input_.PumpPlatform(window_.get());
    if (onSignals_) World::Guard("platform signals", [&] { onSignals_(signals); });
    // Losing focus pauses the game as a phone does when the player leaves it; closing the window pauses it first,
    // so that what pausing saves is saved, then quits.
    if ((signals.focusLost || signals.quit) && !paused_)
        SetPaused(true);
    else if (signals.focusGained && paused_)
        SetPaused(false);
    if (signals.quit) quit_ = true;
    if (paused_) {
        input_.EndFrame();
        Draw();
        FlushLog();
        return !quit_;
    }
    if (manual_) {
        // Whole milliseconds of a running total, so that sixty frames are one second exactly.
        virtualSeconds_ += dt;
        auto target = static_cast<int64_t>(std::llround(virtualSeconds_ * 1000.0));
        manual_->Advance(target - virtualMs_);
        virtualMs_ = target;
    }
    if (frameStart_) World::Guard("frame start", frameStart_);
    mainQueue_.Drain();
    assets_->Tick();
    UiScreen::Set(window_->DrawableSize());
    events_->Process(input_);
    world_->Tick(dt);
    audio_->Update(world_->Clock().deltaTime);
    Draw();
    input_.EndFrame();
    FlushLog();
    return !quit_;
}

void Engine::CaptureScreenAtEndOfFrame(std::filesystem::path file, std::function<void(bool)> done) {
    captures_.emplace_back(std::move(file), std::move(done));
}

glm::ivec2 Engine::ScreenSize() const { return window_->DrawableSize(); }

glm::ivec4 Engine::SafeArea() const {
    Rect safe = UiScreen::SafeArea();
    return {static_cast<int>(safe.min.x), static_cast<int>(safe.min.y), static_cast<int>(safe.Size().x),
            static_cast<int>(safe.Size().y)};
}

void Engine::SetSafeArea(glm::ivec4 area) {
    UiScreen::SetSafeArea(Rect::FromCorner({area.x, area.y}, {area.z, area.w}));
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    audio_->SetPaused(paused);
    world_->BroadcastPause(paused);
}

void Engine::DrawWorld() {
    World::Guard("drawing", [&] { sceneRenderer_->Draw(*world_, window_->DrawableSize()); });
}

Bitmap Engine::CaptureScreen() {
    if (!renderer_->CanDrawLastFrame()) {
        renderer_->KeepNextFrame();
        DrawWorld();
    }
    return renderer_->Capture();
}

void Engine::Draw() {
    if (!captures_.empty()) renderer_->KeepNextFrame();
    // Nobody looks at a headless screen: a renderer told so makes no frame that nothing asked to see. Whatever game
    // code reads of a drawing (a picture's size, a hit test) is found without one.
    if (renderer_->SkipsUnwantedFrames() && !renderer_->WantsNextFrame()) {
        sceneRenderer_->DropReleasedPictures();
        pictures_->ForgetShown();
        renderer_->SkipFrame();
        return;
    }
    DrawWorld();
    if (!captures_.empty()) {
        // The game's own captures come seldom on a screen that nobody watches: what the device held for this one
        // need not stay until the next, and goes once the frame is drawn, before its pixels are read back beside it.
        if (!renderer_->DrawsEveryFrame() && renderer_->DrawLastFrame()) {
            renderer_->LetGoOfDrawing();
            sceneRenderer_->DropPictureTextures();
        }
        Bitmap frame = renderer_->Capture();
        auto captures = std::move(captures_);
        captures_.clear();
        for (auto& [file, done] : captures) {
            bool ok = !frame.Empty() && WritePngFile(frame, file.string());
            if (!ok) Log::Error("cannot write the screen capture {}", file.string());
            if (done) World::Guard("capture callback", [&] { done(ok); });
        }
        // The frame is read: its buffer too would stay until the next capture, and stand beside all that one draws.
        if (!renderer_->DrawsEveryFrame()) {
            renderer_->LetGoOfFrame();
            GiveBackFreePages();
        }
    }
    if (renderer_->DrawsEveryFrame()) window_->Present();
}

void Engine::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quit_) {
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!Frame(dt)) break;
        // Without vsync (some drivers), keep to the target rate rather than spinning.
        auto frame = std::chrono::microseconds(1'000'000 / targetFrameRate_);
        auto spent = clock::now() - now;
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
}

}  // namespace vr
