#include "meta/dress/DressGuideAlert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/SceneObjectEx.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "main/MainSceneMgr.h"
#include "meta/dress/DressData.h"
#include "meta/dress/scene/DressDialogBoxUI.h"
#include "services/EventMgr.h"
#include "ui/tween/TweenEx.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(DressGuideAlert)

namespace {
// Where a step puts its arrow and dialogue box, from the pointed-at object, in world units.
struct StepLayout {
    glm::vec2 arrow{0.0f, 2.2f};
    bool arrowTurned = false;
    bool hasBox = true;
    float boxAbove = 5.0f;  // negative: below
    const char* textId = "";
};

constexpr float kArrowAbove = 2.2f;
constexpr float kArrowBesideX = 2.8f;
constexpr float kArrowBesideY = -2.2f;
constexpr float kArrowUnder = -3.0f;
constexpr float kBoxAbove = 5.0f;
constexpr float kBoxBelow = -5.0f;

// Steps 0 to 9.
const std::array<StepLayout, 10> kLayouts{{
    {},
    {{0.0f, kArrowAbove}, false, true, kBoxAbove, "202701"},
    {{kArrowBesideX, kArrowBesideY}, true, true, kBoxBelow, "202702"},
    {{0.0f, kArrowAbove}, false, false, 0.0f, ""},
    {{kArrowBesideX, kArrowBesideY}, true, true, kBoxBelow, "202703"},
    {{0.0f, kArrowUnder}, true, false, 0.0f, ""},
    {{0.0f, kArrowAbove}, false, true, kBoxAbove, "202704"},
    {{kArrowBesideX, kArrowBesideY}, true, true, kBoxBelow, "202703"},
    {{0.0f, kArrowAbove}, false, true, kBoxAbove, "202707"},
    {{0.0f, kArrowAbove}, false, true, kBoxAbove, "202706"},
}};

const StepLayout& LayoutOf(DressGuideStep step) {
    const auto index = static_cast<size_t>(step);
    return index < kLayouts.size() ? kLayouts[index] : kLayouts[0];
}

// The steps that happen inside the dress loop, where skipping would leave it half done.
bool HidesSkip(DressGuideStep step) {
    return step == DressGuideStep::Step2 || step == DressGuideStep::Step4 || step == DressGuideStep::Step5 ||
           step == DressGuideStep::Step7;
}
}  // namespace

std::string DressGuideAlert::GetTextId(DressGuideStep guideStep) { return LayoutOf(guideStep).textId; }

void DressGuideAlert::Init(DressGuideStep guideStep, Node* pointed) {
    supportEscapeClose = false;
    if (Node* skip = skipBtn.Get())
        skip->SetLocalPosition(skip->LocalPosition() - glm::vec3(0, ScreenU::GetNotchHeight(), 0));

    // What the step points at may have gone while the window opened (its own window closed meanwhile). A dim with
    // nothing to tap and Back ignored would hold the screen: the guide goes, and the step is not recorded, so that
    // it comes again the next time its object is there.
    if (!pointed) {
        Log::Warn("DressGuideAlert: step {} has nothing to point at; the guide closes", EnumName(guideStep));
        OnCloseBtn();
        return;
    }
    DressData& data = DressData::Instance();
    data.guideStep = guideStep;
    data.SaveData();
    if (guideStep == DressGuideStep::Step9) MainSceneMgr::nowDressGuideStep() = DressGuideStep::Step9;

    const StepLayout& layout = LayoutOf(guideStep);
    Node* root = rootObj.Get() ? rootObj.Get() : &GetNode();
    highLightChild = pointed;
    originParent = pointed->Parent();
    // Lifted onto the window, over its dim, where it stood.
    GameObjectU::MoveToNewParentAndCorrectPos(pointed, root);
    const glm::vec3 at = pointed->WorldPosition();

    if (Node* pointer = arrow.Get()) {
        pointer->SetWorldPosition(at + glm::vec3(layout.arrow, 0.0f));
        pointer->SetLocalRotation(layout.arrowTurned ? 180.0f : 0.0f);
        pointer->SetAsLastSibling();
        bob_.Kill();
        const float parentScale = pointer->Parent() ? pointer->Parent()->LossyScale().y : 1.0f;
        bob_ = TweenEx::LocalMoveYToU(pointer, kArrowBob / std::max(parentScale, 1e-6f), kArrowBobTime);
        bob_.SetRelative().SetLoops(-1, LoopType::Yoyo);
    }
    if (Node* box = dialogUI.Get()) {
        box->SetActive(layout.hasBox);
        if (layout.hasBox) {
            const glm::vec3 world = box->WorldPosition();
            box->SetWorldPosition({world.x, at.y + layout.boxAbove, world.z});
            glm::vec3 local = box->LocalPosition();
            box->SetLocalPosition({local.x, local.y, 0.0f});
            if (auto* text = box->GetInChildren<DressDialogBoxUI>(true)) text->SetTextId(GetTextId(guideStep));
            // The bubble's tail points up at the model and its arrow asks for a tap: neither fits a guide's words.
            for (std::string_view part : {kBubbleTail, kBubbleNext})
                if (Node* shown = box->FindDeep(part)) shown->SetActive(false);
            box->SetAsLastSibling();
        }
    }
    if (Node* label = GetNode().Find(kSkipLabel))
        if (Label* text = label->Get<Label>()) text->SetText(TextU::GetText(kSkipText));
    if (HidesSkip(guideStep))
        if (Node* debugSkip = GetNode().Find(kDebugSkipBtn)) debugSkip->SetActive(false);
}

void DressGuideAlert::OnClickSkip() {
    OnCloseBtn();
    ObserverMgr::Notify_Float(kCheckAutoShowEvent, 0.0f);
    DressData& data = DressData::Instance();
    const auto step = static_cast<int32_t>(data.guideStep);
    if (step <= static_cast<int32_t>(DressGuideStep::Step5)) {
        data.guideStep = DressGuideStep::Step8;
        EventMgr::FibEvent("NewbieRecord6", "total", "skip_3_dress");
    } else if (step <= static_cast<int32_t>(DressGuideStep::Step8)) {
        data.guideStep = DressGuideStep::Step8;
    }
    data.SaveData();
}

void DressGuideAlert::ReturnHighlight() {
    Node* pointed = highLightChild.Get();
    Node* parent = originParent.Get();
    highLightChild = nullptr;
    originParent = nullptr;
    if (pointed && parent && !parent->Destroying()) GameObjectU::MoveToNewParentAndCorrectPos(pointed, parent);
}

void DressGuideAlert::OnDisable() {
    bob_.Kill();
    ReturnHighlight();
    Super::OnDisable();
}

}  // namespace vr
