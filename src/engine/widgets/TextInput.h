// A text field: pressed, it takes what the player types (the platform's text input, and Backspace, Left, Right and
// Return) until another object is pressed or Return ends the edit. Each keystroke that changes the text tells the
// handlers; SetTextWithoutNotify writes silently, and a handler may rewrite the text it was told of (to trim or to
// refuse a character): the field carries on from what the handler left.
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/text/Label.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/Selectable.h"

#include <optional>
#include <string>

namespace vr {

class TextInput : public Selectable {
    VR_COMPONENT(TextInput, Selectable)
public:
    std::string text;
    // Shows the text, and places the caret.
    Ref<Label> textLabel;
    // Shown while the text is empty.
    Ref<Node> placeholder;
    // Most characters taken; zero for no limit.
    int32_t characterLimit = 0;
    glm::vec4 caretColor{0.36f, 0.16f, 0.33f, 1.0f};
    Handler onValueChanged;
    Handler onEndEdit;
    VR_FIELDS(text, textLabel, placeholder, characterLimit, caretColor, onValueChanged, onEndEdit)

public:
    TextInput() { transition = PressLook::None; }
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsEditing() const { return editing_; }
    // The caret, as a byte offset into the text.
    size_t Caret() const { return caret_; }
    void AddListener(OwnedCallback<const std::string&> listener) { listeners_.Add(std::move(listener)); }
    void AddEndEditListener(OwnedCallback<const std::string&> listener) { endListeners_.Add(std::move(listener)); }
    // Told when the field is selected and the edit begins.
    void AddBeginEditListener(OwnedCallback<> listener) { beginListeners_.Add(std::move(listener)); }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void Change(std::string value, bool notify, std::optional<size_t> caret = std::nullopt);
    void Type(std::string_view characters);
    void Erase();
    void EndEdit();
    void Show();
    void PlaceCaret();

    bool editing_ = false;
    size_t caret_ = 0;
    float blink_ = 0.0f;
    Ref<Node> caretNode_;
    Listeners<const std::string&> listeners_;
    Listeners<const std::string&> endListeners_;
    Listeners<> beginListeners_;
};

}  // namespace vr
