// The display widgets in the driver: `bar NODE VALUE [MAX]` moves a progress bar (with MAX: sets it at once),
// `countdown NODE SECONDS` starts a countdown label that many seconds from now, and `language CODE` switches the
// game's language, so that a script can watch bars fill, clocks run and open texts change; the state line names the
// language shown and the one saved.
#include "app/save/PrefsDB.h"
#include "app/save/SaveState.h"
#include "app/text/LangMgr.h"
#include "app/text/LangType.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/TimeLabels.h"

#include <charconv>
#include <string>

namespace vr {

namespace {

bool ToInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// A node by its path of names, the first found anywhere among the active nodes.
Node* FindActive(const std::string& path) {
    AlertMgr* mgr = AlertMgr::Instance();
    const auto slash = path.find('/');
    Node* first = mgr ? mgr->GetWorld().FindActive(std::string_view(path).substr(0, slash)) : nullptr;
    if (!first || slash == std::string::npos) return first;
    Node* found = first->Find(std::string_view(path).substr(slash + 1));
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool MoveBar(const std::vector<std::string>& args, std::string& error) {
    int value = 0, max = 0;
    if (args.size() < 2 || !ToInt(args[1], value) || (args.size() > 2 && !ToInt(args[2], max))) {
        error = "bar NODE VALUE [MAX]";
        return false;
    }
    Node* node = FindActive(args[0]);
    ProgressEx* bar = node ? node->Get<ProgressEx>() : nullptr;
    if (!bar) {
        error = "no progress bar on " + args[0];
        return false;
    }
    if (args.size() > 2)
        bar->SetData(value, max);
    else
        bar->SetProgress(value);
    return true;
}

bool StartCountdown(const std::vector<std::string>& args, std::string& error) {
    int seconds = 0;
    if (args.size() != 2 || !ToInt(args[1], seconds)) {
        error = "countdown NODE SECONDS";
        return false;
    }
    Node* node = FindActive(args[0]);
    const int64_t end = TimeU::Now() + int64_t{seconds} * 1000;
    if (auto* time = node ? node->Get<Text_Time>() : nullptr) {
        time->SetEndTime(end);
        return true;
    }
    if (auto* countdown = node ? node->Get<Text_TimeCountdown>() : nullptr) {
        countdown->SetEndTime(end);
        return true;
    }
    error = "no countdown label on " + args[0];
    return false;
}

bool SwitchLanguage(const std::vector<std::string>& args, std::string& error) {
    auto language = args.size() == 1 ? LangU::LangTypeOfCode(args[0]) : std::nullopt;
    if (!language) {
        error = "language CODE (EN, RU, ZHS...)";
        return false;
    }
    LangMgr::SetCurrentLangType(*language);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("bar", "bar NODE VALUE [MAX]: moves a progress bar to VALUE, or sets it of MAX",
                                MoveBar);
    DriveRegistry::RegisterStep("countdown", "countdown NODE SECONDS: a countdown label ends SECONDS from now",
                                StartCountdown);
    // Once the launch has read the language and its font: a switch before that would look for a font in tables not
    // yet read, and the launch would then read the saved language over it.
    DriveRegistry::RegisterStep("language", "language CODE: switches the game's language", SwitchLanguage,
                                [] { return LangMgr::isLanguageReady(); });
    // The language shown, and the one saved for the next launch ("" while none is).
    DriveRegistry::RegisterState("language", [](JsonValue state) {
        if (LangMgr::CurrentLangType() == LangType::None) return;
        state.Set("language", Json(std::string(EnumName(LangMgr::CurrentLangType()))));
        if (SaveState::HasCurrent()) state.Set("savedLanguage", Json(PrefsDB::Language()));
    });
    return true;
}();

}  // namespace

}  // namespace vr
