/*
 * Keeps a label's text, colour and position in step with its text id and style settings, with
 * helpers for shadows, hiding and shared font sizes. Start records the node's position, then
 * refreshes; later refreshes compute the left-aligned place from that record. RefreshStyle sets
 * the text first, because the parent row, the line count and the alignment all depend on it.
 */
#include "ui/widgets/TextEx.h"

#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/QMC.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/LayoutGrids.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(TextEx)
VR_REGISTER_COMPONENT(Text_ShadowEx)
VR_REGISTER_COMPONENT(TextHideEx)

namespace {
// Two positions within this squared distance are the same: the unset marker is still there.
constexpr float kUnsetEpsilonSq = 1e-10f;
// Shadow alpha when no palette colour is chosen: 128 on the 0-to-1 scale, which the label gets clamped, so the
// default shadow is solid black.
constexpr float kDefaultShadowAlpha = 128.0f;

bool IsUnset(const glm::vec3& position) {
    glm::vec3 d = position - QMC::kBigVector3;
    return glm::dot(d, d) < kUnsetEpsilonSq;
}
}  // namespace

float LeftAlignedCentreX(float recordedX, float boxWidth, float textWidth, float scaleX) {
    // For a recorded x of 100, a box 300 wide and text 120 wide at scale 1, this gives 100 + (150
    // - 60) = 190. Text as wide as the box or wider leaves x as recorded.
    return recordedX + (boxWidth / 2 - std::min(textWidth, boxWidth) / 2) * scaleX;
}

float LabelBoxWidth(const Label& label) {
    if (auto* rect = label.GetNode().Get<RectTransform>()) return rect->SizeDelta().x;
    return label.boxSize.x;
}

void RecentreParentRow(const Node& node) {
    Node* parent = node.Parent();
    // Only the direct parent is looked at; a row further up is not told.
    if (!parent) return;
    if (auto* row = parent->Get<LayoutGridCenter_ImageText>()) row->RefreshAndSetPosition();
}

void FitAtOneSize(std::span<Label* const> labels, float fullSize) {
    float size = fullSize;
    // Each label is measured from the full size, whatever an earlier call left in fontSize. Shown
    // sizes of 40, 32 and 36 put all three at 32.
    for (Label* label : labels) {
        if (!label) continue;
        label->fontSize = fullSize;
        label->bestFit = true;
        size = std::min(size, label->ShownFontSize());
    }
    // A smaller size never fits worse, so each label shows exactly this one.
    for (Label* label : labels)
        if (label) label->fontSize = size;
}

// --- TextEx ---------------------------------------------------------------------------------------------------------

void TextEx::Start() {
    Super::Start();
    RecordDefaultPosition();
    RefreshText();
    RefreshStyle();
}

void TextEx::SetTextId(std::string id) {
    textId = std::move(id);
    RefreshText();
}

void TextEx::SetTextStr(std::string value) {
    // The given string lasts only while textId is empty, since RefreshStyle looks a set id up
    // again.
    SetText(std::move(value));
    RefreshStyle();
}

void TextEx::RefreshText() {
    if (!textId.empty()) SetText(TextU::GetText(textId));
    RefreshStyle();
}

void TextEx::RefreshStyle() {
    if (!textId.empty()) SetText(TextU::GetText(textId));
    // A plain label keeps its font: only the language it was refreshed in is remembered.
    if (fontUpdate && language != LangMgr::CurrentLangType() && FontMgr::Instance().IsDefaultFontReady)
        language = LangMgr::CurrentLangType();
    if (colorType != TextColorType::None) color = ColorU::ToColor(colorType);
    RecentreParentRow(GetNode());
    if (!singleLine) VisibleLines = LineCount();
    if (easyLeftAlignment) RecoverLeftAlignmentPosition();
}

void TextEx::RecordDefaultPosition() {
    // Recorded once, while the marker value is still there; recording again after a shift would
    // make the label drift at each refresh.
    if (IsUnset(defalultPosition)) defalultPosition = GetNode().LocalPosition();
}

void TextEx::RecoverLeftAlignmentPosition() {
    // A refresh may come before Start, so the position is recorded here too.
    RecordDefaultPosition();
    align = TextAlign::Left;
    verticalAlign = TextVerticalAlign::Middle;
    Node& node = GetNode();
    glm::vec3 position = node.LocalPosition();
    position.x = LeftAlignedCentreX(defalultPosition.x, LabelBoxWidth(*this), PreferredWidth(), node.LocalScale().x);
    node.SetLocalPosition(position);
}

int32_t TextEx::GetLineCount() const { return LineCount(); }

// --- Companions -----------------------------------------------------------------------------------------------------

void Text_ShadowEx::Start() { Refresh(); }

void Text_ShadowEx::Refresh() {
    Label* label = GetNode().Get<Label>();
    if (!label) return;
    label->shadow = true;
    label->shadowColor = colorType != TextColorType::None ? ColorU::ToColor(colorType)
                                                          : glm::vec4(0, 0, 0, std::min(kDefaultShadowAlpha, 1.0f));
}

void TextHideEx::Awake() { label_ = Ref<Label>(GetNode().Get<Label>()); }

void TextHideEx::Update(float) {
    if (!label_) return;
    bool show = label_->Text() != hideString;
    // Compared every frame, but written only when the state changes.
    if (label_->Enabled() != show) label_->SetEnabled(show);
}

}  // namespace vr
