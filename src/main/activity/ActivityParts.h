// Small parts of the activity entries: a gauge on its own (ProcessNode), a caption that is a countdown or a message
// (MessageNode), a set of objects shown by index (ReferenceNode), and captions that give way to an offline note
// while the device has no network (ActivityEntryBtn).
#pragma once
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "main/activity/ActivityNode.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vr {

class ProcessNode : public Component {
    VR_COMPONENT(ProcessNode, Component)
public:
    ProgressType progressType = ProgressType::None;
    Ref<Image> progressImage;
    int32_t totalAngle = 270;
    Ref<Label> progressText;
    VR_FIELDS(progressType, progressImage, totalAngle, progressText)

public:
    using Callback = std::function<void()>;
    void SetProgressTxt(int32_t current, int32_t total);
    // total must be above 0.
    void SetProgress(int32_t current, int32_t total, float progressAnimTime, bool isNeedComplete,
                     const Callback& callback);
    void SetProgress(float progress, float progressAnimTime, bool needComplete, const Callback& callback);
};

class MessageNode : public Component {
    VR_COMPONENT(MessageNode, Component)
public:
    Ref<Text_Time> timeTex;
    Ref<Label> msgTex;
    VR_FIELDS(timeTex, msgTex)

public:
    using Callback = std::function<void()>;
    void SetEndTime(int64_t endT, Callback callback = {}, Callback update = {});
    // As SetEndTime; an end already past reports at once.
    void SetEndTime_AllowOverTime(int64_t endT, Callback callback = {}, Callback update = {});
    void SetMsgId(const std::string& id);
    void SetMsg(const std::string& text);
    // Shows the countdown and hides the message.
    void SetTimeText();
    // Shows the message and hides the countdown.
    void SetMsgText();
};

class ReferenceNode : public Component {
    VR_COMPONENT(ReferenceNode, Component)
public:
    std::vector<Ref<Node>> referObjs;
    VR_FIELDS(referObjs)

public:
    void SetShow(int32_t index, bool show);
};

class ActivityEntryBtn : public Component {
    VR_COMPONENT(ActivityEntryBtn, Component)
public:
    Ref<Node> offlineText;
    std::vector<Ref<Node>> normalTextList;
    VR_FIELDS(offlineText, normalTextList)

public:
    bool isShowOffline = false;
    // The visibility each caption had when the network went.
    std::vector<bool> normalTextStatusList;

protected:
    void Update(float dt) override;

private:
    void EnterOffline();
    void LeaveOffline();
};

}  // namespace vr
