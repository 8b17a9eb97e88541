/*
 * Draws a carpet cell from the carpets around it. RefreshTile reads the eight neighbours, then
 * either shows the small single rug or lets four corner objects each choose a piece from the two
 * sides and the diagonal they touch. Each corner goes through FrameCorner's Init, which calls back
 * into the Pick overridden here. Preload readies the pools for the spreading effect and the gold
 * pieces.
 */
#include "elements/layers/Carpet.h"

#include "board/grid/GroundU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/CosmeticRandom.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(CarpetCorner)
VR_REGISTER_COMPONENT(Carpet)

VR_BOARD_KIND(GroundType::Carpet, GroundType::Carpet, .folder = "GoldPiece/", .art = {"GoldPiece"},
              .spineFolder = "GoldPiece/", .goal = LevelCollectType::Carpet, .goalPicture = "CrossCarpet1",
              .unlockPicture = "Carpet", .palette = "Carpet")

namespace {

constexpr std::string_view kGoldPieces = "GoldPiece/GoldPieceParticle";
// One corner in eight shows its bubbles at a refresh: the draw runs over twice the four corners' numbers.
constexpr int kBubbleDraws = 8;

bool HasCarpet(int tileIndex, DirectionType direction) {
    // The bounds test comes first, so an index off the board reads as no carpet and is not looked
    // up.
    const int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
    return TileU::IsInMap911(neighbour) && GroundU::IsCarpet(neighbour);
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

FrameCorner::Piece CarpetCorner::Pick(bool side, bool vertical, bool diagonal) const {
    // With both sides empty the base shows Outer whatever the diagonal holds; here a carpet on the
    // diagonal gives Diagonal instead.
    if (!side && !vertical) return diagonal ? Piece::Diagonal : Piece::Outer;
    return FrameCorner::Pick(side, vertical, diagonal);
}

void CarpetCorner::Init(bool side, bool vertical, bool diagonal, int drawnBubbles) {
    FrameCorner::Init(side, vertical, diagonal);
    if (drawnBubbles == bubbleNumber) SetActive(bubblesObj, true);
}

void Carpet::Preload() {
    GroundSprite::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetGroundSpinePool(GroundType::Carpet);
        effects->SetGroundParticlePool(kGoldPieces);
    }
}

void Carpet::RefreshTile() { RefreshTile(tileIndex); }

void Carpet::RefreshTile(int fromTile) {
    using D = DirectionType;
    const bool left = HasCarpet(fromTile, D::Left), right = HasCarpet(fromTile, D::Right),
               up = HasCarpet(fromTile, D::Up), down = HasCarpet(fromTile, D::Down),
               leftUpOn = HasCarpet(fromTile, D::LeftUp), rightUpOn = HasCarpet(fromTile, D::RightUp),
               leftDownOn = HasCarpet(fromTile, D::LeftDown), rightDownOn = HasCarpet(fromTile, D::RightDown);
    SetActive(singleObj, false);
    // A diagonal neighbour alone is enough to leave the single rug, since the corner facing it has
    // a piece for that case.
    if (!(left || right || up || down || leftUpOn || rightUpOn || leftDownOn || rightDownOn)) {
        SetActive(singleObj, true);
    } else {
        for (const Ref<CarpetCorner>* corner : {&leftUp, &rightUp, &leftDown, &rightDown})
            if (*corner) (*corner)->Reset();
        // One draw serves all four corners, so at most one matches its number: a 3 lights the
        // lower right, while a 5 or more lights none.
        const int bubbles = CosmeticRandom::Int(1, kBubbleDraws);
        if (leftUp) leftUp->Init(left, up, leftUpOn, bubbles);
        if (rightUp) rightUp->Init(right, up, rightUpOn, bubbles);
        if (leftDown) leftDown->Init(left, down, leftDownOn, bubbles);
        if (rightDown) rightDown->Init(right, down, rightDownOn, bubbles);
    }
    SetActive(occlusionObject, !left && !right && !up && !down && leftUpOn && rightUpOn && leftDownOn && rightDownOn);
}

}  // namespace vr
