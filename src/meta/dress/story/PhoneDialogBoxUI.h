// One chat bubble of the phone story: the speaker's head and the message, sized to its text.
#pragma once
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "meta/dress/StoryConfig.h"

#include <string>

namespace vr {

class PhoneDialogBoxUI : public BaseMono {
    VR_COMPONENT(PhoneDialogBoxUI, BaseMono)
public:
    static constexpr float kWrapWidth = 580;
    static constexpr float kSidePadding = 40;
    static constexpr float kTopPadding = 20;

    Ref<Image> headImage;
    Ref<Node> textRoot;
    Ref<Image> dialogImage;
    VR_FIELDS(headImage, textRoot, dialogImage)

public:
    void Init(const StoryEventConfig& config);
    void UpdateWidth(float textWidth);
    void UpdateHeight(float textHeight);
    // A picture message from a file; a missing or unreadable file is logged and leaves the bubble empty.
    void LoadImage(const std::string& path);
};

}  // namespace vr
