// The season ticket's perks, presented one after another: the ticket, then the extra moves, the no-ads perk when it
// is new, and the lives, each card popping in with its line and sliding to its place. Continue flies them to their
// bars and opens the pass with its locks springing open.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "rewards/SingleReward.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <memory>
#include <string>
#include <string_view>

namespace vr {

// The shop sits in a later folder: a bought product is held, never looked into, here.
class IapProduct;
using IapProductPtr = std::shared_ptr<IapProduct>;

class BattlePassBuyRewardsAlert : public BaseAlert {
    VR_COMPONENT(BattlePassBuyRewardsAlert, BaseAlert)
public:
    // The perks as reward displays: two extra moves, no ads, lives up to eight.
    static constexpr std::string_view kMovesReward = "32_1_0";
    static constexpr std::string_view kNoAdsReward = "34_1_0";
    static constexpr std::string_view kLivesReward = "33_8_0";

    Ref<CanvasGroup> root;
    Ref<Node> flyRoot;
    Ref<ButtonEx> closeBtn;
    Ref<Node> title;
    Ref<Node> ticketObj;
    Ref<Image> ticketBgEff;
    Ref<Label> ticketDescTxt;
    Ref<Label> rewardDescTxt;
    Ref<Node> moveObj;
    Ref<Node> lifeObj;
    Ref<Node> removeAdObj;
    Ref<Image> moveEff;
    Ref<Image> lifeEff;
    Ref<Image> removeAdEff;
    Ref<ClipPlayer> tapToContinue;
    VR_FIELDS(root, flyRoot, closeBtn, title, ticketObj, ticketBgEff, ticketDescTxt, rewardDescTxt, moveObj, lifeObj,
              removeAdObj, moveEff, lifeEff, removeAdEff, tapToContinue)

public:
    IapProductPtr product;
    bool isPurchaseSuccess = false;
    bool isRevmoveAds = false;
    bool isPickReward = false;
    float xOffset1 = 330.0f;
    float xOffset2 = 165.0f;
    Ref<SingleReward> singleReward1;
    Ref<SingleReward> singleReward2;
    Ref<SingleReward> singleReward3;

    // The item pictures of the three perks.
    static AssetQueuePtr PreLoad();
    // Starts the presentation; product is none when the main screen presents a ticket bought in a level.
    void InitUI(const IapProductPtr& boughtProduct, bool purchaseSuccess, bool removeAds);
    // Continue: acts once, and only after a purchase that went through.
    void OnCloseBtn() override;
    // The back key continues as the button does, so not before the presentation has ended.
    void OnEscape() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // On a short screen the content shrinks to stand between the counters and the tap line.
    void FitContentUnderCounters();
    void MakeReward(const Ref<Node>& card, std::string_view reward, Ref<SingleReward>& held);
    Routine Present();
    // The card scales in while the perk's line fades in with the given text.
    Routine CardPopIn(Ref<Node> card, std::string text);
    // The card grows and slides to x, its line fades out, and it settles back to its size.
    Routine CardToSlot(Ref<Node> card, float x, float settle);
    Routine FlyAway();
    void HideAll();
    void SendDisplaysAway();
    void FlyDisplays();
};

}  // namespace vr
