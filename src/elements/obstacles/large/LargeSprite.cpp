/*
 * Keeps what obstacles on several cells share: the cells they hold, the drawing order of their
 * renderer tree and their removal from the board. Init copies the kind and the area from the
 * record, and the sky tests and Destroyed later walk that area. AddOrder fills three lists through
 * GetRender on its first call and then shifts what they hold, so renderers added afterwards are
 * left out until ResetRender runs. Destroyed marks the element and returns it to its pool before
 * it gives up the cells.
 */
#include "elements/obstacles/large/LargeSprite.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "editor/LEMgr.h"
#include "elements/layers/SkySprite.h"
#include "engine/render/Masks.h"
#include "engine/render/Renderable.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(LargeSprite)

VR_BOARD_KIND(LargeElementType::BigFishTank, LargeElementType::BigFishTank, .palette = "BigFishTank")

namespace {

constexpr float kClickRaiseTime = 0.5f;

}  // namespace

void LargeSprite::Init(std::shared_ptr<LargeConfig> config) {
    largeConfig = std::move(config);
    // A null record clears largeConfig but leaves the kind, the area and the cell as they were.
    if (!largeConfig) return;
    largeType = largeConfig->largeType;
    areaIndexList = largeConfig->areaIndexList;
    // A record without an area is refused when the level is read; one made in memory keeps the element's cell.
    if (!areaIndexList.empty()) tileIndex = areaIndexList.front();
}

void LargeSprite::AddOrder(int order) {
    orderChanged += order;
    if (!renderInit) {
        renderInit = true;
        GetRender(GetNode());
    }
    if (order == 0) return;
    // The lists hold Refs, so an entry whose object is gone yields null and is passed over.
    for (const Ref<SortingGroup>& group : groupList)
        if (SortingGroup* g = group.Get()) g->sortingOrder += order;
    for (const Ref<Renderable>& renderer : renderList)
        if (Renderable* r = renderer.Get()) r->AddSortingOrder(order);
    for (const Ref<SpriteMask>& mask : maskList)
        if (SpriteMask* m = mask.Get()) m->sortingOrder += order;
}

void LargeSprite::ResetRender() {
    // GetRender only appends: without the clearing, a renderer would be listed twice and move by
    // twice the delta.
    renderList.clear();
    groupList.clear();
    maskList.clear();
    renderInit = true;
    GetRender(GetNode());
}

void LargeSprite::GetRender(Node& trans) {
    if (auto* group = trans.Get<SortingGroup>()) {
        // The walk ends at a group, because its own order carries everything below it; neither its
        // renderers nor its children are listed.
        groupList.emplace_back(group);
        return;
    }
    for (const auto& component : trans.Components()) {
        if (component->Kind().IsA(Renderable::StaticKind()))
            renderList.emplace_back(static_cast<Renderable*>(component.get()));
        else if (component->Kind().IsA(SpriteMask::StaticKind()))
            maskList.emplace_back(static_cast<SpriteMask*>(component.get()));
    }
    for (const auto& child : trans.Children()) GetRender(*child);
}

bool LargeSprite::isOtherAreaLockBySky(int targetTileIndex) const {
    for (int other : areaIndexList) {
        if (other == targetTileIndex) continue;
        const SkySprite* sky = TileMgr::GetSky(other);
        if (sky && sky->Hp() >= 1) return true;
    }
    return false;
}

bool LargeSprite::IsLockBySky() const {
    for (int cell : areaIndexList) {
        const SkySprite* sky = TileMgr::GetSky(cell);
        // Unlike in isOtherAreaLockBySky, a sky whose LockCount is above 0 does not count here.
        if (sky && sky->Hp() >= 1 && sky->LockCount() == 0) return true;
    }
    return false;
}

void LargeSprite::Preload() { ElementSprite::Preload(); }

void LargeSprite::OnTouchClick() {
    ElementSprite::OnTouchClick();
    AddOrder_ByClick(kClickRaiseTime);
}

void LargeSprite::Destroyed() {
    MarkDestryAndReturnPool();
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    const bool holdRefill = UseBaseRemoveDeleyDropTime() && RemoveDeleyDropTime() > 0;
    for (int cell : areaIndexList) {
        Tile* tile = TileMgr::GetTile(cell);
        if (!tile || tile->isTileBare) continue;
        // A cell the obstacle already gave up (a train's freed tiles) may hold a piece of its own now.
        if (tile->elementSprite.Get() == this) logic->SetElementSprite(cell, nullptr);
        // Skipped for kinds that answer false to UseBaseRemoveDeleyDropTime, such as MidCandy,
        // which sets the drop time itself when its last layer goes.
        if (holdRefill) TileMgr::SetDropTime(cell, logic->passTime + RemoveDeleyDropTime());
    }
}

void LargeSprite::OnEnable() {
    if (LEMgr::Instance()) return;
    Super::OnEnable();
}

void LargeSprite::OnDisable() {
    if (LEMgr::Instance()) return;
    Super::OnDisable();
}

}  // namespace vr
