// The scripted drops of an entrance during a play.
#include "board/level/LevelRecords.h"
#include "board/spawn/ElementGenU.h"
#include "core/ObjectPool.h"
#include "elements/ElementSprite.h"
#include "elements/layers/SurroundSprite.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

namespace vr {
namespace {

// Takes the front entry of a drop list and removes it. An exhausted list keeps answering None, so
// callers need no length check.
template <typename T>
T TakeFirst(std::vector<T>& list) {
    if (list.empty()) return T::None;
    T first = list.front();
    list.erase(list.begin());
    return first;
}

// Null covers a missing pool, a pool that gives no object and an object without a T.
template <typename T>
T* Take(ObjectPool* pool) {
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

// Expands the script into three parallel lists with one entry per piece: a step with count 3 adds
// three entries to each, a count of 0 or less adds none.
void EntranceCustomPresetConfig::ResetEntrancePresetDynamicConfig() {
    flexTypeDynamicList.clear();
    sepcialTypeDynamicList.clear();
    surroundTypeDynamicList.clear();
    for (const auto& step : presetElementConfigList) {
        bool isFlex = step.flexType != FlexElementType::None;
        // A step that names no piece is dropped whole, its surround included, so the lists stay
        // equally long.
        if (!isFlex && step.specialType == SpecialElementType::None) continue;
        for (int i = 0; i < step.count; ++i) {
            // The flex kind wins where a step names both; the other list gets None to hold the
            // position.
            flexTypeDynamicList.push_back(isFlex ? step.flexType : FlexElementType::None);
            sepcialTypeDynamicList.push_back(isFlex ? SpecialElementType::None : step.specialType);
            surroundTypeDynamicList.push_back(step.surroundType);
        }
    }
}

EntranceGenConfig EntranceCustomPresetConfig::TakeNextPiece() {
    EntranceGenConfig piece;
    // Both lists advance on every call, or later entries would pair up wrongly.
    piece.flexType = TakeFirst(flexTypeDynamicList);
    piece.specialType = TakeFirst(sepcialTypeDynamicList);
    // Scripted random colours are plain draws: no damping and no run recorded.
    if (piece.flexType == FlexElementType::Jewel_Random)
        piece.flexType = ElementTypeU::randomBaseColorType_available(-1);
    else if (piece.flexType == FlexElementType::Puzzle_Random)
        piece.flexType = ElementTypeU::randomPuzzleColorType_available(-1);
    return piece;
}

SurroundType EntranceCustomPresetConfig::TakeNextSurround() { return TakeFirst(surroundTypeDynamicList); }

ElementSprite* EntranceCustomPresetConfig::CreateElementSprite_ByEntrance_Preset() {
    EntranceGenConfig kind = TakeNextPiece();
    TilePool* pools = TilePool::Instance();
    ElementSprite* piece = nullptr;
    if (pools && kind.flexType != FlexElementType::None)
        piece = Take<ElementSprite>(pools->GetFlexSpritePool(kind.flexType));
    else if (pools && kind.specialType != SpecialElementType::None)
        piece = Take<ElementSprite>(pools->GetSpecialSpritePool(kind.specialType));
    // The script entry is already used up here, so a failed creation loses that drop.
    if (!piece) return nullptr;
    if (LevelLogic* logic = LevelLogic::Instance()) logic->CountControl_Add(*piece);
    return piece;
}

SurroundSprite* EntranceCustomPresetConfig::CreateSurroundSprite_ByEntrance_Preset() {
    SurroundType kind = TakeNextSurround();
    TilePool* pools = TilePool::Instance();
    // Tested only after the take, so an entry of None still uses up its place.
    if (kind == SurroundType::None || !pools) return nullptr;
    return Take<SurroundSprite>(pools->GetSurroundPool(kind));
}

}  // namespace vr
