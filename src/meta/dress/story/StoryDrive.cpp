// The story in the driver: `story launch`, `story start [CHAPTER]` and `story finish [CHAPTER]` play a story as the
// game does (moving the dress-up to that chapter first), and the state line's "story" tells which story plays, the
// line it has reached and which stories the player has seen. The gallery pictures a story's scene and its phone as a
// chapter's start story opens them: the scene at the first line of the player's chapter (its narration box with it),
// the scene of a chapter whose story opens on a talk for the dialog box, the phone at the first message of a chapter
// whose story opens on the phone; the chapter, the story and her look are given back after. The launch story is
// pictured at its rain, the narration typed whole over her in the street.
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "meta/dress/StoryConfig.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/story/SceneAsideUI.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "meta/dress/story/StorySceneAlert.h"
#include "ui/AlertMgr.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vr {

namespace {

bool PlayStory(const std::vector<std::string>& args, std::string& error) {
    constexpr const char* kUsage = "story launch | start [CHAPTER] | finish [CHAPTER]";
    if (args.empty() || args.size() > 2) {
        error = kUsage;
        return false;
    }
    if (args.size() == 2) {
        int chapter = 0;
        try {
            chapter = std::stoi(args[1]);
        } catch (const std::exception&) {
            chapter = 0;
        }
        if (chapter < 1 || chapter > 9) {
            error = "the chapter is 1 to 9";
            return false;
        }
        PlayerData::Instance().SetDressChapterId(chapter);
    }
    StoryLogic& logic = StoryLogic::Instance();
    if (args[0] == "launch")
        logic.PlayGameLaunchStory();
    else if (args[0] == "start")
        logic.PlayDressStartStory();
    else if (args[0] == "finish")
        logic.PlayDressFinishStory();
    else {
        error = kUsage;
        return false;
    }
    return true;
}

// The chapters whose start stories open on the phone and on a talk in the scene.
constexpr int32_t kPhoneChapter = 2;
constexpr int32_t kTalkChapter = 5;
// The first line has come in: the scene has faded in, the phone's first message has popped up.
constexpr double kStoryShown = 1.5;

// The player's chapter before a story window was pictured, while one is.
struct ChapterBefore {
    bool held = false;
    int32_t chapter = 0;
};

ChapterBefore& Before() { return CoreState::Current().Store<ChapterBefore>(); }

// The scene's parts: its narration box, shown at the first line of the player's chapter, and its dialog box, at the
// first line of a chapter whose story opens on a talk.
constexpr std::string_view kAside = "Prefabs/UI/Story/UI/SceneAsideUI";
constexpr std::string_view kDialogBox = "Prefabs/UI/Story/UI/StoryDialogBoxUI";

std::optional<double> OpenStory(const std::string& address) {
    const bool phone = address == StoryPhoneAlert::kPath;
    const bool talk = address == kDialogBox;
    if (!phone && !talk && address != StorySceneAlert::kPath && address != kAside) return std::nullopt;
    PlayerData& player = PlayerData::Instance();
    Before() = {true, player.DressChapterId()};
    if (phone) player.SetDressChapterId(kPhoneChapter);
    if (talk) player.SetDressChapterId(kTalkChapter);
    StoryLogic::Instance().PlayDressStartStory();
    return kStoryShown;
}

void CloseStory() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    StoryLogic& logic = StoryLogic::Instance();
    logic.storyType = StoryType::None;
    logic.nowEventIndex = 0;
    const ChapterBefore before = std::exchange(Before(), {});
    if (!before.held) return;
    PlayerData::Instance().SetDressChapterId(before.chapter);
    // The story put her in the chapter's first look; she wears what the record says again.
    ObserverMgr::Notify("Dress_RefreshFinishedDress");
}

// The story table's chapter of the launch story, and its rain, its last line: the narration over her in the street.
constexpr int32_t kLaunchStory = 0;
constexpr int32_t kRainLine = 109;
// Its pictures are in and its narration has typed whole (the figure grows in over half the time).
constexpr double kRainTyped = 1.0 + SceneAsideUI::kTypeTime;

// Where the rain line stands in the launch story, or none.
std::optional<int32_t> RainLineIndex() {
    const StoryChapterConfig* launch = StoryConfig::Instance().GetStoryConfig(kLaunchStory);
    if (!launch) return std::nullopt;
    const auto& lines = launch->dressStartEventList;
    for (size_t index = 0; index < lines.size(); ++index)
        if (lines[index].id == kRainLine) return static_cast<int32_t>(index);
    return std::nullopt;
}

// The launch story opened as the game opens it and sent, before it starts, to the rain line.
std::optional<double> OpenLaunchStoryRain(const std::string& address) {
    if (address != StoryLaunchAlert::kPath) return std::nullopt;
    const std::optional<int32_t> rain = RainLineIndex();
    if (!rain) return std::nullopt;
    StoryLogic::Instance().PlayGameLaunchStory(
        OwnedCallback<>([line = *rain] { StoryLogic::Instance().nowEventIndex = line; }));
    return kRainTyped;
}

void CloseLaunchStory() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    StoryLogic& logic = StoryLogic::Instance();
    logic.storyType = StoryType::None;
    logic.nowEventIndex = 0;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("a chapter's start story", {OpenStory, CloseStory});
    DriveRegistry::RegisterShowcase("the launch story's rain", {OpenLaunchStoryRain, CloseLaunchStory});
    DriveRegistry::RegisterStep("story", "story launch | start [CHAPTER] | finish [CHAPTER]: plays a story", PlayStory);
    DriveRegistry::RegisterState("story", [](JsonValue state) {
        const StoryLogic* logic = StoryLogic::Live();
        const StoryData& seen = StoryData::Instance();
        Json story = Json::Object();
        story.Set("type", Json(logic ? EnumName(logic->storyType) : std::string("None")));
        story.Set("index", Json(logic ? logic->nowEventIndex : 0));
        story.Set("seenLaunch", Json(seen.hasShowLaunchStory));
        story.Set("seenStart", Json(seen.hasShowStartStory));
        story.Set("seenFinish", Json(seen.hasShowFinishStory));
        state.Set("story", story);
    });
    return true;
}();

}  // namespace

}  // namespace vr
