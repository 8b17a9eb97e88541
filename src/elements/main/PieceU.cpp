/*
 * Shared helpers that pieces call around a hit, plus the store for a renderer's shader values.
 * Effects go by name: the warm functions register a pool at preload and the show functions fetch
 * it by the same name to spawn from. Without an effect pool instance they do nothing, so callers
 * need no check of their own.
 */
#include "elements/main/PieceU.h"

#include "board/grid/MapU.h"
#include "elements/ElementSprite.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/pools/EffectPool.h"

#include <string>

namespace vr {

// Callers ask this before the base takes a hit point, so a piece showing 0 is not counted down
// again.
bool PieceU::RefuseSpentHit(const ElementSprite& element) {
    if (element.ShowHp() >= 1) return false;
    Log::Error("扣血超过实际血量 {}:{}", element.tileIndex, element.GetNode().Name());
    return true;
}

void PieceU::ShowFlexEffect(std::string_view name, glm::vec3 at) {
    if (EffectPool* effects = EffectPool::Instance()) EffectPool::Spawn(effects->GetFlexParticlePool(name), at);
}

void PieceU::ShowFlexEffect(std::string_view name, int number, glm::vec3 at) {
    // "RingBox/RingBoxParticle" with 3 asks for "RingBox/RingBoxParticle3".
    ShowFlexEffect(std::string(name) + std::to_string(number), at);
}

void PieceU::ShowCommonEffect(std::string_view name, glm::vec3 at) {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetCommonParticlePool(FiveColorSprite::kCollectParticleFolder, name), at);
}

void PieceU::WarmNumberedFlexEffects(std::string_view name, int count) {
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // Counts from 1 up to and including count; zero or less warms nothing.
    for (int n = 1; n <= count; ++n) effects->SetFlexParticlePool(std::string(name) + std::to_string(n));
}

void PieceU::WarmCommonEffect(std::string_view name) {
    if (EffectPool* effects = EffectPool::Instance())
        effects->SetCommonParticlePool(FiveColorSprite::kCollectParticleFolder, name);
}

glm::vec3 PieceU::CellPosition(int tileIndex) { return MapU::GetTilePosition(tileIndex); }

void SavedLook::Save(const SpriteRenderer* renderer) {
    // The first take wins: a later call, when the values may have been altered by play, changes
    // nothing until Drop().
    if (!block && renderer) block = renderer->Properties();
}

void SavedLook::Restore(SpriteRenderer* renderer) const {
    // The block is kept after writing, so the same look can be restored again and again.
    if (renderer && block) renderer->Properties() = *block;
}

}  // namespace vr
