// The dress-up in the driver: `state` adds `dress` (the chapter, the finished steps in the order they were done,
// the guide's step and whether dress mode is on), and `dress-chapter N` moves the player to chapter N with nothing
// of it done, so that a script can dress in any chapter.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "engine/base/DriveRegistry.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"

#include <charconv>

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "dress-chapter", "dress-chapter N: moves the player to dress-up chapter N, with none of its tasks done",
        [](const std::vector<std::string>& args, std::string& error) {
            int32_t chapter = 0;
            const std::string& word = args.empty() ? std::string() : args[0];
            const auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), chapter);
            if (args.size() != 1 || failed != std::errc() || end != word.data() + word.size() || chapter < 1 ||
                chapter > DressLogic::kLastChapter) {
                error = "dress-chapter needs a chapter from 1 to 9";
                return false;
            }
            DressData& data = DressData::Instance();
            data.finishedStepIdList.clear();
            data.selectedDressIndexDic.Clear();
            data.SaveData();
            PlayerData::Instance().SetDressChapterId(chapter);
            DressLogic::Instance().RefreshFinishedDressIdList();
            return true;
        });
    DriveRegistry::RegisterState("dress", [](JsonValue state) {
        Json dress = Json::Object();
        dress.Set("chapter", Json(PlayerData::Instance().DressChapterId()));
        Json finished = Json::Array();
        for (int32_t stepId : DressData::Instance().finishedStepIdList) finished.Append(Json(stepId));
        dress.Set("finished", finished);
        dress.Set("guideStep", Json(static_cast<int32_t>(DressData::Instance().guideStep)));
        dress.Set("dressMode", Json(GameMgr::isInDressMode()));
        state.Set("dress", dress);
    });
    return true;
}();

}  // namespace
}  // namespace vr
