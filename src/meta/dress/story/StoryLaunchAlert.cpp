/*
 * Plays a fixed list of story lines, one for each tap, on a counter kept in StoryLogic rather than
 * in the window. DoEventFlow reads the line at the counter and swaps pictures; once they are
 * loaded, DoEventFlow_loadedRes shows the line and moves the counter on. OnClickContinue then
 * sends the speaker off and calls DoEventFlow again after a pause. Three lines open with a picture
 * interlude and run through the same path a second time, each told apart by a flag. Past the last
 * line, or on a skip, the story is marked seen and the chapter's start story is asked for once.
 */
#include "meta/dress/story/StoryLaunchAlert.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/StoryU.h"
#include "services/EventMgr.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(StoryLaunchAlert)

namespace {

constexpr int32_t kLaunchChapter = 0;
constexpr int32_t kHugEvent = 104;
constexpr int32_t kBeat201Event = 106;
constexpr int32_t kBeat301Event = 107;
constexpr int32_t kSurpriseEvent = 102;
constexpr int32_t kAngryEvent = 103;
constexpr float kHugTime = 2.5f;
constexpr float kBeatTime = 1.0f;
constexpr float kTalkX = 300;
constexpr float kAsideFromScale = 0.7f;
constexpr float kAsideToScale = 0.9f;
constexpr float kAsideGrowTime = 0.5f;
constexpr float kBeatScale = 1.05f;
constexpr float kHugRock = 1;
constexpr float kHugRockTime = 1;
constexpr float kEffectY = 600;
constexpr float kCueVolume = 0.3f;
constexpr float kRoomDrawDelay = 0.5f;
constexpr std::string_view kZoomedBg = "StoryBg002";
constexpr std::string_view kAsideFront = "StoryBg003_Front";
constexpr std::string_view kMusic = "MainScene/BGM_StartStory";
constexpr std::string_view kRainSound = "MainScene/Story_Rain";
constexpr std::string_view kThunderSound = "MainScene/Story_Thunder";
constexpr std::string_view kLoveSound = "MainScene/Story_LoveEffect";
constexpr std::string_view kSurpriseSound = "MainScene/Story_Surprise";
constexpr std::string_view kAngrySound = "MainScene/Story_Angry";

// The pictures a line lets go of and those it needs, by its id: the launch story's art comes and goes as it plays.
struct PictureSwap {
    // Compared with the line's id; a line without a row releases and queues nothing. An empty
    // background name means that the row leaves backgrounds alone.
    int32_t eventId;
    std::vector<std::string_view> releasedRoles;
    std::string_view releasedBg;
    std::vector<std::string_view> queuedRoles;
    std::string_view queuedBg;
};

// Apart from Role101 and StoryBg001, whatever a row releases was queued by an earlier row: Role103
// comes in at 103 and goes at 104. Role201 goes at 106 and is wanted again at 108, so it is queued
// twice. A picture added to one row needs its release in a later one.
const std::vector<PictureSwap>& PictureSwaps() {
    static const std::vector<PictureSwap> swaps = {
        {102, {"Role101"}, {}, {"Role102"}, {}},
        {103, {}, {}, {"Role103"}, {}},
        {104, {"Role103"}, "StoryBg001", {"RoleHug"}, "StoryBg002"},
        {105, {"Role102", "RoleHug"}, {}, {"Role201"}, {}},
        {106, {"Role201"}, {}, {"Role301", "Role201_Beat"}, {}},
        {107, {"Role301", "Role201_Beat"}, {}, {"Role104", "Role301_Beat"}, {}},
        {108, {"Role104", "Role301_Beat"}, {}, {"Role201"}, {}},
        {109, {"Role201"}, "StoryBg002", {"Role105"}, "StoryBg003"},
    };
    return swaps;
}

std::string TextureAddress(std::string_view folder, std::string_view name) {
    return "Textures/" + std::string(folder) + "/" + std::string(name);
}

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetScale(Node* node, float scale) {
    if (node) node->SetLocalScale(glm::vec3(scale, scale, 1));
}

// The launch story's first line, which its window opens on.
const StoryEventConfig* FirstLine() {
    const StoryChapterConfig* launch = StoryConfig::Instance().GetStoryConfig(kLaunchChapter);
    // A missing chapter and an empty one both give null, which the callers take as nothing to
    // load.
    if (!launch || launch->dressStartEventList.empty()) return nullptr;
    return &launch->dressStartEventList.front();
}

}  // namespace

// Queues what the window needs for its opening line and gives the queue to the caller; without a
// first line the queue goes back empty.
AssetQueuePtr StoryLaunchAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    StoryU::FitRolePictures();
    const StoryEventConfig* first = FirstLine();
    if (!first) return queue;
    if (!first->bgId.empty())
        AssetUEx_AssetQueue::LoadSprite(queue, ResScaleU::GetStoryBgPath(first->bgId), first->bgId);
    if (!first->rolePicId.empty())
        AssetUEx_AssetQueue::LoadSprite(queue, ResScaleU::GetStoryRolePath(), first->rolePicId);
    return queue;
}

void StoryLaunchAlert::PrefetchPictures() {
    const StoryEventConfig* first = FirstLine();
    Engine* engine = CoreState::Current().GetEngine();
    // Nothing is drawn ahead for a player who has seen the story, nor while there is no engine.
    // The addresses are built from the same folder and name as in PreLoad, so both ask for the
    // same pictures.
    if (StoryData::Instance().hasShowLaunchStory || !first || !engine) return;
    PictureLibrary& pictures = engine->Pictures();
    StoryU::FitRolePictures();
    if (!first->bgId.empty())
        pictures.Prefetch(AddressU::SpriteAddress(ResScaleU::GetStoryBgPath(first->bgId), first->bgId));
    if (!first->rolePicId.empty())
        pictures.Prefetch(AddressU::SpriteAddress(ResScaleU::GetStoryRolePath(), first->rolePicId));
}

void StoryLaunchAlert::Start() {
    Super::Start();
    supportEscapeClose = false;
    if (ButtonEx* skip = skipBtn.Get()) {
        Node& node = skip->GetNode();
        node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, static_cast<float>(ScreenU::GetNotchHeight()), 0));
    }
    // The places set in the scene are the off-stage ones, so they must be read before DoEventFlow
    // can slide a speaker. The talking places keep the same height, at x = 300 for the player's
    // side and -300 for the other.
    if (Image* self = selfRole.Get()) {
        selfRoleHidePos = self->GetNode().LocalPosition();
        selfRoleTalkPos = {kTalkX, selfRoleHidePos.y, 0};
    }
    if (Image* other = otherRole.Get()) {
        otherRoleHidePos = other->GetNode().LocalPosition();
        otherRoleTalkPos = {-kTalkX, otherRoleHidePos.y, 0};
    }
    // The window works on its own copy of the lines. If the chapter is missing the list stays
    // empty, and DoEventFlow stops at its range check.
    if (const StoryChapterConfig* launch = StoryConfig::Instance().GetStoryConfig(kLaunchChapter))
        nowEventConfigList = launch->dressStartEventList;
    DoEventFlow();
    // The room behind the story, left undrawn at the launch (DressSceneUI::PrefetchPictures), is drawn now that the
    // story shows, long before the story lets it be seen.
    DelayedCall(kRoomDrawDelay, [] {
        if (Engine* engine = CoreState::Current().GetEngine()) engine->Pictures().StartDeferred();
    });
    AudioMgr::PlayMusic(kMusic, 1, 0);
    if (DebugMgr::IsReleaseMode()) Show(debugRestartBtn, false);
    EventMgr::FibEvent("Story2", "total", "Unlock_0");
    EventMgr::FibEvent("NewbieRecord6", "total", "new_1_story");
}

void StoryLaunchAlert::OnDestroy() {
    // Only a manager that is there: asking for one as the game shuts down would make one in a dying world.
    if (AudioMgr::instance()) AudioMgr::StopSound(kRainSound);
    Super::OnDestroy();
}

void StoryLaunchAlert::DoEventFlow() {
    StoryLogic& logic = StoryLogic::Instance();
    // The counter is shared and is not reset here, so the window begins at whichever line it
    // stands on when Start runs.
    if (logic.nowEventIndex < 0 || logic.nowEventIndex >= static_cast<int32_t>(nowEventConfigList.size())) return;
    nowEventConfig = nowEventConfigList[static_cast<size_t>(logic.nowEventIndex)];
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const std::string roleFolder = ResScaleU::GetStoryRolePath();
    // A line with an interlude passes here twice, so its row is applied twice, once for each pass.
    for (const PictureSwap& swap : PictureSwaps()) {
        if (swap.eventId != nowEventConfig.id) continue;
        for (std::string_view role : swap.releasedRoles) UnloadCacheAsset(TextureAddress(roleFolder, role));
        if (!swap.releasedBg.empty())
            UnloadCacheAsset(TextureAddress(ResScaleU::GetStoryBgPath(swap.releasedBg), swap.releasedBg));
        if (!swap.queuedBg.empty())
            AssetUEx_AssetQueue::LoadSprite(queue, *this, ResScaleU::GetStoryBgPath(swap.queuedBg), swap.queuedBg);
        for (std::string_view role : swap.queuedRoles) AssetUEx_AssetQueue::LoadSprite(queue, *this, roleFolder, role);
    }
    // The finish action is kept by the queue, so it names the queue by a weak handle: the queue's own loads hold it
    // until they are in.
    queue->SetQueueFinishAction(OwnedCallback<>(*this, [this, weak = std::weak_ptr(queue)] {
        AssetQueueU::ReturnQueue(weak.lock());
        DoEventFlow_loadedRes(nowEventConfig);
    }));
}

void StoryLaunchAlert::DoEventFlow_loadedRes(const StoryEventConfig& eventConfig) {
    RefreshStoryBg(eventConfig.bgId);
    // s is the scale of the role art and a the fit to the screen. Effects hung under a role
    // picture are scaled by 1 / s, which cancels the art's scale and leaves the rest: under the
    // hug, a * s * (1 / s) = a.
    const float s = ResScaleU::GetStoryRoleScale();
    const float a = StoryU::GetStoryRoleScale_AdaptScreen();
    Node* bg = storyBgImg ? &storyBgImg->GetNode() : nullptr;
    const std::string roleFolder = ResScaleU::GetStoryRolePath();

    // The hug comes before the words of its line. The flag is set first and the counter is left
    // alone, so the DoEventFlow call at the end of the hug meets the same line and goes on to the
    // switch below.
    if (eventConfig.id == kHugEvent && !hasShowHugImg) {
        hasShowHugImg = true;
        if (Image* hug = hugImg.Get()) {
            Node& node = hug->GetNode();
            AssetUEx::LoadSprite(*hug, *this, roleFolder, "RoleHug", {}, true);
            SetScale(&node, a * s);
            node.SetActive(true);
            TweenEx::RotateToU(&node, {0, 0, kHugRock}, kHugRockTime).SetLoops(-1, LoopType::Yoyo);
            if (!loveEffectPrefab.empty())
                AssetUEx::Instantiate(
                    *this, loveEffectPrefab, &node,
                    InstanceCallback(*this, [s](const std::string&, Node* effect) { SetScale(effect, 1 / s); }));
        }
        AudioMgr::PlaySound(kLoveSound, 1);
        // With the default times the hug hides at 2.5 - 0.3 = 2.2 s and the background slides for
        // the remaining 0.3 s, coming to rest as the line is played again.
        DelayedCall(kHugTime - activeTime, [this, bg] {
            Show(hugImg, false);
            if (bg) TweenEx::LocalMoveXToU(bg, -moveDis, activeTime).SetRelative();
        });
        DelayedCall(kHugTime, [this] { DoEventFlow(); });
        return;
    }
    // The two close-ups work like the hug: shown on the first pass, then the same line again after
    // kBeatTime with its flag set.
    const bool beat201 = eventConfig.id == kBeat201Event && !hasShowBeat201;
    const bool beat301 = eventConfig.id == kBeat301Event && !hasShowBeat301;
    if (beat201 || beat301) {
        (beat201 ? hasShowBeat201 : hasShowBeat301) = true;
        if (bg) TweenEx::ScaleToU(bg, bgFaceScale, activeTime);
        Ref<Image> closeUp = beat201 ? beat201Img : beat301Img;
        if (Image* image = closeUp.Get()) {
            Node& node = image->GetNode();
            AssetUEx::LoadSprite(*image, *this, roleFolder, beat201 ? "Role201_Beat" : "Role301_Beat", {}, true);
            SetScale(&node, a * kBeatScale * s);
            node.SetActive(true);
            // The offset is divided by s because the parent's scale multiplies it again: with s =
            // 2 the height is 300 here, and 300 * 2 = 600 before the fit and the 1.05 enlargement.
            const glm::vec2 at{(beat201 ? -10.0f : -33.0f) / s, kEffectY / s};
            if (!faceEffectPrefab.empty())
                AssetUEx::Instantiate(*this, faceEffectPrefab, &node,
                                      InstanceCallback(*this, [s, at](const std::string&, Node* effect) {
                                          if (!effect) return;
                                          SetScale(effect, 1 / s);
                                          if (auto* box = effect->Get<RectTransform>()) box->SetAnchoredPosition(at);
                                      }));
        }
        StoryU::Play3FaceSound();
        // The picture's reference is captured by value, since the local one is gone when the call
        // runs.
        DelayedCall(kBeatTime, [this, closeUp] {
            Show(closeUp, false);
            DoEventFlow();
        });
        return;
    }

    switch (eventConfig.type) {
        case StoryEventType::SceneAside:
            ShowSceneAside(eventConfig);
            EventMgr::FibEvent("Story2", "total", "PickReward_0");
            break;
        case StoryEventType::SceneTalk: {
            float slide = 0;
            bool zoom = false;
            // The slides are relative and add up. Played in id order with moveDis at 500, the
            // background stands at -500 after the hug, 0 at 105, 500 at 106, -500 at 107 and 0
            // again at 108. Changing one of them shifts each later line.
            if (eventConfig.id == 105 || eventConfig.id == 108) {
                slide = moveDis;
            } else if (eventConfig.id == kBeat201Event) {
                slide = moveDis;
                zoom = true;
            } else if (eventConfig.id == kBeat301Event) {
                slide = -2 * moveDis;
                zoom = true;
            }
            // Lines without a slide speak at once; the others wait activeTime, so that the box
            // comes in when the background has stopped.
            if (slide == 0) {
                ShowDialogUI(eventConfig);
                break;
            }
            if (bg) {
                TweenEx::LocalMoveXToU(bg, slide, activeTime).SetRelative();
                if (zoom) TweenEx::ScaleToU(bg, bgAnimScale, activeTime);
            }
            // The line is copied because eventConfig refers to nowEventConfig, which the next
            // DoEventFlow overwrites.
            DelayedCall(activeTime, [this, shown = eventConfig] { ShowDialogUI(shown); });
            break;
        }
        default:
            break;
    }
    // From here the counter names the next line while nowEventConfig is still the one on show;
    // OnClickContinue compares the two. The interludes return before this point, which is what
    // makes their line come round again.
    ++StoryLogic::Instance().nowEventIndex;
}

void StoryLaunchAlert::SetContinueBtnActive(float delayTime) {
    Show(continueBtn, false);
    DelayedCall(delayTime, [this] { Show(continueBtn, true); });
}

void StoryLaunchAlert::ShowDialogUI(const StoryEventConfig& eventConfig) {
    SetContinueBtnActive(eventIntervalTime);
    Show(sceneAsideUI, false);
    Show(asideSelfRoleImg, false);
    Show(asideFrontBg, false);
    if (StoryDialogBoxUI* box = dialogBoxUI.Get()) {
        box->SetConfig(eventConfig);
        box->ShowAnim();
    }
    const float scale = StoryU::GetStoryRoleScale_AdaptScreen() * ResScaleU::GetStoryRoleScale();
    // Emily stands on the player's side; any other role id, None included, uses the other picture.
    const bool self = eventConfig.roleId == StoryRoleId::Emily;
    Image* role = (self ? selfRole : otherRole).Get();
    if (!role) return;
    Node& node = role->GetNode();
    // A line without a picture name keeps the picture the speaker already has.
    if (!eventConfig.rolePicId.empty())
        AssetUEx::LoadSprite(*role, *this, ResScaleU::GetStoryRolePath(), eventConfig.rolePicId, {}, true);
    SetScale(&node, scale);
    // The slide starts from where the picture stands: a new speaker comes in from the side, while
    // one who spoke the line before is already in place and stays there.
    TweenEx::LocalMoveToU(&node, self ? selfRoleTalkPos : otherRoleTalkPos, roleMoveTime);
    node.SetActive(true);
    if (eventConfig.id == kSurpriseEvent) AudioMgr::PlaySound(kSurpriseSound, kCueVolume);
    if (eventConfig.id == kAngryEvent) {
        AudioMgr::PlaySound(kAngrySound, kCueVolume);
        SetActive(selfBag.Get(), true);
    }
}

// Swaps the talk layout for the narration one; ShowDialogUI does the reverse, so a part added to
// either has to be hidden in the other.
void StoryLaunchAlert::ShowSceneAside(const StoryEventConfig& eventConfig) {
    SetContinueBtnActive(eventIntervalTime);
    Show(otherRole, false);
    Show(dialogBoxUI, false);
    Show(sceneAsideUI, true);
    if (Image* front = asideFrontBg.Get()) {
        front->GetNode().SetActive(true);
        // The front layer is a fixed picture, but its folder and scale are those of the line's
        // background, so that the two match.
        AssetUEx::LoadSprite(*front, *this, ResScaleU::GetStoryBgPath(eventConfig.bgId), kAsideFront, {}, true);
        SetScale(&front->GetNode(), ResScaleU::GetStoryBgScale(eventConfig.bgId));
    }
    if (SceneAsideUI* aside = sceneAsideUI.Get()) aside->SetText(TextU::GetText(eventConfig.textId));
    if (Image* figure = asideSelfRoleImg.Get()) {
        Node& node = figure->GetNode();
        const float s = ResScaleU::GetStoryRoleScale();
        if (!eventConfig.rolePicId.empty())
            AssetUEx::LoadSprite(*figure, *this, ResScaleU::GetStoryRolePath(), eventConfig.rolePicId, {}, true);
        SetScale(&node, kAsideFromScale * s);
        node.SetActive(true);
        TweenEx::ScaleToU(&node, glm::vec3(kAsideToScale * s, kAsideToScale * s, 1), kAsideGrowTime);
    }
    AudioMgr::PlaySound(kThunderSound, 1);
    // The rain is stopped in OnDestroy and not by a later line, so it lasts as long as the window.
    AudioMgr::PlaySound(kRainSound, 1, true);
}

// An empty id keeps the present background and its scale. Otherwise the scale is set outright,
// which also undoes a close-up's zoom when its line comes round, before that line's own tween
// starts.
void StoryLaunchAlert::RefreshStoryBg(const std::string& bgId) {
    if (bgId.empty()) return;
    Image* bg = storyBgImg.Get();
    if (!bg) return;
    AssetUEx::LoadSprite(*bg, *this, ResScaleU::GetStoryBgPath(bgId), bgId, {}, true);
    float scale = ResScaleU::GetStoryBgScale(bgId);
    if (bgId == kZoomedBg) scale *= bgAnimScale;
    SetScale(&bg->GetNode(), scale);
}

void StoryLaunchAlert::OnClickContinue() {
    // Hidden first, so that a second tap cannot send the story on twice; the next line's display
    // brings it back.
    Show(continueBtn, false);
    SetActive(selfBag.Get(), false);
    StoryLogic& logic = StoryLogic::Instance();
    const int32_t count = static_cast<int32_t>(nowEventConfigList.size());
    // The counter has already moved past the line on show, so reaching the count means that the
    // last line has been read. The story is marked seen and saved before the chapter's story
    // starts.
    if (logic.nowEventIndex >= count) {
        if (handedOver_) return;
        handedOver_ = true;
        Show(skipBtn, false);
        StoryData& data = StoryData::Instance();
        data.hasShowLaunchStory = true;
        data.SaveData();
        logic.PlayDressStartStory();
        return;
    }
    if (StoryDialogBoxUI* box = dialogBoxUI.Get()) box->HideAnim();
    const StoryEventConfig& next = nowEventConfigList[static_cast<size_t>(logic.nowEventIndex)];
    const StoryRoleId current = nowEventConfig.roleId;
    // A speaker stays in place when the next line is theirs too. The exception is Emily before the
    // hug, who leaves in any case because the hug picture takes the stage.
    const bool leaves = next.roleId != current || (next.id == kHugEvent && current == StoryRoleId::Emily);
    if (leaves && current != StoryRoleId::None) {
        const bool self = current == StoryRoleId::Emily;
        Ref<Image> role = self ? selfRole : otherRole;
        if (Image* image = role.Get())
            TweenEx::LocalMoveToU(&image->GetNode(), self ? selfRoleHidePos : otherRoleHidePos, roleMoveTime)
                .OnComplete([role] { Show(role, false); });
    }
    // With the default times the leaving speaker needs 0.2 s and is hidden before the next line
    // starts at 0.5 s.
    DelayedCall(eventIntervalTime, [this] { DoEventFlow(); });
}

void StoryLaunchAlert::OnClickSkip() {
    // Shares its flag with the last tap of OnClickContinue, so the chapter's story is asked for
    // once whichever comes first.
    if (handedOver_) return;
    handedOver_ = true;
    CancelAllTween();
    Show(skipBtn, false);
    Show(continueBtn, false);
    StoryData& data = StoryData::Instance();
    data.hasShowLaunchStory = true;
    data.SaveData();
    StoryLogic& logic = StoryLogic::Instance();
    // Set before the chapter's story is asked for; the reading path leaves it alone, and skipping
    // the first chapter's phone clears it.
    logic.skipInStoryLaunch = true;
    logic.PlayDressStartStory();
    EventMgr::FibEvent("NewbieRecord6", "total", "skip_1_story");
}

void StoryLaunchAlert::OnClickDebugRestart() {
    // Start hides the button in release builds, and the handler refuses there as well.
    if (DebugMgr::IsReleaseMode()) return;
    OnCloseBtn();
    StoryLogic::Instance().PlayGameLaunchStory();
}

}  // namespace vr
