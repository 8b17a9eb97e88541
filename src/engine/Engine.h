// Engine: everything the game runs on, made and destroyed together: clocks, the random source, the scene and its
// frame loop, assets and templates, pictures, text, audio, input, the window and the renderer. One frame reads
// input, hands over what worker threads posted, finishes loads, ticks the world and the audio, and draws.
// Headless (the driver, tests) it uses the offscreen window and a virtual clock, and behaves the same, except that a
// frame is batched and counted but reaches the GPU only when something looks at it: a capture of the screen.
#pragma once
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/Input.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vr {

class AssetStore;
class AudioSystem;
struct Bitmap;
class EventSystem;
class HttpClient;
class PictureLibrary;
class Renderer;
class SceneRenderer;
class Templates;
class TextEngine;
class Tweens;
class Node;
class Window;
class World;

struct EngineOptions {
    // Searched in order: generated data first, then the source assets.
    std::vector<std::filesystem::path> assetRoots;
    // Where rasterised pictures are kept between runs.
    std::filesystem::path cacheFolder;
    // The game's own files: the save, screenshots, edited levels.
    std::filesystem::path dataFolder;
    // Pixels of the drawing buffer; zero fits a portrait window to the desktop.
    glm::ivec2 size{0, 0};
    // Offscreen window, virtual clocks, no sound device.
    bool headless = false;
    bool sound = true;
};

class Engine {
public:
    // Fails (null, with the reason) only when no window at all can be had.
    static std::unique_ptr<Engine> Create(const EngineOptions& options, std::string& error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The default asset roots beside a program: its "data" and "assets" folders.
    static std::vector<std::filesystem::path> AssetRootsBeside(const std::filesystem::path& program);

    World& GetWorld() { return *world_; }
    // The world, or none while it is being destroyed: components that die with it find no world to call into.
    World* FindWorld() { return world_.get(); }
    Tweens& GetTweens() { return *tweens_; }
    AssetStore& Assets() { return *assets_; }
    Templates& GetTemplates() { return *templates_; }
    PictureLibrary& Pictures() { return *pictures_; }
    TextEngine& Text() { return *text_; }
    AudioSystem& Audio() { return *audio_; }
    Input& GetInput() { return input_; }
    EventSystem& Events() { return *events_; }
    Renderer& GetRenderer() { return *renderer_; }
    SceneRenderer& GetSceneRenderer() { return *sceneRenderer_; }
    Window* GetWindow() { return window_.get(); }
    MainThreadQueue& MainQueue() { return mainQueue_; }
    HttpClient& Http() { return *http_; }
    const MonotonicClock& Monotonic() const { return *monotonic_; }
    const WallClock& Wall() const { return *wall_; }
    // Only when headless: moves the virtual clocks.
    ManualClock* VirtualClock() { return manual_.get(); }
    bool Headless() const { return options_.headless; }

    // The screen in pixels of the drawing buffer, and the part of it free of notches and rounded corners, as
    // (x, y from the bottom, width, height). A desktop window has none, so it is the whole screen unless set.
    glm::ivec2 ScreenSize() const;
    glm::ivec4 SafeArea() const;
    void SetSafeArea(glm::ivec4 area);
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    // Writes what this frame shows to a PNG once it is drawn; false when it cannot be written.
    void CaptureScreenAtEndOfFrame(std::filesystem::path file, std::function<void(bool)> done = {});
    // What the screen shows now, between frames: the last frame, drawn now if it was kept undrawn, or else the world
    // drawn again as it stands (a headless frame is only batched and counted). Empty when nothing can be drawn.
    Bitmap CaptureScreen();

    // Where a node is on the screen, in drawing-buffer pixels from the top left; the event system's by default.
    using ScreenLocatorFn = std::function<std::optional<glm::vec2>(const Node&)>;
    void SetScreenLocator(ScreenLocatorFn locator) { locator_ = std::move(locator); }
    const ScreenLocatorFn& ScreenLocator() const { return locator_; }
    // Runs at the start of every frame, before what other threads posted is handed over (the outside services
    // settle their answers there).
    void SetFrameStartHook(std::function<void()> hook) { frameStart_ = std::move(hook); }
    // Called with each frame's platform signals before the world ticks (pause on focus loss, quit).
    void SetSignalHandler(std::function<void(const PlatformSignals&)> handler) { onSignals_ = std::move(handler); }

    // One frame of `dt` seconds. False once the platform asked to quit.
    bool Frame(float dt);
    // Frames at the display's pace until quit.
    void Run();
    // Quits without pausing first (a pause would save what the caller may just have wiped).
    void RequestQuit() { quit_ = true; }
    // Frames a second that Run aims at (vsync may hold it lower).
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate > 0 ? rate : 120; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // While paused the world stands still and sound is silent; frames still draw.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    bool QuitRequested() const { return quit_; }

private:
    Engine() = default;
    void Draw();
    void DrawWorld();

    EngineOptions options_;
    std::unique_ptr<ManualClock> manual_;
    std::unique_ptr<SystemMonotonicClock> systemMonotonic_;
    std::unique_ptr<SystemWallClock> systemWall_;
    const MonotonicClock* monotonic_ = nullptr;
    const WallClock* wall_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Templates> templates_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<EventSystem> events_;
    MainThreadQueue mainQueue_;
    std::unique_ptr<HttpClient> http_;  // after the queue it answers through, so that it goes first
    Input input_;
    std::function<void(const PlatformSignals&)> onSignals_;
    ScreenLocatorFn locator_;
    std::function<void()> frameStart_;
    bool quit_ = false;
    bool paused_ = false;
    int targetFrameRate_ = 120;
    double virtualSeconds_ = 0;
    int64_t virtualMs_ = 0;
    std::vector<std::pair<std::filesystem::path, std::function<void(bool)>>> captures_;
};

}  // namespace vr
