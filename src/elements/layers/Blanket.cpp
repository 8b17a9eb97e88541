/*
 * Wears a ground blanket down one layer per hit and draws the frame that joins it to its
 * neighbours. Attacked lowers ShowHp; at zero it also gives the blanket back, counts it, clears
 * the cell and looks at the photo beneath. Refresh works layer by layer: it collects which of the
 * eight neighbours are covered, then RefreshCorners shares the outline among four corner pieces so
 * that no edge is drawn twice.
 */
#include "elements/layers/Blanket.h"

#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "elements/ElementSpliceU.h"
#include "elements/layers/GlassPaper.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(Blanket)

VR_BOARD_KIND(GroundType::Blanket1, GroundType::Blanket3, .folder = "Blanket/",
              .art = {"Blanket1", "Blanket2", "Blanket2"}, .spineFolder = "Blanket/", .goal = LevelCollectType::Blanket,
              .goalPicture = "Blanket1", .palette = "Glass")

namespace {

constexpr std::string_view kHitSound = "LevelScene/SFX_Element_Ice";
constexpr std::string_view kBreakSound = "LevelScene/SFX_Element_iceBreak";
constexpr int kSecondLayer = 2;

constexpr std::array kAround = {DirectionType::Up,       DirectionType::Down,     DirectionType::Left,
                                DirectionType::Right,    DirectionType::LeftUp,   DirectionType::RightUp,
                                DirectionType::LeftDown, DirectionType::RightDown};

// A direction that was not recorded counts as having no blanket.
bool Has(const OrderedMap<int, bool>& around, DirectionType direction) {
    const bool* value = around.Find(static_cast<int>(direction));
    return value && *value;
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

std::string Blanket::BreakParticleName(int hp) { return "Glass/IceBreakParticle_Break" + std::to_string(hp); }

void Blanket::UpdateElementSprite() {
    GroundSprite::UpdateElementSprite();
    SetActive(back2, ShowHp() == kSecondLayer);
}

// Expects ShowHp to be lowered already: a hit from 2 to 1 plays the hit sound, and one from 1 to 0
// the break sound.
void Blanket::PlaySound_BeAttacked() { AudioMgr::PlaySound(ShowHp() > 0 ? kHitSound : kBreakSound, 1.0f); }

void Blanket::Preload() {
    GroundSprite::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Effects are named after the layer that breaks, so the loop runs from 1 to Hp; with Hp 2 it
    // warms Break1 and Break2.
    for (int hp = 1; hp <= excel.Hp; ++hp) effects->SetGroundParticlePool(BreakParticleName(hp));
}

void Blanket::Init(int cell) {
    GroundSprite::Init(cell);
    if (spriteRenderer) spriteRenderer->GetNode().SetActive(false);
    SetActive(spriteRenderer_Edit, false);
    UpdateElementSprite();
}

void Blanket::Init_Edit(int cell, Node*) {
    // The base Init is not run for the editor, so the cell has to be stored here; the base
    // UpdateElementSprite still runs below.
    tileIndex = cell;
    if (spriteRenderer) spriteRenderer->GetNode().SetActive(false);
    SetActive(spriteRenderer_Edit, true);
    UpdateElementSprite();
}

bool Blanket::IsAttackable() { return ShowHp() > 0; }

bool Blanket::Attacked() {
    GroundSprite::Attacked();
    ShowHp(ShowHp() - 1);
    if (ShowHp() != 0) {
        UpdateElementSprite();
    } else {
        // The cell must lose its blanket before FreePhoto asks whether the photo is uncovered, or
        // this blanket would still count as lying over it.
        MarkDestryAndReturnPool();
        Collected();
        GroundU::RemoveBlanket(tileIndex);
        FreePhoto();
    }
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetGroundParticlePool(BreakParticleName(ShowHp() + 1)),
                          MapU::GetTilePosition(tileIndex));
    // Comes after the removal above so that the frames are redrawn from the new state of the cell.
    ElementSpliceU::RefreshGlass(tileIndex);
    PlaySound_BeAttacked();
    return true;
}

void Blanket::FreePhoto() {
    LevelLogic* logic = LevelLogic::Instance();
    const int photoIndex = GlassPaperU::getPhotoIndexByTileIndex(tileIndex);
    if (!logic || photoIndex == -1 || !GlassPaperU::CheckPhotoCanCollect(photoIndex)) return;
    // The handle is copied because Remove takes away the entry it was read from. Removing the
    // entry before the photo leaves also keeps a later hit from sending it again.
    Ref<GlassPaper> photo = *logic->glassPaperDic.Find(photoIndex);
    logic->glassPaperDic.Remove(photoIndex);
    if (photo) photo->MoveToGoals();
}

void Blanket::Refresh() {
    OrderedMap<int, bool> around;
    // The first layer joins any neighbouring blanket, the second only those that still have two
    // layers. A two-layer blanket beside a one-layer one thus has no edge between them on the
    // first frame but shows one on the second.
    GetAroundHasGlass(1, around);
    Refresh_1(around);
    if (ShowHp() > 1) {
        GetAroundHasGlass(kSecondLayer, around);
        Refresh_2(around);
    }
}

void Blanket::GetAroundHasGlass(int level, OrderedMap<int, bool>& around) const {
    around.Clear();
    for (DirectionType direction : kAround) {
        const int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
        // The map test comes first, so a neighbour beyond the board is never looked up and counts
        // as uncovered, which gives the quilt an edge there.
        around.Set(static_cast<int>(direction),
                   TileU::IsInMap911(neighbour) && GroundU::GetBlanket(neighbour, level) != nullptr);
    }
}

void Blanket::Refresh_1(const OrderedMap<int, bool>& around) {
    RefreshCorners(around, backLeftUp.Get(), backRightUp.Get(), backLeftDown.Get(), backRightDown.Get());
}

void Blanket::Refresh_2(const OrderedMap<int, bool>& around) {
    // Refresh already checks the layers, but this method can also be called directly.
    if (ShowHp() < kSecondLayer) return;
    RefreshCorners(around, backLeftUp2.Get(), backRightUp2.Get(), backLeftDown2.Get(), backRightDown2.Get());
}

void Blanket::RefreshCorners(const OrderedMap<int, bool>& around, FrameCorner* leftUp, FrameCorner* rightUp,
                             FrameCorner* leftDown, FrameCorner* rightDown) {
    using D = DirectionType;
    const bool up = Has(around, D::Up), down = Has(around, D::Down), left = Has(around, D::Left),
               right = Has(around, D::Right);
    // Some neighbour patterns draw nothing in a corner. With all eight neighbours covered, only
    // the lower right gets an Init below, so the other three would keep their earlier look without
    // this reset.
    for (FrameCorner* corner : std::array<FrameCorner*, 4>{leftUp, rightUp, leftDown, rightDown})
        if (corner) corner->Reset();
    // The upper left draws only the outer corner and the notch; the top edge belongs to the upper right, the left
    // edge to the lower left, and the lower right answers for the rest.
    if (leftUp) {
        // Both sides covered but the diagonal open is the notch, an inner corner. With both sides
        // open it is the outer corner instead; with just one side covered this piece stays empty,
        // since the edge there belongs to another corner.
        if (left && up && !Has(around, D::LeftUp))
            leftUp->Init(true, true, false);
        else if (!left && !up)
            leftUp->Init(false, false, Has(around, D::LeftUp));
    }
    if (rightUp) {
        // With the cell above open, this piece draws the top edge whether or not the right is
        // covered. With the cell above covered and the right open it draws nothing, as the right
        // edge falls to the lower right.
        if (up && right && !Has(around, D::RightUp))
            rightUp->Init(true, true, false);
        else if (!up)
            rightUp->Init(right, false, Has(around, D::RightUp));
    }
    if (leftDown) {
        if (left && down && !Has(around, D::LeftDown))
            leftDown->Init(true, true, false);
        else if (!left)
            leftDown->Init(false, down, Has(around, D::LeftDown));
    }
    // Runs for every pattern, so the right and bottom edges and this corner's own notch are all
    // settled by the three flags.
    if (rightDown) rightDown->Init(right, down, Has(around, D::RightDown));
}

}  // namespace vr
