// A window of the jumping activity items; once it has closed the main screen's queue of pop-ups goes on.
#pragma once
#include "ui/BaseAlert.h"

namespace vr {

class ActivityJumpItemView : public BaseAlert {
    VR_COMPONENT(ActivityJumpItemView, BaseAlert)
public:
    void CloseBaseAlert() override;
};

}  // namespace vr
