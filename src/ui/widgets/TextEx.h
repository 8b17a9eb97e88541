// Labels that know the language table: a text id shown in the current language, a palette tint, and a left-aligned
// text kept centred on where the template put it. `TextEx` is a label itself; `RichTextEx` (RichTextEx.h) sits
// beside a label and also follows language switches. Two small companions: a palette-coloured drop shadow and a
// label that hides while it shows one particular string.
#pragma once
#include "app/text/LangType.h"
#include "core/QMC.h"
#include "core/QMColor.h"
#include "engine/text/Label.h"

#include <glm/vec3.hpp>

#include <span>
#include <string>

namespace vr {

class RectTransform;

// Where a left-aligned label must sit so that its text is centred on `recorded`: the box of width `boxWidth` is drawn
// from its left edge, so it moves right by the part of the box the text leaves empty, halved.
float LeftAlignedCentreX(float recordedX, float boxWidth, float textWidth, float scaleX);

// The label's width as its owner laid it out: its RectTransform's size delta, else its own box.
float LabelBoxWidth(const Label& label);

// Runs the image-and-text centring of the label's parent, when it has one, after the label's width changed.
void RecentreParentRow(const Node& node);

// Gives every label the largest size, from `fullSize` down, at which each of them fits its box, so that a row of
// captions reads at one size where best fit alone would shrink only the longest. Null labels are passed over.
void FitAtOneSize(std::span<Label* const> labels, float fullSize);

class TextEx : public Label {
    VR_COMPONENT(TextEx, Label)
public:
    // When set, overrides any text: the language table's text of this id.
    std::string textId;
    bool fontUpdate = true;
    TextColorType colorType = TextColorType::None;
    bool easyLeftAlignment = false;
    glm::vec3 defalultPosition = QMC::kBigVector3;
    LangType language = LangType::None;
    // Off: the label shrinks its font by best fit until every character shows, and counts its lines.
    bool singleLine = true;
    VR_FIELDS(textId, fontUpdate, colorType, easyLeftAlignment, singleLine)

public:
    void SetTextId(std::string id);
    void SetTextStr(std::string value);
    const std::string& textStr() const { return Text(); }
    void RefreshText();
    void RefreshStyle();
    void RecordDefaultPosition();
    void RecoverLeftAlignmentPosition();
    int32_t GetLineCount() const;
    // Lines of the last layout made with singleLine off.
    int32_t VisibleLines = 0;

protected:
    void Start() override;
};

// A label's drop shadow in a palette colour; with none, solid black.
class Text_ShadowEx : public Component {
    VR_COMPONENT(Text_ShadowEx, Component)
public:
    TextColorType colorType = TextColorType::None;
    VR_FIELDS(colorType)

public:
    void Refresh();

protected:
    void Start() override;
};

// Hides the label beside it while it shows exactly `hideString` (a "0" counter, say) and shows it for anything else.
class TextHideEx : public Component {
    VR_COMPONENT(TextHideEx, Component)
public:
    std::string hideString;
    VR_FIELDS(hideString)

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    Ref<Label> label_;
};

}  // namespace vr
