#include "meta/dress/DressU.h"

#include "core/AddressU.h"
#include "core/CDNU.h"
#include "core/PathU.h"
#include "engine/base/Log.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/StoryLogic.h"

#include <array>

namespace vr {
namespace {

constexpr std::array<std::string_view, 4> kLayerSuffixes = {"_back", "_front", "_close", "_middle"};

}  // namespace

std::vector<std::string> DressU::GetRolePartPrefabPathList_OtherLayer(std::string_view path) {
    std::vector<std::string> list;
    for (std::string_view suffix : kLayerSuffixes) {
        std::string layer = std::string(path).append(suffix);
        if (AssetU::IsAssetExist(layer)) list.push_back(std::move(layer));
    }
    return list;
}

bool DressU::NotNeedRolePartRes(int32_t dressId) {
    DressItemType type = GetDressType(dressId);
    return type == DressItemType::Perfume || type == DressItemType::Review;
}

std::string DressU::GetIconFullPath(int32_t dressId) {
    return "Textures/NotAtlas/Dress_RolePartIcon/" + GetDirName(dressId) + std::to_string(dressId) + "_Icon";
}

std::vector<std::string> DressU::GetWorkDressResPathList() {
    std::vector<std::string> list;
    for (int32_t id : DressConfig::Instance().workDressIdList) {
        std::string part = ResScaleU::GetDressRolePartPrefabPath(id);
        if (AssetU::IsAssetExist(part)) list.push_back(part);
        for (auto& layer : GetRolePartPrefabPathList_OtherLayer(part)) list.push_back(std::move(layer));
    }
    return list;
}

namespace {

void Append(std::vector<std::string>& to, std::vector<std::string> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A dress item's part template and its layers, each only when it exists.
void AddPartArt(std::vector<std::string>& list, int32_t dressId) {
    std::string part = ResScaleU::GetDressRolePartPrefabPath(dressId);
    if (AssetU::IsAssetExist(part)) list.push_back(part);
    Append(list, DressU::GetRolePartPrefabPathList_OtherLayer(part));
}

// What a chapter's core download holds: the starting outfit's parts, each step's parts and icons, the work outfit of
// the chapters that use one, and the pictures of the story events that the story holds now.
std::vector<std::string> ChapterCoreArt(int32_t chapterId) {
    std::vector<std::string> list;
    const auto& chapters = DressConfig::Instance().dressConfigDic;
    auto found = chapters.find(chapterId);
    if (found == chapters.end() || !found->second) {
        Log::Error("dress chapter {} has no configuration, so its art cannot be listed", chapterId);
        return list;
    }
    const DressChapterConfig& chapter = *found->second;
    for (int32_t id : chapter.originDressIdList) AddPartArt(list, id);
    for (const auto& step : chapter.stepConfigList) {
        for (int32_t id : step.dressIdList) {
            if (DressU::NotNeedRolePartRes(id)) continue;
            AddPartArt(list, id);
            list.push_back(DressU::GetIconFullPath(id));
        }
    }
    if (DressU::IsChapterUseFixedWorkDress(chapterId)) Append(list, DressU::GetWorkDressResPathList());
    for (const auto& event : StoryLogic::Instance().GetNowEvenConfigList()) {
        if (!event.bgId.empty()) list.push_back("Textures/" + ResScaleU::GetStoryBgPath(event.bgId) + "/" + event.bgId);
        if (!event.rolePicId.empty())
            list.push_back("Textures/" + ResScaleU::GetStoryRolePath() + "/" + event.rolePicId);
    }
    return list;
}

}  // namespace

VR_ANSWER(CDNU::chapterCoreAssets, &ChapterCoreArt)

}  // namespace vr
