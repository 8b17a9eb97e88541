// Dress-up item ids: an id is its kind times 1000 plus a number, and the items from 100000 to 199999 are shared by
// every chapter. Both the art folders of the device tiers and the dress-up itself go by these rules.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>

namespace vr {

// A dress item's kind: its id divided by 1000.
VR_ENUM(DressItemType, int32_t, Perfume = 109, Review = 199, Hair = 201, UpCloth = 202, DownCloth = 203, SetCloth = 204,
        Shoe = 206, Bracelet = 207, Necklace = 208, HairAppend = 209, Bag = 211, Earrings = 212, Tool = 213)

constexpr DressItemType DressItemKind(int32_t dressId) { return static_cast<DressItemType>(dressId / 1000); }

constexpr bool IsCommonDressItem(int32_t dressId) { return dressId >= 100000 && dressId <= 199999; }

// The item's art folder: "Common/" for the shared items, else the kind's number and "/".
inline std::string DressItemFolder(int32_t dressId) {
    return IsCommonDressItem(dressId) ? "Common/" : std::to_string(dressId / 1000) + "/";
}

}  // namespace vr
