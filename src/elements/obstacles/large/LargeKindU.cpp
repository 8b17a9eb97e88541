/*
 * Helpers that the large obstacles share for effects, goal counts and shaking parts. Effects go
 * through EffectPool: the Warm methods set up a pool under a name, and the Show methods spawn from
 * the pool of that name. Without an EffectPool instance the Show methods show nothing and the Warm
 * methods do nothing.
 */
#include "elements/obstacles/large/LargeKindU.h"

#include "board/grid/MapU.h"
#include "core/CosmeticRandom.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

#include <string>

namespace vr {

Node* LargeKindU::ShowEffect(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    // The result can be null, so callers have to test it before using the node.
    Node* node = effects ? EffectPool::Spawn(effects->GetLargeParticlePool(name), at) : nullptr;
    // As first sibling the effect comes before the other children of its parent.
    if (node) node->SetAsFirstSibling();
    return node;
}

Node* LargeKindU::ShowEffect(std::string_view name, int number, glm::vec3 at) {
    return ShowEffect(std::string(name) + std::to_string(number), at);
}

Node* LargeKindU::ShowCommonEffect(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    return effects
               ? EffectPool::Spawn(effects->GetCommonParticlePool(FiveColorSprite::kCollectParticleFolder, name), at)
               : nullptr;
}

void LargeKindU::WarmEffect(std::string_view name) {
    if (EffectPool* effects = EffectPool::Instance()) effects->SetLargeParticlePool(name);
}

void LargeKindU::WarmCommonEffect(std::string_view name) {
    if (EffectPool* effects = EffectPool::Instance())
        effects->SetCommonParticlePool(FiveColorSprite::kCollectParticleFolder, name);
}

void LargeKindU::WarmNumberedEffects(std::string_view name, int count) {
    // Counts from 1 up to and including count, with the number appended directly to the name; a
    // count of 0 warms nothing.
    for (int n = 1; n <= count; ++n) WarmEffect(std::string(name) + std::to_string(n));
}

bool LargeKindU::CountGoal(LevelCollectType collectType) {
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    // The level does not ask for this kind, so neither the tally nor the display is touched.
    if (index == -1) return false;
    // The tally changes before the notice goes out, so a listener that reads it gets the new
    // count.
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index, false);
    return true;
}

void LargeKindU::ShakeParts(const std::vector<Ref<ClipPlayer>>& parts, int top, int count, std::string_view state) {
    constexpr float kLatestStart = 0.4f;
    for (int i = 0; i < count; ++i) {
        // Walks down from the last part. With top 4 and count 3 it takes indices 3, 2 and 1 and
        // leaves out 0, the part lost first. Indices outside the list are skipped, so top may
        // exceed the number of parts.
        const int index = top - 1 - i;
        if (index < 0 || index >= static_cast<int>(parts.size())) continue;
        ClipPlayer* part = parts[static_cast<size_t>(index)].Get();
        if (!part || !part->Enabled() || !part->GetNode().ActiveInHierarchy() || !part->HasClip(state)) continue;
        // Each part starts at its own random point in the first 40 percent of the clip, so they do
        // not shake in step.
        part->Play(state, {.normalizedTime = CosmeticRandom::Float(0.0f, kLatestStart), .layer = 0});
    }
}

void LargeKindU::ShowTileHighLight(int tileIndex) {
    EffectPool* effects = EffectPool::Instance();
    if (ObjectPool* pool = effects ? effects->mapGridTileHighLight.Get() : nullptr)
        EffectPool::Spawn(pool, MapU::GetTilePosition(tileIndex));
}

}  // namespace vr
