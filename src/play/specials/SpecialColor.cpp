/*
 * Runs the colour ball's light show and its side hits on neighbouring cells; the attack itself is
 * handed to a ColorAndJewelCombo. ShowLine records each target in lightTile and, after a delay,
 * lights it and adds a lightning node to targetLights. PlayLightBomb reads lightTile to place the
 * bursts, and CancelLight empties it, so the bursts have to come before the cancel. Side hits run
 * apart from this: AttackSide walks the four neighbours and HitNeighbour decides whether the sky
 * or the element takes the hit.
 */
#include "play/specials/SpecialColor.h"

#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "elements/layers/SkySprite.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/MapDestroyU.h"
#include "play/pools/EffectPool.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/ColorBombline.h"
#include "play/specials/Combo.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace vr {

VR_REGISTER_COMPONENT(SpecialColor)

namespace {

struct ColourBallState {
    std::vector<FlexElementType> matchTypes;
};

// The burst a lit piece gets by its colour; empty for kinds with no colour.
std::string_view BurstOf(FlexElementType type) {
    // Values nine apart share a burst: 3 and 12 both give the blue one, while 6 to 9 fall through
    // to the empty view.
    switch (static_cast<int>(type)) {
        case 1:
        case 10:
            return "Total/SpecialColorTargetRed";
        case 2:
        case 11:
            return "Total/SpecialColorTargetGreen";
        case 3:
        case 12:
            return "Total/SpecialColorTargetBlue";
        case 4:
        case 13:
            return "Total/SpecialColorTargetYellow";
        case 5:
        case 14:
            return "Total/SpecialColorTargetPurple";
        default:
            return {};
    }
}

// The kind check has to come before the cast, because an element that is not a FlexSprite has no
// flexType to read; such an element answers None.
FlexElementType MainKindOf(const ElementSprite& element) {
    return element.Kind().IsA(FlexSprite::StaticKind()) ? static_cast<const FlexSprite&>(element).flexType
                                                        : FlexElementType::None;
}

// Answers null when the effect pool, the named pool or a free object is lacking, so callers test
// the result. The node comes from a pool and should go back there when its owner is done with it.
Node* TakeSpecialParticle(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetSpecialParticlePool(name) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    if (node) node->SetWorldPosition(at);
    return node;
}

// The line's turn about z that points it from the ball at the target: 180 degrees less the signed angle between
// the ball-to-target offset and up.
float LineAngle(glm::vec2 v) {
    // With ball and target on the same spot there is no direction to normalise, so a fixed angle
    // is returned instead of dividing by zero.
    if (glm::length(v) < 1e-15f) return 180.0f;
    // Rounding can push the dot product slightly past 1 or -1, where acos gives NaN; the clamp
    // prevents that.
    const float cosine = std::clamp(glm::dot(glm::normalize(v), glm::vec2(0, 1)), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    const float sign = v.x >= 0 ? 1.0f : -1.0f;
    // ShowLine passes ball minus target. A target straight above gives v = (0, -1), an angle of
    // 180 and a turn of 0; a target to the left gives v = (1, 0), an angle of 90 and a turn of 90;
    // one to the right gives 180 + 90 = 270.
    return 180.0f - sign * degrees;
}

}  // namespace

// The list lives in the current CoreState and not in a ball, so all balls share it while that
// state is current.
std::vector<FlexElementType>& SpecialColor::matchTypes() {
    return CoreState::Current().Store<ColourBallState>().matchTypes;
}

void SpecialColor::OnEnable() {
    Super::OnEnable();
    // The still picture is hidden only when there is a bone animation to show in its place;
    // without one the picture stays visible.
    if (SpriteRenderer* sprite = spriteRenderer.Get(); sprite && boneAnimation.Get())
        sprite->GetNode().SetActive(false);
    StopBackFrontLightAnim();
}

void SpecialColor::OnDisable() {
    // Lightning that CancelLight left in place, as it does for isSpecial, ends with the ball here.
    // The Destroying test avoids destroying a node twice.
    for (const Ref<Node>& light : targetLights)
        if (Node* node = light.Get(); node && !node->Destroying()) node->GetWorld().Destroy(*node);
    targetLights.clear();
    StopBackFrontLightAnim();
    Super::OnDisable();
}

// The order is an amount to add, not a value to set, so a raise is undone by adding the same
// amount with the opposite sign. The lights' renderers get the same amount as the ball, which
// keeps their places behind and in front of it.
void SpecialColor::AddOrder(int order) {
    Super::AddOrder(order);
    for (ClipPlayer* light : {backLightAnimation.Get(), frontLightAnimation.Get()})
        if (light)
            for (Renderable* renderer : light->GetNode().GetAllInChildren<Renderable>(true))
                renderer->AddSortingOrder(order);
}

void SpecialColor::OnActiveSpecial(bool isCreateCarpet) {
    auto combo = std::make_shared<ColorAndJewelCombo>();
    // The local handle is dropped on return, so a combo that runs on past this call has to hold a
    // share of itself.
    combo->elementSpriteA = Ref<ElementSprite>(*this);
    combo->ActiveSpecial(isCreateCarpet, -1);
}

// The weight comes straight from the ball's excel row and is the same for whichever cell is asked
// about.
int SpecialColor::GetPlaneTargetWeight(int) { return excel.Weight; }

void SpecialColor::StartBomb() {
    PlayBone(kActive, true);
    const auto turn = [](ClipPlayer* light, std::string_view clip) {
        if (!light) return;
        light->GetNode().SetActive(true);
        // A light without the named clip is still switched on; it just does not turn.
        if (light->HasClip(clip)) light->Play(clip, {.loop = true});
    };
    turn(backLightAnimation.Get(), "rotateLight");
    turn(frontLightAnimation.Get(), "rotateLight2");
}

void SpecialColor::StopBackFrontLightAnim() {
    for (ClipPlayer* light : {backLightAnimation.Get(), frontLightAnimation.Get()})
        if (light) light->GetNode().SetActive(false);
}

void SpecialColor::ShowLine(ElementSprite* elementSprite, bool isSpecial, std::function<void()> complete) {
    if (!elementSprite) return;
    const ElementLife<> targetRef(elementSprite);
    // The target is recorded at once, before the delay, so CancelLight knows of it even if the
    // line has not landed yet. A null target returns earlier, and then complete is not called.
    lightTile.push_back(targetRef);
    // The position is saved now because the lightning is placed after the delay, when the piece
    // may have moved or gone.
    const glm::vec3 target = elementSprite->GetNode().WorldPosition();
    const glm::vec3 ball = GetNode().WorldPosition();
    Node* line =
        lineEffect1.empty() ? nullptr : AddressU::GetTemplates().InstantiateNow(lineEffect1, GetNode().Parent());
    if (line) {
        line->SetWorldPosition(ball);
        line->SetLocalScale(1.0f);
        const glm::vec2 v = glm::vec2(ball) - glm::vec2(target);
        line->SetLocalRotation(LineAngle(v));
        if (ColorBombline* beam = line->Get<ColorBombline>())
            beam->ShowLight(MainKindOf(*elementSprite), glm::length(v), isSpecial);
    } else if (!lineEffect1.empty()) {
        Log::Error("colour ball: the line {} does not build", lineEffect1);
    }
    Ref<Node> lineRef = line ? Ref<Node>(*line) : Ref<Node>();
    // Runs even when the line could not be built, so a bad template costs the picture but not the
    // lighting or the complete call. If the piece has gone to its pool meanwhile, lighting is
    // skipped, yet complete still runs and the lightning still appears at the saved position.
    DelayCallU::DelayCall(&GetNode(), kLineDelay, [this, targetRef, lineRef, target, complete = std::move(complete)] {
        if (ElementSprite* lit = targetRef.Get()) {
            lit->SetHighLight(true, true, kTargetScale);
            // The piece's own animation is halted while it trembles; CancelLight enables it again.
            if (ClipPlayer* clips = lit->animator.Get()) clips->SetEnabled(false);
            ColorBallU::Tremble(*lit);
        }
        if (complete) complete();
        if (Node* lightning = TakeSpecialParticle(kTargetLightning, target)) targetLights.emplace_back(*lightning);
        // The line is held by Ref and tested again, since it may have been destroyed before its
        // second is up.
        DelayCallU::DelayCall(kLineLife, [lineRef] {
            if (Node* node = lineRef.Get(); node && !node->Destroying()) node->GetWorld().Destroy(*node);
        });
    });
}

void SpecialColor::PlayLightBomb() {
    for (const ElementLife<>& lit : lightTile) {
        ElementSprite* element = lit.Get();
        if (!element) continue;
        // Pieces without a colour have no burst and are passed over without an error; the log is
        // for a burst that has a name but could not be taken.
        const std::string_view burst = BurstOf(MainKindOf(*element));
        if (burst.empty()) continue;
        if (!TakeSpecialParticle(burst, element->GetNode().WorldPosition()))
            Log::Error("奇怪的报错! Exception:{}", fmt::format("no burst {} for the colour ball", burst));
    }
}

void SpecialColor::CancelLight(bool isSpecial) {
    // With isSpecial the lightning stays in targetLights, to be cleared by a later call without it
    // or by OnDisable.
    if (!isSpecial) {
        for (const Ref<Node>& light : targetLights) {
            Node* node = light.Get();
            PooledObject* pooled = node ? node->Get<PooledObject>() : nullptr;
            // Pooled lightning goes back to the pool it names; a node with no pool is destroyed
            // instead.
            if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr)
                pool->ReturnObject(*node);
            else if (node && !node->Destroying())
                node->GetWorld().Destroy(*node);
        }
        targetLights.clear();
    }
    for (const ElementLife<>& lit : lightTile) {
        ElementSprite* element = lit.Get();
        if (!element) continue;
        if (ClipPlayer* clips = element->animator.Get()) clips->SetEnabled(true);
        element->SetHighLight(false, true, kTargetScale);
    }
    lightTile.clear();
}

// --- Side hits ------------------------------------------------------------------------------------------------------

void SpecialColor::ForEachNeighbour(const std::function<void(int tileIndex)>& visit) const {
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    for (auto [r, c] :
         {std::pair{row, col - 1}, std::pair{row, col + 1}, std::pair{row + 1, col}, std::pair{row - 1, col}}) {
        // Negative rows and columns are dropped before an index is computed from them. For row 0,
        // column 0 that leaves the right neighbour and the one in row 1, each visited only if a
        // tile exists there.
        if (r < 0 || c < 0) continue;
        const int index = TileU::GetIndex(r, c, true);
        if (index >= 0 && TileMgr::GetTile(index)) visit(index);
    }
}

void SpecialColor::HitNeighbour(int cell, std::vector<Ref<ElementSprite>>* removeDuplicateList,
                                std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList,
                                const std::function<void(ElementSprite&, int)>& sideHit) {
    // A sky shields what lies under it: once one is found the element is not touched, even if the
    // sky cannot be destroyed or is already locked.
    if (SkySprite* sky = TileMgr::GetSky(cell)) {
        if (!sky->Excel_IsCanDestroy() || sky->LockCount() != 0) return;
        // The caller's list carries over between calls, so a sky already in it is not hit again. A
        // null list, or a sky whose excel row does not ask for this, skips the check.
        if (removeSkySpritesDuplicateList && sky->Excel_IsSideAtkRemoveDuplicate()) {
            if (std::ranges::find(*removeSkySpritesDuplicateList, Ref<SkySprite>(sky)) !=
                removeSkySpritesDuplicateList->end())
                return;
            removeSkySpritesDuplicateList->emplace_back(sky);
        }
        // The lock is raised before the destruction starts, so a second side hit arriving
        // meanwhile stops at the LockCount test above.
        sky->LockCount(sky->LockCount() + 1);
        MapDestroyU::DestroySky(cell);
        return;
    }
    ElementSprite* element = TileMgr::GetElementSprite(cell);
    if (!element) return;
    if (removeDuplicateList && element->Excel_IsSideAtkRemoveDuplicate()) {
        if (std::ranges::find(*removeDuplicateList, Ref<ElementSprite>(element)) != removeDuplicateList->end()) return;
        removeDuplicateList->emplace_back(element);
    }
    sideHit(*element, cell);
}

void SpecialColor::AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                              std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int matchColorType) {
    // The excel row can switch side hits off for the ball; then no neighbour is visited and
    // neither list changes.
    if (!Excel_IsCanSide()) return;
    ForEachNeighbour([&](int cell) {
        HitNeighbour(cell, removeDuplicateList, removeSkySpritesDuplicateList,
                     [matchColorType](ElementSprite& element, int at) { element.BeSideAttacked(at, matchColorType); });
    });
}

}  // namespace vr
