#include "Script.h"

#include "DriveSession.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>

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

// Reaches JSON Pointer paths ("/board/0/3") in the state.
JsonValue AtPointer(JsonValue value, const std::string& pointer) {
    size_t i = 1;
    while (value.Exists() && i <= pointer.size()) {
        size_t j = pointer.find('/', i);
        if (j == std::string::npos) j = pointer.size();
        std::string token = pointer.substr(i, j - i);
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

class Runner {
public:
    explicit Runner(DriveSession& s) : s_(s) {}

    bool Run(const std::vector<std::string>& w, std::string& error) {
        const std::string& step = w[0];
        std::vector<std::string> args(w.begin() + 1, w.end());
        auto need = [&](size_t n) {
            if (args.size() >= n) return true;
            error = fmt::format("'{}' needs {} argument(s)", step, n);
            return false;
        };
        double number = 0;
        if (step == "wait") {
            if (!need(1) || !ToNumber(args[0], number)) return Fail(error, "wait SECONDS");
            s_.Seconds(number);
            return true;
        }
        if (step == "settle") {
            if (s_.Settle()) return true;
            error = "the game did not settle in 30 s";
            return false;
        }
        if (step == "until") {
            if (!need(1)) return false;
            return Until(args[0], error);
        }
        if (step == "tap" || step == "drag") return TapOrDrag(step, args, error);
        if (step == "press" || step == "release") return PressOrRelease(step, args, error);
        if (step == "key") {
            if (!need(1)) return false;
            Input& input = s_.GetApp().GetEngine().GetInput();
            input.InjectKey(args[0], true);
            s_.Frames(1);
            input.InjectKey(args[0], false);
            s_.Frames(1);
            return true;
        }
        if (step == "type") {
            std::string text;
            for (size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
            s_.GetApp().GetEngine().GetInput().InjectText(text);
            s_.Frames(1);
            return true;
        }
        if (step == "clock") {
            if (!need(1) || !ToNumber(args[0].substr(args[0][0] == '+' ? 1 : 0), number))
                return Fail(error, "clock +SECONDS");
            if (auto* clock = s_.GetApp().GetEngine().VirtualClock())
                clock->SetEpochMs(clock->NowEpochMs() + static_cast<int64_t>(number * 1000));
            s_.Frames(1);
            return true;
        }
        if (step == "restart") {
            s_.Stop();
            return s_.Start(error);
        }
        if (step == "state") {
            std::printf("%s\n", DriveRegistry::State().Dump().c_str());
            std::fflush(stdout);
            return true;
        }
        if (step == "expect") {
            if (!need(2)) return false;
            Json state = DriveRegistry::State();
            JsonValue got = AtPointer(state, args[0]);
            std::string want;
            for (size_t i = 1; i < args.size(); ++i) want += (i > 1 ? " " : "") + args[i];
            std::string have = got.IsString() ? got.Text() : got.Dump();
            if (have == want) return true;
            error = fmt::format("{} is {}, not {}", args[0], have, want);
            return false;
        }
        if (step == "show") {
            if (!need(1)) return false;
            Engine& engine = s_.GetApp().GetEngine();
            Node& canvas = Canvas::Screen(engine.GetWorld()).GetNode();
            if (!engine.GetTemplates().InstantiateNow(args[0], &canvas)) return Fail(error, "no template " + args[0]);
            s_.Frames(1);
            return true;
        }
        if (step == "shot") {
            if (!need(1)) return false;
            Bitmap picture = s_.GetApp().GetEngine().CaptureScreen();
            if (picture.Empty()) return Fail(error, "nothing was drawn to capture");
            if (!WritePngFile(picture, args[0])) return Fail(error, "cannot write " + args[0]);
            return true;
        }
        if (const auto* registered = DriveRegistry::FindStep(step)) return (*registered)(args, error);
        error = fmt::format("unknown step '{}'", step);
        return false;
    }

private:
    static bool Fail(std::string& error, std::string message) {
        error = std::move(message);
        return false;
    }

    bool Matches(const std::string& name) {
        Json state = DriveRegistry::State();
        if (state["scene"].Text() == name) return true;
        bool inWindows = false;
        state["windows"].ForEachItem([&](size_t, JsonValue w) { inWindows = inWindows || w.Text() == name; });
        return inWindows || s_.FindNode(name) != nullptr;
    }

    bool Until(const std::string& name, std::string& error) {
        constexpr double kLimit = 60;
        for (int i = 0; i < static_cast<int>(kLimit / DriveSession::kFrame); ++i) {
            if (Matches(name)) return true;
            s_.Frames(1);
        }
        error = fmt::format("'{}' did not appear in {} s", name, kLimit);
        return false;
    }

    bool TapOrDrag(const std::string& step, const std::vector<std::string>& args, std::string& error) {
        size_t need = step == "tap" ? 1 : 2;
        if (args.size() < need) return Fail(error, step == "tap" ? "tap NODE" : "drag NODE NODE");
        glm::vec2 points[2];
        for (size_t i = 0; i < need; ++i) {
            Node* node = s_.FindNode(args[i]);
            if (!node) return Fail(error, fmt::format("no active node '{}'", args[i]));
            if (!s_.ScreenPointOf(*node, points[i]))
                return Fail(error, fmt::format("'{}' is not on the screen", args[i]));
        }
        if (step == "tap")
            s_.Tap(points[0]);
        else
            s_.Drag(points[0], points[1]);
        return true;
    }

    // `press NODE` puts a finger down on a node and keeps it there; `release NODE` moves it over another node (or the
    // same) and lifts it, so a script can look at a held button and let go inside or outside it.
    bool PressOrRelease(const std::string& step, const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) return Fail(error, step + " NODE");
        Node* node = s_.FindNode(args[0]);
        glm::vec2 point;
        if (!node) return Fail(error, fmt::format("no active node '{}'", args[0]));
        if (!s_.ScreenPointOf(*node, point)) return Fail(error, fmt::format("'{}' is not on the screen", args[0]));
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

    DriveSession& s_;
};

}  // namespace

int RunScript(DriveSession& session, std::istream& in, const std::string& name) {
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

}  // namespace vr
