/*
 * Keeps one label's font, spacing, outline, colour and text in step with the current language.
 * RefreshStyle is the centre: the setters, Start and the language observer lead to it, and it
 * either applies text and colour at once or, when the recorded language is out of date, starts a
 * font load and leaves the rest to OnFontArrived. Fonts and outlines arrive through callbacks,
 * which hold a Ref to the component and give up if it has gone, if isDestroyed is set or if
 * nothing was loaded.
 */
#include "ui/widgets/RichTextEx.h"

#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/widgets/TextEx.h"

#include <utility>

#include <glm/geometric.hpp>

namespace vr {

VR_REGISTER_COMPONENT(RichTextEx)

Label* RichTextEx::TextRenderer() const {
    // Looked up on first use, so the other methods don't depend on Awake having run. While there
    // is no label the lookup is repeated on each call, but complained_ limits the error to one.
    if (!label_) label_ = Ref<Label>(GetNode().Get<Label>());
    if (!label_ && !complained_) {
        complained_ = true;
        Log::Error("RichTextEx on '{}' has no label beside it", GetNode().Name());
    }
    return label_ ? label_.Get() : nullptr;
}

void RichTextEx::Awake() {
    Label* label = TextRenderer();
    if (!label) return;
    // The template's own spacing is the base for each language. With 2 here, a language whose
    // charSpace is 3 shows 5, and a later one with 1 shows 3, so the additions don't pile up.
    oriCharSpace = label->characterSpacing;
    ownOutline_ = {label->outlineWidth, label->outlineColor};
}

void RichTextEx::ShowOwnOutline() {
    if (Label* label = TextRenderer()) label->SetOutline(ownOutline_);
}

void RichTextEx::Start() {
    RefreshStyle();
    ObserverMgr::Add(LangMgr::kLanguageChange, this, &RichTextEx::OnChangeLanguage);
}

void RichTextEx::OnDestroy() {
    // Font and outline loads may still be pending; their callbacks read this flag and leave the
    // label alone.
    isDestroyed = true;
    ObserverMgr::Remove(LangMgr::kLanguageChange, this, &RichTextEx::OnChangeLanguage);
}

void RichTextEx::SetTextId(std::string id) {
    textId = std::move(id);
    RefreshStyle();
}

void RichTextEx::SetTextStr(std::string value) {
    if (Label* label = TextRenderer()) label->SetText(std::move(value));
    RefreshStyle();
}

std::string RichTextEx::textStr() const {
    Label* label = TextRenderer();
    return label ? label->Text() : std::string();
}

void RichTextEx::RefreshText() {
    ShowIdText();
    RefreshStyle();
}

void RichTextEx::ShowIdText() {
    if (textId.empty()) return;
    if (Label* label = TextRenderer()) {
        std::string text = TextU::GetText(textId);
        label->SetText(capitalFirst ? TextU::CapitalFirst(std::move(text)) : std::move(text));
    }
}

void RichTextEx::OnChangeLanguage() {
    if (fontUpdate) RefreshStyle();
}

void RichTextEx::RefreshStyle() {
    if (isDestroyed) return;
    FontMgr& fonts = FontMgr::Instance();
    // The recorded language changes only in OnFontArrived, so after a load that brings no font the
    // next refresh asks again. If the default font isn't ready, the call goes on with text and
    // colour in the font the label has.
    if (fontUpdate && language != LangMgr::CurrentLangType() && fonts.IsDefaultFontReady) {
        // The outline looks asked for until now are put back on the new font once it is here.
        Ref<RichTextEx> self(this);
        RichOutlineType_Old savedOld = outlineTypeOld;
        TextOutlineType saved2 = outlineType2;
        fonts.LoadFontAsset(LangMgr::CurrentLangType(), [self, savedOld, saved2](const FontPtr& font) {
            if (!self || self->isDestroyed || !font) return;
            if (Label* label = self->TextRenderer()) label->font = font->name;
            // The template's outline goes on first, which settles the case with no look chosen. A
            // chosen look replaces it when its material arrives.
            self->ShowOwnOutline();
            self->OnFontArrived(savedOld, saved2);
        });
        return;
    }
    ShowIdText();
    Label* label = TextRenderer();
    if (label && textColorType != TextColorType::None) label->color = ColorU::ToColor(textColorType);
    RecentreParentRow(GetNode());
}

void RichTextEx::OnFontArrived(RichOutlineType_Old savedOld, TextOutlineType saved2) {
    language = LangMgr::CurrentLangType();
    if (Label* label = TextRenderer()) label->characterSpacing = LangMgr::curLangTypeConfig().charSpace + oriCharSpace;
    // Only one table is used, and the old one wins if both are set. The call must be forced: the
    // type normally equals the one already recorded, and the setter would return without touching
    // the new font.
    if (savedOld != RichOutlineType_Old::None)
        SetOutlineColorType(savedOld, true);
    else if (saved2 != TextOutlineType::None)
        SetOutlineColorType2(saved2, true);
    ShowIdText();
    RecentreParentRow(GetNode());
}

void RichTextEx::SetOutlineColorType(RichOutlineType_Old type, bool isForce) {
    if (type == outlineTypeOld && !isForce) return;
    outlineTypeOld = type;
    if (type == RichOutlineType_Old::None) {
        ShowOwnOutline();
        return;
    }
    Ref<RichTextEx> self(this);
    FontMgr::Instance().LoadOutlineMaterial(type, [self](const OutlinePtr& outline) {
        if (!self || self->isDestroyed || !outline) return;
        if (Label* label = self->TextRenderer()) label->SetOutline(outline->outline);
    });
}

void RichTextEx::SetOutlineColorType2(TextOutlineType type, bool isForce) {
    if (type == outlineType2 && !isForce) return;
    outlineType2 = type;
    if (type == TextOutlineType::None) {
        ShowOwnOutline();
        return;
    }
    Ref<RichTextEx> self(this);
    FontMgr::Instance().LoadOutlineMaterial2(type, [self](const OutlinePtr& outline) {
        if (!self || self->isDestroyed || !outline) return;
        if (Label* label = self->TextRenderer()) label->SetOutline(outline->outline);
    });
}

// For a parent 400 wide and a padding of 40, the room is 320; a text 480 wide gets 320 / 480,
// about 0.67. A missing label, a missing parent rect or a parent of zero width gives 1.
float RichTextEx::CheckLimitScale(float paddingLimit) const {
    Label* label = TextRenderer();
    if (!label) return 1;
    float preferred = label->PreferredWidth();
    Node* parent = GetNode().Parent();
    auto* parentRect = parent ? parent->Get<RectTransform>() : nullptr;
    if (!parentRect) return 1;
    float width = parentRect->Width();
    if (width == 0) return 1;
    width -= 2 * paddingLimit;
    return preferred > width ? width / preferred : 1;
}

float RichTextEx::fontSize() const {
    Label* label = TextRenderer();
    return label ? label->fontSize : 0;
}

void RichTextEx::SetFontSize(float size) {
    if (Label* label = TextRenderer()) label->fontSize = size;
}

float RichTextEx::preferredWidth() const {
    Label* label = TextRenderer();
    return label ? label->PreferredWidth() : 0;
}

float RichTextEx::oriLineSpace() const {
    // The first read fixes the answer, so later changes to the label's spacing don't alter it.
    // Without a label, 1 is remembered.
    if (!oriLineSpace_) {
        Label* label = TextRenderer();
        oriLineSpace_ = label ? label->lineSpacing : 1.0f;
    }
    return *oriLineSpace_;
}

void RichTextEx::RecordDefaultPosition() {
    glm::vec3 d = defalultPosition - QMC::kBigVector3;
    // kBigVector3 marks a position not yet recorded, so only the first call stores one. The
    // comparison is on squared length, which makes the tolerance 1e-5.
    if (glm::dot(d, d) < 1e-10f) defalultPosition = GetNode().LocalPosition();
}

void RichTextEx::RecoverLeftAlignmentPosition() {
    RecordDefaultPosition();
    Label* label = TextRenderer();
    if (!label) return;
    label->align = TextAlign::Left;
    Node& node = GetNode();
    glm::vec3 position = node.LocalPosition();
    // Worked out from the recorded centre, not from where the node is now, so calling this again
    // after a text change doesn't shift the label further each time.
    position.x =
        LeftAlignedCentreX(defalultPosition.x, LabelBoxWidth(*label), label->PreferredWidth(), node.LocalScale().x);
    node.SetLocalPosition(position);
}

}  // namespace vr
