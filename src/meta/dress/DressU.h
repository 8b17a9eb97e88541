// Small rules of the dress-up art: an item's kind and folder, the addresses of its part template's layers and of
// its icon, and the work outfit that some chapters dress the model in.
#pragma once
#include "core/DressTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct DressU {
    static DressItemType GetDressType(int32_t dressItemId) { return DressItemKind(dressItemId); }
    // "Common/" for the shared items, else the kind's number and "/".
    static std::string GetDirName(int32_t dressId) { return DressItemFolder(dressId); }
    // The layer variants of a part template that exist: "_back", "_front", "_close" and "_middle".
    static std::vector<std::string> GetRolePartPrefabPathList_OtherLayer(std::string_view path);
    static bool NotNeedRolePartRes(int32_t dressId);
    static std::string GetIconFullPath(int32_t dressId);
    // The work outfit's part templates that exist, each followed by its layer variants.
    static std::vector<std::string> GetWorkDressResPathList();
    static bool IsChapterUseFixedWorkDress(int32_t chapterId) { return chapterId == 7 || chapterId == 9; }
};

}  // namespace vr
