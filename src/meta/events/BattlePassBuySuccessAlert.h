// Thanks the player for the season ticket. Outside a level it leads to the perks' presentation; inside one, closing
// it adds the ticket's moves to the running level, and the main screen presents the perks afterwards.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <memory>

namespace vr {

// The shop sits in a later folder: a bought product is held, never looked into, here.
class IapProduct;
using IapProductPtr = std::shared_ptr<IapProduct>;

class BattlePassBuySuccessAlert : public BaseAlert {
    VR_COMPONENT(BattlePassBuySuccessAlert, BaseAlert)
public:
    // A ticket bought in a level adds these moves to it when this window closes.
    static constexpr int kMovesBoughtInLevel = 7;

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Node> levelFreeMovesObj;
    Ref<ClipPlayer> animator;
    VR_FIELDS(closeBtn, sureBtn, levelFreeMovesObj, animator)

public:
    IapProductPtr product;
    bool isPurchaseSuccess = false;
    // The no-ads perk came with this purchase.
    bool isRemoveAds = false;

    // Opens over its own dim after a bought ticket, every other window closed first.
    static void Open(const IapProductPtr& product, bool isRemoveAds);
    void InitUI(const IapProductPtr& boughtProduct, bool purchaseSuccess, bool removeAds);
    void OnCloseBtn() override;

protected:
    void Start() override;

private:
    bool closing_ = false;
};

}  // namespace vr
