/*
 * Plays the parts of a merge as separate tweens that are matched only by their timing constants.
 * The main piece swells and vanishes while the other pieces turn, squash and fly to its position,
 * and the new special stays at zero scale until they have arrived. Lights come from the effect
 * pools that PreWarm sets up. No part waits for another, so changing one duration means checking
 * the rest.
 */
#include "play/flow/EffectMergeAnimU.h"

#include "board/grid/TileMgr.h"
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/MotionBits.h"

#include <cstdlib>

namespace vr {

namespace {

// The main piece is gone after 0.1 + 1/6 = 0.267 s. Flying pieces arrive at that same moment, by
// 0.1 + 1/6 normally or 0.05 + 13/60 for a plane, and kPopDelay of 0.3 s starts the special just
// after it.
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kVanishSeconds = 1.0f / 6;
constexpr float kStart = 0.05f;
constexpr float kSquashSeconds = 0.05f;
constexpr float kMoveStart = 0.1f;
constexpr float kMoveSeconds = 1.0f / 6;
constexpr float kPlaneMoveSeconds = 13.0f / 60;
constexpr float kShrinkAfter = 7.0f / 60;
constexpr float kShrinkTo = 0.3f;
constexpr float kShrinkSeconds = 0.05f;
constexpr float kPopDelay = 0.3f;

ObjectPool* PoolOf(std::string_view name) {
    EffectPool* effects = EffectPool::Instance();
    return effects ? effects->GetCommonParticlePool(EffectMergeAnimU::kEffectFolder, name) : nullptr;
}

}  // namespace

// Straight neighbours come first, then the four diagonals, with 45 degrees for equal row and
// column distances and 22.5 for the rest. A piece two rows down and one column left (2, -1) gets
// light turn -22.5, shift (h, h) up and right, and piece turn -22.5. Zero for both distances falls
// into the right-hand case.
EffectMergeAnimU::Flight EffectMergeAnimU::FlightOf(int dr, int dc, float h) {
    const float o = std::abs(dr) == std::abs(dc) ? 45.0f : 22.5f;
    const glm::vec2 along{1.2f, 0.8f}, across{0.8f, 1.2f};
    if (dr == 0) return dc < 0 ? Flight{-90, {h, 0}, 0, along} : Flight{90, {-h, 0}, 0, along};
    if (dc == 0) return dr < 0 ? Flight{-180, {0, -h}, 0, across} : Flight{0, {0, h}, 0, across};
    if (dr > 0 && dc > 0) return {o, {-h, h}, o, across};
    if (dr < 0 && dc > 0) return {180 - o, {-h, -h}, -o, across};
    if (dr < 0) return {180 + o, {h, -h}, o, across};
    return {-o, {h, h}, -o, across};
}

void EffectMergeAnimU::MainMaterialElementAnim(ElementSprite* mainMaterial) {
    Tweens* tweens = AddressU::GetTweens();
    if (!mainMaterial || !tweens) return;
    Node* node = &mainMaterial->GetNode();
    // The swell is relative to the scale the piece has now, read from x alone: a piece at 0.9
    // grows to 0.99.
    const float x = node->LocalScale().x;
    Sequence seq = tweens->MakeSequence();
    seq.Append(tweens->Scale(node, x * kSwell, kSwellSeconds)).Append(tweens->Scale(node, 0.0f, kVanishSeconds));
}

void EffectMergeAnimU::EffectFollowSpecialElement(ElementSprite* specialElement) {
    if (!specialElement) return;
    Node* light = EffectPool::Spawn(PoolOf(kPointLight), specialElement->GetNode().WorldPosition());
    if (!light) return;
    // A pooled light can still carry the follower from an earlier merge, so that one is given the
    // new target before another is added.
    LocalFollow* follow = light->Get<LocalFollow>();
    if (!follow) follow = &light->Add<LocalFollow>();
    follow->SetData(&specialElement->GetNode());
}

void EffectMergeAnimU::OtherMaterialElementAnim(ElementSprite* mainMaterial,
                                                const std::vector<Ref<ElementSprite>>& materialElementList,
                                                SpecialElementType specialType) {
    Tweens* tweens = AddressU::GetTweens();
    if (!mainMaterial || !tweens) return;
    const glm::vec3 target = mainMaterial->GetNode().WorldPosition();
    const float h = QMC::kTileSizeX * 0.5f;
    const bool plane = specialType == SpecialElementType::SpecialPlane;
    for (const Ref<ElementSprite>& ref : materialElementList) {
        ElementSprite* piece = ref.Get();
        // The main piece may be in the list itself; it has its own animation and must not fly.
        if (!piece || piece == mainMaterial) continue;
        // Pieces on covered or surrounded cells stay where they are and get no light.
        if (TileMgr::IsCovered(piece->tileIndex) || TileMgr::IsSurround(piece->tileIndex)) continue;
        const Flight f = FlightOf(piece->Row() - mainMaterial->Row(), piece->Col() - mainMaterial->Col(), h);
        Node* node = &piece->GetNode();
        // Read before the tweens are made, so the streak starts from the piece's resting place.
        const glm::vec3 at = node->WorldPosition();
        if (Node* light = EffectPool::Spawn(PoolOf(kLineLight), at + glm::vec3(f.lightShift, 0)))
            light->SetLocalRotation(f.lightTurn);

        const float moveAt = plane ? kStart : kMoveStart;
        const float moveSeconds = plane ? kPlaneMoveSeconds : kMoveSeconds;
        Sequence shape = tweens->MakeSequence();
        shape.Insert(kStart, tweens->Scale(node, glm::vec3(f.squash, 1), kSquashSeconds))
            .Insert(kStart, tweens->Rotate(node, glm::vec3(0, 0, f.pieceTurn), kSquashSeconds))
            .Insert(moveAt, tweens->Move(node, target, moveSeconds));
        // Shrinking begins 7/60 s into the flight, at about 0.217 s normally and 0.167 s for a
        // plane. The squash ends at 0.1 s, so the two scale tweens never work on the node at once.
        Sequence shrink = tweens->MakeSequence();
        shrink.AppendInterval(moveAt + kShrinkAfter).Append(tweens->Scale(node, kShrinkTo, kShrinkSeconds));
    }
}

void EffectMergeAnimU::NewEffectElementAnim(ElementSprite* newEffectElement) {
    if (!newEffectElement) return;
    Node* node = &newEffectElement->GetNode();
    // Hidden by scale, leaving the node active while the delayed call waits.
    node->SetLocalScale(0.0f);
    Ref<Node> held(*node);
    // The special can be destroyed during the wait, so the call holds a reference and tests it.
    // The pop runs 0.8, 1.17, a short hold, 0.93 and 1, taking about 0.48 s.
    DelayCallU::DelayCall(node, kPopDelay, [held] {
        Node* n = held.Get();
        Tweens* tweens = AddressU::GetTweens();
        if (!n || !tweens) return;
        n->SetLocalScale(glm::vec3(0.8f, 0.8f, 1));
        Sequence seq = tweens->MakeSequence();
        seq.Append(tweens->Scale(n, 1.17f, 0.1f))
            .AppendInterval(0.05f)
            .Append(tweens->Scale(n, 0.93f, 0.15f))
            .Append(tweens->Scale(n, 1.0f, 11.0f / 60));
    });
}

// Folder and names must match those PoolOf asks for, or the warmed pools are not the ones used.
void EffectMergeAnimU::PreWarm() {
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    effects->SetCommonParticlePool(kEffectFolder, kPointLight);
    effects->SetCommonParticlePool(kEffectFolder, kLineLight);
}

}  // namespace vr
