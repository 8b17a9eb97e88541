// Dress-up item ids: an id is its kind times 1000 plus a number, and the items from 100000 to 199999 are shared by
// every chapter. Both the art folders of the device tiers and the dress-up itself go by these rules.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>

namespace vr {

// A dress item's kind: its id divided by 1000. The names are also the names of the kinds' effects.
VR_ENUM(DressItemType, int32_t, None = 0, FaceWash_Scene1 = 100, RemoveAcne = 101, FaceWash = 102, FaceMask = 103,
        EyeColor = 104, EyeShadow = 105, Eyebrow = 106, Lipstick = 107, Blush = 108, Perfume = 109, FaceClean = 110,
        EyeMask = 111, NailColor = 112, Review = 199, Hair = 201, UpCloth = 202, DownCloth = 203, SetCloth = 204,
        Sock = 205, Shoe = 206, Bracelet = 207, Necklace = 208, HairAppend = 209, Brooch = 210, Bag = 211,
        Earrings = 212, Tool = 213)

// How far the dress-up guide has gone; its names are logged.
VR_ENUM(DressGuideStep, int32_t, None = 0, Step1 = 1, Step2 = 2, Step3 = 3, Step4 = 4, Step5 = 5, Step6 = 6, Step7 = 7,
        Step8 = 8, Step9 = 9)

constexpr DressItemType DressItemKind(int32_t dressId) { return static_cast<DressItemType>(dressId / 1000); }

constexpr bool IsCommonDressItem(int32_t dressId) { return dressId >= 100000 && dressId <= 199999; }

// The item's art folder: "Common/" for the shared items, else the kind's number and "/".
inline std::string DressItemFolder(int32_t dressId) {
    return IsCommonDressItem(dressId) ? "Common/" : std::to_string(dressId / 1000) + "/";
}

}  // namespace vr
