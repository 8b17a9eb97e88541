#include "Monkey.h"

#include "DriveSession.h"
#include "LogTap.h"
#include "PlaySteps.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "ui/BaseAlert.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace vr {
namespace {

// Game seconds of nothing heard before a screen counts as one that takes no input.
constexpr double kDeafLimit = 60;
// The grid of points the monkey looks through for something that takes a click.
constexpr int kGridColumns = 12;
constexpr int kGridRows = 20;
// Steps told with a fault.
constexpr size_t kHistory = 12;
// Lines that the game logs as warnings, since a player sees nothing of them, but that only a fault of the game's own
// makes: a window closed a second time.
constexpr std::string_view kFaultWarnings[] = {BaseAlert::kAlreadyDestroyedLog};

// Counts the fault warnings logged while it lives, and passes every line on as before.
class FaultWarnings {
public:
    int64_t Count() const { return count_.load(); }

private:
    void Watch(std::string_view message) {
        for (std::string_view fault : kFaultWarnings)
            if (message.find(fault) != std::string_view::npos) count_.fetch_add(1);
    }

    std::atomic<int64_t> count_{0};
    LogTap tap_{[this](LogLevel, std::string_view message) { Watch(message); }};
};

class Monkey {
public:
    Monkey(DriveSession& session, unsigned seed, const MonkeyPlan& plan)
        : session_(session), plan_(plan), random_(seed) {}

    int Run() {
        const auto started = std::chrono::steady_clock::now();
        if (std::string error; plan_.reach > 0 && !ReachFirst(error)) {
            Tell("the player could not reach level " + std::to_string(plan_.reach) + ": " + error);
            return 1;
        }
        errorsBefore_ = Log::ErrorCount();
        Heard();
        std::string fault;
        int step = 0;
        for (; step < plan_.steps && fault.empty(); ++step) {
            Act();
            // A game that asked to quit (a deleted account quits) is what a player starts again.
            if (session_.GetApp().GetEngine().QuitRequested()) Restart();
            Look();
            if (Log::ErrorCount() != errorsBefore_)
                fault = fmt::format("step {} logged an error (told above)", step);
            else if (faultWarnings_.Count() != 0)
                fault = fmt::format("step {} logged a warning that only a fault makes (told above)", step);
            else if (GameSeconds() - lastHeard_ > kDeafLimit)
                fault = fmt::format("step {}: the screen took no input for {:.0f} game seconds", step, kDeafLimit);
            if (plan_.reportEvery > 0 && (step + 1) % plan_.reportEvery == 0)
                std::fprintf(stderr, "monkey: %d steps, %.0f game seconds\n", step + 1, GameSeconds());
        }
        if (!fault.empty()) Tell(fault);
        Json line = Json::Object();
        line.Set("steps", Json(step));
        line.Set("game_seconds", Json(GameSeconds()));
        line.Set("restarts", Json(restarts_));
        line.Set("scenes", Json(static_cast<int>(scenes_.size())));
        line.Set("windows", Json(static_cast<int>(windows_.size())));
        line.Set("faults", Json(fault.empty() ? 0 : 1));
        line.Set("seconds", Json(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()));
        std::printf("%s\n", line.Dump().c_str());
        std::fflush(stdout);
        return fault.empty() ? 0 : 1;
    }

private:
    // One random thing a player might do, then a little time for the game to answer.
    void Act() {
        const int roll = Pick(0, 999);
        if (roll < 450) {
            TapSomethingThatListens();
        } else if (roll < 600) {
            const glm::vec2 point = AnyPoint();
            if (LeftAlone(point)) return;
            Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
            session_.Tap(point);
        } else if (roll < 780) {
            Swipe();
        } else if (roll < 860) {
            Note("back");
            Input& input = session_.GetApp().GetEngine().GetInput();
            input.InjectKey("Back", true);
            Frames(1);
            input.InjectKey("Back", false);
        } else if (roll < 930) {
            const double seconds = Pick(5, 40) / 10.0;
            Note(fmt::format("wait {:.1f}", seconds));
            Seconds(seconds);
        } else if (roll < 960) {
            LeaveAndComeBack();
        } else if (roll < 996) {
            // Minutes to two days: lives refill, days turn, activities open and close.
            const int64_t ms = int64_t{Pick(1, 2880)} * 60'000;
            Note(fmt::format("clock +{} min", ms / 60'000));
            if (ManualClock* clock = session_.GetApp().GetEngine().VirtualClock())
                clock->SetEpochMs(clock->NowEpochMs() + ms);
        } else {
            Restart();
        }
        Seconds(Pick(1, 5) / 10.0);
    }

    // Taps one of the things on the screen that take a click, found through the same raycasts that a finger meets.
    // Buttons that break the game on purpose for a developer to watch: the level's debug panel locks the board's
    // first cell until pressed again, which the stuck-cell watch then rightly reports as an error.
    static bool LeftAlone(const Node& handler) { return handler.Name() == "LockTile"; }
    static bool LeftAlone(glm::vec2 point) {
        EventSystem* events = EventSystem::Current();
        Node* handler = events ? EventSystem::HandlerOf(events->Raycast(point), kPointerClick) : nullptr;
        return handler && LeftAlone(*handler);
    }

    void TapSomethingThatListens() {
        EventSystem* events = EventSystem::Current();
        const glm::vec2 screen = Screen();
        std::vector<std::pair<Node*, glm::vec2>> found;
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column) {
                const glm::vec2 point{(column + 0.5f) * screen.x / kGridColumns, (row + 0.5f) * screen.y / kGridRows};
                Node* handler = events ? EventSystem::HandlerOf(events->Raycast(point), kPointerClick) : nullptr;
                if (handler && !LeftAlone(*handler) &&
                    std::none_of(found.begin(), found.end(), [&](auto& f) { return f.first == handler; }))
                    found.emplace_back(handler, point);
            }
        if (found.empty()) {
            const glm::vec2 point = AnyPoint();
            Note(fmt::format("tap {:.0f} {:.0f} (nothing takes a click)", point.x, point.y));
            session_.Tap(point);
            return;
        }
        const auto& [node, point] = found[static_cast<size_t>(Pick(0, static_cast<int>(found.size()) - 1))];
        Note(fmt::format("tap {} at {:.0f} {:.0f}", node->Name(), point.x, point.y));
        session_.Tap(point);
    }

    // A short straight drag, as a swap on the board is, or a longer one, as a list is scrolled.
    void Swipe() {
        const glm::vec2 screen = Screen();
        const glm::vec2 from = AnyPoint();
        if (LeftAlone(from)) return;
        static constexpr glm::vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const glm::vec2 way = kWays[Pick(0, 3)];
        const float length = (Pick(0, 3) == 0 ? 0.4f : 0.11f) * screen.x;
        const glm::vec2 to = glm::clamp(from + way * length, glm::vec2(1.0f), screen - 1.0f);
        Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        session_.Drag(from, to, Pick(4, 14));
    }

    // The player leaves the game for a while, as a phone's home button does, and comes back to it.
    void LeaveAndComeBack() {
        const int minutes = Pick(1, 120);
        Note(fmt::format("leave for {} min", minutes));
        Engine& engine = session_.GetApp().GetEngine();
        engine.SetPaused(true);
        Frames(2);
        if (ManualClock* clock = engine.VirtualClock())
            clock->SetEpochMs(clock->NowEpochMs() + int64_t{minutes} * 60'000);
        engine.SetPaused(false);
    }

    void Restart() {
        Note("restart");
        session_.Stop();
        std::string error;
        if (!session_.Start(error)) {
            Tell("the game did not start again: " + error);
            std::exit(1);
        }
        ++restarts_;
        // A launch runs its own story before anything may be tapped: that is not a deaf screen.
        lastHeard_ = GameSeconds();
        heardCount_ = 0;
        Heard();
    }

    // Whether anything heard the monkey since the last look: a click, a drag or a Back that reached something, or
    // the scene, the windows or the board moving on.
    void Look() {
        Json state = DriveRegistry::State();
        const std::string scene = state["scene"].Text();
        std::string windows = state["windows"].Dump();
        scenes_.insert(scene);
        state["windows"].ForEachItem([&](size_t, JsonValue w) { windows_.insert(w.Text()); });
        std::string look = scene + windows + state["steps"].Dump();
        const bool moved = look != look_;
        look_ = std::move(look);
        if (Heard() || moved) lastHeard_ = GameSeconds();
    }

    bool Heard() {
        EventSystem* events = EventSystem::Current();
        const uint64_t count = events ? events->Answered() : 0;
        const bool heard = count != heardCount_;
        heardCount_ = count;
        return heard;
    }

    void Tell(const std::string& fault) {
        std::fprintf(stderr, "monkey: %s\n  state: %s\n  the last steps:\n", fault.c_str(),
                     DriveRegistry::State().Dump().c_str());
        for (const std::string& step : history_) std::fprintf(stderr, "    %s\n", step.c_str());
    }

    void Note(std::string step) {
        history_.push_back(fmt::format("{:.1f}s {}", GameSeconds(), step));
        if (history_.size() > kHistory) history_.pop_front();
    }

    void Frames(int count) { session_.Frames(count); }

    // Starts from a player who has unlocked the plan's level, on a launch of that save.
    bool ReachFirst(std::string& error) { return ReachAndRelaunch(session_, plan_.reach, error); }
    double GameSeconds() const { return session_.SecondsRun(); }
    void Seconds(double seconds) { Frames(std::max(1, DriveSession::FramesIn(seconds))); }

    glm::vec2 Screen() const { return glm::vec2(session_.GetApp().GetEngine().ScreenSize()); }
    glm::vec2 AnyPoint() {
        const glm::vec2 screen = Screen();
        return {static_cast<float>(Pick(1, static_cast<int>(screen.x) - 2)),
                static_cast<float>(Pick(1, static_cast<int>(screen.y) - 2))};
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    DriveSession& session_;
    MonkeyPlan plan_;
    std::mt19937 random_;
    int64_t errorsBefore_ = 0;
    FaultWarnings faultWarnings_;
    uint64_t heardCount_ = 0;
    double lastHeard_ = 0;
    int restarts_ = 0;
    std::string look_;
    std::set<std::string> scenes_, windows_;
    std::deque<std::string> history_;
};

}  // namespace

int RunMonkey(DriveSession& session, unsigned seed, const MonkeyPlan& plan) {
    return Monkey(session, seed, plan).Run();
}

}  // namespace vr
