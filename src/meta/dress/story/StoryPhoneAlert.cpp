/*
 * Plays a run of story lines as a chat on a phone, sharing StoryLogic's line counter with the
 * scene window. When a friend writes first, the home screen shows a notification and waits for its
 * button; when Emily does, the chat opens directly. DoEventFlow then adds one bubble at a time and
 * calls itself again after an interval, until a line marked for a button brings up the continue
 * button. From there the story moves to the scene window if lines remain, or fades out and is
 * reported finished. A skip moves the counter to the end first.
 */
#include "meta/dress/story/StoryPhoneAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/StoryU.h"
#include "meta/dress/story/PhoneDialogBoxUI.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "meta/dress/story/StorySceneAlert.h"
#include "services/EventMgr.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(StoryPhoneAlert)

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kCardY = 141;
constexpr float kCardDelay = 0.2f;
constexpr float kCardTime = 0.25f;
constexpr float kCheckDelay = 1.2f;
constexpr float kCheckFade = 0.25f;
constexpr float kPulseStart = 3.0f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 1.0f;
constexpr float kPulsePause = 2.0f;
// Measured on a bubble's anchored height in the column: at this depth or lower the column has to
// rise.
constexpr float kScrollBelow = -1000;
constexpr float kScrollTime = 1.0f;
// Turns a height in layout pixels into the world units that the column is moved by.
constexpr float kDesignPixelsPerUnit = 100;
// Above the phone, room for the skip button; below it, a margin to the screen's edge.
constexpr float kRoomAbovePhone = 170;
constexpr float kRoomBelowPhone = 60;
constexpr int32_t kFirstChapter = 1;
constexpr std::string_view kCardText = "2026004";
constexpr std::string_view kHeaderText = "2026005";
constexpr std::string_view kMessageSound = "MainScene/Story_Message";

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetLabel(Node* root, std::string_view path, const std::string& text) {
    Node* node = root ? root->Find(path) : nullptr;
    if (Label* label = node ? node->Get<Label>() : nullptr) label->SetText(text);
}

// Adds the group when the node has none, so the fades below work on any node.
CanvasGroup& GroupOf(Node& node) {
    CanvasGroup* group = node.Get<CanvasGroup>();
    return group ? *group : node.Add<CanvasGroup>();
}

std::string RoleName(StoryRoleId roleId) { return TextU::GetText(StoryU::GetRoleNameTextId(roleId)); }

// Day includes the first hour and leaves out the last: 6 to 17.
constexpr int32_t kDayFromHour = 6;
constexpr int32_t kDayToHour = 18;

// The clock that the phone's home screen shows for this run of lines: a friend's first message carries it, where
// Emily writing first carries her partner's id instead.
std::string_view ClockOf(const std::vector<StoryEventConfig>& lines, int32_t index) {
    // An index outside the list counts as no clock, which leads to the night wallpaper. The view
    // returned points into the list, so the list must outlive its use.
    if (index < 0 || index >= static_cast<int32_t>(lines.size())) return {};
    const StoryEventConfig& first = lines[static_cast<size_t>(index)];
    return first.roleId == StoryRoleId::Emily ? std::string_view() : std::string_view(first.extStr);
}

}  // namespace

// An empty name stands for no portrait: given for None and for values the enum does not name.
// SetHead hides the picture then.
std::string StoryPhoneAlert::RoleHeadName(StoryRoleId roleId) {
    const auto value = static_cast<int32_t>(roleId);
    if (roleId == StoryRoleId::None || EnumTableOf<StoryRoleId>().NameOf(value).empty()) return {};
    return "RoleHead_" + std::to_string(value);
}

// "06:30" gives hour 6 and the day picture, "18:00" gives 18 and the night one. A text with no
// colon, or with nothing before it, gives -1 and so night as well. For "09:15" on a low device the
// result is PhoneWallpaperDay_low.
std::string StoryPhoneAlert::WallpaperName(std::string_view clock, bool low) {
    const size_t colon = clock.find(':');
    const bool isClock = colon != std::string_view::npos && colon > 0;
    const int32_t hour = isClock ? StrU::ToInt(std::string(clock.substr(0, colon))) : -1;
    const bool day = hour >= kDayFromHour && hour < kDayToHour;
    std::string name = day ? "PhoneWallpaperDay" : "PhoneWallpaper";
    if (low) name += "_low";
    return name;
}

AssetQueuePtr StoryPhoneAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const bool low = DeviceU::IsLowDevice();
    StoryLogic& logic = StoryLogic::Instance();
    AssetUEx_AssetQueue::LoadSprite(queue, kChatFolder, low ? "PhoneBg_low" : "PhoneBg");
    // The name is worked out just as in Start, with the counter not yet moved, so the picture
    // loaded ahead is the one shown.
    AssetUEx_AssetQueue::LoadSprite(queue, kChatFolder,
                                    WallpaperName(ClockOf(logic.GetNowEvenConfigList(), logic.nowEventIndex), low));
    return queue;
}

void StoryPhoneAlert::Start() {
    Super::Start();
    supportEscapeClose = false;
    const auto notch = static_cast<float>(ScreenU::GetNotchHeight());
    if (ButtonEx* skip = skipBtn.Get()) {
        Node& node = skip->GetNode();
        node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, notch, 0));
    }
    FitPhoneToScreen(notch);
    CanvasGroup& group = GroupOf(GetNode());
    group.alpha = 0;
    TweenEx::FadeToU(&group, 1, kFadeTime).OnComplete(*this, [this] { OnFadedIn(); });

    // These two are patterns that AddBubble copies, so they stay hidden themselves.
    Show(otherDialogUI, false);
    Show(selfDialogUI, false);
    Show(continueBtn, false);
    StoryLogic& logic = StoryLogic::Instance();
    nowEventConfigList = logic.GetNowEvenConfigList();
    // Must come before DoEventFlow: when Emily writes first, that call moves the counter on, and
    // the clock would then be read from the second line.
    const std::string wallpaperName =
        WallpaperName(ClockOf(nowEventConfigList, logic.nowEventIndex), DeviceU::IsLowDevice());
    DoEventFlow();
    if (PlayerData::Instance().DressChapterId() == kFirstChapter)
        EventMgr::FibEvent("NewbieRecord6", "total", "new_2_phone");

    const bool low = DeviceU::IsLowDevice();
    if (Image* frame = phoneBg.Get()) AssetUEx::LoadSprite(*frame, *this, kChatFolder, low ? "PhoneBg_low" : "PhoneBg");
    if (Image* wallpaper = phoneWallpaper.Get()) AssetUEx::LoadSprite(*wallpaper, *this, kChatFolder, wallpaperName);
}

// Shrinks the phone when it is taller than the room left, and otherwise leaves it as laid out.
// With a screen of 2000, a notch of 70 and a phone of 2000, the room is 1700 and the scale 0.85.
// The top edge goes to 1000 - 240 = 760 and the centre to 760 - 850 = -90, which puts the lower
// edge at -940, 60 above the screen's.
void StoryPhoneAlert::FitPhoneToScreen(float notch) {
    Node* root = rootObj.Get();
    Node* phone = root ? root->Find("Phone") : nullptr;
    const RectTransform* screen = root ? root->Get<RectTransform>() : nullptr;
    const RectTransform* box = phone ? phone->Get<RectTransform>() : nullptr;
    if (!screen || !box || box->Height() <= 0) return;
    const float room = screen->Height() - kRoomAbovePhone - notch - kRoomBelowPhone;
    if (room >= box->Height()) return;
    const float shrink = room / box->Height();
    phone->SetLocalScale(shrink);
    const float top = screen->Height() / 2 - kRoomAbovePhone - notch;
    phone->SetLocalPosition(glm::vec3(phone->LocalPosition().x, top - box->Height() * shrink / 2, 0));
}

// Runs when the window has reached full alpha, so the scene window is closed after the phone has
// come in over it. The dress is reset for a chapter's start story and not for the other kinds.
void StoryPhoneAlert::OnFadedIn() {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CallBaseAlert_OnCloseBtn(std::string(StorySceneAlert::kPath));
    if (StoryLogic::Instance().storyType == StoryType::DressStart)
        ObserverMgr::Notify_Bool("Dress_ResetOriginalDress", true);
}

void StoryPhoneAlert::SetHead(Node* root, std::string_view path, StoryRoleId roleId) {
    Node* node = root ? root->Find(path) : nullptr;
    Image* head = node ? node->Get<Image>() : nullptr;
    if (!head) return;
    const std::string name = RoleHeadName(roleId);
    node->SetActive(!name.empty());
    if (!name.empty()) AssetUEx::LoadSprite(*head, *this, kChatFolder, name, {}, true);
}

// Filled in before the chat is shown, on both ways in, so the partner's name and head are there
// from the first frame of its fade.
void StoryPhoneAlert::PrepareChatHeader(StoryRoleId partner) {
    Node* app = softwareRoot.Get();
    SetLabel(app, "Top/Name", RoleName(partner));
    SetLabel(app, "Top/Now", TextU::GetText(kHeaderText));
    SetHead(app, "Top/Head", partner);
}

void StoryPhoneAlert::ShowChatApp() {
    Node* app = softwareRoot.Get();
    if (!app) return;
    app->SetActive(true);
    CanvasGroup& group = GroupOf(*app);
    // The fade starts from the present alpha, which ShowNotification has set to 0 on its way.
    TweenEx::FadeToU(&group, 1, kFadeTime);
}

void StoryPhoneAlert::DoEventFlow() {
    StoryLogic& logic = StoryLogic::Instance();
    if (logic.nowEventIndex < 0 || logic.nowEventIndex >= static_cast<int32_t>(nowEventConfigList.size())) return;
    nowEventConfig = nowEventConfigList[static_cast<size_t>(logic.nowEventIndex)];
    const StoryEventConfig event = *nowEventConfig;

    // Decided once per window, by the first line it plays.
    if (!hasShowDesktopUI) {
        hasShowDesktopUI = true;
        if (event.roleId == StoryRoleId::Emily) {
            Show(desktopRoot, false);
            // In Emily's first line extStr holds the partner's role id as a number; in a friend's
            // first line the same field holds the clock text.
            PrepareChatHeader(static_cast<StoryRoleId>(StrU::ToInt(event.extStr)));
            ShowChatApp();
        } else {
            ShowNotification(event);
            // Returns with the counter unmoved, so the message on the card is also the first
            // bubble once OnClickCheck calls this again.
            return;
        }
    }

    ++logic.nowEventIndex;
    AddBubble(event);
    // A marked line stops the run until the player taps continue. Any other line calls for the
    // next by itself, and after the last one the range check above ends the run.
    if (StoryU::HasButtonMark(event))
        DelayedCall(kContinueDelay, [this] { Show(continueBtn, true); });
    else
        DelayedCall(kBubbleInterval, [this] { DoEventFlow(); });
}

void StoryPhoneAlert::ShowNotification(const StoryEventConfig& event) {
    Node* desktop = desktopRoot.Get();
    SetActive(desktop, true);
    SetLabel(desktop, "Time", event.extStr);
    Node* card = desktopChatRoot.Get();
    SetLabel(card, "Name", RoleName(event.roleId));
    SetLabel(card, "NowText", TextU::GetText(kCardText));
    SetLabel(card, "ChatText", TextU::GetText(event.textId));
    SetHead(card, "Head", event.roleId);
    // The chat is switched off and made transparent so that ShowChatApp can fade it in later.
    if (Node* app = softwareRoot.Get()) {
        app->SetActive(false);
        GroupOf(*app).alpha = 0;
    }
    PrepareChatHeader(event.roleId);
    if (card) {
        CanvasGroup& group = GroupOf(*card);
        group.alpha = 0;
        // The card is in place after 0.2 + 0.25 = 0.45 s and the button fully visible after 1.2 +
        // 0.25 = 1.45 s, so the message is seen before the button that opens it.
        TweenEx::LocalMoveYToU(card, kCardY, kCardTime).SetDelay(kCardDelay);
        TweenEx::FadeToU(&group, 1, kCardTime).SetDelay(kCardDelay);
    }
    if (ButtonEx* check = checkBtn.Get()) {
        Node& node = check->GetNode();
        // While this button is active the message counts as unopened, and OnClickSpeed leaves it
        // alone.
        node.SetActive(true);
        CanvasGroup& group = GroupOf(node);
        group.alpha = 0;
        TweenEx::FadeToU(&group, 1, kCheckFade).SetDelay(kCheckDelay);
        Sequence pulse = TweenMakeU::MakeSequence();
        // One round takes 1 + 1 + 2 = 4 s and repeats without end. It is built paused and kept in
        // checkPulse_, so that it can start at 3 s and be killed on the tap.
        pulse.Append(TweenEx::ScaleToU(&node, kPulseScale, kPulseTime))
            .Append(TweenEx::ScaleToU(&node, 1.0f, kPulseTime))
            .AppendInterval(kPulsePause);
        pulse.SetLoops(-1).SetTarget(node);
        pulse.Pause();
        checkPulse_ = pulse;
        DelayedCall(kPulseStart, [this] { checkPulse_.Play(); });
    }
    AudioMgr::PlaySound(kMessageSound, 1);
}

void StoryPhoneAlert::AddBubble(const StoryEventConfig& event) {
    Node* column = softwareDialogRoot.Get();
    Node* source = (event.roleId == StoryRoleId::Emily ? selfDialogUI : otherDialogUI).Get();
    if (!column || !source) return;
    Node& bubble = GetWorld().Instantiate(*source, column);
    bubble.SetActive(true);
    if (auto* box = bubble.Get<PhoneDialogBoxUI>()) box->Init(event);
    // The layout is rebuilt at once because the new bubble's position and height are read just
    // below.
    Layout::RebuildNow(*column);
    auto* rect = bubble.Get<RectTransform>();
    if (!rect || rect->AnchoredPosition().y >= kScrollBelow) return;
    // The column rises by the new bubble's own height: one of 150 moves it 1.5 units. The move is
    // relative, so it adds to earlier ones.
    const glm::vec3 rise{0, rect->Height() / kDesignPixelsPerUnit, 0};
    TweenEx::MoveToU(column, rise, kScrollTime).SetRelative().SetEase(Ease::OutSine);
}

void StoryPhoneAlert::OnClickCheck() {
    if (Node* desktop = desktopRoot.Get()) {
        // The fade's end holds a reference rather than the bare pointer, and Show takes it from
        // there.
        Ref<Node> target(desktop);
        TweenEx::FadeToU(&GroupOf(*desktop), 0, kFadeTime).OnComplete([target] { Show(target, false); });
    }
    checkPulse_.Kill();
    Show(checkBtn, false);
    ShowChatApp();
    // The home screen has had its turn, so this call goes straight to the bubble for the waiting
    // message.
    DoEventFlow();
}

void StoryPhoneAlert::OnClickSpeed() {
    // A tap with nothing on the phone yet, or on a window without its continue button, means the player wants out.
    if (!nowEventConfig || !continueBtn) {
        OnClickSkip();
        return;
    }
    // A friend's message still waiting on the home screen is opened by its own button.
    if (checkBtn && checkBtn->GetNode().ActiveSelf()) return;
    // The line on show already ends the run, so a tap brings its continue button early and does
    // not move the counter.
    if (StoryU::HasButtonMark(*nowEventConfig)) {
        Show(continueBtn, true);
        return;
    }
    CancelAllTween();
    // Plays the next message now instead of after the interval; with none left it returns at the
    // range check.
    DoEventFlow();
}

void StoryPhoneAlert::OnClickContinue() {
    Show(continueBtn, false);
    // The counter already names the next line, so lines left over mean that the story goes on in
    // the scene window, which is opened without being handed a position.
    if (StoryLogic::Instance().nowEventIndex < static_cast<int32_t>(nowEventConfigList.size()))
        ToStorySceneAlert();
    else
        OnStoryClose();
}

void StoryPhoneAlert::ToStorySceneAlert() {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->ShowAlert(std::string(StorySceneAlert::kPath), AlertOpenAnim::None, AlertDim::None, {},
                          StorySceneAlert::PreLoad());
}

void StoryPhoneAlert::OnStoryClose() {
    // A second call during the fade would report the end of the story twice.
    if (closing_) return;
    closing_ = true;
    Show(skipBtn, false);
    CanvasGroup& group = GroupOf(GetNode());
    // A skip may have stopped the opening fade halfway, so the closing one is given a definite
    // start.
    group.alpha = 1;
    TweenEx::FadeToU(&group, 0, kFadeTime).OnComplete(*this, [this] {
        OnCloseBtn();
        StoryLogic::Instance().CheckNowEventIsFinish();
    });
}

void StoryPhoneAlert::OnClickSkip() {
    if (closing_) return;
    CancelAllTween();
    StoryLogic& logic = StoryLogic::Instance();
    // Read at the tap and kept, since it is used again after the story has been reported finished.
    const bool firstChapter = PlayerData::Instance().DressChapterId() == kFirstChapter;
    // Counts every line as passed, including those the scene window would have played, before
    // CheckNowEventIsFinish is called on either path.
    logic.nowEventIndex = static_cast<int32_t>(nowEventConfigList.size());
    if (firstChapter && logic.storyType == StoryType::DressStart) {
        // The whole first story ends at once, the launch window beneath with it, and no story is left playing.
        closing_ = true;
        // Clears the mark that skipping the launch story sets.
        logic.skipInStoryLaunch = false;
        if (AlertMgr* alerts = AlertMgr::Instance())
            alerts->CallBaseAlert_OnCloseBtn(std::string(StoryLaunchAlert::kPath));
        OnCloseBtn();
        logic.CheckNowEventIsFinish();
    } else {
        // Elsewhere the window fades out first and reports the end afterwards. closing_ is left
        // for OnStoryClose to set, as it would return at once if it were already true.
        OnStoryClose();
    }
    if (firstChapter) EventMgr::FibEvent("NewbieRecord6", "total", "skip_2_phone");
}

}  // namespace vr
