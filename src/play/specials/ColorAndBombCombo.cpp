// A colour ball with a bomb: every piece of the colour becomes a bomb, and all of them go off at once; the two-colour
// ball's bombs each blast twice, a wave first and themselves 0.55 s later.
#include "core/CollectionPool.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialColor.h"

namespace vr {

namespace {

constexpr int kMadeOrder = 400;
constexpr std::string_view kNotABomb = "ColorAndBomb 转化出现 非炸弹元素";
constexpr float kWaveAhead = 33.0f / 60;
constexpr int kWaveLayer = 1;
constexpr float kWaveDropTime = 1.5f;

bool IsBomb(const ElementSprite* element) { return element && element->Kind().IsA(SpecialBomb::StaticKind()); }

}  // namespace

Routine ColorAndBombCombo::Fire(std::shared_ptr<ColorSpecialRun> run) {
    if (SpecialColor* ball = color.Get()) {
        ball->CancelLight(true);
        ball->StopBackFrontLightAnim();
    }
    for (size_t i = run->newTiles.size(); i-- > 0;) {
        ElementSprite* made = run->newTiles[i].Get();
        if (!made) continue;
        made->AddOrder(-kMadeOrder);
        HitMade(*made, IsBomb(made), kNotABomb);
    }
    ListPool::Return(run->list);
    ListPool::Return(run->newTiles);
    ExportAndRemove(run->endIndex, false);
    EndCombo();
    co_return;
}

Routine SuperColorAndBombCombo::Fire(std::shared_ptr<ColorSpecialRun> run) {
    if (SpecialColor* ball = color.Get()) {
        ball->CancelLight(true);
        ball->StopBackFrontLightAnim();
    }
    ExportAndRemove(run->endIndex, false);

    // Each bomb's wave: a second bomb of its own on the cell, off the board, that blasts at once.
    for (size_t i = run->newTiles.size(); i-- > 0;) {
        ElementSprite* made = run->newTiles[i].Get();
        LevelLogic* logic = LevelLogic::Instance();
        if (!made || !logic) continue;
        if (!IsBomb(made)) {
            Log::Warn("{}", kNotABomb);
            continue;
        }
        ElementSprite* wave = logic->CreateSpecialElementSprite(SpecialElementType::SpecialBomb, made->tileIndex, true,
                                                                false, false, false);
        if (!wave) continue;
        wave->allSpecialBombCreateByColorDestroy = run->allColorWrappedBombDestroy;
        wave->IsGuest(true);
        wave->tileIndex = made->tileIndex;
        wave->GetNode().SetWorldPosition(made->GetNode().WorldPosition());
        auto blast = std::make_shared<BombAndJewelCombo>();
        blast->elementSpriteA = Ref<ElementSprite>(*wave);
        blast->ActiveSpecial_Wave(isCreateCarpet, -1, kWaveLayer, kWaveDropTime);
    }
    co_await Seconds(kWaveAhead);

    for (size_t i = run->newTiles.size(); i-- > 0;) {
        ElementSprite* made = run->newTiles[i].Get();
        if (!made) continue;
        made->AddOrder(-kMadeOrder);
        HitMade(*made, IsBomb(made), kNotABomb);
    }
    ListPool::Return(run->list);
    ListPool::Return(run->newTiles);
    EndCombo();
}

}  // namespace vr
