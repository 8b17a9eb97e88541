// The daily sign-in window: a week of gifts, one a day.
#pragma once
#include "core/AssetQueue.h"
#include "ui/BaseAlert.h"

namespace vr {

class SignAlert : public BaseAlert {
    VR_COMPONENT(SignAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/DailySign/DailySignAlert";

    // The pictures the window needs before it opens.
    static AssetQueuePtr PreLoad();
    // Fills the week once the window is open.
    void Init();
    // Back from showing a day's gift box: the week shows again with the day taken.
    void BoxRewrdsBack();
};

}  // namespace vr
