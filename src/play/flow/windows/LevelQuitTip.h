// The loss tip of leaving a level unfinished: up to two things the player would lose (a winning streak, collection
// progress, a water-challenge run, activity points), shown once on the first press of leave; the second press
// leaves. A panel inside the give-up window and the out-of-moves offer.
#pragma once
#include "app/modules/CheckOrderMgr.h"
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace vr {

class LevelQuitTip : public BaseMono {
    VR_COMPONENT(LevelQuitTip, BaseMono)
public:
    // Kinds shown at most.
    static constexpr int kMaxShown = 2;
    // The stages of a water-challenge run.
    static constexpr int kWaterStages = 7;

    Ref<Node> root;
    Ref<Label> descTxt;
    Ref<Node> streakObj;
    Ref<Image> streakBoxImg;
    std::vector<Ref<Node>> rewardObjs;
    std::vector<Ref<Image>> rewardImgs;
    std::vector<Ref<Label>> rewardTxts;
    std::vector<Ref<Image>> rewardXs;
    Ref<Node> waterChallengeObj;
    Ref<Label> waterChallengeTex;
    Ref<Node> cupRankObj;
    Ref<Label> cupRankNum;
    VR_FIELDS(root, descTxt, streakObj, streakBoxImg, rewardObjs, rewardImgs, rewardTxts, rewardXs, waterChallengeObj,
              waterChallengeTex, cupRankObj, cupRankNum)
public:
    // 0 until the tip has shown in the owner's current panel; then the place in the order after the last kind shown.
    int activityIdx = 0;
    int showCount = 0;

    // Back to not shown, the panel hidden: the owner calls it whenever it shows a new panel.
    void SetData();
    // True when the tip showed now (the caller waits for the next press); false when it already showed since the
    // last reset or nothing would be lost.
    bool ShowTip();
    static bool CheckNeedShowTip(CheckOrderType kind);
    // The kinds the tip would name now, in order, at most two.
    static std::vector<CheckOrderType> KindsAtStake();

protected:
    void OnEnable() override;

private:
    void FillSlot(size_t slot, CheckOrderType kind, int activityAmount);
    static std::string TextIdOf(CheckOrderType kind);
};

}  // namespace vr
