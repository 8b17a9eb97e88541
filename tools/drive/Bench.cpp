#include "Bench.h"

#include "DriveSession.h"
#include "FrameMeter.h"
#include "Script.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Device.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vr {

namespace {

using Clock = std::chrono::steady_clock;

// One frame in so many is built whole and its draw calls counted.
constexpr int kCountEvery = 15;
// The windows screen runs some twenty thousand frames: one of so many counted frames is also drawn, timed against its
// floors, where the other screens draw each one they count. A drawn frame costs a software device about a
// tenth of a second, which would otherwise be most of the bench's time.
constexpr int kWindowsDrawEvery = 10;
// The launch is over once the main scene shows and nothing is busy; a launch that takes longer has failed.
constexpr double kLaunchLimit = 60;
// Game seconds that an idle screen is measured for.
constexpr double kIdleSeconds = 20;
// A window is measured from its opening until it has settled, and a little after its closing.
constexpr double kAfterClosing = 0.3;

using Part = std::function<bool(DriveSession& session, std::string& error)>;

// A screen the bench measures. `enter` brings the game to it unmeasured (first loads and rasterising happen there);
// everything `run` does through the session is measured; `leave` puts it away, unmeasured again. A scenario that
// plays a game starts from a new player's first launch, so that what ran before it (rewards that windows grant,
// random draws, game time) cannot change the game it measures.
struct Scenario {
    const char* name;
    Part enter;
    Part run;
    Part leave;
    bool newPlayer = false;
    int drawEvery = 1;  // of the counted frames
};

// Steps of a driver script, one a line.
Part Steps(std::string script) {
    return [script = std::move(script)](DriveSession& session, std::string& error) {
        std::istringstream in(script);
        if (RunScript(session, in, "bench") == 0) return true;
        error = "a step failed (see the log)";
        return false;
    };
}

bool Nothing(DriveSession&, std::string&) { return true; }

// The swap of the two specials that the pair levels hold side by side, and the fall after.
constexpr const char* kPairSwipe = "swipe 4 4 4 5\nsettle";

Part PairOnce(const std::string& level) {
    const std::string play = fmt::format("play {}\nsettle\n", level);
    return Steps(fmt::format("wait 1\nsettle\n{}{}\n{}", play, kPairSwipe, play));
}

// Opens every window the game has the way the game opens it, lets it settle and closes it again.
bool EveryWindow(DriveSession& session, std::string& error) {
    AssetStore& assets = session.GetApp().GetEngine().Assets();
    int opened = 0;
    for (const std::string& address : assets.Addresses()) {
        if (!IsTemplate(assets.Locate(address), address) || address.starts_with("scenes/")) continue;
        double wait = 0;
        const DriveRegistry::Showcase* showcase = DriveRegistry::OpenShowcase(address, wait);
        if (!showcase) continue;
        ++opened;
        if (FrameMeter* meter = session.Meter()) meter->Showing(address);
        session.Seconds(wait);
        if (showcase->close) showcase->close();
        session.Seconds(kAfterClosing);
    }
    if (opened > 0) return true;
    error = "no window opened";
    return false;
}

// Every screen there is to measure. A screen added later (a level during cascades) is one more row.
std::vector<Scenario> Scenarios() {
    return {
        // The first visit opens its pop-ups and loads their art; the screen is measured once they have settled.
        {"main", Steps("wait 1\nsettle"), Steps(fmt::format("wait {}", kIdleSeconds)), Nothing},
        // The first pass loads each window and rasterises its art; the second is measured.
        {"windows", EveryWindow, EveryWindow, Nothing, false, kWindowsDrawEvery},
        // A level with its board at work: twenty moves with the cascades, specials and goal flights they set off.
        {"level", Steps("wait 1\nsettle\nplay 37\nsettle"), Steps("autoplay 20\nsettle"), Nothing, true},
        // The dearest pairs on a full board: two colour balls that blast every tile, two bombs that merge and clear
        // nine by nine, each with the fall that refills the board after. The pair goes off once unmeasured, so that
        // its effects are loaded before the measured one, and the level starts again.
        {"ball_pair", PairOnce("levels/examples/ColourBallPairs"), Steps(kPairSwipe), Nothing, true},
        {"bomb_pair", PairOnce("levels/examples/BombPairs"), Steps(kPairSwipe), Nothing, true},
    };
}

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

Json Line(const char* scenario, const FrameMeter::Figures& f) {
    Json line = Json::Object();
    if (scenario) line.Set("scenario", Json(scenario));
    line.Set("update_p99_ms", Json(Rounded(f.updateP99Ms)));
    line.Set("draw_calls_max", Json(f.drawCallsMax));
    line.Set("frame_ms", Json(Rounded(f.frameMs)));
    line.Set("floor_ms", Json(Rounded(f.floorMs)));
    line.Set("white_floor_ms", Json(Rounded(f.whiteFloorMs)));
    line.Set("sim_speed", Json(Rounded(f.simSpeed)));
    line.Set("sim_speed_cpu", Json(Rounded(f.simSpeedCpu)));
    if (scenario) {
        if (!f.drawCallsMaxIn.empty()) line.Set("draw_calls_max_in", Json(f.drawCallsMaxIn));
        line.Set("quads_max", Json(f.quadsMax));
        line.Set("frames", Json(f.frames));
    }
    return line;
}

void Print(const Json& line) {
    std::printf("%s\n", line.Dump().c_str());
    std::fflush(stdout);
}

// The worst of two screens: the slower update, the more draw calls, the dearer frame with its floors, the slower run.
FrameMeter::Figures Worse(FrameMeter::Figures a, const FrameMeter::Figures& b) {
    a.updateP99Ms = std::max(a.updateP99Ms, b.updateP99Ms);
    a.drawCallsMax = std::max(a.drawCallsMax, b.drawCallsMax);
    a.quadsMax = std::max(a.quadsMax, b.quadsMax);
    if (b.frameMs > a.frameMs) {
        a.frameMs = b.frameMs;
        a.floorMs = b.floorMs;
        a.whiteFloorMs = b.whiteFloorMs;
    }
    a.simSpeed = a.frames == 0 ? b.simSpeed : std::min(a.simSpeed, b.simSpeed);
    a.simSpeedCpu = a.frames == 0 ? b.simSpeedCpu : std::min(a.simSpeedCpu, b.simSpeedCpu);
    a.frames += b.frames;
    return a;
}

// Runs `part` with every frame measured.
bool Measure(DriveSession& session, const Part& part, int drawEvery, FrameMeter::Figures& figures, std::string& error) {
    FrameMeter meter(session, kCountEvery, drawEvery);
    session.SetMeter(&meter);
    const auto start = Clock::now();
    const bool ok = part(session, error);
    session.SetMeter(nullptr);
    figures = meter.Result(std::chrono::duration<double>(Clock::now() - start).count());
    return ok;
}

// The main screen is up once its scene is on, its screen window shows and nothing is busy: the scene comes a few
// frames before its window, which loads the screen's art and opens the first visit's pop-ups.
bool MainScreenUp() {
    const Json state = DriveRegistry::State({"scene", "windows"});
    if (state["scene"].Text() != "MainScene" || DriveRegistry::AnyBusy()) return false;
    const auto windows = state["windows"];
    for (size_t i = 0; i < windows.Size(); ++i)
        if (windows[i].Text() == "MainSceneUI") return true;
    return false;
}

// The CPU time of every thread of the process, those that have ended included, but for the software device's drawing
// threads: the game's own work on all its threads, where a phone's device would draw on its own chip.
double GameCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("llvmpipe")) continue;
        double runNs = 0;  // the first field of schedstat: nanoseconds on a CPU
        if (std::ifstream(task.path() / "schedstat") >> runNs) seconds -= runNs * 1e-9;
    }
    return seconds;
}

bool Launched(DriveSession& session, std::string& error) {
    for (int frame = 0; frame < DriveSession::FramesIn(kLaunchLimit); ++frame) {
        if (MainScreenUp()) return true;
        session.Frames(1);
    }
    error = fmt::format("the main screen was not up within {} s", kLaunchLimit);
    return false;
}

}  // namespace

int RunBench(DriveSession& session, Clock::time_point started, const std::vector<std::string>& only) {
    const std::vector<Scenario> scenarios = Scenarios();
    for (const std::string& name : only)
        if (std::ranges::none_of(scenarios, [&name](const Scenario& s) { return name == s.name; })) {
            Log::Error("bench: there is no screen '{}' to measure", name);
            return 1;
        }
    FrameMeter::Figures launch;
    std::string error;
    if (!Measure(session, Launched, 1, launch, error)) {
        Log::Error("bench: launch: {}", error);
        return 1;
    }
    // The main screen takes touches once its first frame is shown: that frame is built whole, as a window would draw
    // it, so that its pictures are drawn or read back, its words set and its pages sent. A headless frame builds
    // nothing, and the launch's measured frames are one in so many: without it the start-up would end before the
    // main screen's own pictures were made.
    session.GetApp().GetEngine().GetRenderer().KeepNextFrame();
    session.Frames(1);
    // The launch's drawn frames are the bench's own look at it, on a software device: the start-up leaves them out.
    const double startupMs =
        std::chrono::duration<double, std::milli>(Clock::now() - started).count() - launch.drawingSeconds * 1000.0;
    // The same in the main thread's CPU time, which a busy machine's other work does not move; its start-up's loading
    // and linking count, what other threads draw at the same time does not.
    const double startupCpuMs = (FrameMeter::ThreadCpuSeconds() - launch.drawingCpuSeconds) * 1000.0;
    // And in the CPU time of all the game's threads: the pictures drawn beside the main thread count too.
    const double startupGameCpuMs = (GameCpuSeconds() - launch.drawingCpuSeconds) * 1000.0;
    Print(Line("launch", launch));

    // The launch has its own line and is timed whole in startup_ms; the last line is the worst of the screens after
    // it, and names them.
    FrameMeter::Figures worst;
    Json worstOf = Json::Array();
    for (const Scenario& scenario : scenarios) {
        if (!only.empty() && std::ranges::find(only, scenario.name) == only.end()) continue;
        FrameMeter::Figures figures;
        if (scenario.newPlayer && !(session.StartNewPlayer(error) && Launched(session, error))) {
            Log::Error("bench: {}: a new player's launch: {}", scenario.name, error);
            return 1;
        }
        if (!scenario.enter(session, error) || !Measure(session, scenario.run, scenario.drawEvery, figures, error) ||
            !scenario.leave(session, error)) {
            Log::Error("bench: {}: {}", scenario.name, error);
            return 1;
        }
        Print(Line(scenario.name, figures));
        worst = Worse(worst, figures);
        worstOf.Append(Json(scenario.name));
    }
    Json summary = Line(nullptr, worst);
    summary.Set("worst_of", worstOf);
    summary.Set("startup_ms", Json(Rounded(startupMs)));
    summary.Set("startup_cpu_ms", Json(Rounded(startupCpuMs)));
    summary.Set("startup_all_cpu_ms", Json(Rounded(startupGameCpuMs)));
    summary.Set("peak_mb", Json(Rounded(static_cast<double>(ProcessMemory::Now().peakBytes) / (1 << 20))));
    Print(summary);
    return 0;
}

}  // namespace vr
