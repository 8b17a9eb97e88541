// The cup rank's table: the round's countdown over the list of the player and the opponents by cups, with the
// player's own line pinned to the bottom while it lies below the visible part; once the round is over, the final
// page shows the player's place and its reward, collected as the window closes.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AssetQueue.h"
#include "core/ModuleTypes.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/events/CupRankCell.h"
#include "rewards/OneRewardTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RingList.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vr {

class ScrollView;

class CupRankAlert : public BaseAlert {
    VR_COMPONENT(CupRankAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/CupRank/CupRankAlert";
    static constexpr int32_t ITEM_HEIGHT = 188;

    Ref<RectTransform> content;
    Ref<RectTransform> midContent;
    Ref<Label> txtTitle;
    Ref<Label> txtTime;
    Ref<RingList> scrollList;
    Ref<CupRankCell> myRankItem;
    Ref<Node> goOnline;
    Ref<Node> goOpen;
    Ref<Node> goFinish;
    Ref<Label> txtRankTitle;
    Ref<Label> txtRank;
    Ref<Label> txtRewardTitle;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> helpBtn;
    Ref<Text_Time> cdTime;
    Ref<Node> txtFinished;
    Ref<Image> rewardImg;
    Ref<ButtonEx> rewardBtn;
    Ref<OneRewardTip> oneReward;
    Ref<Node> noReward;
    Ref<Node> rewardBoxRoot;
    Ref<ButtonEx> clainmBtn;
    Ref<RectTransform> goTopContent;
    Ref<RectTransform> goBottom;
    Ref<Label> txtClaim;
    Ref<Node> goLoading;
    Ref<Node> topPosObj;
    Ref<Node> bottomPosObj;
    Ref<Node> debugRoot;
    Ref<Label> robotDebugTimeTxt;
    VR_FIELDS(content, midContent, txtTitle, txtTime, scrollList, myRankItem, goOnline, goOpen, goFinish, txtRankTitle,
              txtRank, txtRewardTitle, rewardTip, closeBtn, helpBtn, cdTime, txtFinished, rewardImg, rewardBtn,
              oneReward, noReward, rewardBoxRoot, clainmBtn, goTopContent, goBottom, txtClaim, goLoading, topPosObj,
              bottomPosObj, debugRoot, robotDebugTimeTxt)

public:
    int32_t scrollH = 0;
    bool isPlayEnter = false;
    bool isListDrag = false;
    bool isFillData = false;
    bool isUpdated = false;
    bool isFirstShowMyItem = true;
    bool isFinished = false;
    // The reward to collect on the final page.
    std::optional<RewardConfigSet> myReward;
    ModuleType moduleType() const { return ModuleType::CupRank; }

    // The medals, gift pictures, avatars and frame the table shows.
    static AssetQueuePtr PreLoad();
    void UpdateUI();
    void HideLoading();
    void SetMyItemPos();
    void UpdateFinish();
    void UpdateFinishShow(bool isFinish);
    // Collects on the final page: true when the window has seen to its closing.
    bool CheckFinish();
    void ShowTip();
    void OnHelpClick();
    void OnRewardBtnClick();
    void OnListDragBegin();
    void OnCountdownFinishCD();
    // Redraws the visible lines when the window is shown again.
    void RefreshView();
    void OnCloseBtn() override;
    void OnEscape() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaceLayout();
    ScrollView* List() const;
    void ToggleRewardTip(const RewardConfigSet& set, Node& button);
    void CloseAndResume();
    void FlyGiftBox(const RewardConfigSet& reward, int32_t gift);
    void FlySingleReward(const RewardConfigSet& reward);
    void CloseKeepingDimNextFrame();
    // Where what outlives the window is put: the canvas the window stands on.
    Node* Stage() const;

    bool collected_ = false;
};

}  // namespace vr
