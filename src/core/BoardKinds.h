// Every board piece kind is described once, by a row that its own code registers (beside the kind's class, as a
// saved block registers beside its own): which enum values it covers, where its template and effects lie, the art
// names that differ from the members' names, the goal its pieces count for and the picture that stands for that
// goal, its new-element picture and its tool in the editor's palette. The template addresses, the asset names, the
// goal hints, the download list of the new-element pictures and the editor all read these rows.
//
//     VR_BOARD_KIND(BarrierElementType::WoodBox1, BarrierElementType::WoodBox5, .folder = "WoodBox/",
//                   .particleFolder = "WoodBox/", .goal = LevelCollectType::WoodBox, .goalPicture = "WoodBox1",
//                   .palette = "WoodBox")
//
// The enum values themselves stay in core/ElementTypes.h: level files and saves store them by number and name.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// The cell layer a kind lies in, each with its own enum of kinds and its own folder of templates. Its value is also
// the family of the editor's palette that lists the kind (specials are chosen among the main elements).
VR_ENUM(KindLayer, int32_t, Flex = 0, Special = 1, Barrier = 2, Large = 3, Ground = 4, Surround = 5, Cover = 6, Sky = 7,
        Append = 8)

template <typename E>
inline constexpr bool kIsBoardKind = false;
template <typename E>
inline constexpr KindLayer kLayerOf = KindLayer::Flex;

#define VR_KIND_LAYER(Enum, Layer)                   \
    template <>                                      \
    inline constexpr bool kIsBoardKind<Enum> = true; \
    template <>                                      \
    inline constexpr KindLayer kLayerOf<Enum> = KindLayer::Layer;
VR_KIND_LAYER(FlexElementType, Flex)
VR_KIND_LAYER(SpecialElementType, Special)
VR_KIND_LAYER(BarrierElementType, Barrier)
VR_KIND_LAYER(LargeElementType, Large)
VR_KIND_LAYER(GroundType, Ground)
VR_KIND_LAYER(SurroundType, Surround)
VR_KIND_LAYER(CoverType, Cover)
VR_KIND_LAYER(SkyType, Sky)
VR_KIND_LAYER(AppendType, Append)
#undef VR_KIND_LAYER

// What a row says beyond the values it covers; every field may be left out.
struct BoardKindInfo {
    // The template's sub-folder under the layer's folder, with its trailing "/"; empty when the template lies in the
    // layer's folder itself.
    std::string_view folder;
    // Asset names (template file, pool key) that differ from the members' names: one for every value of the row, or
    // one per value counted from the first. Empty: each member is named as it is declared.
    std::vector<std::string> art;
    // The sub-folders, with their "/", of the kind's particle effects and skeletal effects; empty when it has none.
    std::string_view particleFolder;
    std::string_view spineFolder;
    // The goal its pieces count for, as its template says, and the design id whose picture stands for that goal in
    // the aim hints (one row per goal carries it).
    LevelCollectType goal = LevelCollectType::None;
    std::string_view goalPicture;
    // The picture of the kind's new-element introduction, which the unlock module downloads.
    std::string_view unlockPicture;
    // The name of the kind's tool in the editor palette of its family (a member of that family's sub-tool enum);
    // empty when choosing the kind there writes no tool.
    std::string_view palette;
};

struct BoardKind : BoardKindInfo {
    KindLayer layer = KindLayer::Flex;
    int64_t first = 0;  // the enum values covered, by number, both ends included
    int64_t last = 0;

    bool Covers(int64_t value) const { return value >= first && value <= last; }
    // The asset name of a covered value that differs from its member's name, or null.
    const std::string* ArtName(int64_t value) const;
};

class BoardKinds {
public:
    // Called by VR_BOARD_KIND at start-up. A value that two rows of one layer cover is a mistake the tests report.
    static bool Register(KindLayer layer, int64_t first, int64_t last, BoardKindInfo info);

    // Every row in the order the rows registered.
    static const std::deque<BoardKind>& All();
    // The row covering the value, or null.
    static const BoardKind* Find(KindLayer layer, int64_t value);
    template <typename E>
    requires kIsBoardKind<E>
    static const BoardKind* Find(E value) { return Find(kLayerOf<E>, static_cast<int64_t>(value)); }

    // The template's sub-folder of a kind, empty for one without a row.
    template <typename E>
    static std::string_view Folder(E value) {
        const BoardKind* row = Find(value);
        return row ? row->folder : std::string_view{};
    }
    template <typename E>
    static std::string_view ParticleFolder(E value) {
        const BoardKind* row = Find(value);
        return row ? row->particleFolder : std::string_view{};
    }
    template <typename E>
    static const std::string* ArtName(E value) {
        const BoardKind* row = Find(value);
        return row ? row->ArtName(static_cast<int64_t>(value)) : nullptr;
    }

    // The row whose picture stands for the goal, or null when none does.
    static const BoardKind* PictureOfGoal(LevelCollectType goal);

    // The atlas of the editor's icons of main elements and the one of specials; an icon is named as its member.
    static constexpr std::string_view kFlexIconAtlas = "Atlas/EditorFlexElement";
    static constexpr std::string_view kSpecialIconAtlas = "Atlas/Element_Special";
    // The file of goal icons, which the level's goal dialog shows; a goal's icon is named as its member.
    static constexpr std::string_view kGoalIconFile = "NotAtlas/ElementCollectTarget";
};

template <typename E>
requires kIsBoardKind<E>
bool RegisterBoardKind(E first, E last, BoardKindInfo info) {
    return BoardKinds::Register(kLayerOf<E>, static_cast<int64_t>(first), static_cast<int64_t>(last), std::move(info));
}

#define VR_BOARD_KIND_JOIN2(a, b) a##b
#define VR_BOARD_KIND_JOIN(a, b) VR_BOARD_KIND_JOIN2(a, b)
// In the kind's .cpp: the first and last enum values the row covers, then its fields by name.
#define VR_BOARD_KIND(First, Last, ...)                                         \
    namespace {                                                                 \
    [[maybe_unused]] const bool VR_BOARD_KIND_JOIN(registeredKind, __LINE__) =  \
        ::vr::RegisterBoardKind(First, Last, ::vr::BoardKindInfo{__VA_ARGS__}); \
    }

}  // namespace vr
