/*
 * Runs the reveal as a coroutine over values stored beforehand: SetScope keeps the cells, the
 * decorating call and the event key, and Play reads them once its delay is over. SetScope
 * therefore belongs before Show, and outside a level it stores nothing.
 */
#include "elements/GenCommonAni.h"

#include "board/grid/TileMgr.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(GenCommonAni)

namespace {
constexpr float kFadeInTime = 0.35f;
}

void GenCommonAni::SetScope(int tileIndex, int rowScope, int colScope, GenAnimCall call, int sortingOrder,
                            std::string key) {
    if (!LevelLogic::Instance()) return;
    genIndexList = TileMgr::GetScopeListToGenGround(tileIndex, rowScope, colScope);
    genAnimCall = std::move(call);
    eventKey = std::move(key);
    if (group) group->sortingOrder = sortingOrder;
}

void GenCommonAni::Show() { StartRoutine(Play()); }

Routine GenCommonAni::Play() {
    co_await Seconds(delayTime);
    if (Node* grown = root.Get()) {
        // The call runs before the renderers are gathered, so pictures it adds to root can join
        // the fade.
        if (genAnimCall) genAnimCall(genIndexList, *grown);
        grown->SetLocalScale(0.0f);
        if (Tweens* tweens = Tweens::Of(GetWorld())) {
            tweens->Scale(grown, 1.0f, curveTime).SetEase(curve);
            for (SpriteRenderer* sprite : grown->GetAllInChildren<SpriteRenderer>(false)) {
                sprite->color.a = 0.0f;
                tweens->Fade(sprite, 1.0f, kFadeInTime);
            }
        }
    }
    // This wait stands outside the root check, so the event is raised even without a root. With
    // the defaults it comes 0.1 + 0.5 = 0.6 seconds after Show.
    co_await Seconds(curveTime);
    ObserverMgr::Notify_WithArray(eventKey, genIndexList);
    GetWorld().Destroy(GetNode());
}

}  // namespace vr
