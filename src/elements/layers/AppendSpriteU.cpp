/*
 * Reads and writes the level controller's bubbleDic, which maps a cell index to a bubble handle,
 * and moves bubbles when two cells swap. Without a level there is no registry: lookups find
 * nothing and writes are dropped.
 */
#include "elements/layers/AppendSpriteU.h"

#include "board/grid/MapU.h"
#include "core/AddressU.h"
#include "core/QMC.h"
#include "elements/layers/Bubble.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

OrderedMap<int, Ref<Bubble>>* Registry() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? &logic->bubbleDic : nullptr;
}

void Glide(const Ref<Bubble>& bubble, int tileIndex, float delay) {
    Bubble* b = bubble.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!b || !tweens) return;
    tweens->Move(&b->GetNode(), MapU::GetTilePosition(tileIndex), QMC::ExchangeTime).SetDelay(delay);
}

}  // namespace

Bubble* AppendSpriteU::GetBubble(int tileIndex) {
    auto* registry = Registry();
    // An entry can exist and hold no bubble, as SetBubble leaves it when clearing a cell. Both
    // cases read as no bubble here.
    const Ref<Bubble>* entry = registry ? registry->Find(tileIndex) : nullptr;
    return entry ? entry->Get() : nullptr;
}

void AppendSpriteU::SetBubble(int tileIndex, Bubble* bubble) {
    if (auto* registry = Registry()) registry->Set(tileIndex, Ref<Bubble>(bubble));
}

bool AppendSpriteU::IsBubble(int tileIndex) { return GetBubble(tileIndex) != nullptr; }

AppendSprite* AppendSpriteU::GetAppend(int tileIndex) { return GetBubble(tileIndex); }

int AppendSpriteU::GetTileIndex(const Bubble* bubble) {
    auto* registry = Registry();
    if (!registry || !bubble) return -1;
    for (const auto& [tileIndex, entry] : *registry)
        if (entry.Get() == bubble) return tileIndex;
    return -1;
}

void AppendSpriteU::ExchangeBubble(int firstTileIndex, int secondTileIndex, bool kept) {
    // Both handles are taken before the first write, which would otherwise overwrite the entry
    // still to be read.
    Ref<Bubble> first = GetBubble(firstTileIndex), second = GetBubble(secondTileIndex);
    if (!first && !second) return;
    SetBubble(firstTileIndex, second.Get());
    SetBubble(secondTileIndex, first.Get());
    Glide(first, secondTileIndex, 0);
    Glide(second, firstTileIndex, 0);
    // A refused swap restores the entries within this same call, so the registry ends as it began
    // while the pictures are still moving.
    if (kept) return;
    SetBubble(firstTileIndex, first.Get());
    SetBubble(secondTileIndex, second.Get());
    // The delay equals the length of the outward glide, so the way back starts as that one ends.
    Glide(first, firstTileIndex, QMC::ExchangeTime);
    Glide(second, secondTileIndex, QMC::ExchangeTime);
}

}  // namespace vr
