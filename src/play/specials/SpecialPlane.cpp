/*
 * Readies a plane whenever it is enabled, passes sorting changes on to its effects and fires it
 * through a PlaneAndJewelCombo. OnEnable fills the two renderer refs that AddOrder walks, so an
 * order added before it does not reach the fire and target effects.
 */
#include "play/specials/SpecialPlane.h"

#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/scene/Node.h"
#include "play/specials/Combo.h"

namespace vr {

VR_REGISTER_COMPONENT(SpecialPlane)

namespace {
struct PlaneLocks {
    OrderedMap<int, bool> cells;
};

Renderable* RendererOf(ClipPlayer* animation) {
    return animation ? animation->GetNode().GetInChildren<Renderable>(true) : nullptr;
}
}  // namespace

// A landing sets the cell's entry to false and leaves the key in the map, so test the value and
// not just whether the key is found.
OrderedMap<int, bool>& SpecialPlane::lockGridDic() { return CoreState::Current().Store<PlaneLocks>().cells; }

void SpecialPlane::OnEnable() {
    Super::OnEnable();
    if (SpriteRenderer* sprite = spriteRenderer.Get(); sprite && boneAnimation.Get())
        sprite->GetNode().SetActive(false);
    // Both effects start hidden, ready for the flight code to show them.
    for (ClipPlayer* animation : {fireAnimation.Get(), targetAnimation.Get()})
        if (animation) animation->GetNode().SetActive(false);
    fireRender = Ref<Renderable>(RendererOf(fireAnimation.Get()));
    targetRender = Ref<Renderable>(RendererOf(targetAnimation.Get()));
}

void SpecialPlane::AddOrder(int order) {
    Super::AddOrder(order);
    for (Renderable* renderer : {fireRender.Get(), targetRender.Get()})
        if (renderer) renderer->AddSortingOrder(order);
}

void SpecialPlane::HideBody() {
    if (ClipPlayer* bone = boneAnimation.Get()) bone->GetNode().SetActive(false);
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->GetNode().SetActive(false);
}

void SpecialPlane::OnActiveSpecial(bool isCreateCarpet) {
    auto combo = std::make_shared<PlaneAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*this);
    combo->ActiveSpecial(isCreateCarpet, -1);
}

int SpecialPlane::GetPlaneTargetWeight(int) { return excel.Weight; }

}  // namespace vr
