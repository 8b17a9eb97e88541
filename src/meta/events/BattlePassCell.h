// One level of the pass's track: its number (a star on the ticket row), the free reward on the left and the paid
// one on the right with their claim buttons, collected marks and the paid side's lock, the line to the next level
// and the partition that closes the next level to reach. A tap on a reward shows what it holds or collects it.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "rewards/tips/ContentBaseTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RingList.h"

#include <functional>
#include <string>

namespace vr {

struct BattlePassVo;
class BattlePassAlert;

class BattlePassCell : public RingCell {
    VR_COMPONENT(BattlePassCell, RingCell)
public:
    static constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/BpLvParticle_Hit";
    static constexpr glm::vec2 midleUpPos{0.0f, 80.0f};
    static constexpr glm::vec2 midleDownPos{0.0f, -80.0f};

    Ref<Node> paidEff;
    Ref<Node> pinkLine;
    Ref<Node> yellowLine;
    Ref<ClipPlayer> lockLine;
    Ref<Canvas> lockLineCanvas;
    Ref<Node> doneLvBg;
    Ref<Node> lvStarObj;
    Ref<ButtonEx> lvBtn;
    Ref<Label> lvText;
    Ref<Image> boxRewardImg1;
    Ref<Image> rewardImg1;
    Ref<Label> rewardNumTxt1;
    Ref<Node> endless1;
    Ref<Image> boxRewardImg2;
    Ref<Image> rewardImg2;
    Ref<Label> rewardNumTxt2;
    Ref<Node> endless2;
    Ref<Node> complete1;
    Ref<Node> complete2;
    Ref<ButtonEx> claimBtn1;
    Ref<ButtonEx> claimBtn2;
    Ref<Node> claimBtnObj1;
    Ref<Node> claimBtnObj2;
    Ref<ButtonEx> rewardBtn1;
    Ref<ButtonEx> rewardBtn2;
    Ref<ClipPlayer> unlockObj;
    Ref<Canvas> unlockCanvas;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<TxtContentTip> txtTip;
    Ref<Node> bpNormalCell;
    Ref<Node> bpTicketCell;
    Ref<Node> bpTicketReward1;
    Ref<Node> bpTicketReward2;
    Ref<Node> leftRoot;
    Ref<Node> rightRoot;
    VR_FIELDS(paidEff, pinkLine, yellowLine, lockLine, lockLineCanvas, doneLvBg, lvStarObj, lvBtn, lvText,
              boxRewardImg1, rewardImg1, rewardNumTxt1, endless1, boxRewardImg2, rewardImg2, rewardNumTxt2, endless2,
              complete1, complete2, claimBtn1, claimBtn2, claimBtnObj1, claimBtnObj2, rewardBtn1, rewardBtn2, unlockObj,
              unlockCanvas, rewardTip, txtTip, bpNormalCell, bpTicketCell, bpTicketReward1, bpTicketReward2, leftRoot,
              rightRoot)

public:
    // Run first on every click (the window hides its other tips); the guide's action (1 free side, 2 paid side);
    // the action told of every picture the cell loads.
    std::function<void()> clickCallback;
    std::function<void(int)> guideClickCallback;
    std::function<void(const std::string&)> loadCallback;
    int32_t curLv = -1;
    const BattlePassVo* curRewardVo = nullptr;
    RewardConfigSet curRewardSet;
    RewardConfigSet curPaidRewardSet;
    std::string boxRewardPath1;
    std::string boxRewardPath2;
    bool isUnlockTicketAni = false;
    Ref<BattlePassAlert> curListAlert;
    // The tip shown: 1 free text, 2 free chest (or its text), 3 paid text, 4 paid chest (or its text), 5 level,
    // 6 ticket row's text; 0 none.
    int32_t lastShowState = 0;

    void SetData(BattlePassAlert& listAlert, std::function<void()> onClick,
                 std::function<void(const std::string&)> onLoadSprite, bool isUnlockAni);
    void InitComponent() override;
    void Refresh() override;
    void RefreshView(bool isNeedBtnAni);
    // Hides both tips.
    void ResetState() override;
    // 1 ticket unlock, 2 open the lock partition, 3 close it on the next level to reach.
    void SetState(int state) override;

    void OnRewardBtn1Click();
    void OnRewardBtn2Click();
    void OnLvBtnClick();
    void OnClaimBtn1Click();
    void OnClaimBtn2Click();
    // A press on a reward icon or the level of an unreached row.
    void OnPointerDown();

private:
    void InitView(bool isNeedBtnAni);
    void ShowSide(const std::string& rewardText, const std::string& chest, const Ref<Image>& box,
                  const Ref<Image>& icon, const Ref<Label>& count, const Ref<Node>& endless, std::string& boxPath);
    bool IsReached() const;
    bool HasTicket() const;
    bool IsGuide() const;
    // Opens a tip (or closes it when it is the one already open); false when it was only closed.
    bool BeginClick(int32_t state);
    void ShowTextTip(std::string_view textId, Node& button, int32_t state, DirectionType above, DirectionType below,
                     glm::vec2 offset = {0.0f, 0.0f});
    void ShowRewardTip(const RewardConfigSet& set, Node& button, int32_t state, DirectionType above,
                       DirectionType below);
    void Collect(bool isPaid);
    void OpenTicketOffer();
    bool skipNextOpen_ = false;
};

// Hands a reward icon's or level button's press on to its cell.
class BattlePassCellPress : public PointerHandler {
    VR_COMPONENT(BattlePassCellPress, PointerHandler)
public:
    Ref<BattlePassCell> cell;
    uint32_t PointerEvents() const override { return kPointerDown; }
    void OnPointerDown(PointerEventData&) override;
};

}  // namespace vr
