/*
 * Builds a cloth from copied cell pieces, counts down the collected targets and then wipes the
 * cloth away from top to bottom. The landing that brings needCollectCount to 0 starts Disappear,
 * which plays the basket and leaf animations and asks for the bar. Once the bar has loaded, Sweep
 * moves it down while the mask over the cells shrinks. Each way out, with or without a bar, goes
 * through Destroyed, which frees the tiles. Callbacks that may come late compare
 * returnToPoolTimes, so they do not act on a later life of the cloth.
 */
#include "elements/layers/TableCloth.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/TileU.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "core/QMEnumEx.h"
#include "core/ScreenU.h"
#include "elements/ElementSpriteU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/Masks.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>
#include <cstdlib>

namespace vr {

VR_REGISTER_COMPONENT(PicnicClothCell)
VR_REGISTER_COMPONENT(PicnicClothDisappearBar)
VR_REGISTER_COMPONENT(TableCloth)

VR_BOARD_KIND(SkyType::TableCloth, SkyType::TableCloth, .folder = "TableCloth/", .unlockPicture = "PicnicBlanket",
              .palette = "PicnicCloth")

namespace {

constexpr float kCollectLift = 0.2f;
constexpr float kPreviewAlpha = 0.5f;
// A cloth of more than this many cells plays the larger leaf animations.
constexpr size_t kSmallClothCells = 8;
// The mask reaches half a cell past each side of the cloth, and just past its top and bottom.
constexpr float kMaskMarginX = 1.0f;
constexpr float kMaskMarginY = 0.01f;
// The mask runs this far past the bottom row, so the last row is gone before the bar stops.
constexpr float kMaskOverrun = 0.2f;
// The bar starts this far (in cells) above the centre of the top row.
constexpr float kBarLift = 0.454f;

void Trigger(const Ref<ClipPlayer>& clips, std::string_view trigger) {
    if (ClipPlayer* c = clips.Get()) c->SetTrigger(trigger);
}

void SetAlpha(Node& node, float alpha) {
    for (SpriteRenderer* sprite : node.GetAllInChildren<SpriteRenderer>(true)) sprite->color.a = alpha;
}

}  // namespace

// --- One cell -------------------------------------------------------------------------------------------------------

void PicnicClothCell::Init(bool upHas, bool downHas, bool leftHas, bool rightHas) {
    struct Piece {
        Ref<Node>* node;
        bool up, down, left, right;
    };
    const Piece pieces[] = {
        {&leftUpObj, false, true, false, true},    {&upMiddleObj, false, true, true, true},
        {&rightUpObj, false, true, true, false},   {&leftMiddleObj, true, true, false, true},
        {&middleObj, true, true, true, true},      {&rightMiddleObj, true, true, true, false},
        {&leftDownObj, true, false, false, true},  {&downMiddleObj, true, false, true, true},
        {&rightDownObj, true, false, true, false},
    };
    for (const Piece& piece : pieces)
        Show(*piece.node,
             piece.up == upHas && piece.down == downHas && piece.left == leftHas && piece.right == rightHas);
}

// --- The bar --------------------------------------------------------------------------------------------------------

ClipPlayer* PicnicClothDisappearBar::AddPiece(int index, int count, std::string_view state) {
    Node* source = bar.Get();
    Node* parent = root.Get();
    if (!source || !parent) return nullptr;
    Node& piece = GetWorld().Instantiate(*source, parent);
    // Centres the row on the parent: with 4 pieces the offsets are -1.5, -0.5, 0.5 and 1.5 tiles.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * QMC::kTileSizeX;
    piece.SetLocalPosition(glm::vec3(x, 0, 0));
    piece.SetActive(true);
    ClipPlayer* clips = piece.Get<ClipPlayer>();
    if (clips) {
        clips->Play(state);
        clips->Advance(0.01f);
    }
    return clips;
}

void PicnicClothDisappearBar::InitByColNum(int colNum) {
    // A bar needs a left and a right end, so fewer than two columns make no pieces. With 4
    // columns, index 0 is the left end, 1 and 2 are centres and 3 is the right end.
    if (colNum < 2) return;
    Show(bar, true);
    leftAnimator = AddPiece(0, colNum, "Disappear_left_1");
    for (int i = 1; i < colNum - 1; ++i) centerAnimatorList.emplace_back(AddPiece(i, colNum, "Disappear_centre_1"));
    rightAnimator = AddPiece(colNum - 1, colNum, "Disappear_right_1");
    Show(bar, false);
}

// Fades in what InitByColNum has added, so it must run after it. The source piece is a child of
// the same root and is passed over.
void PicnicClothDisappearBar::PlayAni() {
    Node* parent = root.Get();
    if (!parent) return;
    for (const auto& piece : parent->Children()) {
        if (piece.get() == bar.Get()) continue;
        if (auto* sprite = piece->GetInChildren<SpriteRenderer>(true)) TweenEx::FadeToU(sprite, 1, kFadeInSeconds);
    }
}

// --- The cloth ------------------------------------------------------------------------------------------------------

float TableCloth::CountFontSize(int count) {
    constexpr float kOneDigit = 4.8f, kTwoDigits = 3.7f, kMore = 2.4f;
    if (count < 10) return kOneDigit;
    if (count < 100) return kTwoDigits;
    return kMore;
}

void TableCloth::OnEnable() {
    Super::OnEnable();
    // Stays 0 until Init, and OnCollectTargetDestroyed ignores landings at 0. The lines below undo
    // the last disappearance, which faded the label and the icon and switched the mask on.
    needCollectCount = 0;
    if (Label* count = collectCountText.Get()) count->alpha = 1;
    if (SpriteRenderer* icon = collectTypeSprite.Get()) icon->color.a = 1;
    if (SpriteMask* mask = cellsMask.Get()) mask->SetEnabled(false);
    // A cloth taken again from the pool has its basket back as it was before it vanished.
    for (const Ref<ClipPlayer>& basket : {basketBackAnimator, basketFrontAnimator})
        if (ClipPlayer* clips = basket.Get()) clips->SetupPose();
}

// May run again on a pooled cloth: the old cell copies are destroyed before the new ones are laid.
// A null config changes nothing.
void TableCloth::Init(std::shared_ptr<TableClothConfig> clothConfig) {
    if (!clothConfig) return;
    config = std::move(clothConfig);
    Show(editSprite, false);
    Show(root, true);
    needCollectCount = config->collectCount;
    LevelLogic* logic = LevelLogic::Instance();
    const bool editing = logic == nullptr;
    // The icon is loaded through the running level, so a preview keeps the picture it has.
    if (SpriteRenderer* icon = collectTypeSprite.Get(); icon && logic)
        AssetUEx::LoadSprite(*icon, *logic, kIconFile, QMEnumEx::ToString_Better(config->collectType));
    if (Label* count = collectCountText.Get()) count->SetText(std::to_string(needCollectCount));

    Node* cells = cellRootTrans.Get();
    PicnicClothCell* source = picnicClothCell.Get();
    for (const Ref<Node>& old : cellNodes_)
        if (Node* node = old.Get()) GetWorld().Destroy(*node);
    cellNodes_.clear();
    if (cells && source) {
        const bool faded = editing || !LevelLogic::InitByFrame();
        for (int tile : config->areaIndexList) {
            Node& copy = GetWorld().Instantiate(source->GetNode(), cells);
            copy.SetWorldPosition(MapU::GetTilePosition(tile));
            copy.SetActive(true);
            cellNodes_.emplace_back(&copy);
            const int r = TileU::GetRow(tile), c = TileU::GetCol(tile);
            // The board test guards GetIndex at the edges; a neighbour off the board counts as
            // outside the cloth.
            auto inside = [this](int row, int col) {
                return TileU::IsInMap911(row, col) && config->Contain(TileU::GetIndex(row, col));
            };
            copy.Get<PicnicClothCell>()->Init(inside(r - 1, c), inside(r + 1, c), inside(r, c - 1), inside(r, c + 1));
            if (faded) SetAlpha(copy, kPreviewAlpha);
        }
    }

    HideLeaf_Edit();
    const int start = config->StartElementIndex, end = config->EndElementIndex;
    // Start and end are opposite corners and may come in either order, hence the absolute value.
    // Rows 2 and 5 give 3 + 1 = 4 rows.
    cellsRow = std::abs(TileU::GetRow(start) - TileU::GetRow(end)) + 1;
    cellsCol = std::abs(TileU::GetCol(start) - TileU::GetCol(end)) + 1;
    fullMaskWidth_ = static_cast<float>(cellsCol) * QMC::kTileSizeX + kMaskMarginX;
    fullMaskHeight_ = static_cast<float>(cellsRow) * QMC::kTileSizeY + kMaskMarginY;
    // A cloth from the pool may still have the shrunken mask of its last sweep, so the mask is set
    // back to full size.
    SetMaskHeight(fullMaskHeight_);
}

void TableCloth::SetMaskHeight(float height) {
    SpriteMask* mask = cellsMask.Get();
    if (!mask) return;
    // The mask keeps its bottom edge on the cloth's and loses height from the top.
    constexpr float kLeast = 0.001f;
    // The sweep asks for less than nothing at its end: the full height is the rows plus 0.01 but
    // the travel is the rows plus 0.2. The floor keeps the height above 0, as the pivot below
    // divides by it.
    height = std::max(height, kLeast);
    mask->size = {fullMaskWidth_, height};
    // The bottom edge lies at minus pivot times height, which is always minus half the full
    // height. With a full height of 4, a height of 4 gives pivot 0.5 and a height of 2 gives pivot
    // 1; the bottom is at -2 both times, while the top drops from 2 to 0.
    mask->pivot = {0.5f, fullMaskHeight_ / 2 / height};
}

void TableCloth::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetSkyParticlePool(kCollectEffect);
        effects->SetSkyParticlePool(kHitEffect);
        effects->SetSkyParticlePool(kBreakEffect);
    }
}

void TableCloth::OnTouchClick() {
    Trigger(basketBackAnimator, "playClickAni");
    Trigger(basketFrontAnimator, "playClickAni");
    AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Click");
}

void TableCloth::HideLeaf_Edit() {
    if (ClipPlayer* leaf = leafAnimator.Get()) leaf->GetNode().SetActive(false);
}

LevelCollectType TableCloth::CollectColorType() const { return config ? config->collectType : LevelCollectType::None; }

int TableCloth::CollectColorPriority() const { return config ? config->collectPriority : 0; }

glm::vec3 TableCloth::CollectColorToPos() { return GetNode().WorldPosition() + glm::vec3(0, kCollectLift, 0); }

void TableCloth::PlayHit() {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetSkyParticPool(kHitEffect), CollectColorToPos());
}

void TableCloth::OnCollectTargetDestroyed(int) {
    // Landings beyond the count are ignored. This also means the count reaches 0 once per Init, so
    // Disappear is started once.
    if (needCollectCount < 1) return;
    AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Collect");
    --needCollectCount;
    if (Label* count = collectCountText.Get()) {
        count->fontSize = CountFontSize(needCollectCount);
        count->SetText(std::to_string(needCollectCount));
    }
    Trigger(basketBackAnimator, "playCollectShakeAni");
    Trigger(basketFrontAnimator, "playCollectShakeAni");
    if (needCollectCount == 0) StartRoutine(Disappear());
}

// Runs on overlapping timers: the label's fade takes 6 fixed frames and the icon's begins 12
// frames after the label's, so the label is gone first. The bar is asked for only after both fades
// have been started.
Routine TableCloth::Disappear() {
    constexpr float kFirstWait = 0.2f, kIconWait = 0.2f, kBarWait = 0.1f;
    constexpr int kLeafFrames = 10, kFadeFrames = 6, kLabelWaitFrames = 12;
    co_await Seconds(kFirstWait);
    if (config) ElementSpriteU::CancleHiddenAreaTile(&config->areaIndexList);
    Trigger(basketBackAnimator, "playDisappearAni");
    Trigger(basketFrontAnimator, "playDisappearAni");
    // The test is strictly greater: 8 cells play the small leaf animation and 9 the large one.
    const bool large = config && config->areaIndexList.size() > kSmallClothCells;
    Trigger(leafAnimator, large ? "playDisappear2" : "playDisappear1");
    co_await FixedFrames(kLeafFrames);
    TweenEx::FadeToU(collectCountText.Get(), 0, FixedFramesToSeconds(kFadeFrames));
    co_await FixedFrames(kLabelWaitFrames);
    TweenEx::FadeToU(collectTypeSprite.Get(), 0, FixedFramesToSeconds(kFadeFrames));
    co_await Seconds(kIconWait);
    // Only starts the loading and returns at once. The reveal sound is timed from this request,
    // not from the moment the bar arrives.
    ShowBar();
    co_await Seconds(kBarWait);
    AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Reveal");
}

void TableCloth::ShowBar() {
    Node* parent = rootTrans.Get();
    LevelLogic* logic = LevelLogic::Instance();
    if (!parent || !logic) {
        // With nowhere to put the bar the cloth leaves at once, which still frees its cells.
        Destroyed();
        return;
    }
    const int life = returnToPoolTimes;
    AssetUEx::Instantiate(*logic, barAddress, parent,
                          InstanceCallback(*this, [this, life](const std::string&, Node* bar) {
                              if (returnToPoolTimes != life) return;
                              // Without its bar the cloth still goes: the cells must not stay covered.
                              if (!bar) {
                                  Log::Error("the picnic cloth's bar did not load; the cloth leaves without it");
                                  Destroyed();
                                  return;
                              }
                              // Kept so that Destroyed can remove the bar; it is a separate
                              // instance, not one of the cell copies.
                              bar_ = bar;
                              Sweep(*bar);
                          }));
}

// Needs a config, so Init must have run. It starts two tweens, one for the mask and one for the
// bar, and the end of the bar's tween is what finishes the cloth.
void TableCloth::Sweep(Node& bar) {
    if (auto* pieces = bar.Get<PicnicClothDisappearBar>()) {
        pieces->InitByColNum(cellsCol);
        pieces->PlayAni();
    }
    const glm::vec3 start = MapU::GetTilePosition(config->StartElementIndex);
    const glm::vec3 end = MapU::GetTilePosition(config->EndElementIndex);
    const float s = ScreenU::GetPadMapScale();
    // The higher of the two corners is the top row, whichever corner the config names first.
    const float barY = std::max(start.y, end.y) + QMC::kTileSizeY * kBarLift;
    bar.SetWorldPosition(glm::vec3((start.x + end.x) / 2, barY, 0));
    // The sweep's length in board units sets its time, which frees the cells: the same on every screen.
    const float boardTravel = QMC::kTileSizeY * static_cast<float>(cellsRow);
    const float boardMaskTravel = QMC::kTileSizeY * static_cast<float>(cellsRow) + kMaskOverrun;
    const float barTravel = boardTravel * s;
    const float maskTravel = boardMaskTravel * s;

    // The cells are drawn unmasked until now. The mask has to be on when they are limited to its
    // inside, or they would vanish at once.
    if (SpriteMask* mask = cellsMask.Get()) mask->SetEnabled(true);
    if (Node* cells = cellRootTrans.Get())
        for (SpriteRenderer* sprite : cells->GetAllInChildren<SpriteRenderer>(true))
            sprite->maskInteraction = MaskInteraction::VisibleInside;
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!tweens) {
        Destroyed();
        return;
    }
    // The mask's height is in the cloth's own units; the travel is in world units.
    const float localTravel = maskTravel / (s > 0 ? s : 1);
    // Holds the fraction of the sweep done, from 0 to 1. Both functions of the tween share it, and
    // it must outlive this method, so it is owned by them and not kept on the stack.
    auto height = std::make_shared<float>(0.0f);
    tweens
        ->To([height] { return *height; },
             [this, height, localTravel](float travelled) {
                 *height = travelled;
                 // Measured from the full height on each step, not from the last height, so steps
                 // of any size end at the same place. At 0.5 half of localTravel has gone from the
                 // top.
                 SetMaskHeight(fullMaskHeight_ - travelled * localTravel);
             },
             1.0f, boardMaskTravel / kSweepSpeed)
        .SetEase(Ease::InOutQuad)
        .SetTarget(*this);
    // The bar moves in world units, so its travel is scaled, while its time below uses the
    // unscaled length.
    const float endY = barY - barTravel;
    const int columns = cellsCol;
    // The loop counts columns from the left, but the start corner may be the right one: corners in
    // columns 6 and 3 give 3 as the first and 4 columns, so 3 to 6.
    const int leftColumn = std::min(TileU::GetCol(config->StartElementIndex), TileU::GetCol(config->EndElementIndex));
    const int row = TileU::GetRow(config->StartElementIndex);
    const int life = returnToPoolTimes;
    tweens->Move(&bar, glm::vec3(bar.WorldPosition().x, endY, 0), boardTravel / kSweepSpeed)
        .SetEase(Ease::InOutQuad)
        .OnComplete(*this, [this, life, endY, columns, leftColumn, row] {
            if (returnToPoolTimes != life) return;
            if (EffectPool* effects = EffectPool::Instance())
                for (int c = 0; c < columns; ++c) {
                    // Only x is taken from the tile, so any row of the cloth would do; the height
                    // is where the bar stopped.
                    const float x = MapU::GetTilePosition(row, leftColumn + c).x;
                    EffectPool::Spawn(effects->GetSkyParticPool(kBreakEffect), glm::vec3(x, endY, 0));
                }
            Destroyed();
        });
}

void TableCloth::Destroyed() {
    // Also reached when no bar was ever made, so the reference is checked first and then cleared,
    // leaving no old bar for the next life.
    if (Node* bar = bar_.Get()) GetWorld().Destroy(*bar);
    bar_ = nullptr;
    if (config)
        for (int tile : config->areaIndexList) SkyU::RemovePicnicCloth(tile);
    MarkDestryAndReturnPool();
    LevelLogic::isNeedCheckMatch() = true;
}

}  // namespace vr
