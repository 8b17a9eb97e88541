#include "meta/dress/DressU.h"

#include "core/AddressU.h"
#include "core/PathU.h"
#include "meta/dress/DressConfig.h"

#include <array>

namespace vr {
namespace {

constexpr int32_t kCommonFirst = 100000;
constexpr int32_t kCommonLast = 199999;
constexpr std::array<std::string_view, 4> kLayerSuffixes = {"_back", "_front", "_close", "_middle"};

}  // namespace

std::string DressU::GetDirName(int32_t dressId) {
    if (dressId >= kCommonFirst && dressId <= kCommonLast) return "Common/";
    return std::to_string(dressId / 1000) + "/";
}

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

}  // namespace vr
