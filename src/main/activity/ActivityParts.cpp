/*
 * Implements four independent components that share no state with one another. A gauge count is
 * written as text, turned into a share, then into a fill and, for an arc, a rotation from
 * GaugeArc; these are set at once or handed to tweens. The caption and indexed-object parts mainly
 * forward to the nodes their template names and pass over references left unset. The offline part
 * polls the network in Update and swaps captions only when the state changes.
 */
#include "main/activity/ActivityParts.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/text/TextU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(ProcessNode)
VR_REGISTER_COMPONENT(MessageNode)
VR_REGISTER_COMPONENT(ReferenceNode)
VR_REGISTER_COMPONENT(ActivityEntryBtn)

namespace {

constexpr float kDefaultAnimTime = 0.5f;
constexpr float kCompleteLead = 0.1f;

}  // namespace

// The count is capped at the total, so 12 of 10 reads "10/10".
void ProcessNode::SetProgressTxt(int32_t current, int32_t total) {
    if (Label* text = progressText.Get())
        text->SetText(std::to_string(std::min(current, total)) + "/" + std::to_string(total));
}

void ProcessNode::SetProgress(int32_t current, int32_t total, float progressAnimTime, bool isNeedComplete,
                              const Callback& callback) {
    // A total of 0 would divide by zero below, so the text, the gauge and the callback are all
    // left alone.
    if (total <= 0) return;
    SetProgressTxt(current, total);
    // Both counts become floats before dividing; as integers 3 of 10 would give 0 rather than 0.3.
    SetProgress(static_cast<float>(current) / static_cast<float>(total), progressAnimTime, isNeedComplete, callback);
}

void ProcessNode::SetProgress(float progress, float progressAnimTime, bool, const Callback& callback) {
    progress = std::min(progress, 1.0f);
    if (progressAnimTime != 0) AudioMgr::PlaySound(ActivityNode::kFillSound);
    Image* image = progressImage.Get();
    if (!image || progressType == ProgressType::None) return;
    const float duration = progressAnimTime < 0 ? kDefaultAnimTime : progressAnimTime;
    // The tween runs on after this call returns, so its lambdas hold a Ref and check it on every
    // use instead of keeping a bare pointer.
    Ref<Image> target(*image);
    auto tweenFill = [&](float to) {
        TweenMakeU::MakeValueTween([target] { return target ? target->fillAmount : 0.0f; },
                                   [target](float v) {
                                       if (Image* img = target.Get()) img->fillAmount = v;
                                   },
                                   to, duration)
            .SetTarget(*image);
    };
    if (progressType == ProgressType::Line) {
        if (progressAnimTime == 0)
            image->fillAmount = progress;
        else
            tweenFill(progress);
        return;
    }
    const float angle = GaugeArc::Angle(progress, totalAngle);
    const float fill = GaugeArc::Fill(progress, totalAngle);
    Node& imageNode = image->GetNode();
    if (progressAnimTime == 0) {
        image->fillAmount = fill;
        imageNode.SetLocalRotation(angle);
        // With no animation the callback runs inside this call, before SetProgress returns.
        if (progress >= 1 && callback) callback();
        return;
    }
    // The fill tween is targeted at the image and the turn at its node, so both are stopped before
    // new ones start. The turn below is measured from the present rotation, which an older tween
    // must no longer be changing.
    TweenEx::KillTweensU(image);
    TweenEx::KillTweensU(&imageNode);
    tweenFill(fill);
    // The turn is relative, since LocalAxisAdd adds to the present rotation. Both angles are first
    // brought into -360..0, so a rotation read as 315 counts as -45. For a 270 degree arc going
    // from empty to full this gives -315 - (-45) = -270, the long way round along the arc, not the
    // 90 degree short cut.
    const float turn = GaugeArc::GetRangeAngle(angle) - GaugeArc::GetRangeAngle(imageNode.LocalEuler().z);
    TweenEx::RotateToU(&imageNode, {0, 0, turn}, duration, static_cast<int>(RotateMode::LocalAxisAdd));
    // The callback comes kCompleteLead before the gauge stops: with the default half second, at
    // 0.4 seconds.
    if (progress >= 1 && callback)
        TweenMakeU::MakeSequence().AppendInterval(duration - kCompleteLead).AppendCallback(*this, callback);
}

void MessageNode::SetEndTime(int64_t endT, Callback callback, Callback update) {
    if (Text_Time* time = timeTex.Get()) time->SetEndTime(endT, std::move(callback), std::move(update));
}

void MessageNode::SetEndTime_AllowOverTime(int64_t endT, Callback callback, Callback update) {
    if (Text_Time* time = timeTex.Get()) time->SetEndTime_AllowOverTime(endT, std::move(callback), std::move(update));
}

// The text is looked up at the time of the call, and the label receives the resulting string, not
// the id.
void MessageNode::SetMsgId(const std::string& id) { SetMsg(TextU::GetText(id)); }

void MessageNode::SetMsg(const std::string& text) {
    if (Label* msg = msgTex.Get()) msg->SetText(text);
}

void MessageNode::SetTimeText() {
    Show(timeTex, true);
    Show(msgTex, false);
}

void MessageNode::SetMsgText() {
    Show(timeTex, false);
    Show(msgTex, true);
}

void ReferenceNode::SetShow(int32_t index, bool show) {
    if (referObjs.empty()) {
        Log::Info("referObjs == null");
        return;
    }
    // Valid indexes run from 0 to size - 1; the negative check must precede the cast to size_t
    // below. Only the chosen object changes, so several can be shown at once.
    if (index < 0 || index >= static_cast<int32_t>(referObjs.size())) {
        Log::Error("index:{} 越界 referObjs.Length：{}", index, referObjs.size());
        return;
    }
    if (Node* node = referObjs[static_cast<size_t>(index)].Get()) node->SetActive(show);
}

// Runs every frame; both calls return at once when the state already matches.
void ActivityEntryBtn::Update(float) {
    if (DeviceU::IsNetworkAvailable())
        LeaveOffline();
    else
        EnterOffline();
}

void ActivityEntryBtn::EnterOffline() {
    if (isShowOffline) return;
    isShowOffline = true;
    if (Node* offline = offlineText.Get()) offline->SetActive(true);
    normalTextStatusList.clear();
    for (const Ref<Node>& text : normalTextList) {
        Node* node = text.Get();
        // A missing caption still records false, which keeps this list in step with normalTextList
        // by index. Captions that are shown, hidden and missing give true, false, false.
        normalTextStatusList.push_back(node && node->ActiveSelf());
        if (node) node->SetActive(false);
    }
}

void ActivityEntryBtn::LeaveOffline() {
    if (!isShowOffline) return;
    isShowOffline = false;
    if (Node* offline = offlineText.Get()) offline->SetActive(false);
    // Captions return to their recorded visibility, so one that was hidden before stays hidden,
    // and a change made while offline is overwritten. An index with no record is hidden.
    for (size_t i = 0; i < normalTextList.size(); ++i)
        if (Node* node = normalTextList[i].Get())
            node->SetActive(i < normalTextStatusList.size() && normalTextStatusList[i]);
    normalTextStatusList.clear();
}

}  // namespace vr
