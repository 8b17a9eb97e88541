// A magic box: an entrance whose new pieces come out of a box standing beside the board, on the side of the cell
// opposite the way they drop. The box shows small icons of what it can give out, springs when it gives one, and
// places each new piece so that it slides out of its mouth into the cell.
#pragma once
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace vr {

struct EntranceGenConfig;
class ElementSprite;

class MagicBox : public BaseMono {
    VR_COMPONENT(MagicBox, BaseMono)
public:
    static constexpr std::string_view kPrefabFolder = "Prefabs/Element/Terrain/";
    static constexpr std::string_view kPrefabName = "MagicBox/MagicBox";
    static constexpr std::string_view kBirthParticle = "Total/MagicBoxParticle_Birth";
    static constexpr std::string_view kSpringSound = "LevelScene/Generator_Spring_Rotate";
    // At most this many icons on a box; specials come first.
    static constexpr int kMaxIcons = 3;

    // Its state "active" is the spring.
    Ref<ClipPlayer> animator;
    // Holds the spawn icons and lays them out in a row.
    Ref<Node> genElementIconTrans;
    // The part of the box the spring squashes.
    Ref<Node> scaleTrans;
    VR_FIELDS(animator, genElementIconTrans, scaleTrans)

public:
    // The entrance cell.
    int tileIndex = 0;
    // A birth particle is showing; at most one starts every 0.4 s.
    bool isPlayingFogEffect = false;

    DirectionType direction() const { return direction_; }

    void Init(int tileIndex, DirectionType direction);
    // Shows what the entrance can give out: up to three icons, specials first (row and column rockets share one),
    // then the kinds of main-layer piece it can drop that are not plain colours.
    void SetGenElementIcon(const std::vector<EntranceGenConfig>& entranceConfigList);
    // The spring: its sound, the "active" state, a squash, and a puff of mist out of the mouth.
    void PlayAnimation();
    // Puts a new piece behind the entrance, in the box's mouth, and starts it sliding into its cell. Nothing for no
    // piece.
    void SetBornPositonAndAddFirstMovePoint(ElementSprite* piece);
    // The position moved back against the direction by that many pad-scaled tiles.
    static glm::vec3 addFillInOffset(glm::vec3 position, DirectionType direction, float offsetLen);

private:
    void StartBirthParticle();

    DirectionType direction_ = DirectionType::None;
};

// Where a box stands beside its cell, and the editor's handling of boxes.
struct MagicBoxU {
    // The editor's magic-box tool.
    VR_ENUM_IN_CLASS(EditThirdMagicBoxType, int32_t, Up = 0, Down = 1, Left = 2, Right = 3, Delete = 4)

    // The running level's boxes for play, from the board's pool: each beside its cell, showing what its entrance
    // gives out. The board build keeps them by cell, to spring the box whenever its entrance spawns.
    static OrderedMap<int, Ref<MagicBox>> CreateMagicBoxes();
    // Turns a box standing on its cell's position and moves it beside the cell, on the side it drops away from.
    static void setMagicBoxTrans(Node& transform, DirectionType direction);
    // What a box beside its cell covers in play, from the cell's centre: a rectangle in board units, and the gap
    // between box and cell, which is the same world length on every screen. None for a direction that is not
    // straight. The board's fit counts it, so that a box beside an edge cell stands on the screen.
    struct Cover {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 gap{0.0f};
    };
    static std::optional<Cover> CoverBesideCell(DirectionType direction);
    static void setMagicBoxTrans_Editor(Node& transform, DirectionType direction);
    // Makes the editor cell behind a new box a cell without tile; false, with an error, when the grid has none.
    static bool setGridNone_Editor(int magicBoxTileIndex, DirectionType magicBoxType);
    static DirectionType getDirectionType_Editor(EditThirdMagicBoxType editType);
    // Rebuilds the editor's box previews from the edited level.
    static void UpdateSprite_Edit();

private:
    static void setMagicBoxTrans(Node& transform, DirectionType direction, bool isEditor);
};

}  // namespace vr
