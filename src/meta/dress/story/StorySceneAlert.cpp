/*
 * Plays a story in a full window, one line of the script at a time, as role talk, asides, a photo
 * or a hand-over to the phone chat. DoEventFlow shows the line at StoryLogic's nowEventIndex and
 * then moves the index on; a tap, a timer or the end of a photo leads back to it. The index lives
 * in StoryLogic and not in the window, so the phone window can take the story over and hand it
 * back midway. While a line is on screen the index already names the one after it, and an index
 * equal to the list's size means that nothing is left to tell.
 */
#include "meta/dress/story/StorySceneAlert.h"

#include "app/AudioMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "debug/DebugMgr.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/StoryU.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "meta/dress/story/StoryPhoneAlert.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(StorySceneAlert)

namespace {

// The same time serves the opening fade, the closing fade and the character's skeleton, so that
// they end together.
constexpr float kFadeTime = 0.2f;
constexpr float kTalkX = 300;
constexpr float kPhotoFlashDelay = 0.5f;
// The flash image reaches full alpha at 0.5 + 0.25 = 0.75 s, begins to fade at 1.75 s and is gone
// at 2 s. The figure is put back at kPhotoTime, 1.5 s, which falls inside the full stretch, so the
// change happens behind the flash. Keep kPhotoTime between 0.75 and 1.75 when changing any of
// these.
constexpr float kPhotoFlashTime = 0.25f;
constexpr float kPhotoFlashBackDelay = 1.0f;
constexpr float kPhotoTime = 1.5f;
constexpr float kPhotoSoundVolume = 0.8f;
constexpr float kBlackTypeTime = 1.0f;
constexpr float kBlackAutoContinue = 1.0f;
constexpr float kSlowAsideInterval = 1.5f;
constexpr float kSlowAsideTextDelay = 1.0f;
constexpr float kAvatarFlightTime = 2.0f;
// Tolerance for comparing stored float positions, where an exact equality test could miss.
constexpr float kSamePlace = 0.00001f;
constexpr int32_t kFirstChapter = 1;
constexpr int32_t kDeepAsideEvent = 6213;
constexpr int32_t kAvatarEvent = 9107;
constexpr std::string_view kAutoContinueText = "4001001";
constexpr std::string_view kMusic = "MainScene/BGM_StartStory";
constexpr std::string_view kPhotoSound = "LevelScene/SFX_Elements_Photo";

// Event ids with their own staging. 8202 and 8211 are both slow and low, while 8203 is low but
// appears at the normal pace.
bool IsSlowAside(int32_t id) { return id == 8202 || id == 8211; }
bool IsLowAside(int32_t id) { return id == 8202 || id == 8203 || id == 8211; }
bool IsEmptyStage(int32_t id) { return id >= 5212 && id <= 5215; }

// Accepts null, so the result of a Find or an unset reference can be passed straight in.
void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetScale(Node* node, float scale) {
    if (node) node->SetLocalScale(glm::vec3(scale, scale, 1));
}

RectTransform* BoxOf(Node* node) { return node ? node->Get<RectTransform>() : nullptr; }

}  // namespace

// Queues the pictures of the whole story and not just of the first line, so later lines find
// theirs loaded. It reads StoryLogic's current list, which therefore has to be set before this is
// called.
AssetQueuePtr StorySceneAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    StoryU::FitRolePictures();
    for (const StoryEventConfig& event : StoryLogic::Instance().GetNowEvenConfigList()) {
        if (!event.bgId.empty())
            AssetUEx_AssetQueue::LoadSprite(queue, ResScaleU::GetStoryBgPath(event.bgId), event.bgId);
        if (!event.rolePicId.empty())
            AssetUEx_AssetQueue::LoadSprite(queue, ResScaleU::GetStoryRolePath(), event.rolePicId);
    }
    PreLoadCharacter(queue);
    return queue;
}

void StorySceneAlert::Start() {
    Super::Start();
    supportEscapeClose = false;
    if (ButtonEx* skip = skipBtn.Get()) {
        Node& node = skip->GetNode();
        node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, static_cast<float>(ScreenU::GetNotchHeight()), 0));
    }
    // The window starts transparent, and the group is added when the prefab has none. OnFadedIn
    // waits for the end of the fade because it removes the windows beneath, which stay visible
    // until then.
    CanvasGroup* group = GetNode().Get<CanvasGroup>();
    if (!group) group = &GetNode().Add<CanvasGroup>();
    group->alpha = 0;
    TweenEx::FadeToU(group, 1, kFadeTime).OnComplete(*this, [this] { OnFadedIn(); });

    const float a = StoryU::GetStoryRoleScale_AdaptScreen();
    // The prefab's own places serve as the off-stage positions. They must be recorded before
    // DoEventFlow below, which may already slide a figure away from them.
    if (Node* self = selfRole.Get()) {
        selfRoleHidePos = self->LocalPosition();
        selfRoleTalkPos = {kTalkX, selfRoleHidePos.y, 0};
        SetScale(self, a);
    }
    if (Image* other = otherRole.Get()) {
        otherRoleHidePos = other->GetNode().LocalPosition();
        otherRoleTalkPos = {-kTalkX, otherRoleHidePos.y, 0};
    }
    selfRolePhotoPos = {0, ScreenU::GetFloatByDSHeight(100, 150, 250)};

    StoryLogic& logic = StoryLogic::Instance();
    // Only the list is fetched here. The index is left as it stands, so a window opened after a
    // phone chat goes on from the line the chat reached.
    nowEventConfigList = logic.GetNowEvenConfigList();
    if (nowEventConfigList.empty())
        Log::Error("the story window opened for dress chapter {} with no lines to tell",
                   PlayerData::Instance().DressChapterId());
    DoEventFlow();

    AlertMgr* alerts = AlertMgr::Instance();
    // The chapter music is left alone while the launch window is open, and also once the start
    // story has been shown.
    const bool launchOpen = alerts && alerts->IsAlertOpening(std::string(StoryLaunchAlert::kPath));
    if (PlayerData::Instance().DressChapterId() == kFirstChapter && !StoryData::Instance().hasShowStartStory &&
        !launchOpen)
        AudioMgr::PlayMusic(kMusic, 1, 0);
    DressCharacter();
    if (DebugMgr::IsReleaseMode()) Show(debugPreStepBtn, false);
    if (logic.skipInStoryLaunch) Show(skipBtn, false);
}

// Runs with the window fully opaque, so closing the launch and phone windows by path causes no
// visible gap. A start story also asks for the original outfit to be put back now.
void StorySceneAlert::OnFadedIn() {
    if (AlertMgr* alerts = AlertMgr::Instance()) {
        alerts->CallBaseAlert_OnCloseBtn(std::string(StoryLaunchAlert::kPath));
        alerts->CallBaseAlert_OnCloseBtn(std::string(StoryPhoneAlert::kPath));
    }
    if (StoryLogic::Instance().storyType == StoryType::DressStart)
        ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", true);
}

// Shows the current line and advances the index. An index outside the list does nothing, which is
// how a photo on the last line ends: its delayed call arrives here, finds no line, and the
// continue button it showed closes the story at the next tap.
void StorySceneAlert::DoEventFlow() {
    StoryLogic& logic = StoryLogic::Instance();
    if (logic.nowEventIndex < 0 || logic.nowEventIndex >= static_cast<int32_t>(nowEventConfigList.size())) return;
    nowEventConfig = nowEventConfigList[static_cast<size_t>(logic.nowEventIndex)];
    switch (nowEventConfig.type) {
        case StoryEventType::SceneTalk:
            ShowDialogUI(nowEventConfig);
            break;
        case StoryEventType::PhoneTalk:
            ToStoryPhoneAlert();
            return;
        case StoryEventType::BlackAside:
            ShowBlackAside();
            break;
        case StoryEventType::SceneAside:
            ShowSceneAside();
            break;
        case StoryEventType::Photo:
            TakePhoto();
            break;
        default:
            break;
    }
    // Has to follow the switch, since a slow aside raises eventIntervalTime there and this call
    // must see the new value.
    SetContinueBtnActive(eventIntervalTime);
    RefreshStoryBg(nowEventConfig.bgId);
    ++logic.nowEventIndex;
}

// Stages a spoken line: Emily uses the right-hand figure at x 300, every other role shares the
// left-hand one at x -300 plus an offset of its own. A role that speaks twice in a row stays in
// place, because its figure is not sent back off stage first.
void StorySceneAlert::ShowDialogUI(const StoryEventConfig& eventConfig) {
    Show(blackAsideRoot, false);
    Show(sceneAsideUI, false);
    Show(storyBgImg, true);
    if (StoryDialogBoxUI* box = dialogBoxUI.Get()) {
        box->SetConfig(eventConfig);
        box->ShowAnim();
    }
    const float a = StoryU::GetStoryRoleScale_AdaptScreen();
    Node* holder = nullptr;
    if (eventConfig.roleId == StoryRoleId::Emily) {
        holder = selfRole.Get();
        if (holder) {
            const glm::vec3 at = holder->LocalPosition();
            // A figure still at the photo spot has the photo's scale too, so both are reset before
            // it slides in from the side.
            if (std::abs(at.x - selfRolePhotoPos.x) < kSamePlace && std::abs(at.y - selfRolePhotoPos.y) < kSamePlace) {
                holder->SetLocalPosition(selfRoleHidePos);
                SetScale(holder, a);
            }
            TweenEx::LocalMoveToU(holder, selfRoleTalkPos, roleMoveTime);
        }
    } else if (Image* other = otherRole.Get()) {
        holder = &other->GetNode();
        if (!eventConfig.rolePicId.empty())
            AssetUEx::LoadSprite(*other, *this, ResScaleU::GetStoryRolePath(), eventConfig.rolePicId, {}, true);
        SetScale(holder, a * ResScaleU::GetStoryRoleScale());
        const glm::vec3 offset = StoryU::GetRoleTalkPosOffset(eventConfig.roleId);
        // The shared figure now shows someone else. Running moves are stopped first, as they would
        // pull it away from the off-stage start set here.
        if (eventConfig.roleId != preTalkRoleId) {
            TweenEx::KillTweensU(holder);
            holder->SetLocalPosition(otherRoleHidePos + offset);
        }
        TweenEx::LocalMoveToU(holder, otherRoleTalkPos + offset, roleMoveTime);
    }
    SetActive(holder, true);
    preTalkRoleId = eventConfig.roleId;
    // Must come after the holder is activated above, or the figure would be visible again on these
    // lines.
    if (IsEmptyStage(eventConfig.id)) {
        Show(selfRole, false);
        Show(otherRole, false);
    }
}

// Tells a line as text on black, typed out over a fixed time. Clearing preTalkRoleId makes the
// next speaker enter from off stage, even if the same role spoke before the aside.
void StorySceneAlert::ShowBlackAside() {
    Show(dialogBoxUI, false);
    Show(sceneAsideUI, false);
    Show(blackAsideRoot, true);
    Show(storyBgImg, false);
    preTalkRoleId = StoryRoleId::None;
    const std::string text = TextU::GetText(nowEventConfig.textId);
    if (Node* root = blackAsideRoot.Get())
        if (Node* textNode = root->Find("Text"))
            if (Label* label = textNode->Get<Label>()) {
                label->SetText(text);
                label->maxVisibleCharacters = 0;
                Ref<Label> target(label);
                // The length is read after SetText, so it counts the new text. Typing takes one
                // second whatever the length: 40 characters show 20 after half a second. The Ref
                // lets the tween run on harmlessly if the label goes before it ends.
                TweenMakeU::MakeValueTween([target] { return target ? target->maxVisibleCharacters : 0; },
                                           [target](int value) {
                                               if (Label* live = target.Get()) live->maxVisibleCharacters = value;
                                           },
                                           label->Length(), kBlackTypeTime)
                    .SetEase(Ease::Linear)
                    .SetTarget(*this);
            }
    if (SceneAsideUI* aside = sceneAsideUI.Get()) {
        aside->SetText(text);
        aside->GetNode().SetActive(false);
    }
    // This text moves on without a tap, after the same second that the typing takes. The handle is
    // kept so that OnClickContinue can tell an automatic step is pending.
    if (nowEventConfig.textId == kAutoContinueText)
        autoClickDelay = DelayedCall(kBlackAutoContinue, [this] { OnClickContinue(); });
}

void StorySceneAlert::ShowSceneAside() {
    Show(dialogBoxUI, false);
    Show(blackAsideRoot, false);
    Show(sceneAsideUI, true);
    Show(storyBgImg, true);
    preTalkRoleId = StoryRoleId::None;
    // A copy, because the text appears from a delayed call and nowEventConfig may hold another
    // line by then.
    const StoryEventConfig event = nowEventConfig;
    float textDelay = 0;
    // For a slow aside the text comes at 1 s and the continue button at 1.5 s, so the text is on
    // screen before it can be tapped away.
    if (IsSlowAside(event.id)) {
        eventIntervalTime = kSlowAsideInterval;
        if (SceneAsideUI* aside = sceneAsideUI.Get()) aside->SetTextUIActive(false);
        textDelay = kSlowAsideTextDelay;
    }
    DelayedCall(textDelay, [this, event] {
        if (SceneAsideUI* aside = sceneAsideUI.Get()) {
            aside->SetTextUIActive(true);
            aside->SetText(TextU::GetText(event.textId));
        }
    });
    Node* figure = sceneAsideUI ? sceneAsideUI->GetNode().Find("RoleImg") : nullptr;
    // Hidden first, so an aside without a picture does not keep the figure of the one before.
    SetActive(figure, false);
    if (figure && !event.rolePicId.empty())
        if (Image* image = figure->Get<Image>()) {
            AssetUEx::LoadSprite(*image, *this, ResScaleU::GetStoryRolePath(), event.rolePicId, {}, true);
            // The line's extStr is the picture's own scale on top of the two general ones: "0.5"
            // draws it at half its usual size.
            SetScale(figure, StoryU::GetStoryRoleScale_AdaptScreen() * ResScaleU::GetStoryRoleScale() *
                                 StrU::ToFloat(event.extStr));
            glm::vec2 at{0, 0};
            if (event.id == kDeepAsideEvent) at = {0, -900};
            if (IsLowAside(event.id)) at = {0, -250};
            if (RectTransform* box = BoxOf(figure)) box->SetAnchoredPosition(at);
            figure->SetActive(true);
        }
    Show(avatarAnimRoot, false);
    if (event.id == kAvatarEvent) FlyAvatar();
}

// Flies the avatar along a quadratic Bezier curve from start to end, bent towards the control
// point without passing through it. Halfway, the weights are 0.25, 0.5 and 0.25. The three points
// are read once, so moving their nodes during the flight changes nothing.
void StorySceneAlert::FlyAvatar() {
    Node* root = avatarAnimRoot.Get();
    if (!root) return;
    root->SetActive(true);
    Node* avatar = root->Find("Avatar");
    Node* start = root->Find("StartPos");
    Node* control = root->Find("ControlPos");
    Node* end = root->Find("EndPos");
    if (avatar && start && control && end) {
        const glm::vec3 p0 = start->WorldPosition();
        const glm::vec3 p1 = control->WorldPosition();
        const glm::vec3 p2 = end->WorldPosition();
        avatar->SetWorldPosition(p0);
        Ref<Node> flier(avatar);
        // The tween needs a current value to read back, and the node's position cannot supply it,
        // so the progress is held here and shared by both lambdas.
        auto t = std::make_shared<float>(0.0f);
        TweenMakeU::MakeValueTween([t] { return *t; },
                                   [t, flier, p0, p1, p2](float value) {
                                       *t = value;
                                       const float u = 1 - value;
                                       if (Node* live = flier.Get())
                                           live->SetWorldPosition(u * u * p0 + 2 * value * u * p1 + value * value * p2);
                                   },
                                   1.0f, kAvatarFlightTime)
            .SetEase(Ease::Linear)
            .SetTarget(*avatar);
    }
    // Kept like every automatic continue, so that a tap meanwhile cancels it instead of going on twice.
    autoClickDelay = DelayedCall(kAvatarFlightTime, [this] { OnClickContinue(); });
}

// Shows the posed figure, flashes, then goes on by itself. The step is driven by the delayed call
// at the end, not by a tap, so the continue button is hidden until then.
void StorySceneAlert::TakePhoto() {
    Show(dialogBoxUI, false);
    if (Node* self = selfRole.Get()) {
        // A slide still running from a spoken line would drag the figure off the photo spot.
        TweenEx::KillTweensU(self);
        SetScale(self, selfRolePhotoScale);
        self->SetLocalPosition({selfRolePhotoPos.x, selfRolePhotoPos.y, 0});
        self->SetActive(true);
    }
    if (Image* flash = photoBgImg.Get()) {
        flash->GetNode().SetActive(true);
        flash->color.a = 0;
        Ref<Image> target(flash);
        TweenEx::FadeToU(flash, 1, kPhotoFlashTime).SetDelay(kPhotoFlashDelay).OnComplete(*this, [target] {
            AudioMgr::PlaySound(kPhotoSound, kPhotoSoundVolume);
            TweenEx::FadeToU(target.Get(), 0, kPhotoFlashTime).SetDelay(kPhotoFlashBackDelay);
        });
    }
    Show(continueBtn, false);
    DelayedCall(kPhotoTime, [this] {
        Show(continueBtn, true);
        if (Node* self = selfRole.Get()) {
            SetScale(self, StoryU::GetStoryRoleScale_AdaptScreen());
            self->SetLocalPosition(selfRoleHidePos);
            self->SetActive(false);
        }
        // Comes after the figure is back off stage at its normal scale, so that a following line
        // by Emily starts from a known state.
        DoEventFlow();
    });
}

// Decides how the player leaves the line. A photo handles its own button, a marked line offers the
// dress button in place of continue and resets the outfit, and any other line shows continue after
// the delay.
void StorySceneAlert::SetContinueBtnActive(float delayTime) {
    if (nowEventConfig.type == StoryEventType::Photo) return;
    Show(continueBtn, false);
    if (StoryU::HasButtonMark(nowEventConfig)) {
        Show(dressBtn, true);
        ResetCharacter();
        return;
    }
    DelayedCall(delayTime, [this] { Show(continueBtn, true); });
}

void StorySceneAlert::RefreshStoryBg(const std::string& bgId) {
    // A line without a background keeps the present one, so the script needs to name it only where
    // it changes.
    if (bgId.empty()) return;
    Image* bg = storyBgImg.Get();
    if (!bg) return;
    AssetUEx::LoadSprite(*bg, *this, ResScaleU::GetStoryBgPath(bgId), bgId, {}, true);
    SetScale(&bg->GetNode(), ResScaleU::GetStoryBgScale(bgId));
}

// Leaves the current line, by tap or timer. The button is hidden first, so a second tap during the
// pause cannot advance the story twice.
void StorySceneAlert::OnClickContinue() {
    Show(continueBtn, false);
    // Undoes the longer pause of a slow aside. The value is used twice: for the wait below, and
    // for the button's delay on the next line unless that line sets its own.
    eventIntervalTime = 0.5f;
    // Stops the pending automatic step, which would otherwise skip a line. It belongs before the
    // slides and the delayed call below, so that these are not cancelled with it.
    if (autoClickDelay) CancelAllTween();
    StoryLogic& logic = StoryLogic::Instance();
    const int32_t count = static_cast<int32_t>(nowEventConfigList.size());
    if (logic.nowEventIndex >= count) {
        OnStoryClose();
        return;
    }
    // In this mode the first continue ends the story. The index is moved to the end, so the
    // remaining lines count as told, and the flag is cleared for the next story.
    if (logic.skipInStoryLaunch) {
        logic.skipInStoryLaunch = false;
        logic.nowEventIndex = count;
        OnStoryClose();
        return;
    }
    if (StoryDialogBoxUI* box = dialogBoxUI.Get()) box->HideAnim();
    const StoryRoleId current = nowEventConfig.roleId;
    // The index already points to the next line, and the check against count above keeps it in
    // range.
    const StoryRoleId next = nowEventConfigList[static_cast<size_t>(logic.nowEventIndex)].roleId;
    // The speaker leaves only if the next line is not theirs. For Emily, Emily, then another role,
    // she stays after the first line and slides out after the second.
    if (next != current && current != StoryRoleId::None && nowEventConfig.type == StoryEventType::SceneTalk) {
        if (current == StoryRoleId::Emily) {
            Ref<Node> self = selfRole;
            TweenEx::LocalMoveToU(self.Get(), selfRoleHidePos, roleMoveTime).OnComplete([self] { Show(self, false); });
        } else if (Image* other = otherRole.Get()) {
            Ref<Image> role = otherRole;
            TweenEx::LocalMoveToU(&other->GetNode(), otherRoleHidePos + StoryU::GetRoleTalkPosOffset(current),
                                  roleMoveTime)
                .OnComplete([role] { Show(role, false); });
        }
    }
    DelayedCall(eventIntervalTime, [this] { DoEventFlow(); });
}

void StorySceneAlert::OnClickDress() { OnStoryClose(); }

// Fades the window out, closes it and lets StoryLogic check whether the story is finished.
// closing_ makes repeated calls harmless, so the buttons and a timer may all lead here.
void StorySceneAlert::OnStoryClose() {
    if (closing_) return;
    closing_ = true;
    Show(skipBtn, false);
    Show(continueBtn, false);
    Show(dressBtn, false);
    CanvasGroup* group = GetNode().Get<CanvasGroup>();
    if (!group) group = &GetNode().Add<CanvasGroup>();
    group->alpha = 1;
    FadeCharacterExtras(kFadeTime);
    Tween fade = TweenEx::FadeToU(group, 0, kFadeTime);
    // StoryLogic is told after the window has closed, and nothing of the window is touched after
    // OnCloseBtn. Without a fade tween there is no completion to wait for, so it runs at once.
    auto finish = [this] {
        OnCloseBtn();
        StoryLogic::Instance().CheckNowEventIsFinish();
    };
    if (fade)
        fade.OnComplete(*this, finish);
    else
        finish();
}

void StorySceneAlert::OnClickSkip() {
    if (closing_) return;
    // Drops delayed steps, such as the next DoEventFlow or a pending automatic continue, which
    // could otherwise play during the closing fade.
    CancelAllTween();
    StoryLogic& logic = StoryLogic::Instance();
    if (PlayerData::Instance().DressChapterId() == kFirstChapter && logic.storyType == StoryType::DressStart) {
        EndFirstChapterStartStory();
        return;
    }
    logic.nowEventIndex = static_cast<int32_t>(nowEventConfigList.size());
    OnStoryClose();
}

void StorySceneAlert::EndFirstChapterStartStory() {
    // The first chapter's story ends at once and whole: the launch window beneath goes with it, and no story is
    // left playing for the banner and the dress-up to wait on.
    closing_ = true;
    StoryLogic& logic = StoryLogic::Instance();
    logic.nowEventIndex = static_cast<int32_t>(nowEventConfigList.size());
    logic.skipInStoryLaunch = false;
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(StoryLaunchAlert::kPath));
    OnCloseBtn();
    logic.CheckNowEventIsFinish();
}

void StorySceneAlert::OnClickDebugRestart() {
    if (DebugMgr::IsReleaseMode()) return;
    StoryLogic& logic = StoryLogic::Instance();
    // Read before the window closes and the story is started again, since the type lives in the
    // shared StoryLogic.
    const StoryType type = logic.storyType;
    OnCloseBtn();
    if (type == StoryType::DressFinish)
        logic.PlayDressFinishStory();
    else
        logic.PlayDressStartStory();
}

// Picks the outfit worn in the story: the fixed work clothes for a start story in chapters that
// use them, otherwise the pieces finished so far. That list is refreshed first, and a missing one
// gives an empty outfit.
std::vector<int32_t> StorySceneAlert::GetStoryShowDressConfig() {
    const int32_t chapterId = PlayerData::Instance().DressChapterId();
    if (StoryLogic::Instance().storyType == StoryType::DressStart && DressU::IsChapterUseFixedWorkDress(chapterId))
        return DressConfig::Instance().workDressIdList;
    DressLogic& logic = DressLogic::Instance();
    logic.RefreshFinishedDressIdList();
    return logic.finishedDressIdList ? *logic.finishedDressIdList : std::vector<int32_t>{};
}

void StorySceneAlert::PreLoadCharacter(const AssetQueuePtr& queue) {
    DressU::LoadOriginDressRes(queue);
    DressU::LoadFaceUglyRes(queue);
}

void StorySceneAlert::DressCharacter() {
    DressRole* role = dressRole.Get();
    if (!role) return;
    if (Image* body = role->bodyImage.Get()) {
        AssetUEx::LoadSprite(*body, *this, ResScaleU::GetDressRoleBodyPngPath(), "Body", {}, true);
        SetScale(&body->GetNode(), ResScaleU::GetDressRoleScale());
    }
    role->Init(GetStoryShowDressConfig(), DressRoleType::StoryScene);
}

void StorySceneAlert::ResetCharacter() {
    if (DressRole* role = dressRole.Get()) role->ResetOriginalDress(true);
}

void StorySceneAlert::FadeCharacterExtras(float duration) {
    // The treatment's skeleton draws apart from the window's fade group, so it fades by itself.
    DressRole* role = dressRole.Get();
    Node* holder = role ? role->removeAcne.Get() : nullptr;
    Skeleton* skeleton = holder ? holder->GetInChildren<Skeleton>(true) : nullptr;
    if (!skeleton) return;
    Ref<Skeleton> target(skeleton);
    // Uses the skeleton as the tween's target and a Ref in both lambdas, so the fade does not
    // depend on the skeleton outliving it. A skeleton that is gone reads as fully faded.
    TweenMakeU::MakeValueTween([target] { return target ? target->color.a : 0.0f; },
                               [target](float value) {
                                   if (Skeleton* live = target.Get()) live->color.a = value;
                               },
                               0.0f, duration)
        .SetTarget(*skeleton);
}

// Opens the chat over this window without an opening animation or dimming. This window does not
// close itself here, so the scene stays visible behind the phone as it appears.
void StorySceneAlert::ToStoryPhoneAlert() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(StoryPhoneAlert::kPath), AlertOpenAnim::None, AlertDim::None, {},
                          StoryPhoneAlert::PreLoad());
}

}  // namespace vr
