/*
 * Drives a box of signs from its record to its breaking, with curLightIndex and curColorType as
 * the state the methods share. InitData picks the colour cycle and the start colour, and InitView
 * makes the copies used for cross-fading and paints everything. ChangedToNextColor then steps the
 * colour and repaints the signs from curLightIndex on. Side matches pass only in the current
 * colour, while BeAttacked itself tests no colour; it hides one sign, adjusts the glows and moves
 * the index on. OnEnable undoes all that hiding and squashing, so a pooled box starts whole.
 */
#include "elements/obstacles/large/NeonLight.h"

#include "app/AudioMgr.h"
#include "board/level/LevelConfigU.h"
#include "core/BoardKinds.h"
#include "core/QMEnumEx.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "ui/tween/TweenEx.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(NeonLight)

VR_BOARD_KIND(LargeElementType::NeonLight, LargeElementType::NeonLight, .folder = "NeonLight/",
              .goal = LevelCollectType::NeonLight, .goalPicture = "Neon1", .unlockPicture = "Neon",
              .palette = "NeonLight")

namespace {

using C = ElementColorType;

// The order of each list is the order in which the box steps through its colours; a single colour
// has no list.
std::vector<C> CycleOf(NeonLightCircleColorType circle) {
    switch (circle) {
        case NeonLightCircleColorType::FourColor:
            return {C::Red, C::Yellow, C::Green, C::Blue};
        case NeonLightCircleColorType::FiveColor:
            return {C::Red, C::Yellow, C::Green, C::Blue, C::Pink};
        default:
            return {};
    }
}

std::string_view BreakOf(C colour) {
    switch (colour) {
        case C::Green:
            return "NeonLight/NeonParticle_Break_Green";
        case C::Blue:
            return "NeonLight/NeonParticle_Break_Blue";
        case C::Yellow:
            return "NeonLight/NeonParticle_Break_Yellow";
        case C::Pink:
            return "NeonLight/NeonParticle_Break_Pink";
        default:
            return "NeonLight/NeonParticle_Break_Red";
    }
}

constexpr std::string_view kBoxBreak = "NeonLight/NeonParticle_Box_Break";
constexpr float kGlowFade = 0.2f;

void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }

// Fades the glow out and hides it; one without a picture goes at once.
void FadeOut(Node& glow) {
    SpriteRenderer* renderer = glow.Get<SpriteRenderer>();
    if (!renderer) {
        glow.SetActive(false);
        return;
    }
    // The tween finishes later, when the node may be gone, so the callback holds a Ref and checks
    // it.
    const Ref<Node> live(glow);
    TweenEx::FadeToU(renderer, 0.0f, kGlowFade).OnComplete([live] {
        if (Node* node = live.Get()) node->SetActive(false);
    });
}

}  // namespace

std::string NeonLight::LightPicture(ElementColorType colorType, int lightNumber) {
    return fmt::format("{}Neon_{}{}", kPictureFolder, QMEnumEx::ToString_Better(colorType), lightNumber);
}

std::string NeonLight::ShadowPicture(ElementColorType colorType) {
    return fmt::format("{}Light_{}_Shadow", kPictureFolder, QMEnumEx::ToString_Better(colorType));
}

void NeonLight::InitData(const std::shared_ptr<NeonLightConfig>& config) {
    Init(config);
    if (!config) return;
    circleColorType = config->circleColorType;
    // A cycle the game does not know has no colours to step through: the box keeps its colour.
    if (const int cycle = static_cast<int>(circleColorType);
        cycle < static_cast<int>(NeonLightCircleColorType::FourColor) ||
        cycle > static_cast<int>(NeonLightCircleColorType::SingleColor)) {
        Log::Error("neon light at {}: its colour cycle {} is none of the game's; it keeps one colour", tileIndex,
                   cycle);
        circleColorType = NeonLightCircleColorType::SingleColor;
    }
    lightColorTypeList = CycleOf(circleColorType);
    curColorType = config->startColorType;
    // A level file without the member reads no colour, and the signs would have no picture to show: they start red.
    if (const int start = static_cast<int>(curColorType);
        start < static_cast<int>(C::Red) || start > static_cast<int>(C::Pink)) {
        Log::Error("neon light at {}: its start colour {} is none of the signs' colours; it starts red{}", tileIndex,
                   start, LevelConfigU::FileNote());
        curColorType = C::Red;
    }
    // A start colour outside the cycle leaves -1, and the next step then lands on index 0. A
    // four-colour box that starts pink, for example, turns red at its first change.
    curColorIndex = -1;
    for (size_t i = 0; i < lightColorTypeList.size(); ++i)
        if (lightColorTypeList[i] == curColorType) curColorIndex = static_cast<int>(i);
    // Until InitView has run there are no copies, and it will paint the box itself; a box set up
    // again after that has to be repainted here.
    if (viewMade_) ChangeSpritesByColorType(curColorType, false);
}

void NeonLight::Start() {
    Super::Start();
    InitView();
}

// Each sign and glow gets a hidden copy drawn behind it, for the cross-fade.
void NeonLight::InitView() {
    viewMade_ = true;
    World& world = GetWorld();
    for (auto& ref : lightList) {
        SpriteRenderer* light = ref.Get();
        if (!light) continue;
        // The copy shares the original's parent, and as first sibling it is drawn behind it. It
        // stays inactive until a colour change needs it.
        Node& copy = world.Instantiate(light->GetNode(), light->GetNode().Parent());
        copy.SetActive(false);
        copy.SetAsFirstSibling();
        lightList_Copy.emplace_back(copy.Get<SpriteRenderer>());
    }
    for (auto& ref : shadowList) {
        Node* glow = ref.Get();
        if (!glow) continue;
        Node& copy = world.Instantiate(*glow, glow->Parent());
        copy.SetActive(false);
        copy.SetAsFirstSibling();
        shadowList_Copy.emplace_back(copy);
    }
    // The tree may have been collected by an AddOrder before the copies existed. Without
    // collecting it again, the copies would stay at their old order while the signs move.
    ResetRender();
    ChangeSpritesByColorType(curColorType, false);
}

void NeonLight::OnEnable() {
    Super::OnEnable();
    // ChangeSpritesByColorType paints signs from this index on, so it has to return to 0 for the
    // whole box to be painted.
    curLightIndex = 0;
    for (auto& ref : lightList)
        if (SpriteRenderer* light = ref.Get()) {
            light->GetNode().SetActive(true);
            SetAlpha(*light, 1.0f);
        }
    for (auto& ref : shadowList)
        if (Node* glow = ref.Get()) {
            glow->SetActive(true);
            if (auto* renderer = glow->Get<SpriteRenderer>()) SetAlpha(*renderer, 1.0f);
        }
    // Takes back the lift that hideLightShadow added. The flag limits this to once per squash;
    // without it, a glow that was never lifted would sink by 0.5 each time the box is enabled.
    if (shadowList.size() > 4)
        if (Node* glow = shadowList[4].Get(); glow && glowSquashed_) {
            glow->SetLocalScale(glm::vec3(1.0f));
            glow->SetLocalPosition(glow->LocalPosition() - glm::vec3(0, kGlowLift, 0));
            glowSquashed_ = false;
        }
}

void NeonLight::Repaint(SpriteRenderer& renderer, SpriteRenderer* copy, const std::string& picture, bool animate) {
    // Read before the new picture overwrites it, because the copy has to show the old one.
    const std::string old = renderer.picture;
    renderer.picture = picture;
    if (animate) {
        SetAlpha(renderer, 0.0f);
        TweenEx::FadeToU(&renderer, 1.0f, kFadeIn);
    }
    // Without a copy, only the renderer itself changes; when animating it still fades in, with
    // nothing fading out behind it.
    if (!copy) return;
    if (!animate) {
        copy->picture = picture;
        return;
    }
    // The old picture takes about 0.417 s to go and the new one about 0.333 s to come, so the old
    // one is still fading when the new one is full and no gap shows between them.
    copy->picture = old;
    SetAlpha(*copy, 1.0f);
    copy->GetNode().SetActive(true);
    const Ref<SpriteRenderer> live(*copy);
    TweenEx::FadeToU(copy, 0.0f, kFadeOut).OnComplete([live, picture] {
        SpriteRenderer* faded = live.Get();
        if (!faded) return;
        // Leaves the copy hidden, opaque and with the current picture, ready for the next change.
        SetAlpha(*faded, 1.0f);
        faded->picture = picture;
        faded->GetNode().SetActive(false);
    });
}

void NeonLight::ChangeSpritesByColorType(ElementColorType colorType, bool animate) {
    // Signs already put out are left alone. With curLightIndex 3, painting starts at the fourth
    // sign, whose picture number is 4, since pictures count from 1.
    for (int i = curLightIndex; i < static_cast<int>(lightList.size()); ++i) {
        SpriteRenderer* light = lightList[static_cast<size_t>(i)].Get();
        if (!light) continue;
        SpriteRenderer* copy =
            i < static_cast<int>(lightList_Copy.size()) ? lightList_Copy[static_cast<size_t>(i)].Get() : nullptr;
        Repaint(*light, copy, LightPicture(colorType, i + 1), animate);
    }
    for (size_t i = 0; i < shadowList.size(); ++i) {
        Node* glow = shadowList[i].Get();
        SpriteRenderer* renderer = glow ? glow->Get<SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        Node* copyNode = i < shadowList_Copy.size() ? shadowList_Copy[i].Get() : nullptr;
        SpriteRenderer* copy = copyNode ? copyNode->Get<SpriteRenderer>() : nullptr;
        // A glow already put out takes the new colour unseen, and its copy stays hidden.
        Repaint(*renderer, glow->ActiveSelf() ? copy : nullptr, ShadowPicture(colorType), animate);
    }
}

void NeonLight::ChangedToNextColor() {
    if (circleColorType == NeonLightCircleColorType::SingleColor) return;
    SetNextColorTypeToChange();
    ChangeSpritesByColorType(curColorType, true);
}

void NeonLight::SetNextColorTypeToChange() {
    if (lightColorTypeList.empty()) return;
    // Wraps at the end of the list: in the four-colour cycle, blue at index 3 is followed by red
    // at index 0.
    curColorIndex = curColorIndex + 1 >= static_cast<int>(lightColorTypeList.size()) ? 0 : curColorIndex + 1;
    curColorType = lightColorTypeList[static_cast<size_t>(curColorIndex)];
}

void NeonLight::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    if (matchColorType == static_cast<int>(curColorType))
        ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
}

// For a match that brings two colours. The branches exclude each other, so the box takes at most
// one hit even when both colours fit. The base method is called directly, as the colour has
// already been tested.
void NeonLight::BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) {
    if (matchColorType == static_cast<int>(curColorType))
        ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    else if (matchColorType2 == static_cast<int>(curColorType))
        ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType2);
}

// A box whose template holds fewer signs than its hit points still takes the hits past its last sign.
void NeonLight::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // The burst appears where the sign was, so its position is read before it is hidden. The box's
    // own position serves when no sign is left in the list.
    glm::vec3 at = GetNode().WorldPosition();
    if (curLightIndex < static_cast<int>(lightList.size()))
        if (SpriteRenderer* light = lightList[static_cast<size_t>(curLightIndex)].Get()) {
            at = light->GetNode().WorldPosition();
            light->GetNode().SetActive(false);
        }
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    LargeKindU::ShowEffect(BreakOf(curColorType), at);
    // Uses the index of the sign just put out, so it has to come before the increment below.
    hideLightShadow(curLightIndex);
    // The hit that spends the last hit point ends here, without this method's goal count, index
    // step or shake.
    if (ShowHp() == 0) return;
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
    ++curLightIndex;
    // The tap reaction doubles as the hit reaction, so a hit also plays the click sound and raises
    // the box for half a second.
    OnTouchClick();
}

// Signs share glows, so a glow goes only at certain steps. The first sign out squashes glow 4 to
// half height and lifts it by 0.5; the second fades glow 0, the third glows 2 and 1, and the sixth
// glows 3 and 4. The other steps change nothing, and after six signs all five glows are out.
void NeonLight::hideLightShadow(int lightIndex) {
    const auto glow = [this](size_t index) { return index < shadowList.size() ? shadowList[index].Get() : nullptr; };
    switch (lightIndex) {
        case 0:
            if (Node* node = glow(4)) {
                node->SetLocalScale(glm::vec3(1.0f, 0.5f, 1.0f));
                node->SetLocalPosition(node->LocalPosition() + glm::vec3(0, kGlowLift, 0));
                glowSquashed_ = true;
            }
            break;
        case 1:
            if (Node* node = glow(0)) FadeOut(*node);
            break;
        case 2:
            for (size_t index : {2u, 1u})
                if (Node* node = glow(index)) FadeOut(*node);
            break;
        case 5:
            for (size_t index : {3u, 4u})
                if (Node* node = glow(index)) FadeOut(*node);
            break;
        default:
            break;
    }
}

void NeonLight::PlaySound_BeAttacked() {
    // Chosen by the hit points shown at the moment of the call: the box sound needs ShowHp to be
    // at zero already.
    AudioMgr::PlaySound(ShowHp() > 0 ? "LevelScene/Neon_Shatter" : "LevelScene/Neon_Box_Break");
}

void NeonLight::Preload() {
    Super::Preload();
    // Covers each colour that BreakOf tells apart, since the box may be hit in any colour of its
    // cycle.
    for (C colour : {C::Red, C::Green, C::Blue, C::Yellow, C::Pink}) LargeKindU::WarmEffect(BreakOf(colour));
    LargeKindU::WarmEffect(kBoxBreak);
}

void NeonLight::OnTouchClick() {
    PlayAnimation("NeonClip_Click");
    if (ClipPlayer* clips = shadowAnimator.Get()) clips->Play("NeonClip_Click_ty");
    AudioMgr::PlaySound("LevelScene/Neon_Box_Click");
    AddOrder_ByClick(0.5f);
}

void NeonLight::Destroyed() {
    Super::Destroyed();
    LargeKindU::ShowEffect(kBoxBreak, GetNode().WorldPosition());
    // The level keeps neon lights by their anchor cell; the entry is removed here together with
    // the box.
    if (LevelLogic* logic = LevelLogic::Instance()) logic->RemoveNeonLightFromDic(tileIndex);
}

}  // namespace vr
