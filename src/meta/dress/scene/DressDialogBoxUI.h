// The model's speech bubble: one line of dialogue after a dress step, or the dress guide's words.
#pragma once
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

#include <string>

namespace vr {

class DressDialogBoxUI : public Component {
    VR_COMPONENT(DressDialogBoxUI, Component)
public:
    Ref<Label> dialogText;
    VR_FIELDS(dialogText)
    VR_HANDLERS(OnClickClose)

public:
    void SetTextId(const std::string& textId);
    // Ends dress mode and takes the box away.
    void OnClickClose();
};

}  // namespace vr
