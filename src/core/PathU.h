// Asset paths and resolution variants: which variant folder of an asset the device loads, the addresses of the
// water challenge's art, and the folders and display scales of the story and dress-up art by device tier.
//
// Addresses are project paths without extension. Where the design names a root ("the art root", "the resources
// root"), the address begins directly with what follows it: "Prefabs/Element/Special/Total/SpecialRow".
#pragma once
#include "core/Answer.h"
#include "core/ModuleTypes.h"

#include <cstdint>

#include <string>
#include <string_view>

namespace vr {

struct PathU {
    // The address to load: a template with tier variants maps to its variant folder (the last folder gets the
    // suffix), everything else comes back unchanged. Every template load, instance, release and download goes
    // through it.
    static std::string GetResLowHighPath(std::string_view path);
    // "Textures/Atlas.../resName" of a picture packed in an atlas folder; built in the shared builder.
    static const std::string& GetAtlasSpriteResPath(std::string_view fileName, std::string_view resName);
    // The water challenge's template folder for this device, then resName. needPrefix adds the art root.
    static std::string GetWaterChallengePrefebPath(std::string_view resName, bool needPrefix);
    // The picture folder of a module's downloaded windows; empty for modules without one.
    static std::string GetActivityRemotePath(ModuleType moduletype);
    // The full address of a water challenge picture with this device's size suffix.
    static std::string GetWaterChallengeUIResPath(std::string_view resName);
    // "_superlow" (when supported) or "_low" on a low device, "_high" elsewhere.
    static std::string GetHighLowPathsuffix(bool supportSuperlow);

    // The device's performance tier, 1 (lowest) to 4, as the device measures it.
    static inline constinit Answer<int32_t()> deviceTier{};
};

// Folders and scales of the story and dress-up art: a smaller picture on a weaker device, drawn larger by the
// matching scale so that it keeps its size on screen.
struct ResScaleU {
    static std::string GetStoryBgPath(std::string_view bgId);
    static float GetStoryBgScale(std::string_view bgId);
    static std::string GetStoryRolePath();
    static float GetStoryRoleScale();
    // The dress-up background of the player's dress chapter, with the tier's suffix.
    static std::string GetDressBgName();
    static float GetDressBgScale();
    static std::string GetDressRoleBodyPngPath();
    static float GetDressRoleScale();
    // The template of a dress item's part, in the folder its kind and the device call for.
    static std::string GetDressRolePartPrefabPath(int32_t dressId);

    // The same two for a given dress chapter.
    static std::string GetDressBgName(int32_t dressChapter);
    static std::string GetDressRolePartPrefabPath(int32_t dressId, int32_t dressChapter);

    // The player's dress chapter, as the player's record holds it.
    static inline constinit Answer<int32_t()> playerDressChapter{};
};

}  // namespace vr
