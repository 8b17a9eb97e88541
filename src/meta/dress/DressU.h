// Small rules of the dress-up art: an item's kind and folder, the addresses of its part template's layers and of
// its icon, and the work outfit that some chapters dress the model in.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// A dress item's kind: its id divided by 1000.
VR_ENUM(DressItemType, int32_t, Perfume = 109, Review = 199, Hair = 201, UpCloth = 202, DownCloth = 203, SetCloth = 204,
        Shoe = 206, Bracelet = 207, Necklace = 208, HairAppend = 209, Bag = 211, Earrings = 212, Tool = 213)

struct DressU {
    static DressItemType GetDressType(int32_t dressItemId) { return static_cast<DressItemType>(dressItemId / 1000); }
    // "Common/" for the shared items, else the kind's number and "/".
    static std::string GetDirName(int32_t dressId);
    // The layer variants of a part template that exist: "_back", "_front", "_close" and "_middle".
    static std::vector<std::string> GetRolePartPrefabPathList_OtherLayer(std::string_view path);
    static bool NotNeedRolePartRes(int32_t dressId);
    static std::string GetIconFullPath(int32_t dressId);
    // The work outfit's part templates that exist, each followed by its layer variants.
    static std::vector<std::string> GetWorkDressResPathList();
    static bool IsChapterUseFixedWorkDress(int32_t chapterId) { return chapterId == 7 || chapterId == 9; }
};

}  // namespace vr
