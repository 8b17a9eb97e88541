/*
 * Shared steps for the colour balls' runs. ChooseColour asks LevelLogic for a colour, waits while
 * there is none, and enters what it finds in the claim list SpecialColor::matchTypes, which
 * Release later shortens by one entry. Time, the level and the effect pool are looked up again at
 * each call, because a run spans many frames and the level can go away between them. Tremble and
 * SecondColourSquash only animate: they leave the board and the claims alone.
 */
#include "play/specials/ColorBallU.h"

#include "app/shell/SceneMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/specials/SpecialColor.h"

#include <algorithm>

namespace vr {

namespace {
constexpr std::string_view kSecondColourParticle = "Total/SuperSpecialColorParticle";
constexpr float kTrembleStrength = 0.1f;
constexpr int kTrembleVibrato = 10;
constexpr float kTrembleRandomness = 90.0f;
}  // namespace

float ColorBallU::Now() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? static_cast<float>(engine->GetWorld().Clock().time) : 0.0f;
}

void ColorBallU::Claim(int matchType) {
    // The list may hold a colour twice, once for each claim, so each claim needs its own Release.
    if (matchType >= 0) SpecialColor::matchTypes().push_back(static_cast<FlexElementType>(matchType));
}

void ColorBallU::Release(int matchType) {
    auto& claimed = SpecialColor::matchTypes();
    // Erases the first match only, so another ball's claim on the same colour stays. An unclaimed
    // value such as -1 is not found and changes nothing.
    if (auto it = std::ranges::find(claimed, static_cast<FlexElementType>(matchType)); it != claimed.end())
        claimed.erase(it);
}

void ColorBallU::Tremble(ElementSprite& piece) {
    Tweens* tweens = AddressU::GetTweens();
    if (!tweens) return;
    Node* node = &piece.GetNode();
    // A piece that is moving or being exchanged keeps its tweens: killing them would stop it short
    // of its cell.
    if (!piece.IsMoving() && !piece.isExchanging) {
        tweens->KillTweensOf(*node);
        node->SetLocalPosition(MapU::GetTilePosition_Local(piece.tileIndex));
    }
    tweens->ShakePosition(node, SpecialColor::kShakeSeconds, glm::vec3(kTrembleStrength), kTrembleVibrato,
                          kTrembleRandomness, false, true);
    tweens->Scale(node, SpecialColor::kTargetScale, SpecialColor::kTargetScaleSeconds)
        .SetLoops(SpecialColor::kTargetScaleLoops, LoopType::Yoyo);
}

Routine ColorBallU::ChooseColour(std::shared_ptr<int> found, int retries) {
    LevelLogic* logic = LevelLogic::Instance();
    int colour = logic ? logic->GetMaxColorType() : -1;
    // Asks once, then once more after each wait: with 3 retries, up to 4 times over 0.6 s.
    for (int wait = 0; colour == -1 && wait < retries; ++wait) {
        co_await Seconds(kColourRetry);
        logic = LevelLogic::Instance();
        colour = logic ? logic->GetMaxColorType() : -1;
    }
    // Nothing suspends between finding the colour and claiming it, so no other routine can claim
    // it in between.
    Claim(colour);
    *found = colour;
}

void ColorBallU::FillTileIndices(std::vector<int>& cells) {
    cells.clear();
    for (int slot = 0; slot < QMC::kTileCount; ++slot) cells.push_back(TileU::GetIndex(slot));
}

bool ColorBallU::LevelGone() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || logic->Destroying()) return true;
    SceneMgr* scenes = SceneMgr::Instance();
    // While the next scene's assets load, the level counts as gone even if its logic still stands.
    return scenes && scenes->isSceneAssetLoading;
}

Routine ColorBallU::SecondColourSquash(Ref<SpecialColor> held) {
    SpecialColor* ball = held.Get();
    ClipPlayer* bone = ball ? ball->boneAnimation.Get() : nullptr;
    Tweens* tweens = AddressU::GetTweens();
    if (!ball || !bone || !tweens) co_return;
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetSpecialParticlePool(kSecondColourParticle), ball->GetNode().WorldPosition());
    Node* skeleton = &bone->GetNode();
    tweens->Scale(skeleton, glm::vec3(1.7f, 0.5f, 1), 10.0f / 60);
    tweens->LocalMoveY(skeleton, -0.25f, 10.0f / 60);
    co_await Seconds(10.0 / 60);
    // The ball may have left during the wait, so it is checked before its skeleton is touched
    // again.
    if (!held) co_return;
    tweens->Scale(skeleton, glm::vec3(0.5f, 1.5f, 1), 7.0f / 60);
    tweens->LocalMoveY(skeleton, 0.25f, 7.0f / 60);
    co_await Seconds(7.0 / 60);
    if (!held) co_return;
    // The routine ends here, 17/60 s in; this last tween plays on to 30/60 s by itself.
    tweens->Scale(skeleton, glm::vec3(1, 1, 1), 13.0f / 60);
    tweens->LocalMoveY(skeleton, 0, 13.0f / 60);
}

int ColorBallU::ColourOf(const ElementSprite& element) { return element.Excel_MatchType(); }

}  // namespace vr
