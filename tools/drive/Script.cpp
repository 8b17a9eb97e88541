#include "Script.h"

#include "DriveSession.h"
#include "NodeProbe.h"
#include "PlaySteps.h"
#include "TextFit.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/ShowCanvas.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace vr {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ToNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// A JSON Pointer's token with its escapes read: "~1" stands for "/" (a node's path as a key) and "~0" for "~".
std::string Unescaped(std::string token) {
    for (size_t at = token.find('~'); at != std::string::npos && at + 1 < token.size(); at = token.find('~', at + 1))
        if (token[at + 1] == '1' || token[at + 1] == '0') token.replace(at, 2, token[at + 1] == '1' ? "/" : "~");
    return token;
}

// Reaches JSON Pointer paths ("/board/0/3", "/shown/0/nodes/Settings~1Frame/text") in the state.
JsonValue AtPointer(JsonValue value, const std::string& pointer) {
    size_t i = 1;
    while (value.Exists() && i <= pointer.size()) {
        size_t j = pointer.find('/', i);
        if (j == std::string::npos) j = pointer.size();
        std::string token = Unescaped(pointer.substr(i, j - i));
        if (value.IsArray()) {
            double index = 0;
            value = ToNumber(token, index) ? value[static_cast<size_t>(index)] : JsonValue();
        } else {
            value = value[token];
        }
        i = j + 1;
    }
    return value;
}

// The templates that `show` put up, with their addresses, for the state line's "shown": what a script showed and
// what each shows now, so that `expect` can read it.
std::vector<std::pair<std::string, Ref<Node>>>& ShownTemplates() {
    static std::vector<std::pair<std::string, Ref<Node>>> shown;
    return shown;
}

void AddShownState(JsonValue state) {
    Json shown = Json::Array();
    for (const auto& [address, root] : ShownTemplates()) {
        const Node* node = root.Get();
        if (!node || !node->ActiveInHierarchy()) continue;
        Json entry = Json::Object();
        entry.Set("template", Json(address));
        entry.Set("nodes", ShownLook(*node));
        shown.Append(entry);
    }
    state.Set("shown", shown);
}

class Runner {
public:
    explicit Runner(DriveSession& s) : s_(s) { DriveRegistry::RegisterState("shown", &AddShownState); }

    bool Run(const std::vector<std::string>& words, std::string& error);

    using Args = std::vector<std::string>;
    struct BuiltinStep {
        const char* name;
        size_t arguments;  // at least
        const char* usage;
        bool (Runner::*run)(const std::string& step, const Args& args, std::string& error);
    };
    // The driver's own steps; features register theirs in DriveRegistry.
    static const BuiltinStep kBuiltinSteps[];

private:
    static bool Fail(std::string& error, std::string message) {
        error = std::move(message);
        return false;
    }

    bool Wait(const std::string&, const Args& args, std::string& error) {
        double seconds = 0;
        if (!ToNumber(args[0], seconds)) return Fail(error, "wait SECONDS");
        s_.Seconds(seconds);
        return true;
    }

    bool Settle(const std::string&, const Args&, std::string& error) {
        return s_.Settle() || Fail(error, "the game did not settle in 30 s");
    }

    // A loopback server answers in real time, which the virtual clock outruns: a launch could be over, or a request
    // timed out, before its answer came. Frames are played as usual until a request is made (at most 10 s of game
    // time); from then on no frame is played until an answer waits in the main thread's queue, and then only the one
    // that takes it, so that the game meets every answer one frame after its request in every run.
    bool AwaitAnswers(const std::string&, const Args&, std::string& error) {
        constexpr auto kPoll = std::chrono::milliseconds(1);
        constexpr auto kLongest = std::chrono::seconds(10);
        constexpr double kLongestAsked = 10.0;
        Engine& engine = s_.GetApp().GetEngine();
        for (int frame = s_.FramesIn(kLongestAsked); engine.Http().InFlight() == 0; --frame) {
            if (frame == 0) return Fail(error, "the game asked no server anything in 10 s");
            s_.Frames(1);
        }
        const auto giveUp = std::chrono::steady_clock::now() + kLongest;
        while (engine.Http().InFlight() > 0) {
            if (engine.Http().AnswersQueued() > 0) {
                s_.Frames(1);
                continue;
            }
            if (std::chrono::steady_clock::now() > giveUp) return Fail(error, "a request was not answered in 10 s");
            std::this_thread::sleep_for(kPoll);
        }
        return true;
    }

    bool Matches(const std::string& name) {
        Json state = DriveRegistry::State({"scene", "windows"});
        if (state["scene"].Text() == name) return true;
        bool inWindows = false;
        state["windows"].ForEachItem([&](size_t, JsonValue w) { inWindows = inWindows || w.Text() == name; });
        return inWindows || s_.FindNode(name) != nullptr;
    }

    bool Until(const std::string&, const Args& args, std::string& error) {
        constexpr double kLimit = 60;
        for (int i = 0; i < DriveSession::FramesIn(kLimit); ++i) {
            if (Matches(args[0])) return true;
            s_.Frames(1);
        }
        return Fail(error, fmt::format("'{}' did not appear in {} s", args[0], kLimit));
    }

    static constexpr double kReadyLimit = 60;
    bool WaitUntil(const DriveRegistry::StepReady& ready) {
        for (int i = 0; i < DriveSession::FramesIn(kReadyLimit); ++i) {
            if (ready()) return true;
            s_.Frames(1);
        }
        return ready();
    }

    bool PointOf(const std::string& path, glm::vec2& point, std::string& error) {
        Node* node = s_.FindNode(path);
        if (!node) return Fail(error, fmt::format("no active node '{}'", path));
        if (!s_.ScreenPointOf(*node, point)) return Fail(error, fmt::format("'{}' is not on the screen", path));
        return true;
    }

    bool Tap(const std::string&, const Args& args, std::string& error) {
        glm::vec2 point;
        if (!PointOf(args[0], point, error)) return false;
        s_.Tap(point);
        return true;
    }

    bool Drag(const std::string&, const Args& args, std::string& error) {
        glm::vec2 from, to;
        if (!PointOf(args[0], from, error) || !PointOf(args[1], to, error)) return false;
        s_.Drag(from, to);
        return true;
    }

    // `press NODE` puts a finger down on a node and keeps it there; `release NODE` moves it over another node (or the
    // same) and lifts it, so a script can look at a held button and let go inside or outside it.
    bool PressOrRelease(const std::string& step, const Args& args, std::string& error) {
        if (args.size() != 1) return Fail(error, step + " NODE");
        glm::vec2 point;
        if (!PointOf(args[0], point, error)) return false;
        Input& input = s_.GetApp().GetEngine().GetInput();
        if (step == "press") {
            input.InjectPointer({PointerPhase::Down, point, 0});
        } else {
            input.InjectPointer({PointerPhase::Move, point, 0});
            s_.Frames(1);
            input.InjectPointer({PointerPhase::Up, point, 0});
        }
        s_.Frames(1);
        return true;
    }

    bool Key(const std::string&, const Args& args, std::string&) {
        Input& input = s_.GetApp().GetEngine().GetInput();
        input.InjectKey(args[0], true);
        s_.Frames(1);
        input.InjectKey(args[0], false);
        s_.Frames(1);
        return true;
    }

    bool Type(const std::string&, const Args& args, std::string&) {
        std::string text;
        for (size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
        s_.GetApp().GetEngine().GetInput().InjectText(text);
        s_.Frames(1);
        return true;
    }

    bool Clock(const std::string&, const Args& args, std::string& error) {
        double seconds = 0;
        if (!ToNumber(args[0].substr(args[0][0] == '+' ? 1 : 0), seconds)) return Fail(error, "clock +SECONDS");
        if (auto* clock = s_.GetApp().GetEngine().VirtualClock())
            clock->SetEpochMs(clock->NowEpochMs() + static_cast<int64_t>(seconds * 1000));
        s_.Frames(1);
        return true;
    }

    // The device's clock runs on through the restart, as a phone's does while the game is closed.
    bool Restart(const std::string&, const Args&, std::string& error) { return s_.Restart(error); }

    // The launch asks for the cloud copy as the game starts, before a script's first step: `cloud away` and then
    // `restart` launch with the cloud away.
    bool Cloud(const std::string&, const Args& args, std::string& error) {
        if (args.size() != 1 || (args[0] != "away" && args[0] != "back")) return Fail(error, "cloud away | back");
        return s_.SetCloudAway(args[0] == "away", error);
    }

    bool State(const std::string&, const Args&, std::string&) {
        std::printf("%s\n", DriveRegistry::State().Dump().c_str());
        std::fflush(stdout);
        return true;
    }

    // One line per draw call of a frame: what it draws from, in which blend, program and mask, and what set it
    // apart from the call before it.
    bool Calls(const std::string&, const Args&, std::string&) {
        Renderer& renderer = s_.GetApp().GetEngine().GetRenderer();
        renderer.KeepNextFrame();
        s_.Frames(1);
        for (const DrawCallInfo& call : renderer.LastCalls()) {
            Json line = Json::Object();
            line.Set("texture", Json(call.texture));
            line.Set("blend", Json(std::string(EnumName(call.blend))));
            line.Set("program", Json(static_cast<int64_t>(call.features)));
            line.Set("mask", Json(static_cast<int64_t>(call.stencilRef)));
            if (call.maskWrite) line.Set("maskWrite", Json(true));
            if (!call.blends) line.Set("blends", Json(false));
            if (!call.filters) line.Set("filters", Json(false));
            line.Set("triangles", Json(static_cast<int64_t>(call.triangles)));
            line.Set("apart", Json(call.apart));
            std::printf("%s\n", line.Dump().c_str());
        }
        std::fflush(stdout);
        return true;
    }

    // One line per label of the screen whose text does not fit, after a frame has settled the layouts.
    bool TextFit(const std::string&, const Args& args, std::string& error) {
        double readable = kReadableFontSize;
        if (!args.empty() && !ToNumber(args[0], readable)) return Fail(error, "the size is a number of design pixels");
        s_.Frames(1);
        const float floor = static_cast<float>(readable);
        for (const TextFitFault& fit : TextFitFaultsShown(s_.GetApp().GetEngine().GetWorld(), floor)) {
            Json line = Json::Object();
            line.Set("label", Json(fit.path));
            line.Set("fault", Json(fit.fault));
            line.Set("text", Json(fit.text));
            std::printf("%s\n", line.Dump().c_str());
        }
        std::fflush(stdout);
        return true;
    }

    bool Expect(const std::string&, const Args& args, std::string& error) {
        Json state = DriveRegistry::State();
        JsonValue got = AtPointer(state, args[0]);
        std::string want;
        for (size_t i = 1; i < args.size(); ++i) want += (i > 1 ? " " : "") + args[i];
        std::string have = got.IsString() ? got.Text() : got.Dump();
        return have == want || Fail(error, fmt::format("{} is {}, not {}", args[0], have, want));
    }

    bool ExpectNode(const std::string&, const Args& args, std::string& error) {
        std::string want;
        for (size_t i = 2; i < args.size(); ++i) want += (i > 2 ? " " : "") + args[i];
        // A script is a step a line: "\n" in the value stands for a line break of the text.
        for (size_t at = want.find("\\n"); at != std::string::npos; at = want.find("\\n", at + 1))
            want.replace(at, 2, "\n");
        return ProbeNode(s_, args[0], args[1], want, error);
    }

    bool Show(const std::string&, const Args& args, std::string& error) {
        Engine& engine = s_.GetApp().GetEngine();
        Node& canvas = ShowCanvas(engine.GetWorld()).GetNode();
        Node* shown = engine.GetTemplates().InstantiateNow(args[0], &canvas);
        if (!shown) return Fail(error, "no template " + args[0]);
        auto& list = ShownTemplates();
        std::erase_if(list, [](const auto& entry) { return !entry.second.IsAlive(); });
        list.emplace_back(args[0], Ref<Node>(*shown));
        s_.Frames(1);
        return true;
    }

    bool Hide(const std::string&, const Args&, std::string&) {
        HideShown();
        s_.Frames(1);
        return true;
    }

    // Takes down what `show` put over every window, which would otherwise take every touch meant for the game.
    void HideShown() {
        World& world = s_.GetApp().GetEngine().GetWorld();
        // Only a canvas that show made: making one here would put a new canvas over the screen of a step that
        // showed nothing.
        Node* canvas = world.FindActive(kShowCanvasName);
        if (!canvas) return;
        // A destroyed node leaves its parent's list at once: the list is copied before any goes.
        std::vector<Node*> shown;
        for (const auto& child : canvas->Children()) shown.push_back(child.get());
        for (Node* child : shown) world.Destroy(*child);
    }

    bool Shot(const std::string&, const Args& args, std::string& error) {
        Bitmap picture = s_.GetApp().GetEngine().CaptureScreen();
        if (picture.Empty()) return Fail(error, "nothing was drawn to capture");
        if (!WritePngFile(picture, args[0])) return Fail(error, "cannot write " + args[0]);
        return true;
    }

    // The known step whose name is fewest letter edits away.
    static std::string NearestStep(const std::string& step) {
        std::string nearest;
        size_t best = std::numeric_limits<size_t>::max();
        for (const auto& [name, usage] : ScriptSteps()) {
            size_t distance = EditDistance(step, name);
            if (distance < best) std::tie(best, nearest) = std::tie(distance, name);
        }
        return nearest;
    }

    static size_t EditDistance(std::string_view a, std::string_view b) {
        std::vector<size_t> row(b.size() + 1);
        for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= b.size(); ++j) {
                size_t above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    }

    DriveSession& s_;
};

const Runner::BuiltinStep Runner::kBuiltinSteps[] = {
    {"wait", 1, "wait SECONDS: plays that many game seconds", &Runner::Wait},
    {"settle", 0, "settle: plays until nothing is busy (at most 30 s)", &Runner::Settle},
    {"await-answers", 0,
     "await-answers: plays until the game asks a server something, then holds the virtual clock until every "
     "request has been answered (at most 10 s), playing only the frames that take the answers",
     &Runner::AwaitAnswers},
    {"until", 1, "until NAME: plays until a scene, window or node of that name is there (at most 60 s)",
     &Runner::Until},
    {"tap", 1, "tap NODE: taps the middle of a node, by a path of names such as Window/okBtn", &Runner::Tap},
    {"drag", 2, "drag NODE NODE: drags a finger from one node to another", &Runner::Drag},
    {"press", 1, "press NODE: puts a finger down on a node and holds it there", &Runner::PressOrRelease},
    {"release", 1, "release NODE: moves the held finger over a node and lifts it", &Runner::PressOrRelease},
    {"key", 1, "key NAME: presses and releases a key (Escape is Back)", &Runner::Key},
    {"type", 0, "type TEXT: types the text into the focused field", &Runner::Type},
    {"clock", 1, "clock +SECONDS: moves the device's clock forward (clock -SECONDS: back)", &Runner::Clock},
    {"restart", 0, "restart: ends the game and starts it again on the same data folder, the clock running on",
     &Runner::Restart},
    {"cloud", 1,
     "cloud away | back: the local cloud store fails every call from now on (a restart's launch too), or answers "
     "again",
     &Runner::Cloud},
    {"state", 0, "state: prints the state line (scene, windows, level, coins, stars, lives, what show put up...)",
     &Runner::State},
    {"calls", 0, "calls: plays a frame and prints its draw calls, a line each, with what set each apart",
     &Runner::Calls},
    {"text-fit", 0,
     "text-fit [SIZE]: prints a line for each label shown whose text does not fit (missing glyphs, cut, running past "
     "its box, shrunk below 24 design pixels or SIZE)",
     &Runner::TextFit},
    {"expect", 2, "expect POINTER VALUE: fails unless the state line holds VALUE at the JSON pointer", &Runner::Expect},
    {"expect-node", 3,
     "expect-node NODE WHAT VALUE: fails unless the node shows VALUE; WHAT is shown, text (a label at or under it, \\n "
     "for a "
     "line break), x or y (on the screen, in pixels), scale or Kind.field (a field of its component)",
     &Runner::ExpectNode},
    {"show", 1, "show TEMPLATE: puts a template over every window, until hide, play or start", &Runner::Show},
    {"hide", 0, "hide: takes down the templates that show put up", &Runner::Hide},
    {"shot", 1, "shot FILE.png: draws the frame and writes it as a picture", &Runner::Shot},
};

bool Runner::Run(const std::vector<std::string>& w, std::string& error) {
    const std::string& step = w[0];
    std::vector<std::string> args(w.begin() + 1, w.end());
    for (const BuiltinStep& builtin : kBuiltinSteps) {
        if (step != builtin.name) continue;
        if (args.size() >= builtin.arguments) return (this->*builtin.run)(step, args, error);
        return Fail(error, fmt::format("'{}' needs {} argument(s): {}", step, builtin.arguments, builtin.usage));
    }
    if (const auto* registered = DriveRegistry::FindStep(step)) {
        if (const auto* ready = DriveRegistry::ReadyOf(step); ready && !WaitUntil(*ready))
            return Fail(error, fmt::format("the game was not ready for it in {} s", kReadyLimit));
        return (*registered)(args, error);
    }
    // A level is played on the game's own screen: what `show` put over it would take its touches.
    if (step == "play" || step == "start") HideShown();
    bool handled = false;
    const bool played = RunPlayStep(s_, step, args, error, handled);
    if (handled) return played;
    return Fail(error, fmt::format("unknown step '{}'; the nearest is '{}' (script --help lists them)", step,
                                   NearestStep(step)));
}

}  // namespace

int RunScript(DriveSession& session, std::istream& in, const std::string& name) {
    if (name != "-") session.SetScriptFolder(std::filesystem::path(name).parent_path());
    Runner runner(session);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        std::string error;
        if (!runner.Run(words, error)) {
            Log::Error("{}:{}: {}: {}", name, number, words[0], error);
            return number;
        }
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> ScriptSteps() {
    std::vector<std::pair<std::string, std::string>> steps;
    for (const auto& step : Runner::kBuiltinSteps) steps.emplace_back(step.name, step.usage);
    for (auto& play : PlayStepUsages()) steps.push_back(std::move(play));
    for (auto& registered : DriveRegistry::Steps()) steps.push_back(std::move(registered));
    return steps;
}

std::string ScriptStepsHelp() {
    std::string help = "Steps, one a line ('#' starts a comment):\n";
    for (const auto& [name, usage] : ScriptSteps()) {
        size_t colon = usage.find(": ");
        std::string form = colon == std::string::npos ? usage : usage.substr(0, colon);
        std::string what = colon == std::string::npos ? std::string() : usage.substr(colon + 2);
        constexpr size_t kFormWidth = 34;
        // A long form takes its own line, and what it does goes under it.
        const bool ownLine = form.size() > kFormWidth;
        if (ownLine) help += fmt::format("  {}\n", form);
        help += fmt::format("  {:<{}} {}\n", ownLine ? std::string_view() : std::string_view(form), kFormWidth, what);
    }
    return help;
}

}  // namespace vr
