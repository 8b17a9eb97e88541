/*
 * Builds template addresses as layer root, kind folder and kind name, and answers which folder a
 * kind's effects lie in. Each GetPrefabFullPath overload supplies only its layer's root; FullPath
 * does the joining and picks the matching GetPrefabFolder overload by the kind's type. Most
 * folders come from the BoardKinds tables, while boosters use a small table of their own. All full
 * paths share one builder, so a returned reference holds its text only until the builder's next
 * use.
 */
#include "core/NamePrefab.h"

#include "core/BoardKinds.h"
#include "core/QMEnumEx.h"
#include "core/StrU.h"

#include <initializer_list>

namespace vr {
namespace {

// The kinds from first to last (by number) share a folder.
template <typename E>
struct KindFolder {
    // Both ends belong to the range.
    E first;
    E last;
    std::string_view folder;
};

// Rows are tried in order and the first match wins, so of two overlapping ranges the earlier
// decides. The returned view outlives the temporary table as long as the folder is a string
// literal, as it is below.
template <typename E>
std::string_view FolderOf(std::initializer_list<KindFolder<E>> table, E kind) {
    auto n = static_cast<int64_t>(kind);
    for (const auto& row : table)
        if (n >= static_cast<int64_t>(row.first) && n <= static_cast<int64_t>(row.last)) return row.folder;
    // A kind outside every row has no sub-folder; that is a normal answer, not an error.
    return {};
}

// A range of a single kind.
template <typename E>
KindFolder<E> One(E kind, std::string_view folder) {
    return {kind, kind, folder};
}

template <typename E>
const std::string& FullPath(std::string_view root, E kind) {
    // Nothing here clears the builder, so the path is right only if GetStrBuilder hands it over
    // empty.
    std::string& builder = BuilderU::GetStrBuilder();
    // No separators are added: root and folder each end in "/", and an empty folder puts the asset
    // directly under the root.
    builder.append(root).append(NamePrefab::GetPrefabFolder(kind)).append(QMEnumEx::ToString_Better(kind));
    return builder;
}

}  // namespace

const std::string& NamePrefab::GetPrefabFullPath(FlexElementType type) {
    return FullPath("Prefabs/Element/Flex/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(SpecialElementType type) {
    return FullPath("Prefabs/Element/Special/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(BarrierElementType type) {
    return FullPath("Prefabs/Element/Barrier/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(LargeElementType type) {
    return FullPath("Prefabs/Element/Large/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(GroundType type) { return FullPath("Prefabs/Element/Ground/", type); }
const std::string& NamePrefab::GetPrefabFullPath(SurroundType type) {
    return FullPath("Prefabs/Element/Surround/", type);
}
const std::string& NamePrefab::GetPrefabFullPath(CoverType type) { return FullPath("Prefabs/Element/Cover/", type); }
const std::string& NamePrefab::GetPrefabFullPath(SkyType type) { return FullPath("Prefabs/Element/Sky/", type); }
const std::string& NamePrefab::GetPrefabFullPath(AppendType type) { return FullPath("Prefabs/Element/Append/", type); }

std::string_view NamePrefab::GetPrefabFolder(FlexElementType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(SpecialElementType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(BarrierElementType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(LargeElementType type) { return BoardKinds::Folder(type); }

std::string_view NamePrefab::GetPrefabFolder(BoosterType type) {
    using B = BoosterType;
    // A booster other than these four gets an empty folder.
    return FolderOf<B>({One(B::Booster_Hammer, "Booster_Hammer/"), One(B::Booster_H, "Booster_H/"),
                        One(B::Booster_V, "Booster_V/"), One(B::Booster_Exchange, "Booster_Exchange/")},
                       type);
}

std::string_view NamePrefab::GetPrefabFolder(GroundType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(SurroundType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(CoverType type) { return BoardKinds::Folder(type); }
std::string_view NamePrefab::GetPrefabFolder(SkyType type) { return BoardKinds::Folder(type); }

// Level collect kinds have no sub-folder, whatever the value.
std::string_view NamePrefab::GetPrefabFolder(LevelCollectType) { return {}; }

std::string_view NamePrefab::GetPrefabFolder(AppendType type) { return BoardKinds::Folder(type); }

// --- Effects ------------------------------------------------------------------------------------------------------

std::string_view NameEffect::GetParticleFolder(FlexElementType type) { return BoardKinds::ParticleFolder(type); }
std::string_view NameEffect::GetParticleFolder(SpecialElementType type) { return BoardKinds::ParticleFolder(type); }
std::string_view NameEffect::GetParticleFolder(BarrierElementType type) { return BoardKinds::ParticleFolder(type); }
std::string_view NameEffect::GetParticleFolder(SurroundType type) { return BoardKinds::ParticleFolder(type); }
std::string_view NameEffect::GetParticleFolder(CoverType type) { return BoardKinds::ParticleFolder(type); }

std::string_view NameEffect::GetSpineFolder(GroundType type) {
    const BoardKind* row = BoardKinds::Find(type);
    // A ground kind without a row gives an empty folder, the same answer as a row whose
    // spineFolder is empty.
    return row ? row->spineFolder : std::string_view{};
}

}  // namespace vr
