// A colour ball with a plane: every piece of the colour becomes a plane, and they take off one after another from the
// last made, the first plane a quarter of a second after the first of them.
#include "core/CollectionPool.h"
#include "core/DelayCallU.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {

constexpr int kMadeOrder = 400;
constexpr float kFirstPlaneDelay = 0.25f;
constexpr float kFiringGap = 0.02f;

bool IsPlane(const ElementSprite* element) { return element && element->Kind().IsA(SpecialPlane::StaticKind()); }

// A plane made by the ball takes off as a plane fired alone.
void Launch(ElementSprite* plane, bool isCreateCarpet) {
    auto flight = std::make_shared<PlaneAndJewelCombo>();
    flight->elementSpriteA = Ref<ElementSprite>(*plane);
    flight->ActiveSpecial(isCreateCarpet, -1);
}

}  // namespace

Routine ColorAndPlaneCombo::Fire(std::shared_ptr<ColorSpecialRun> run) {
    if (SpecialColor* ball = color.Get()) {
        ball->CancelLight(true);
        ball->StopBackFrontLightAnim();
    }
    ExportAndRemove(run->endIndex, true);
    const bool carpet = isCreateCarpet;
    Ref<ElementSprite> first = run->newTile;
    const int life = first ? first->returnToPoolTimes : 0;
    DelayCallU::DelayCall(kFirstPlaneDelay, [first, life, carpet] {
        ElementSprite* plane = first.Get();
        if (!plane || plane->returnToPoolTimes != life) return;
        plane->AddOrder(-kMadeOrder);
        if (IsPlane(plane)) Launch(plane, carpet);
    });
    for (size_t i = run->newTiles.size(); i-- > 0;) {
        if (ElementSprite* made = run->newTiles[i].Get()) {
            made->AddOrder(-kMadeOrder);
            if (IsPlane(made)) {
                Launch(made, carpet);
            } else if (LevelLogic* logic = LevelLogic::Instance()) {
                logic->ExplodeTileNonRecursive(made, false, true);
            }
        }
        if (i > 0) co_await Seconds(kFiringGap);
    }
    ListPool::Return(run->list);
    ListPool::Return(run->newTiles);
    EndCombo();
}

}  // namespace vr
