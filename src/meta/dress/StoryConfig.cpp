/*
 * Sorts the rows of the story table into chapters and, within a chapter, into start and finish
 * stories, by the digits of the event id. ReloadConfig fills storyConfigDic from StoryExcel and
 * blanks picture ids without an asset on the way; GetStoryConfig only looks the result up, so a
 * chapter is found only after a reload.
 */
#include "meta/dress/StoryConfig.h"

#include "app/ConfigMgr.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/PathU.h"
#include "engine/base/Log.h"

namespace vr {

VR_FEATURE_CONFIG(StoryConfig)

namespace {

constexpr int32_t kChapterDivisor = 1000;
constexpr int32_t kListDivisor = 100;
constexpr int32_t kStartList = 1;
constexpr int32_t kFinishList = 2;

// A picture that the table names and the game lacks is told as the table's, once, and the event shows none: a load of
// it would fail at every showing, naming nothing but the picture.
std::string ShippedPicture(const std::string& folder, const std::string& id, std::string_view column, int32_t eventId) {
    if (id.empty() || AddressU::IsAssetExist("Textures/" + folder + "/" + id)) return id;
    Log::Error("StoryExcel: event {} names the {} picture {}, which the game lacks; the event shows none", eventId,
               column, id);
    return {};
}

StoryEventConfig EventOf(const StoryVo& row) {
    StoryEventConfig event;
    event.id = row.EventId;
    event.type = static_cast<StoryEventType>(row.EventType);
    event.textId = row.TextId;
    event.bgId = ShippedPicture(ResScaleU::GetStoryBgPath(row.BgId), row.BgId, "background", row.EventId);
    event.roleId = static_cast<StoryRoleId>(row.RoleId);
    event.rolePicId = ShippedPicture(ResScaleU::GetStoryRolePath(), row.RolePicId, "figure", row.EventId);
    event.extStr = row.ExtStr;
    return event;
}

}  // namespace

StoryConfig& StoryConfig::Instance() { return CoreState::Current().Store<StoryConfig>(); }

void StoryConfig::ReloadConfig() {
    // Ends every pointer and list reference taken from GetStoryConfig before, so none may be held
    // across a reload.
    storyConfigDic.clear();
    for (const auto& [key, row] : StoryExcel::Instance().items) {
        if (!row) continue;
        const int32_t chapterId = row->EventId / kChapterDivisor;
        auto [entry, made] = storyConfigDic.try_emplace(chapterId);
        if (made) entry->second.chapterId = chapterId;
        // Event 3207 is chapter 3207 / 1000 = 3 and list 32 % 10 = 2, a finish line; event 105
        // falls in chapter 0, list 1. Another list digit adds no line, yet its chapter has an
        // entry by now, perhaps with both lists empty.
        const int32_t list = (row->EventId / kListDivisor) % 10;
        if (list == kStartList)
            entry->second.dressStartEventList.push_back(EventOf(*row));
        else if (list == kFinishList)
            entry->second.dressFinishEventList.push_back(EventOf(*row));
    }
}

const StoryChapterConfig* StoryConfig::GetStoryConfig(int32_t chapterId) const {
    auto found = storyConfigDic.find(chapterId);
    return found == storyConfigDic.end() ? nullptr : &found->second;
}

}  // namespace vr
