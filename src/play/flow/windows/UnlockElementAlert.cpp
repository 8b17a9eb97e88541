#include "play/flow/windows/UnlockElementAlert.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/RectTransform.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/windows/BetweenBars.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(UnlockElementAlert)

namespace {

constexpr std::string_view kLocalFolder = "NotAtlas/UnlockElement";
constexpr std::string_view kRemoteFolder = "NotAtlas/UnlockElement_remote";
constexpr std::string_view kOpenSound = "LevelScene/SFX_UnlockElement";
constexpr std::string_view kStarSound = "LevelScene/SFX_UnlockElementBgStar";
constexpr std::string_view kTapText = "1002013";
// The wood column's picture was redrawn under a name of its own.
constexpr std::string_view kWoodColumn = "WoodColumn";
constexpr std::string_view kWoodColumnNew = "WoodColumn_New";
constexpr float kHideTime = 0.1f;
constexpr float kParticleGrow = 1.0f;
// Half the tap line's box, in the window's units.
constexpr float kTapHalfHeight = 40;

// Reveal times are counted in frames of 1/60 s.
constexpr float U(int frames) { return static_cast<float>(frames) / 60.0f; }

void Hide(Node* node) {
    if (node) node->SetActive(false);
}

Node* NodeOf(const Component* part) { return part ? &const_cast<Component*>(part)->GetNode() : nullptr; }

void Shrink(Node* node) {
    if (!node) return;
    TweenEx::KillTweensU(node);
    node->SetLocalScale(glm::vec3(0.0f));
}

void Grow(Node* node, float scale, float duration) {
    if (node) TweenEx::ScaleToU(node, scale, duration).SetEase(Ease::OutBack);
}

}  // namespace

std::string UnlockElementAlert::PictureFolder(const ElementGuideVo& guideVo) {
    return std::string(guideVo.LV < kRemoteLevel ? kLocalFolder : kRemoteFolder);
}

std::string UnlockElementAlert::PictureName(const ElementGuideVo& guideVo) {
    std::string name = TextU::GetText(guideVo.ElementPicture);
    return name == kWoodColumn ? std::string(kWoodColumnNew) : name;
}

AssetQueuePtr UnlockElementAlert::PreLoad(const ElementGuideVo& guideVo) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, PictureFolder(guideVo), TextU::GetText(guideVo.ElementPicture));
    return queue;
}

void UnlockElementAlert::CreateWithCfg(const ElementGuideVo& vo) {
    elementalGuidanceVo = vo;
    if (isStarted_) BuildView();
}

void UnlockElementAlert::Start() {
    Super::Start();
    isStarted_ = true;
    if (elementalGuidanceVo) BuildView();
    AudioMgr::PlaySound(kOpenSound);
}

void UnlockElementAlert::BuildView() {
    if (built_) return;
    built_ = true;
    if (Label* tap = tapToContinueTxt.Get()) tap->SetText(TextU::GetText(kTapText));
    if (CanvasGroup* dim = canvasGroup.Get()) {
        dim->alpha = 0;
        TweenEx::FadeToU(dim, 1.0f, kDimFade);
    }
    HideAll(true);
    const ElementGuideVo& vo = *elementalGuidanceVo;
    if (Label* name = eleNameText.Get()) name->SetText(TextU::GetText(std::to_string(vo.ElementName)));
    if (Label* unlock = desc1Text.Get()) unlock->SetText(TextU::GetText(std::to_string(vo.ElementUnlock)));
    FitUnlockLine();
    if (Label* desc = eleDescText.Get()) desc->SetText(TextU::GetText(std::to_string(vo.ElementIntroduction)));
    if (Image* picture = elementImg.Get()) {
        picture->SetEnabled(false);
        Ref<Image> shown(picture);
        AssetUEx::LoadSprite(*picture, *this, PictureFolder(vo), PictureName(vo),
                             OwnedCallback<>(*this,
                                             [shown] {
                                                 if (Image* image = shown.Get()) image->SetEnabled(true);
                                             }),
                             true);
    }
    PlayAppearAnimation();
    // A big element's picture takes more room: its card stands lower, and the tap line with it, which the card
    // covered where it stayed.
    if (vo.IsBigElement >= 1)
        for (Node* lowered : {NodeOf(eleDescTextBg.Get()), NodeOf(tapToContinueTxt.Get())})
            if (lowered) lowered->SetLocalPosition(lowered->LocalPosition() - glm::vec3(0, kBigElementDrop, 0));
    FitBetweenBars();
}

// A long unlock line ("Neu: Zuckerwattemaschine!", "Новинка: Волшебная шляпа!") shrank on the ribbon to the size of
// the card's running text: one that would fall below a title's size takes two lines, and the ribbon grows upwards by
// a line to hold them, its foot where it was, clear of the picture below.
void UnlockElementAlert::FitUnlockLine() {
    // The ribbon's blush band fills rows 22 to 94 of its picture's 128, which stretch with its height: its middle
    // stands 6 rows above the picture's. Two lines are centred on it, in a box that may reach this far past it, as a
    // line's box holds room above and below its letters.
    constexpr float kRows = 128;
    constexpr float kBandRows = 94 - 22;
    constexpr float kBandRaise = 64 - (22 + 94) / 2.0f;
    constexpr float kLinesPastBand = 24;
    Label* unlock = desc1Text.Get();
    Node* ribbon = NodeOf(unlock) ? NodeOf(unlock)->Parent() : nullptr;
    RectTransform* box = ribbon ? ribbon->Get<RectTransform>() : nullptr;
    RectTransform* lines = unlock ? unlock->Get<RectTransform>() : nullptr;
    const float oneLineSize = unlock ? unlock->ShownFontSize() : 0.0f;
    if (!box || !lines || oneLineSize >= kLeastOneLineTitleSize) return;
    const glm::vec2 ribbonSize = box->SizeDelta();
    const glm::vec2 linesSize = lines->SizeDelta();
    const glm::vec2 linesAt = lines->AnchoredPosition();
    const float height = ribbonSize.y + kRibbonSecondLine;
    unlock->wrap = true;
    box->SetSizeDelta({ribbonSize.x, height});
    lines->SetSizeDelta({linesSize.x, (height * kBandRows / kRows) + kLinesPastBand - height});
    lines->SetAnchoredPosition({linesAt.x, height * kBandRaise / kRows});
    // A line that two lines show no larger stays on one.
    if (unlock->ShownFontSize() <= oneLineSize) {
        unlock->wrap = false;
        box->SetSizeDelta(ribbonSize);
        lines->SetSizeDelta(linesSize);
        lines->SetAnchoredPosition(linesAt);
        return;
    }
    ribbon->SetLocalPosition(ribbon->LocalPosition() + glm::vec3(0.0f, kRibbonSecondLine / 2, 0.0f));
    ribbonRaise_ = kRibbonSecondLine;
}

// A 4:3 tablet's screen is too short for the window: shrunk only to the screen, its ribbon lay over the goals and
// its tap line over the booster bar. Where it reaches over either bar, the ribbon and the tap line come in towards
// the picture and the card, and the whole is scaled and centred to stand between the bars' edges, where the bars
// stand once they have slid in (they may still be sliding as it opens); a phone keeps it as drawn, but for a big
// element, whose lowered tap line reaches the booster bar of a 16:9 phone.
void UnlockElementAlert::FitBetweenBars() {
    // The window's reach in its own units: the ribbon's top edge and the tap line's lower one, as drawn and drawn
    // tight, with where the tight layout puts the ribbon and the tap line; a big element's tap line stands lower by
    // the card's drop, and a ribbon of two lines reaches higher by its second.
    const float drop = elementalGuidanceVo && elementalGuidanceVo->IsBigElement >= 1 ? kBigElementDrop : 0.0f;
    const float reachTop = 595 + ribbonRaise_;
    const float reachBottom = -620 - drop;
    const float tightRibbonY = 445 + ribbonRaise_ / 2;
    const float tightTapY = -510 - drop;
    const float tightTop = tightRibbonY + 75 + ribbonRaise_ / 2;
    const float tightBottom = tightTapY - kTapHalfHeight;
    Node* root = rootObj.Get();
    const std::optional<BarBand> band = BandBetweenBars(GetNode());
    if (!root || !band) return;
    const float top = band->top, bottom = band->bottom;
    const glm::vec3 at = root->LocalPosition();
    const float scale = root->LocalScale().y;
    if (at.y + scale * reachTop <= top && at.y + scale * reachBottom >= bottom) {
        KeepTapLineOffFrame(reachTop, top, bottom);
        return;
    }
    if (Node* ribbon = NodeOf(desc1Text.Get()) ? NodeOf(desc1Text.Get())->Parent() : nullptr)
        ribbon->SetLocalPosition({ribbon->LocalPosition().x, tightRibbonY, ribbon->LocalPosition().z});
    if (Node* tap = NodeOf(tapToContinueTxt.Get()))
        tap->SetLocalPosition({tap->LocalPosition().x, tightTapY, tap->LocalPosition().z});
    const BandFit fit = FitSpanInBand(tightTop, tightBottom, top, bottom, scale);
    root->SetLocalScale(fit.scale);
    root->SetLocalPosition({at.x, fit.y, at.z});
    KeepTapLineOffFrame(tightTop, top, bottom);
}

// The tap line lies over the board, whose frame may have its foot right across it: a board as tall as a tablet's
// room ends just above the booster bar, where the tap line comes to rest, and a phone's board some rows short ends
// higher. Such a line goes down under the frame where there is room for it above the booster bar, and otherwise the
// window comes up to stand on the board with its tap line above the frame's foot.
void UnlockElementAlert::KeepTapLineOffFrame(float reachTop, float bandTop, float bandBottom) {
    // Room kept between the tap line and the frame's edges, in the window's parent's units, as to the bars.
    constexpr float kFrameGap = 16;
    Node* root = rootObj.Get();
    Node* tap = NodeOf(tapToContinueTxt.Get());
    const std::optional<FrameFoot> foot = BoardFrameFoot(GetNode());
    if (!root || !tap || !foot) return;
    const glm::vec3 at = root->LocalPosition();
    const float scale = root->LocalScale().y;
    const float tapY = tap->LocalPosition().y;
    const float upper = at.y + scale * (tapY + kTapHalfHeight);
    const float lower = at.y + scale * (tapY - kTapHalfHeight);
    if (lower >= foot->cells + kFrameGap || upper <= foot->rim - kFrameGap) return;
    if (foot->rim - kFrameGap - bandBottom >= upper - lower) {
        const float below = (foot->rim - kFrameGap - at.y) / scale - kTapHalfHeight;
        tap->SetLocalPosition({tap->LocalPosition().x, below, tap->LocalPosition().z});
        return;
    }
    const float onBoard = std::max(bandBottom, foot->cells + kFrameGap);
    const BandFit fit = FitSpanInBand(reachTop, tapY - kTapHalfHeight, bandTop, onBoard, scale);
    root->SetLocalScale(fit.scale);
    root->SetLocalPosition({at.x, fit.y, at.z});
}

void UnlockElementAlert::HideAll(bool init) {
    if (ClipPlayer* tap = tapToContinueAnimator.Get()) {
        Node& tapNode = tap->GetNode();
        if (init) {
            tapNode.SetActive(false);
        } else {
            tap->SetEnabled(false);
            TweenEx::ScaleToU(&tapNode, 0.0f, kHideTime);
        }
    }
    if (ButtonEx* close = closeBtn.Get()) close->GetNode().SetActive(false);
    for (const Component* part :
         {static_cast<const Component*>(elementImg.Get()), static_cast<const Component*>(desc1Text.Get()),
          static_cast<const Component*>(eleDescTextBg.Get()), static_cast<const Component*>(eleNameText.Get())})
        Shrink(NodeOf(part));
    Hide(smallParticle.Get());
    Hide(bigParticle.Get());
    AudioMgr::StopSound(kStarSound);
    if (reveal_) StopRoutine(reveal_);
    reveal_ = {};
}

void UnlockElementAlert::PlayAppearAnimation() {
    if (reveal_) StopRoutine(reveal_);
    reveal_ = StartRoutine(Reveal());
}

float UnlockElementAlert::NameScale() const {
    Label* name = eleNameText.Get();
    Node* parent = name ? name->GetNode().Parent() : nullptr;
    auto* box = parent ? parent->Get<RectTransform>() : nullptr;
    if (!name || !box) return 1.0f;
    const float room = box->Width() - 2 * kNameMargin;
    const float wanted = name->PreferredWidth();
    return wanted > room && wanted > 0 ? std::max(0.0f, room / wanted) : 1.0f;
}

Routine UnlockElementAlert::Reveal() {
    Grow(NodeOf(elementImg.Get()), 1.0f, U(17));
    co_await Seconds(U(11));
    Grow(NodeOf(eleNameText.Get()), NameScale(), U(35));
    co_await Seconds(U(14));
    Grow(NodeOf(desc1Text.Get()), 1.0f, U(17));
    AudioMgr::PlaySound(kStarSound);
    co_await Seconds(U(9));
    const bool big = elementalGuidanceVo && elementalGuidanceVo->IsBigElement >= 1;
    if (Node* particles = (big ? bigParticle : smallParticle).Get()) particles->SetActive(true);
    if (Node* root = particleRoot.Get()) {
        root->SetLocalScale(glm::vec3(0.0f));
        Grow(root, 1.0f, kParticleGrow);
    }
    co_await Seconds(U(3));
    Grow(NodeOf(eleDescTextBg.Get()), 1.0f, U(18));
    co_await Seconds(U(13));
    if (ButtonEx* close = closeBtn.Get()) close->GetNode().SetActive(true);
    if (ClipPlayer* tap = tapToContinueAnimator.Get()) {
        tap->GetNode().SetActive(true);
        tap->SetTrigger("showtaptxt");
    }
    reveal_ = {};
}

void UnlockElementAlert::CloseBtnCallback() {
    if (closing_) return;
    closing_ = true;
    HideAll(false);
    AudioMgrU::PlayBGM_InLevelScene();
    if (CanvasGroup* dim = canvasGroup.Get()) {
        dim->alpha = 1;
        TweenEx::FadeToU(dim, 0.0f, kDimFade);
    }
    Ref<UnlockElementAlert> self(this);
    DelayCallU::DelayCall(&GetNode(), kDimFade, [self] {
        ObserverMgr::Notify_Bool("CheckIsUsedStartItem", true);
        if (UnlockElementAlert* window = self.Get()) window->OnCloseBtn();
    });
}

void UnlockElementAlert::OnDisable() {
    if (LevelLogic* logic = LevelLogic::Instance()) logic->isShowNewElement = false;
    Super::OnDisable();
}

}  // namespace vr
