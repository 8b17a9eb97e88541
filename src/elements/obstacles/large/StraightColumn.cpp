/*
 * Moves a column's body into its head by one cell a hit and frees the board cells as they are
 * passed. BeAttacked lets the base take the hit and then moves endPosY; Update slides the body
 * towards it, using totalMoveDis for the position, unlockIndex for whole cells passed and
 * recordUnlockedIndex for cells already dealt with. When the slide stops with just the head's cell
 * left, Update calls the kind's Finish. Init must have set the area, direction and start position
 * before a hit arrives, and OnEnable clears the slide counters for reuse.
 */
#include "elements/obstacles/large/StraightColumn.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/DirectionTurn.h"
#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "play/flow/LevelLogic.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(StraightColumn)

namespace {

constexpr float kTile = QMC::kTileSizeY;
constexpr float kClickRaise = 0.5f;
// A slide this close to a whole cell has passed it: float steps never land on the cell exactly.
constexpr float kWholeCellSlack = 1e-4f;

}  // namespace

void StraightColumn::Init(std::shared_ptr<LargeConfig> config) {
    // The cast comes first because config is moved into the base call; line keeps the record alive
    // for the checks after it.
    auto line = std::dynamic_pointer_cast<LargeLineConfig>(config);
    Super::Init(std::move(config));
    if (!line || line->Direction == DirectionType::None || line->areaIndexList.size() < 2) {
        Log::Error("column at {}: its record lies along no row or column; it is left off the board", tileIndex);
        MarkDestryAndReturnPool();
        return;
    }
    InitData(*line);
    InitView();
}

void StraightColumn::InitData(const LargeLineConfig& config) {
    areaIndexList = config.areaIndexList;
    // The list runs from the start cell to the head, so its last entry is the head; five cells
    // give 4 hit points.
    Hp(static_cast<int>(areaIndexList.size()) - 1);
    ShowHp(Hp());
    directionType = config.Direction;
    headTileIndex = areaIndexList.empty() ? tileIndex : areaIndexList.back();
    tileIndex = headTileIndex;
}

void StraightColumn::OnEnable() {
    Super::OnEnable();
    // A column taken from the pool again starts with its body whole.
    isBodyMovIng = false;
    unlockIndex = 0;
    recordUnlockedIndex = -1;
    curMoveDis = 0;
    totalMoveDis = 0;
}

void StraightColumn::InitView() {
    // The column is drawn with its head at the bottom.
    if (directionType != DirectionType::None)
        GetNode().SetLocalRotation(DirectionTurn::Degrees(DirectionType::Down, directionType));
    DressHeadAndBody();
    // With 4 hit points the body starts at -1 tile; a hit leaves 3 and puts the stop at -2, so the
    // slide is one tile long. BeAttacked uses the same formula, and the two must stay in step.
    startPos = BodyStartPos(kTile * static_cast<float>(ShowHp() - 5));
    if (Node* body = slidingBody.Get()) body->SetLocalPosition(startPos);
    PlayIdleAnimation();
}

glm::vec3 StraightColumn::BodyStartPos(float y) const {
    const Node* body = slidingBody.Get();
    const glm::vec3 authored = body ? body->LocalPosition() : glm::vec3(0);
    return {authored.x, y, authored.z};
}

void StraightColumn::Start() {
    Super::Start();
    PlayIdleAnimation();
}

void StraightColumn::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // Read after the base call so that it uses the reduced hit points. A hit during a slide just
    // moves the stop further, and Update plays the shake when the body passes the next whole cell.
    endPosY = kTile * static_cast<float>(ShowHp() - 5);
    if (!isBodyMovIng) {
        PlayBreakParticle();
        PlayAttackAnimation();
    }
    isBodyMovIng = true;
}

void StraightColumn::Update(float dt) {
    Super::Update(dt);
    if (!isBodyMovIng) {
        curMoveDis = 0;
        return;
    }
    const float step = dt * kTile * SlideSpeed();
    curMoveDis += step;
    totalMoveDis += step;
    float y = startPos.y - totalMoveDis;
    const bool arrived = y <= endPosY;
    if (arrived) {
        y = endPosY;
        // Pins the total to the stop, so overshoot from a long frame doesn't carry into the next
        // slide.
        totalMoveDis = startPos.y - endPosY;
    }
    if (Node* body = slidingBody.Get()) body->SetLocalPosition({startPos.x, y, startPos.z});
    // Every whole cell slid frees its cell and moves the next one up, however long the frame; a whole cell passed
    // mid-slide shakes the column again.
    const int passed = static_cast<int>(std::floor(totalMoveDis / kTile + kWholeCellSlack));
    // With two hits pending, reaching 1 tile frees index 0 and shakes again; reaching 2 frees
    // index 1 and, having arrived, does not.
    while (unlockIndex < passed) {
        UnlockTileIndexAfterActtacked(unlockIndex);
        ++unlockIndex;
        if (!arrived || unlockIndex < passed) {
            PlayBreakParticle();
            PlayAttackAnimation();
        }
    }
    curMoveDis = totalMoveDis - static_cast<float>(passed) * kTile;
    if (arrived) {
        isBodyMovIng = false;
        curMoveDis = 0;
        StopAttackAnimation();
        if (unlockIndex + 1 >= static_cast<int>(areaIndexList.size())) Finish();
        return;
    }
    // Past 0.6 of a tile the next cell is freed early; when the body completes that tile, the
    // loop's call finds it recorded and does nothing.
    if (curMoveDis > kFreeAt * kTile) UnlockTileIndexAfterActtacked(unlockIndex);
}

void StraightColumn::UnlockTileIndexAfterActtacked(int index) {
    // Stops at size - 2, the cell before the head, since Destroyed_1 releases the head's own. In a
    // five-cell column index 4 is cut to 3.
    const int last = std::min(index, static_cast<int>(areaIndexList.size()) - 2);
    LevelLogic* logic = LevelLogic::Instance();
    while (recordUnlockedIndex < last) {
        ++recordUnlockedIndex;
        const int cell = areaIndexList[static_cast<size_t>(recordUnlockedIndex)];
        // The index has moved on already, so a cell held by another piece is passed over for good.
        if (!logic || TileMgr::GetElementSprite(cell) != this) continue;
        logic->SetElementSprite(cell, nullptr);
        if (RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(cell, logic->passTime + RemoveDeleyDropTime());
        // Spent, the column still stands on its head's cell until its slide ends.
        IsGuest(false);
    }
}

bool StraightColumn::IsEndGrid(int cell) const {
    return unlockIndex >= 0 && unlockIndex < static_cast<int>(areaIndexList.size()) &&
           areaIndexList[static_cast<size_t>(unlockIndex)] == cell;
}

int StraightColumn::GetPlaneTargetWeight(int targetIndex) {
    const int weight = Super::GetPlaneTargetWeight(targetIndex);
    return IsEndGrid(targetIndex) ? weight - 1 : weight;
}

void StraightColumn::Destroyed_1() {
    if (LevelLogic* logic = LevelLogic::Instance(); logic && TileMgr::GetElementSprite(headTileIndex) == this) {
        logic->SetElementSprite(headTileIndex, nullptr);
        if (RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(headTileIndex, logic->passTime + RemoveDeleyDropTime());
    }
    MarkDestryAndReturnPool();
    AudioMgr::PlaySound(BreakSound());
}

void StraightColumn::PlayBodyState(std::string_view many, std::string_view few) {
    // Chosen by the hit points left: a four-cell column answers a tap at 3 with the first clip,
    // but its first hit leaves 2 and plays the 3X1 one.
    if (ClipPlayer* body = bodyAnimator.Get(); body && body->Enabled())
        body->Play(ShowHp() >= 3 ? many : few, {.normalizedTime = 0, .layer = 0});
}

void StraightColumn::PlayAttackAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Play("Head_Shake", {.normalizedTime = 0, .loop = true});
    PlayBodyState("ColumnAttackClip_body", "ColumnAttackClip_body_3X1");
}

void StraightColumn::StopAttackAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Queue("Head_idle", {.normalizedTime = 0, .loop = true});
    if (ClipPlayer* body = bodyAnimator.Get(); body && body->Enabled())
        body->Play("Column_Idle_body", {.normalizedTime = 0, .layer = 0});
}

void StraightColumn::PlayIdleAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Play("Head_idle", {.normalizedTime = 0, .loop = false});
}

void StraightColumn::PlayClickAnimation() {
    if (ClipPlayer* head = headAnimation.Get()) head->Play("Head_Click", {.normalizedTime = 0, .loop = false});
    PlayBodyState("ColumnCickShakeClip_body", "ColumnCickShakeClip_body_3X1");
}

void StraightColumn::OnTouchClick() {
    PlayClickAnimation();
    AudioMgr::PlaySound(ClickSound());
    AddOrder_ByClick(kClickRaise);
}

}  // namespace vr
