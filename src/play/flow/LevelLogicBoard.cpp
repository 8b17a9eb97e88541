// The level controller's board model: the one way a cell's main element changes, element creation from records,
// pools and random colours, the replacement of a reshuffle set that cannot match, and the registries.
#include "board/grid/CellChanges.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/CollectionPool.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/NeonLight.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

// A missing pool, an empty one and a node without an ElementSprite all end as null, so callers
// need a single check.
ElementSprite* Take(ObjectPool* pool) {
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    return node ? node->Get<ElementSprite>() : nullptr;
}

void Forget(std::vector<Ref<ElementSprite>>& list, const ElementSprite* element) {
    std::erase_if(list, [element](const Ref<ElementSprite>& ref) { return ref.Get() == element; });
}

constexpr std::array kColours = {1, 2, 3, 4, 5};

}  // namespace

// --- Board membership -----------------------------------------------------------------------------------------------

void LevelLogic::SetElementSprite(int tileIndex, ElementSprite* elementSprite, bool testChange) {
    // A bad index or a bare cell is skipped silently here. The overload taking a Tile checks only
    // for null, so a caller holding a bare tile gets it changed.
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile)) return;
    SetElementSprite(tile, elementSprite, testChange);
}

void LevelLogic::SetElementSprite(Tile* tile, ElementSprite* elementSprite, bool testChange) {
    if (!tile) return;
    ElementSprite* old = tile->elementSprite.Get();
    // Comparing pointers is not enough. When Get() gives null while the handle is still set, a
    // call with null goes on, clears the handle and notes the change.
    if (old == elementSprite && tile->elementSprite.IsSet() == (elementSprite != nullptr)) return;
    if (old) {
        // A multi-cell element stays resident in its other cells while it still shows hit points.
        if (!(IsA<LargeSprite>(old) && old->ShowHp() >= 1)) old->IsGuest(true);
        Forget(specialElementSprites, old);
    }
    tile->elementSprite = elementSprite;
    // Must follow the assignment, so that the tile already holds its new element when the change
    // is noted.
    NoteCellChange(*tile);
    if (elementSprite) {
        elementSprite->IsGuest(false);
        // The search keeps the registry free of duplicates: a special may already be listed when
        // it is set into another cell before its old one is cleared.
        if (IsA<SpecialSprite>(elementSprite) &&
            std::ranges::find(specialElementSprites, Ref<ElementSprite>(elementSprite)) == specialElementSprites.end())
            specialElementSprites.emplace_back(elementSprite);
    }
    // testChange holds back only this notice. The cell, the guest flags and the special registry
    // have changed by now in either case.
    if (!testChange) SetMapChanged();
}

// Stricter than setting null: an empty or bare cell is logged and answered with false. The element
// becomes a guest even if it is a large one with hit points left, which SetElementSprite would
// keep resident.
bool LevelLogic::RemoveElementSprite(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile)) {
        Log::Error("RemoveElementSprite False element row col out {}", tileIndex);
        return false;
    }
    ElementSprite* element = tile->elementSprite.Get();
    if (!element) {
        Log::Error("RemoveElementSprite False element == null {}", tileIndex);
        return false;
    }
    element->IsGuest(true);
    tile->elementSprite = nullptr;
    NoteCellChange(*tile);
    Forget(specialElementSprites, element);
    SetMapChanged();
    return true;
}

// Membership is read from the guest flag that the two methods above maintain, without searching
// the cells. Code that changes a cell some other way would make this answer wrong.
bool LevelLogic::ContainsElementSprite(const ElementSprite* element) const { return element && !element->IsGuest(); }

// --- Creation -------------------------------------------------------------------------------------------------------

ElementSprite* LevelLogic::CreateElementSprite_ByConfig(const ElementConfig& elementConfig) {
    // An occupied cell is never overwritten. The caller gets the resident back, and it is not
    // counted a second time.
    if (ElementSprite* resident = TileMgr::GetElementSprite(elementConfig.tileIndex)) {
        Log::Error("创建失败！元素已存在！");
        return resident;
    }
    ElementSprite* element = nullptr;
    // The order decides for a record that fits several kinds: flex wins over special, special over
    // barrier. A record that fits none gives null.
    if (elementConfig.IsFlexType())
        element = CreateFlexSprite_ByConfig(elementConfig, elementConfig.tileIndex);
    else if (elementConfig.specialType != SpecialElementType::None)
        element = CreateSpecialSprite_ByPool(elementConfig, elementConfig.tileIndex);
    else if (elementConfig.IsBarrierElementType())
        element = CreateBarrierSprite_ByPool(elementConfig, elementConfig.tileIndex);
    if (element) CountControl_Add(*element);
    return element;
}

ElementSprite* LevelLogic::CreateFlexSprite_ByConfig(const ElementConfig& elementConfig, int tileIndex) {
    const FlexElementType type = elementConfig.flexType;
    // Only the choice to draw at random comes from this record. The draw looks the cell up again
    // in levelConfig, and that entry decides between jewel, puzzle and bubble machine.
    if (type == FlexElementType::Jewel_Random || type == FlexElementType::Puzzle_Random ||
        type == FlexElementType::BubbleMachine_Random)
        return CreateFlexSprite_RandomColor_ByPool(tileIndex, true, nullptr);
    TilePool* pools = TilePool::Instance();
    ElementSprite* element = pools ? Take(pools->GetFlexSpritePool(type)) : nullptr;
    if (element) element->Init(tileIndex);
    return element;
}

ElementSprite* LevelLogic::CreateSpecialSprite_ByPool(const ElementConfig& elementConfig, int tileIndex) {
    TilePool* pools = TilePool::Instance();
    ElementSprite* element = pools ? Take(pools->GetSpecialSpritePool(elementConfig.specialType)) : nullptr;
    if (element) element->Init(tileIndex);
    return element;
}

ElementSprite* LevelLogic::CreateBarrierSprite_ByPool(const ElementConfig& elementConfig, int tileIndex) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetBarrierSpritePool(elementConfig.barrierType) : nullptr;
    ElementSprite* element = Take(pool);
    if (!element) return nullptr;
    element->Init(tileIndex);
    // Joined key cabinets animate as one, under their group's root.
    if (elementConfig.barrierType == BarrierElementType::DiskRack && IsA<DishRack>(element)) {
        const int group = static_cast<DishRack*>(element)->groupIdx;
        // A negative index or an unknown group leaves the rack under the parent it has.
        if (group >= 0)
            if (ObjectPoolGroup* root = pool->GetGroup(group)) element->GetNode().SetParent(&root->GetNode(), true);
    }
    return element;
}

ElementSprite* LevelLogic::CreateFlexSprite_ByPool(FlexElementType flexType, int tileIndex) {
    if (!FlexSprite::IsJewel(flexType)) return nullptr;
    TilePool* pools = TilePool::Instance();
    ElementSprite* element = pools ? Take(pools->GetFlexSpritePool(flexType)) : nullptr;
    if (element) element->Init(tileIndex);
    return element;
}

// Collects candidate colours, picks one with equal chances and shifts its number to the cell's
// kind. Weights only decide who takes part: with 1:20, 2:0 and 3:-1, colours 1 and 3 are equally
// likely.
ElementSprite* LevelLogic::CreateFlexSprite_RandomColor_ByPool(int tileIndex, bool initLevel,
                                                               const std::vector<int>* ignoreList) {
    std::vector<int> candidates = ListPool::Apply<int>();
    const auto enabled = [this](std::vector<int>& out) {
        out.clear();
        if (!levelConfig) return;
        for (const auto& [colour, weight] : levelConfig->colorWeightDic)
            if (weight > 0 || weight == -1) out.push_back(colour);
    };
    enabled(candidates);
    // The ignore list counts only while the level is being set up. If it rules out every enabled
    // colour it is dropped: colours 1 and 2 enabled and both ignored gives 1 and 2 again.
    if (initLevel && ignoreList) {
        std::erase_if(candidates,
                      [ignoreList](int colour) { return std::ranges::find(*ignoreList, colour) != ignoreList->end(); });
        if (candidates.empty()) enabled(candidates);
    }

    // A bubble-machine or puzzle cell gets that kind, for every colour whose weight is not 0.
    const auto record = levelConfig ? levelConfig->GetElementConfig(tileIndex) : nullptr;
    const FlexElementType cellKind = record ? record->flexType : FlexElementType::None;
    // Colours count from 1, hence the minus one: colour 1 lands on the kind's Red value and colour
    // 3 two values later. Jewels keep offset 0, so these enum runs must stay in colour order.
    int offset = 0;
    if (cellKind == FlexElementType::BubbleMachine_Random)
        offset = static_cast<int>(FlexElementType::BubbleMachine_Red) - 1;
    else if (cellKind == FlexElementType::Puzzle_Random)
        offset = static_cast<int>(FlexElementType::Puzzle_Red) - 1;
    // Starting afresh drops the effect of the ignore list for these kinds. A nonzero offset
    // implies a record, and so a levelConfig to read from.
    if (offset != 0) {
        candidates.clear();
        for (int colour : kColours) {
            const int* weight = levelConfig->colorWeightDic.Find(colour);
            if (weight && *weight != 0) candidates.push_back(colour);
        }
    }
    if (candidates.empty()) {
        // A level that enables no colour still gets pieces: every colour takes part.
        Log::Error("level {} enables no colour; drawing from all five", levelConfig ? levelConfig->levelId : 0);
        candidates.assign(kColours.begin(), kColours.end());
    }

    const auto count = static_cast<int32_t>(candidates.size());
    // Each call uses up one shared draw, even if the pool then has nothing to give. An extra or
    // skipped draw would shift the results of later users of the generator. The colour is copied
    // out before the list goes back to its pool.
    const int drawn = candidates[static_cast<size_t>(CoreState::Current().SharedRandom().Range(0, count))];
    ListPool::Return(candidates);
    TilePool* pools = TilePool::Instance();
    ElementSprite* element =
        pools ? Take(pools->GetFlexSpritePool(static_cast<FlexElementType>(drawn + offset))) : nullptr;
    if (!element) return nullptr;
    // Both fields are set before Init, so it never sees what a recycled element kept from earlier
    // use.
    element->tileIndex = tileIndex;
    element->isSpecialCreateByColor = false;
    element->Init(tileIndex);
    return element;
}

// --- Reshuffle support ----------------------------------------------------------------------------------------------

void LevelLogic::IsClearElement(std::vector<Ref<ElementSprite>>& list) {
    // Three elements of one match type are enough, wherever they lie: types 2, 2, 4, 2 pass at the
    // last one. Type 0 never counts. A set that passes is left untouched.
    OrderedMap<int, int> counts = DicPool::Apply<int, int>();
    bool canMatch = false;
    for (const auto& ref : list) {
        const ElementSprite* element = ref.Get();
        if (!element || element->Excel_MatchType() == 0) continue;
        if (++counts[element->Excel_MatchType()] >= 3) canMatch = true;
    }
    DicPool::Return(counts);
    if (canMatch) return;
    for (auto& ref : list) {
        ElementSprite* old = ref.Get();
        if (!old) continue;
        // Cell and position are read first, because the element goes back to its pool on the next
        // step and may not keep them.
        const int cell = old->tileIndex;
        const glm::vec3 place = old->GetNode().WorldPosition();
        old->MarkDestryAndReturnPool();
        SetElementSprite(cell, nullptr, false);
        ElementSprite* piece = CreateFlexSprite_RandomColor_ByPool(cell, false, nullptr);
        // The cell was emptied above, so without a new piece it stays empty and the list entry
        // keeps its old reference.
        if (!piece) continue;
        piece->GetNode().SetWorldPosition(place);
        SetElementSprite(cell, piece, false);
        // Replacing the entry in place keeps the caller's list at the same length and order.
        ref = piece;
    }
}

// --- Registries -----------------------------------------------------------------------------------------------------

void LevelLogic::CheckAllNeonLightToChangeColor() {
    // A light that breaks meanwhile leaves the registry, so walk a copy.
    const OrderedMap<int, Ref<NeonLight>> lights = neonLightDic;
    for (const auto& [tile, light] : lights)
        if (NeonLight* live = light.Get()) live->ChangedToNextColor();
}

void LevelLogic::RemoveNeonLightFromDic(int tileIndex) { neonLightDic.Remove(tileIndex); }

std::shared_ptr<PortalConfig> LevelLogic::GetPortalConfig_ByIn(int enterElementIndex) const {
    // Entrances and exits share one table keyed by cell, so the entry must also name this cell as
    // its entrance. For a portal from 12 to 40, this finds it under 12, and the exit lookup needs
    // it under 40.
    const auto* portal = portalConfigArr.Find(enterElementIndex);
    return portal && *portal && (*portal)->enterElementIndex == enterElementIndex ? *portal : nullptr;
}

std::shared_ptr<PortalConfig> LevelLogic::GetPortalConfig_ByOut(int outElementIndex) const {
    const auto* portal = portalConfigArr.Find(outElementIndex);
    return portal && *portal && (*portal)->exitElementIndex == outElementIndex ? *portal : nullptr;
}

}  // namespace vr
