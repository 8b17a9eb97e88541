// The developer's panel for moving through the dress-up chapters without spending stars: it resets the dress-up and
// story progress, finishes a chapter's steps with random outfits, steps chapters back and forth and plays the
// chapters' end stories again. The debug hub shows and hides it.
#pragma once
#include "engine/scene/Component.h"

#include <string_view>

namespace vr {

class DressDebugHub : public Component {
    VR_COMPONENT(DressDebugHub, Component)
    VR_HANDLERS(OnClickResetData, ResetNowDress, OnClickSkipToReview, OnClickPreChapter, OnClickNextChapter,
                OnClickPreStory, OnClickNextStory)
public:
    static constexpr std::string_view kDoneTip = "操作成功!";
    static constexpr std::string_view kNotDownloadedText = "2024005";
    static constexpr float kRefreshDelay = 1;

    void OnClickResetData();
    void ResetNowDress();
    void OnClickSkipToReview();
    void OnClickPreChapter();
    void OnClickNextChapter();
    void OnClickPreStory();
    void OnClickNextStory();
};

}  // namespace vr
