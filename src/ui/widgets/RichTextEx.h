// The companion of a label that follows the game's language while it lives: on every "LanguageChange" it takes the
// new language's font, letter spacing and outline look, and shows its text id's text again. Window code sets texts,
// text ids and outline looks through it, and fits long texts into their parent with CheckLimitScale.
#pragma once
#include "app/text/LangType.h"
#include "app/text/OutlineTypes.h"
#include "core/QMC.h"
#include "core/QMColor.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace vr {

// The first outline table, by the name the text widgets give it.
using RichOutlineType_Old = TmpOutlineType_Old;

class RichTextEx : public Component {
    VR_COMPONENT(RichTextEx, Component)
public:
    std::string textId;
    bool fontUpdate = true;
    TextColorType textColorType = TextColorType::None;
    TextOutlineType outlineType2 = TextOutlineType::None;
    RichOutlineType_Old outlineTypeOld = RichOutlineType_Old::None;
    // A heading shows its text id's text with a capital first letter: the one-reward window's title is a name that
    // the leave-level tip also says inside a sentence.
    bool capitalFirst = false;
    VR_FIELDS(textId, fontUpdate, textColorType, outlineType2, outlineTypeOld, capitalFirst)

public:
    LangType language = LangType::None;
    float oriCharSpace = 0;
    bool isDestroyed = false;
    glm::vec3 defalultPosition = QMC::kBigVector3;

    // The label beside it; null (and an error logged once) when there is none.
    Label* TextRenderer() const;

    void SetTextId(std::string id);
    // Shows the text, unless a text id is set: then the id's text comes back at once.
    void SetTextStr(std::string value);
    std::string textStr() const;
    void RefreshText();
    void RefreshStyle();
    void OnChangeLanguage();
    void SetOutlineColorType(RichOutlineType_Old type, bool isForce = false);
    void SetOutlineColorType2(TextOutlineType type, bool isForce = false);
    // The uniform scale at which the text fits its parent's width less paddingLimit on each side; 1 when it fits.
    float CheckLimitScale(float paddingLimit = 40) const;
    float fontSize() const;
    void SetFontSize(float size);
    float preferredWidth() const;
    float oriLineSpace() const;
    void RecordDefaultPosition();
    void RecoverLeftAlignmentPosition();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFontArrived(RichOutlineType_Old savedOld, TextOutlineType saved2);
    void ShowIdText();
    // Back to the label's own look, as its template drew it: what a font shows with no outline look chosen.
    void ShowOwnOutline();
    TextOutline ownOutline_;
    mutable Ref<Label> label_;
    mutable std::optional<float> oriLineSpace_;
    mutable bool complained_ = false;
};

}  // namespace vr
