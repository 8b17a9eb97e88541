// The addresses of the board's element templates and the folders of their effects, by element kind. The board's
// pools, the level editor and the effects build their addresses here, so the naming rules live in one place.
#pragma once
#include "core/ElementTypes.h"

#include <string>
#include <string_view>

namespace vr {

struct NamePrefab {
    // The layer's root, the kind's sub-folder and the kind's asset name, built in one shared builder: take the text
    // before the next call.
    static const std::string& GetPrefabFullPath(FlexElementType type);
    static const std::string& GetPrefabFullPath(SpecialElementType type);
    static const std::string& GetPrefabFullPath(BarrierElementType type);
    static const std::string& GetPrefabFullPath(LargeElementType type);
    static const std::string& GetPrefabFullPath(GroundType type);
    static const std::string& GetPrefabFullPath(SurroundType type);
    static const std::string& GetPrefabFullPath(CoverType type);
    static const std::string& GetPrefabFullPath(SkyType type);
    static const std::string& GetPrefabFullPath(AppendType type);

    // The kind's sub-folder with its trailing "/", or empty. "Edit/" holds the editor's pieces for no or any kind.
    static std::string_view GetPrefabFolder(FlexElementType type);
    static std::string_view GetPrefabFolder(SpecialElementType type);
    static std::string_view GetPrefabFolder(BarrierElementType type);
    static std::string_view GetPrefabFolder(LargeElementType type);
    static std::string_view GetPrefabFolder(BoosterType type);
    static std::string_view GetPrefabFolder(GroundType type);
    static std::string_view GetPrefabFolder(SurroundType type);
    static std::string_view GetPrefabFolder(CoverType type);
    static std::string_view GetPrefabFolder(SkyType type);
    static std::string_view GetPrefabFolder(LevelCollectType type);
    static std::string_view GetPrefabFolder(AppendType type);
};

// The sub-folder (trailing "/", or empty) under which a kind's effects lie; the caller adds the effect root with
// the layer's name, the kind's name and the effect's suffix.
struct NameEffect {
    static constexpr std::string_view kParticleRoot = "Effects/Particle/Element/";
    static constexpr std::string_view kSkeletonRoot = "Effects/Spine/Element/";

    static std::string_view GetParticleFolder(FlexElementType type);
    static std::string_view GetParticleFolder(SpecialElementType type);
    static std::string_view GetParticleFolder(BarrierElementType type);
    static std::string_view GetParticleFolder(SurroundType type);
    static std::string_view GetParticleFolder(CoverType type);
    // The skeletal effects of ground kinds.
    static std::string_view GetSpineFolder(GroundType type);
};

}  // namespace vr
