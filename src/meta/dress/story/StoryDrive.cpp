// The story in the driver: `story launch`, `story start [CHAPTER]` and `story finish [CHAPTER]` play a story as the
// game does (moving the dress-up to that chapter first), and the state line's "story" tells which story plays, the
// line it has reached and which stories the player has seen.
#include "app/player/PlayerData.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"

#include <string>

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

[[maybe_unused]] const bool registered = [] {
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
