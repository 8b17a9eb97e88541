// The merge board's rewards: a set laid out in rows of three under a title and a line of text, flown to their bars on
// a tap; or, when a season ends with merge items left over, a box of them whose count runs down to nothing before the
// rewards they became appear.
#pragma once
#include "rewards/overlays/RewardOverlay.h"

#include <optional>
#include <string>

namespace vr {

class FlyRewardMergeActivity : public RewardOverlay {
    VR_COMPONENT(FlyRewardMergeActivity, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyRewardMergeActivity";
    static constexpr int32_t kMergeItem = 41;

    Ref<RichTextEx> descTxt;
    VR_FIELDS(descTxt)

public:
    int32_t boxNum = 0;

    // An empty title takes the shared heading; an empty desc leaves the line as the layout has it.
    void ShowRewardLayer(const std::optional<RewardConfigSet>& set, const std::string& titleName,
                         const std::string& desc, bool needFly, OwnedCallback<> callback = {});
    void ShowMergeBoxRewardLayer(int32_t leftOver, const std::optional<RewardConfigSet>& set, bool needFly,
                                 OwnedCallback<> callback = {});

protected:
    void Start() override;
    void StartFlyOut() override;
    // The caller's callback decides what comes next; only without one does the main screen's queue go on.
    void AfterFlownClose(const OwnedCallback<>& callback) override;

private:
    float RootScale() const;
    void PopTextsIn();
    Routine ShowMoreRewardAni();
    Routine ShowMergeBoxRewards(int32_t count);
    Routine FlyOut();
};

}  // namespace vr
