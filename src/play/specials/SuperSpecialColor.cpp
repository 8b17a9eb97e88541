/*
 * Shows the ball's idle effects while it waits, and hides them on both ways of going off: alone
 * through OnActiveSpecial, or with a partner through OnOtherActiveSpecial. OnEnable brings them
 * back for the next life. The side attack carries two match colours to the neighbours instead of
 * one.
 */
#include "play/specials/SuperSpecialColor.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/specials/Combo.h"

namespace vr {

VR_REGISTER_COMPONENT(SuperSpecialColor)

void SuperSpecialColor::ShowIdleEffects(bool show) {
    for (const Ref<Node>& effect : idleEffects)
        if (Node* node = effect.Get()) node->SetActive(show);
}

void SuperSpecialColor::OnEnable() {
    Super::OnEnable();
    ShowIdleEffects(true);
}

void SuperSpecialColor::OnOtherActiveSpecial() { ShowIdleEffects(false); }

void SuperSpecialColor::OnActiveSpecial(bool isCreateCarpet) {
    ShowIdleEffects(false);
    auto combo = std::make_shared<SuperColorAndJewelCombo>();
    // Side A is set before the run; side B stays empty, as the ball fires without a partner.
    combo->elementSpriteA = Ref<ElementSprite>(*this);
    combo->ActiveSpecial(isCreateCarpet, -1);
}

void SuperSpecialColor::AddOrder(int order) {
    Super::AddOrder(order);
    // Worth a note in the log, to find who moves it: its order is meant to change only while it fires.
    Log::Warn("AddOrder:{0} orderChanged:{1}", order, orderChanged);
}

void SuperSpecialColor::AttackSide(std::vector<Ref<ElementSprite>>* removeDuplicateList,
                                   std::vector<Ref<SkySprite>>* removeSkySpritesDuplicateList, int matchColorType,
                                   int matchColorType2) {
    // When the table forbids side hits, no neighbour is visited and both duplicate lists stay as
    // they were.
    if (!Excel_IsCanSide()) return;
    ForEachNeighbour([&](int cell) {
        HitNeighbour(cell, removeDuplicateList, removeSkySpritesDuplicateList,
                     [matchColorType, matchColorType2](ElementSprite& element, int at) {
                         element.BeSideAttacked2(at, matchColorType, matchColorType2);
                     });
    });
}

}  // namespace vr
