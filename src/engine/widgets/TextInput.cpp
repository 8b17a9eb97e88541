/*
 * Edits a line of UTF-8 text while its node is the event system's selected object. Update begins
 * and ends the edit by watching that selection, then feeds the frame's keys and typed text to
 * Erase, Type and the caret moves. Edits and outside writes alike pass through Change, which
 * stores the text, redraws and tells the handlers. The caret is a byte offset kept at the start of
 * a character, and PlaceCaret converts it to the label's units to draw it.
 */
#include "engine/widgets/TextInput.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(TextInput)

namespace {

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Back to the start of the character the offset falls in.
size_t OnBoundary(const std::string& s, size_t at) {
    // The offset may lie past the end once a handler has shortened the text. In "aé", offset 2
    // falls inside the two-byte é and goes back to 1.
    at = std::min(at, s.size());
    while (at > 0 && at < s.size() && Continuation(s[at])) --at;
    return at;
}

size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += Continuation(c) ? 0 : 1;
    return n;
}

// Characters of four UTF-8 bytes (lead byte 0xF0 or more) take a surrogate pair in UTF-16, so they
// count as two: "é" gives 1, an emoji such as U+1F600 gives 2.
int32_t Utf16Units(std::string_view s) {
    int32_t units = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (Continuation(static_cast<char>(c))) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

constexpr float kBlinkPeriod = 1.0f;
constexpr float kCaretWidth = 4.0f;

}  // namespace

void TextInput::Awake() {
    Selectable::Awake();
    caret_ = text.size();
    Show();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    if (editing_) EndEdit();
}

void TextInput::SetText(std::string value) { Change(std::move(value), true); }
void TextInput::SetTextWithoutNotify(std::string value) { Change(std::move(value), false); }

void TextInput::Change(std::string value, bool notify, std::optional<size_t> caret) {
    if (value == text) return;
    // A text set from outside keeps a caret at the end at the end; an edit says where its caret goes.
    const bool atEnd = caret_ >= text.size();
    text = std::move(value);
    caret_ = caret ? OnBoundary(text, *caret) : atEnd ? text.size() : OnBoundary(text, caret_);
    Show();
    if (!notify) return;
    const Ref<TextInput> self(this);
    // Listeners take the text by reference, so they get a copy that stays as it was even if a
    // handler rewrites the field.
    const std::string told = text;
    if (onValueChanged.IsBound()) onValueChanged();
    if (self) listeners_(told);
    // A handler may have rewritten the text: carry on from what it left.
    if (self) caret_ = OnBoundary(text, caret_);
}

// Inserts one character at a time, each through its own Change, and rereads text and caret_ every
// round so that a handler's rewrite of one character is respected by the next.
void TextInput::Type(std::string_view characters) {
    size_t i = 0;
    while (i < characters.size()) {
        size_t next = i + 1;
        while (next < characters.size() && Continuation(characters[next])) ++next;
        const std::string_view one = characters.substr(i, next - i);
        i = next;
        if (one == "\n" || one == "\r") continue;
        // The limit counts characters, not bytes, and applies to typing only; SetText is not cut
        // to it.
        if (characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(characterLimit)) return;
        std::string typed = text;
        const size_t at = OnBoundary(text, caret_);
        typed.insert(at, one);
        Change(std::move(typed), true, at + one.size());
        // A handler may have ended the edit, for instance by disabling the field; the remaining
        // characters are then dropped.
        if (!editing_) return;
    }
}

void TextInput::Erase() {
    size_t at = OnBoundary(text, caret_);
    if (at == 0) return;
    // Steps back over continuation bytes to remove a whole character: with the caret at 3 in "aé",
    // from goes from 2 to 1 and two bytes are erased.
    size_t from = at - 1;
    while (from > 0 && Continuation(text[from])) --from;
    std::string shorter = text;
    shorter.erase(from, at - from);
    Change(std::move(shorter), true, from);
}

void TextInput::EndEdit() {
    // Cleared before the handlers run, so a handler that disables the field does not end the edit
    // a second time.
    editing_ = false;
    PlaceCaret();
    const Ref<TextInput> self(this);
    const std::string told = text;
    if (onEndEdit.IsBound()) onEndEdit();
    if (self) endListeners_(told);
}

void TextInput::Update(float dt) {
    EventSystem* events = EventSystem::Current();
    const bool selected = events && events->Selected() == &GetNode() && IsInteractable();
    if (!selected) {
        if (editing_) EndEdit();
        return;
    }
    if (!editing_) {
        editing_ = true;
        caret_ = text.size();
        blink_ = 0.0f;
        // A begin listener may destroy the field, so nothing of it is touched afterwards unless it
        // still exists.
        const Ref<TextInput> self(this);
        beginListeners_();
        if (!self) return;
    }
    blink_ = std::fmod(blink_ + dt, kBlinkPeriod);
    if (const Input* input = events->FrameInput()) {
        for (const KeyEvent& key : input->Keys()) {
            if (!key.down) continue;
            if (key.name == "Backspace")
                Erase();
            else if (key.name == "Left" && caret_ > 0)
                caret_ = OnBoundary(text, caret_ - 1);
            else if (key.name == "Right" && caret_ < text.size()) {
                ++caret_;
                while (caret_ < text.size() && Continuation(text[caret_])) ++caret_;
            } else if (key.name == "Return") {
                // Deselected before the edit ends; still selected, the field would begin a new
                // edit at its next Update.
                events->SetSelected(nullptr);
                EndEdit();
                return;
            }
            if (!editing_) return;
        }
        // Typed text goes in after the frame's keys, at the caret they left.
        if (!input->Text().empty()) Type(input->Text());
    }
    PlaceCaret();
}

void TextInput::Show() {
    if (Label* label = textLabel.Get()) label->SetText(text);
    if (Node* hint = placeholder.Get()) hint->SetActive(text.empty() && !editing_);
    PlaceCaret();
}

void TextInput::PlaceCaret() {
    Label* label = textLabel.Get();
    if (!label) return;
    // Beginning and ending an edit reach PlaceCaret without passing through Show, so the
    // placeholder is refreshed here too.
    if (Node* hint = placeholder.Get()) hint->SetActive(text.empty() && !editing_);
    Node* caret = caretNode_.Get();
    if (!caret) {
        // The caret node is made at the first edit and reused from then on.
        if (!editing_) return;
        caret = &label->GetNode().AddChild("Caret");
        caret->Add<RectTransform>();
        caret->Add<Image>();
        caretNode_ = Ref<Node>(caret);
    }
    // Visible for the first half of each one-second period; beginning an edit sets blink_ to 0, so
    // the caret shows at once.
    caret->SetActive(editing_ && blink_ < kBlinkPeriod * 0.5f);
    if (!caret->ActiveSelf()) return;
    // The caret stands at the stop of the character it is before; with no text, where the text would begin.
    const int32_t index = Utf16Units(std::string_view(text).substr(0, caret_));
    float x = label->LayoutOrigin().x;
    for (const CaretStop& stop : label->Carets())
        if (stop.charIndex <= index) x = stop.x;
    const float height = label->ShownFontSize() * 1.1f;
    auto* rect = caret->Get<RectTransform>();
    rect->SetSizeDelta({kCaretWidth, height});
    rect->SetAnchoredPosition({x, 0.0f});
    caret->Get<Image>()->color = caretColor;
}

}  // namespace vr
