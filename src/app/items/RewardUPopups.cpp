// The one-call launchers of the reward windows: the fly-out overlay and the pop-up row of tips.
#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "core/BaseMono.h"
#include "engine/scene/Node.h"
#include "rewards/PopRewards.h"
#include "rewards/RewardFlyAlert.h"
#include "rewards/RewardFlyConfigSet.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

namespace vr {
namespace {

// One prefab serves all three kinds of pop-up; PopKind picks the method that lays it out.
constexpr std::string_view kPopRewards = "Prefabs/UI/MainScene/Reward/PopRewards";

// Queues the fly-out and hands it the rewards once it is open; `init` gets the window and the finish callback.
template <typename Init>
void QueueFlyOut(const OwnedCallback<>& finishCallback, const Init& init) {
    AlertMgr* alerts = AlertMgr::Instance();
    // Without an alert manager nothing is queued, and finishCallback is not run from here.
    if (!alerts) return;
    // The window may open long after this function has returned, so the lambda holds its own
    // copies of finishCallback and init. In turn, an init passed in here must own the rewards it
    // shows and not refer to the caller's.
    alerts->AddQueueAlert(
        std::string(AlertMgr::kRewardFlyAlert), CanvasType::Alert1, AlertOpenAnim::None, AlertDim::None,
        OpenedAs<RewardFlyAlert>([finishCallback, init](RewardFlyAlert& alert) { init(alert, finishCallback); }));
}

// Selects the PopRewards call made once the prefab is loaded: ShowPopup1 for Row, ShowPopup2 for
// RaisedRow and ShowBoxPopup for Box.
enum class PopKind { Row, RaisedRow, Box };

// The shared body of the six pop-up launchers. It starts the load and returns; the callback places
// the instance and fills it. Everything the callback uses is captured by value, because the
// caller's reward set may be gone by the time the load ends.
void PopUp(BaseMono& baseMono, const RewardConfigSet& set, Node* obj, glm::vec3 pos, float offset2, float offset3,
           float offsetY, bool isNeedUnload, PopKind kind) {
    AssetUEx::Instantiate(
        baseMono, kPopRewards, obj,
        InstanceCallback([set, pos, offset2, offset3, offsetY, isNeedUnload, kind](const std::string&, Node* popup) {
            if (!popup) return;  // a failed load shows nothing
            // The instance is placed before its rewards are shown, so that the layout starts from
            // the requested world position.
            popup->SetWorldPosition(pos);
            PopRewards* rewards = popup->Get<PopRewards>();
            if (!rewards) return;
            switch (kind) {
                case PopKind::Row:
                    // Row is the one kind that takes no offsetY, so the value passed to PopUp has
                    // no effect on it.
                    rewards->ShowPopup1(set, offset2, offset3, isNeedUnload);
                    break;
                case PopKind::RaisedRow:
                    rewards->ShowPopup2(set, offset2, offset3, offsetY, isNeedUnload);
                    break;
                case PopKind::Box:
                    rewards->ShowBoxPopup(set, offset2, offset3, offsetY, isNeedUnload);
                    break;
            }
        }));
}

}  // namespace

// The list is copied into the lambda, so the caller may change or drop it as soon as this returns.
void RewardU::FlyReward(const std::vector<CommonRewardConfig>& flyRewards, const OwnedCallback<>& finishCallback) {
    QueueFlyOut(finishCallback,
                [flyRewards](RewardFlyAlert& alert, const OwnedCallback<>& done) { alert.InitUI(flyRewards, done); });
}

void RewardU::FlyReward(const CommonRewardConfig& flyReward, const OwnedCallback<>& finishCallback) {
    QueueFlyOut(finishCallback,
                [flyReward](RewardFlyAlert& alert, const OwnedCallback<>& done) { alert.InitUI(flyReward, done); });
}

// Takes a prepared configuration; like the other two overloads it differs only in which InitUI it
// ends in.
void RewardU::FlyReward(const RewardFlyConfigSet& flyConfigSet, const OwnedCallback<>& finishCallback) {
    QueueFlyOut(finishCallback, [flyConfigSet](RewardFlyAlert& alert, const OwnedCallback<>& done) {
        alert.InitUI(flyConfigSet, done);
    });
}

void RewardU::PopUpRewards(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                           float offset3, bool isNeedUnload) {
    // Create keeps repeated ids apart, so the text 2_100|2_50 hands the popup two entries, not one
    // of 150. A caller that wants them joined merges a set first and passes that.
    PopUp(baseMono, RewardConfigSet::Create(rewardStr), obj, pos, offset2, offset3, 0, isNeedUnload, PopKind::Row);
}

void RewardU::PopUpRewards(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                           float offset2, float offset3, bool isNeedUnload) {
    PopUp(baseMono, rewardConfig, obj, pos, offset2, offset3, 0, isNeedUnload, PopKind::Row);
}

void RewardU::PopUpRewards2(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                            float offset3, float offsetY, bool isNeedUnload) {
    // The text form parses and then follows the same path as the set form below, so a change to
    // the pop-up belongs in PopUp.
    PopUp(baseMono, RewardConfigSet::Create(rewardStr), obj, pos, offset2, offset3, offsetY, isNeedUnload,
          PopKind::RaisedRow);
}

void RewardU::PopUpRewards2(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                            float offset2, float offset3, float offsetY, bool isNeedUnload) {
    PopUp(baseMono, rewardConfig, obj, pos, offset2, offset3, offsetY, isNeedUnload, PopKind::RaisedRow);
}

void RewardU::PopUpBoxRewards(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                              float offset3, float offsetY, bool isNeedUnload) {
    PopUp(baseMono, RewardConfigSet::Create(rewardStr), obj, pos, offset2, offset3, offsetY, isNeedUnload,
          PopKind::Box);
}

void RewardU::PopUpBoxRewards(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                              float offset2, float offset3, float offsetY, bool isNeedUnload) {
    // The set is passed on as it stands, without merging or splitting entries that hold both a
    // count and a time.
    PopUp(baseMono, rewardConfig, obj, pos, offset2, offset3, offsetY, isNeedUnload, PopKind::Box);
}

}  // namespace vr
