#include "DriveSession.h"

#include "FrameMeter.h"

#include "backends/LocalCloudStore.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <system_error>

namespace vr {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

FramePlan framePlan;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

// The driver's frames are seen only when a step or the bench asks for one: the others are not made at all.
bool Launched(std::unique_ptr<App>& app) {
    if (!app) return false;
    app->GetEngine().GetRenderer().SetSkipsUnwantedFrames(true);
    return true;
}

}  // namespace

void DriveSession::CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void DriveSession::SetFramePlan(const FramePlan& plan) { framePlan = plan; }
const FramePlan& DriveSession::Plan() { return framePlan; }
double DriveSession::FrameSeconds() { return 1.0 / framePlan.rate; }
int DriveSession::FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * framePlan.rate)); }

bool IsTemplate(const std::filesystem::path& file, const std::string& address) {
    return file.extension() == ".xml" && !address.starts_with("styles/");
}

DriveSession::DriveSession(AppOptions options) : options_(std::move(options)) {
    options_.headless = true;
    frameRandom_.seed(static_cast<uint32_t>(options_.seed));
}

// A steady frame, or a long one once its time has come; the gaps between long frames are drawn between half and one
// and a half times the plan's, so that they fall on every kind of moment.
float DriveSession::NextFrameSeconds() {
    if (framePlan.longEvery <= 0) return static_cast<float>(FrameSeconds());
    if (nextLongFrame_ == 0)
        nextLongFrame_ = framePlan.longEvery * std::uniform_real_distribution(0.5, 1.5)(frameRandom_);
    if (secondsRun_ < nextLongFrame_) return static_cast<float>(FrameSeconds());
    nextLongFrame_ = secondsRun_ + framePlan.longEvery * std::uniform_real_distribution(0.5, 1.5)(frameRandom_);
    return static_cast<float>(framePlan.longSeconds);
}

bool DriveSession::Start(std::string& error) {
    botRandom_.seed(static_cast<uint32_t>(options_.seed));
    app_ = App::Create(options_, error);
    return Launched(app_);
}

bool DriveSession::Restart(std::string& error) {
    const ManualClock* before = app_ ? app_->GetEngine().VirtualClock() : nullptr;
    const int64_t epochMs = before ? before->NowEpochMs() : 0;
    Stop();
    options_.clockEpochMs = epochMs;
    const bool started = Start(error);
    options_.clockEpochMs = 0;
    return started;
}

bool DriveSession::StartNewPlayer(std::string& error) {
    AppOptions fresh = options_;
    fresh.dataDir = options_.dataDir / "new-player";
    // Where the game keeps its pictures when it is given no folder for them.
    if (fresh.cacheDir.empty() && app_) fresh.cacheDir = app_->GetEngine().DataFolder() / "cache";
    Stop();
    std::error_code failed;
    std::filesystem::remove_all(fresh.dataDir, failed);
    if (failed) {
        error = fmt::format("cannot empty {}: {}", fresh.dataDir.string(), failed.message());
        return false;
    }
    botRandom_.seed(static_cast<uint32_t>(options_.seed));
    app_ = App::Create(fresh, error);
    return Launched(app_);
}

void DriveSession::Stop() {
    app_.reset();
    // Every play of a soak is a launch in this one process: the heap would keep the last game's freed pages
    // resident beside the next game's, where a launch of its own starts without them.
    malloc_trim(0);
}

bool DriveSession::SetCloudAway(bool away, std::string& error) {
    if (app_ && !app_->Core().Setting("cloudServer").empty()) {
        error = "the settings name a cloud server: only the local cloud store can be sent away";
        return false;
    }
    options_.cloudAway = away;
    if (app_) app_->Cloud().SetFailing(away);
    return true;
}

void DriveSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (stopSignal != 0) throw DriveStopped{stopSignal};
        const float dt = NextFrameSeconds();
        secondsRun_ += dt;
        if (!meter_) {
            app_->Frame(dt);
            continue;
        }
        meter_->BeforeFrame();
        const auto start = std::chrono::steady_clock::now();
        app_->Frame(dt);
        meter_->AfterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void DriveSession::Seconds(double seconds) {
    // Until the time has passed, which a long frame may overshoot.
    const double end = secondsRun_ + seconds - FrameSeconds() / 2;
    while (secondsRun_ < end) Frames(1);
}

bool DriveSession::Settle(double limit) {
    int frames = FramesIn(limit);
    for (int i = 0; i < frames; ++i) {
        if (!DriveRegistry::AnyBusy()) return true;
        Frames(1);
    }
    return !DriveRegistry::AnyBusy();
}

Node* DriveSession::FindNode(std::string_view path) {
    World& world = app_->GetEngine().GetWorld();
    auto slash = path.find('/');
    Node* first = world.FindActive(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    Node* found = first->Find(path.substr(slash + 1));
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool DriveSession::ScreenPointOf(const Node& node, glm::vec2& out) {
    auto locate = app_->GetEngine().ScreenLocator();
    if (!locate) return false;
    auto point = locate(node);
    if (!point) return false;
    out = *point;
    return true;
}

void DriveSession::Tap(glm::vec2 screen) {
    Input& input = app_->GetEngine().GetInput();
    input.InjectPointer({PointerPhase::Down, screen, 0});
    Frames(1);
    input.InjectPointer({PointerPhase::Up, screen, 0});
    Frames(1);
}

void DriveSession::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    Input& input = app_->GetEngine().GetInput();
    input.InjectPointer({PointerPhase::Down, from, 0});
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        input.InjectPointer({PointerPhase::Move, from + (to - from) * t, 0});
        Frames(1);
    }
    input.InjectPointer({PointerPhase::Up, to, 0});
    Frames(1);
}

}  // namespace vr
