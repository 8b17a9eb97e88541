/*
 * Runs the face of an activity's entry: its gauge, its open, end and countdown labels, its red
 * dot, and the animations of items flying in. The count version of SetProgress writes the text and
 * passes the ratio to the float version; a circle gauge that fills goes on to Complete, which
 * calls SetOpen and then the caller's callback. PlayJumpItems starts a coroutine that launches
 * copies of jumpObj in turn, and each landing bounces the "Root" child, the same node SetOpen
 * pulses. Delayed steps hold a Ref and do nothing once the entry is gone.
 */
#include "main/activity/ActivityNode.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CosmeticRandom.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"
#include "ui/widgets/RichTextEx.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(ActivityNode)

namespace {

// Used when a caller passes a negative animation time.
constexpr float kDefaultAnimTime = 0.5f;
// A gauge that fills completes this long before its tween ends, so that the pulse lands with the fill.
constexpr float kCompleteLead = 0.1f;
constexpr float kItemGap = 0.1f;
// PlayJumpItemsInTurn relies on this: after its last kItemGap it waits 0.65 s (or 0.5 + 0.15),
// which is this time less the gap. Change the gap, the flight and those waits together, or the hit
// callback drifts away from the last landing.
constexpr float kItemFlight = 0.75f;
constexpr float kSideOffset = 219;
constexpr float kDoubleOffsetX = 53, kDoubleOffsetY = 60;
// Seconds from the start of the double label's clip until the count changes to the doubled number.
constexpr float kDoubleLanding = 0.48333332f;
constexpr glm::vec4 kDoubleTop{210 / 255.0f, 1, 15 / 255.0f, 1};
constexpr glm::vec4 kDoubleBottom{170 / 255.0f, 1, 0, 1};

// Null when the entry has no "Root" child; callers check for that and skip the scaling.
Node* RootOf(Node& entry) { return entry.Find("Root"); }

}  // namespace

// Rotation in degrees of a circle gauge whose arc spans totalAngle, with the open gap split evenly
// between both ends. For an arc of 270, progress 0 gives -45, 0.5 gives -180 and 1 gives -315. A
// full 360 has no gap and gives -360 * progress.
float GaugeArc::Angle(float progress, int32_t totalAngle) {
    const auto a = static_cast<float>(totalAngle);
    return (a - 360) / 2 - progress * a;
}

// The fill covers half the gap as well as the progress, matching Angle. For an arc of 270 it runs
// from 0.125 at progress 0 to 0.875 at 1, so a full gauge does not have a fill of 1.
float GaugeArc::Fill(float progress, int32_t totalAngle) { return -Angle(progress, totalAngle) / 360; }

// Brings an angle within one turn of the range into -360 to 0, so that two angles can be
// subtracted: 270 becomes -90 and -400 becomes -40. It shifts by one turn at most.
float GaugeArc::GetRangeAngle(float angle) {
    if (angle > 0) return angle - 360;
    if (angle < -360) return angle + 360;
    return angle;
}

void ActivityNode::Awake() {
    Super::Awake();
    Show(openTitleBg, false);
    Show(normalTitleBg, true);
    // Time 0 sets the empty gauge without tween or sound. The total is 1 because a total of 0 is
    // refused.
    if (progressImage) SetProgress(0, 1, 0, false, {});
    HideRed();
}

// Subscribed just while enabled. OnDisable must pass the same event, object and method for the
// removal to match.
void ActivityNode::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add("LanguageChange", this, &ActivityNode::OnLanguageChange);
}

void ActivityNode::OnDisable() {
    ObserverMgr::Remove("LanguageChange", this, &ActivityNode::OnLanguageChange);
    Super::OnDisable();
}

void ActivityNode::OnLanguageChange() {
    // Of the texts here, the preview is the one formatted by this class from a text id, so it is
    // written again in the new language.
    if (previewShown_) WritePreview();
}

void ActivityNode::SetProgress(int32_t current, int32_t total, float progressAnimTime, bool isNeedComplete,
                               const Callback& callback) {
    // Stops before the division below; text and gauge stay as they were, and callback does not
    // run.
    if (total == 0) {
        Log::Info("错误,Progtress Total 0");
        return;
    }
    SetProgressTxt(current, total);
    SetProgress(static_cast<float>(current) / static_cast<float>(total), progressAnimTime, isNeedComplete, callback);
}

void ActivityNode::SetProgressTxt(int32_t current, int32_t total) {
    // A gauge that starts from before a jump of several levels (a cloud save brought in, the level set from the
    // support tools) can be asked for a count below 0: it shows 0.
    if (Label* text = progressText.Get())
        text->SetText(std::to_string(std::clamp(current, 0, std::max(total, 0))) + "/" + std::to_string(total));
}

// The time picks the mode: 0 sets the gauge at once and silently, a negative value animates for
// kDefaultAnimTime, and a positive one is the duration in seconds. Only a circle gauge that is
// full reaches Complete, so a line gauge or a partial fill never runs callback.
void ActivityNode::SetProgress(float progress, float progressAnimTime, bool needComplete, const Callback& callback) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    const bool full = progress >= 1.0f;
    // These two switch at once, even when the gauge itself still has to animate up to full.
    Show(fullObj, full);
    Show(nonFullObj, !full);
    if (progressAnimTime != 0) AudioMgr::PlaySound(kFillSound);
    Image* image = progressImage.Get();
    const float duration = progressAnimTime < 0 ? kDefaultAnimTime : progressAnimTime;
    if (progressType == ProgressType::Line) {
        if (!image) return;
        if (progressAnimTime == 0) {
            image->fillAmount = progress;
            return;
        }
        // The tween's lambdas hold a Ref rather than the raw pointer, as the image can be
        // destroyed while the tween runs.
        Ref<Image> target(*image);
        TweenMakeU::MakeValueTween([target] { return target ? target->fillAmount : 0.0f; },
                                   [target](float v) {
                                       if (Image* img = target.Get()) img->fillAmount = v;
                                   },
                                   progress, duration)
            .SetTarget(*image);
        return;
    }
    if (progressType != ProgressType::Circle || !image) return;
    const float angle = GaugeArc::Angle(progress, totalAngle);
    const float fill = GaugeArc::Fill(progress, totalAngle);
    Node& imageNode = image->GetNode();
    if (progressAnimTime == 0) {
        image->fillAmount = fill;
        imageNode.SetLocalRotation(angle);
        if (full) Complete(false, needComplete, callback);
        return;
    }
    // Fill and rotation are separate tweens on separate targets, the image and its node. Both are
    // stopped first, since the new ones start from the values shown now and an older one would
    // pull against them.
    TweenEx::KillTweensU(image);
    TweenEx::KillTweensU(&imageNode);
    Ref<Image> target(*image);
    TweenMakeU::MakeValueTween([target] { return target ? target->fillAmount : 0.0f; },
                               [target](float v) {
                                   if (Image* img = target.Get()) img->fillAmount = v;
                               },
                               fill, duration)
        .SetTarget(*image);
    // LocalAxisAdd turns by an amount, not to an angle, so the difference is needed. From a
    // quarter to a half of a 360 arc, the target is -180 and the node may read 270, which maps to
    // -90; the turn is then -90. Without the mapping it would be -450, more than a whole extra
    // round.
    const float turn = GaugeArc::GetRangeAngle(angle) - GaugeArc::GetRangeAngle(imageNode.LocalEuler().z);
    TweenEx::RotateToU(&imageNode, {0, 0, turn}, duration, static_cast<int>(RotateMode::LocalAxisAdd));
    if (!full) return;
    // With the default time of 0.5 s, Complete runs after 0.4 s.
    DelayCallU::DelayCall(&GetNode(), duration - kCompleteLead,
                          [self = Ref<ActivityNode>(*this), needComplete, callback] {
                              if (ActivityNode* node = self.Get()) node->Complete(true, needComplete, callback);
                          });
}

void ActivityNode::Complete(bool isAni, bool needComplete, const Callback& callback) {
    SetOpen(isAni, needComplete);
    if (callback) callback();
}

// needComplete decides whether the labels change to "open"; isAni decides whether the pulse, hit
// effect and sound play. The two are independent: an animated call without needComplete plays the
// effects and leaves the labels alone.
void ActivityNode::SetOpen(bool isAni, bool needComplete) {
    if (!isAni) {
        if (needComplete) _SetOpen();
        return;
    }
    Node* root = RootOf(GetNode());
    if (root) {
        // A pulse cut off midway would leave Root at some scale between 1 and 1.1, so the scale is
        // reset before the next one starts. This happens even when ignoreProcessFullBtnScaleAnim
        // then skips the pulse.
        TweenEx::KillTweensU(root);
        root->SetLocalScale(1.0f);
    }
    if (needComplete) _SetOpen();
    // Two yoyo loops go up to 1.1 and back to 1, 0.2 s in all.
    if (!ignoreProcessFullBtnScaleAnim && root) TweenEx::ScaleToU(root, 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo);
    AssetUEx::Instantiate(*this, kHitEffect, &GetNode(), InstanceCallback(*this, [](const std::string&, Node* fx) {
        if (fx) fx->SetLocalScale(1.5f);
    }));
    AudioMgr::PlaySound(kOpenSound);
}

// Of openText, endText and endlessTimeText one is shown at a time; _SetEnd and SetEndLessTime keep
// to the same rule.
void ActivityNode::_SetOpen() {
    Show(openText, true);
    Show(endText, false);
    Show(endlessTimeText, false);
    Show(openTitleBg, true);
    Show(normalTitleBg, false);
}

void ActivityNode::SetEnd() { _SetEnd(); }

void ActivityNode::_SetEnd() {
    Show(openText, false);
    Show(endText, true);
    Show(endlessTimeText, false);
    // The ended state shares the title background of the open state; just the text differs.
    Show(openTitleBg, true);
    Show(normalTitleBg, false);
}

// Shows a countdown to endTime, or the ended state if that time has already passed. An endTime
// equal to now still starts the countdown.
void ActivityNode::SetEndLessTime(int64_t endTime, const Callback& finishCB, const Callback&) {
    if (endTime < TimeU::Now()) {
        _SetEnd();
        Show(endlessTimeText, false);
        return;
    }
    Show(openText, false);
    Show(endText, false);
    Show(normalTitleBg, true);
    Show(openTitleBg, false);
    Text_Time* countdown = endlessTimeText.Get();
    if (!countdown) return;
    countdown->GetNode().SetActive(true);
    Ref<ActivityNode> self(*this);
    // finishCB runs first and may destroy the entry, so the node is looked up through the Ref only
    // afterwards.
    countdown->SetEndTime(endTime, [self, finishCB] {
        if (finishCB) finishCB();
        if (ActivityNode* node = self.Get()) node->_SetEnd();
    });
}

void ActivityNode::SetMsg(const std::string& msg) {
    if (Label* text = msgText.Get()) text->SetText(msg);
    Show(normalTitleBg, true);
    Show(openTitleBg, false);
}

void ActivityNode::ShowRedCount(int32_t count) {
    // Zero and negative counts hide the dot instead of showing a number.
    if (count <= 0) {
        HideRed();
        return;
    }
    ShowRed();
    if (Label* text = redCountText.Get()) text->SetText(std::to_string(count));
}

void ActivityNode::ShowRed() { Show(red, true); }

void ActivityNode::HideRed() { Show(red, false); }

void ActivityNode::SetCupRankPreviewBtn() {
    Show(endlessTimeText, false);
    // Remembered so that OnLanguageChange rewrites the preview, and does so only for entries that
    // show one.
    previewShown_ = true;
    WritePreview();
}

void ActivityNode::WritePreview() {
    Label* text = previewText.Get();
    if (!text) return;
    text->GetNode().SetActive(true);
    text->SetText(TextU::GetFormatText(kPreviewTextId, kCupRankUnlockLevel));
}

void ActivityNode::PlayJumpItems(int32_t count, bool isDouble, Callback lastJumpHitEndCallback,
                                 Callback lastJumpHitCallback) {
    StartRoutine(
        PlayJumpItemsInTurn(count, isDouble, std::move(lastJumpHitEndCallback), std::move(lastJumpHitCallback)));
}

// Launches the items kItemGap apart and times the callbacks to the last landing. With count 3 they
// start at 0, 0.1 and 0.2 s; the loop ends at 0.3, and lastJumpHitCallback comes at 0.95, which is
// 0.2 plus the flight of 0.75. lastJumpHitEndCallback follows 0.25 s later. A single item gets the
// same timing but no count label, unless it is doubled.
Routine ActivityNode::PlayJumpItemsInTurn(int32_t count, bool isDouble, Callback lastJumpHitEndCallback,
                                          Callback lastJumpHitCallback) {
    Label* label = jumpNumTex.Get();
    const bool showCount = label && (isDouble || count > 1);
    glm::vec3 labelHome{0};
    if (showCount) {
        labelHome = label->GetNode().LocalPosition();
        label->GetNode().SetActive(true);
        label->alpha = 0;
        TweenEx::FadeToU(label, 1, 0.1f);
        // The label shows the count before doubling; PlayDouble replaces it when its own label
        // lands. A doubled 2 reads "+2", then "+4", and four items fly.
        label->SetText("+" + std::to_string(count));
    }
    if (isDouble) {
        count *= 2;
        PlayDouble(count);
        co_await Seconds(0.1);
    }
    for (int32_t i = 0; i < count; ++i) {
        _PlayJumpItemOnce(i);
        co_await Seconds(kItemGap);
    }
    if (showCount) {
        co_await Seconds(0.5);
        // The label is fetched again after each wait, because it may have been destroyed in the
        // meantime.
        if (Label* shown = jumpNumTex.Get()) {
            TweenEx::FadeToU(shown, 0, 0.3f);
            TweenEx::LocalMoveYToU(&shown->GetNode(), 20, 0.3f);
        }
        co_await Seconds(0.15);
        if (lastJumpHitCallback) lastJumpHitCallback();
        co_await Seconds(0.25);
        if (lastJumpHitEndCallback) lastJumpHitEndCallback();
        co_await Seconds(0.05);
        if (Label* shown = jumpNumTex.Get()) {
            shown->GetNode().SetActive(false);
            // The fade and the move up take 0.3 s and this is reached 0.45 s after they start, so
            // no tween is left to shift the label away from its home position again.
            shown->GetNode().SetLocalPosition(labelHome);
        }
    } else {
        co_await Seconds(0.65);
        if (lastJumpHitCallback) lastJumpHitCallback();
        co_await Seconds(0.25);
        if (lastJumpHitEndCallback) lastJumpHitEndCallback();
    }
}

namespace {

// The first item lands where it aims; later ones scatter a little more each, up to 30.
glm::vec3 RandomPos(int32_t index) {
    if (index <= 0) return glm::vec3(0);
    const float r = index == 1 ? 15.0f : index == 2 ? 20.0f : index == 3 ? 25.0f : 30.0f;
    return {CosmeticRandom::Float(-r, r), CosmeticRandom::Float(-r, r), 0};
}

}  // namespace

// Launches one copy of jumpObj and, when its flight is over, bounces the entry, plays the hit
// effect and destroys the copy.
void ActivityNode::_PlayJumpItemOnce(int32_t index) {
    Node* source = jumpObj.Get();
    if (!source) {
        Log::Error("活动播放收集动画对象 “ActivityItemJump” 不存在");
        return;
    }
    Node* content = jumpObjContent.Get();
    // The container is made on the first jump and reused. It takes the source's position and
    // rotation but scale 1, because each item copies the source's scale itself; taking it in both
    // places would apply it twice.
    if (!content) {
        Node* parent = source->Parent();
        if (!parent) return;
        content = &parent->AddChild("JumpContent");
        content->SetLocalPosition(source->LocalPosition());
        content->SetLocalEuler(source->LocalEuler());
        content->SetLocalScale(1.0f);
        content->SetSiblingIndex(source->SiblingIndex() + 1);
        jumpObjContent = Ref<Node>(*content);
    }
    const bool toRight = jumpPlayFrom == JumpPlayFrom::JumpToRight;
    Node& item = GetNode().GetWorld().Instantiate(*source, content);
    item.SetLocalScale(source->LocalScale());
    // Items that jump to the right start on the left, hence the negative offset; the scatter from
    // RandomPos is added to it.
    item.SetLocalPosition(RandomPos(index) + glm::vec3(toRight ? -kSideOffset : kSideOffset, 0, 0));
    item.SetActive(true);
    if (auto* clips = item.Get<ClipPlayer>()) clips->Play(toRight ? "ActivityJumpRightClip" : "ActivityJumpLeftClip");
    AudioMgr::PlaySound(kJumpSound);
    // Asks for the hit effect at take-off, so that loading can use the flight time before the
    // landing needs it.
    AssetUEx::LoadAsset(*this, kHitEffect, {});
    DelayCallU::DelayCall(&GetNode(), kItemFlight, [self = Ref<ActivityNode>(*this), jumped = Ref<Node>(item)] {
        ActivityNode* node = self.Get();
        if (!node) return;
        node->BounceRoot();
        AssetUEx::Instantiate(*node, kHitEffect, &node->GetNode(),
                              InstanceCallback(*node, [](const std::string&, Node* fx) {
                                  if (fx) fx->SetLocalScale(1.3f);
                              }));
        AudioMgr::PlaySound(kJumpHitSound);
        if (Node* landed = jumped.Get()) landed->GetWorld().Destroy(*landed);
    });
}

void ActivityNode::BounceRoot() {
    Node* root = RootOf(GetNode());
    if (!root) return;
    // Items land every 0.1 s but a bounce lasts 0.3 s, so a landing usually interrupts the one
    // before. The new sequence starts from the current scale and ends at 1, so no reset is needed.
    TweenEx::KillTweensU(root);
    Sequence bounce = TweenMakeU::MakeSequence();
    bounce.Append(TweenEx::ScaleToU(root, 1.1f, 0.1f))
        .Append(TweenEx::ScaleToU(root, 0.9f, 0.1f))
        .Append(TweenEx::ScaleToU(root, 1.0f, 0.1f));
    bounce.SetTarget(*root);
}

// count is already doubled by the caller. The label's position is read now, before the coroutine
// moves it, and the same value places the hit effect at the landing.
void ActivityNode::PlayDouble(int32_t count) {
    Node* source = doubleObj.Get();
    if (!source) return;
    AudioMgr::PlaySound(kDoubleSound);
    const bool toRight = jumpPlayFrom == JumpPlayFrom::JumpToRight;
    const glm::vec3 at = jumpNumTex ? jumpNumTex->GetNode().LocalPosition() : glm::vec3(0);
    Node& label = GetNode().GetWorld().Instantiate(*source, &GetNode());
    label.SetLocalPosition(at + glm::vec3(toRight ? -kDoubleOffsetX : kDoubleOffsetX, kDoubleOffsetY, 0));
    label.SetActive(true);
    if (auto* clips = label.Get<ClipPlayer>()) clips->Play(toRight ? "LabelJumpRightClip" : "LabelJumpLeftClip");
    DelayCallU::DelayCall(&GetNode(), kDoubleLanding, [self = Ref<ActivityNode>(*this), count, at] {
        ActivityNode* node = self.Get();
        if (!node) return;
        if (Node* hit = node->doubleHit.Get()) {
            hit->SetLocalPosition(at);
            hit->SetActive(true);
        }
        Label* text = node->jumpNumTex.Get();
        if (!text) return;
        text->SetText("+" + std::to_string(count));
        text->gradient = true;
        text->gradientTop = kDoubleTop;
        text->gradientBottom = kDoubleBottom;
        if (auto* rich = text->GetNode().Get<RichTextEx>())
            rich->SetOutlineColorType(RichOutlineType_Old::Outline1_ButtonTextOutline_Green, true);
    });
}

void ActivityNode::OpenRewardBanner(const std::string&) {
    Node* banner = bannerRewardObj.Get();
    Node* root = bannerRewardRoot.Get();
    if (!banner || !root) return;
    AssetUEx::Instantiate(*this, kBannerReward, root, InstanceCallback(*this, [](const std::string&, Node* reward) {
        if (reward) reward->SetLocalScale(0.4f);
    }));
    banner->SetActive(true);
    if (Node* ani = bannerRewardAni.Get())
        if (auto* clips = ani->Get<ClipPlayer>()) clips->SetTrigger("Open");
    Ref<ActivityNode> self(*this);
    DelayCallU::DelayCall(&GetNode(), 0.8666667f, [self] {
        ActivityNode* node = self.Get();
        if (!node) return;
        Show(node->bannerRewardEff, true);
        AudioMgr::PlaySound(kBannerSound);
    });
    DelayCallU::DelayCall(&GetNode(), 1.0f, [self] {
        ActivityNode* node = self.Get();
        if (!node) return;
        // Done before the Close trigger, so the effect hangs under the entry and no longer under
        // its former parent while the banner closes. It stays visible until CloseRewardBanner
        // hides it.
        if (Node* eff = node->bannerRewardEff.Get()) eff->SetParent(&node->GetNode());
    });
    DelayCallU::DelayCall(&GetNode(), 1.2f, [self] {
        ActivityNode* node = self.Get();
        if (!node) return;
        if (Node* ani = node->bannerRewardAni.Get())
            if (auto* clips = ani->Get<ClipPlayer>()) clips->SetTrigger("Close");
    });
}

void ActivityNode::CloseRewardBanner() { Show(bannerRewardEff, false); }

}  // namespace vr
