// One card of the merge gift chain: the gift of a chain position, with its box and rewards, its take or price
// button and, until it is the player's current gift, a lock. Taking the current gift grants it and counts the chain
// on in one save, plays the claim and then asks the window to slide the cards on. A paid gift is granted by its
// purchase, inside the purchase's own save, and the card plays its claim when the shop reports that very product.
#pragma once
#include "app/tables/MetaTables.h"
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "meta/merge/MergeEndlessGiftReward.h"
#include "ui/widgets/ButtonEx.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <cstdint>

namespace vr {

class IapProduct;

class MergeEndlessGiftCell : public BaseMono {
    VR_COMPONENT(MergeEndlessGiftCell, BaseMono)
public:
    Ref<Node> root;
    Ref<Image> bg1;
    Ref<Image> bg2;
    Ref<ButtonEx> buyBtn;
    Ref<Label> buyTxt;
    Ref<ButtonEx> helpBtn;
    Ref<Node> helpTip;
    Ref<ClipPlayer> unlockObj;
    Ref<Canvas> unlockCanvas;
    Ref<Node> completeTran;
    Ref<Node> rewardTemp;
    Ref<HorizontalLayoutGroup> layoutGroup;
    VR_FIELDS(root, bg1, bg2, buyBtn, buyTxt, helpBtn, helpTip, unlockObj, unlockCanvas, completeTran, rewardTemp,
              layoutGroup)
    VR_HANDLERS(OnBuyClick, OnHelpClick)

public:
    static constexpr std::string_view kRewardSource = "MergeSale";
    static constexpr float kButtonScale = 0.54f;

    // Grants the gift of a chain position and moves the player past it, in one save: the chain moves on only when
    // the player is still at that position (a purchase that arrives after a season's reset still pays the gift the
    // player bought). Inside a caller's save it joins it; false when the save could not be written.
    static bool GrantGift(int32_t position, const EndlessGiftVo& gift);
    // How many frames the claim waits after its pop-ups, by what the gift pops up.
    static int32_t ClaimWaitFrames(const EndlessGiftVo& gift);
    // Where the box tip points for a card so many places after the current one.
    static DirectionType BoxTipDirection(int32_t offset);
    // The spacing of the reward row for so many pictures.
    static float RewardSpacing(int32_t iconCount);

    int32_t curIdx = -1;
    const EndlessGiftVo* giftVo = nullptr;
    // The shop's product of a paid gift; none for a free one, or one the shop does not list.
    std::shared_ptr<IapProduct> iapProduct;
    std::vector<Ref<MergeEndlessGiftReward>> rewardObjList;
    OwnedCallback<> clickCallback;
    OwnedCallback<> buyCallback;
    OwnedCallback<glm::vec3, std::string, int32_t> showBoxTipCallback;

    void Init(int32_t idx, OwnedCallback<> click, OwnedCallback<> buy,
              OwnedCallback<glm::vec3, std::string, int32_t> boxTipCallback);
    void InitView(int32_t idx);
    void UpdateView(int32_t idx);
    bool IsCurrent() const;
    void OnBuyClick();
    // The shop's report of a purchase: the claim plays only for this card's own product, bought from this card.
    void OnBuySuccess(const std::any& obj);
    void OnHelpClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClaimFree();
    void AfterGrant();
    void Unlock();
    void ShowLocked(bool locked);
    Routine Claim();
    // A purchase was offered from this card and has not been reported yet.
    bool awaitingPurchase_ = false;
    bool claiming_ = false;
};

}  // namespace vr
