// Booster selection: a booster button hands its booster the pointer, and putting the booster down gives the pointer
// back to the swap input and closes the item-use window.
#include "elements/ElementSprite.h"
#include "play/flow/ItemUseAlert.h"
#include "play/flow/LevelBoosterButton.h"
#include "play/flow/LevelLogic.h"
#include "ui/AlertMgr.h"

#include <any>

namespace vr {

void LevelLogic::OnBoosterButtonClick(const EventArgs& args) {
    if (!isPlayable()) return;
    LevelBoosterButton* button = nullptr;
    if (!args.empty())
        if (const auto* ref = std::any_cast<Ref<LevelBoosterButton>>(&args[0])) button = ref->Get();
    currentSelectBoosterBtn = button;
    IsUsingBooster(true);
    ClearAllTips();
}

void LevelLogic::IsUsingBooster(bool value) {
    if (_isUsingBooster == value) return;
    _isUsingBooster = value;
    if (value) return;
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(ItemUseAlert::kPath));
}

void LevelLogic::SetLastSelectForItemExchange(ElementSprite* last1, ElementSprite* last2) {
    lastSelectedTile1 = last1;
    lastSelectedTile2 = last2;
}

}  // namespace vr
