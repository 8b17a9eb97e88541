// A text on a node: what windows, buttons and counters show. It lays its text out only when the text or the style
// changed since it last did (never on the frame path by itself), so that every query, the preferred width right
// after setting a text included, is answered at once and at the cost of a comparison when nothing changed.
//
// The label's box is `boxSize` design pixels (0 on an axis leaves that axis to the text), placed by `pivot` on the
// node's origin; on a node with a RectTransform, the box and pivot are the RectTransform's and the fields are unused.
// Quads and bounds are in design pixels relative to the node's origin, y up; the drawer scales them to the node's units
// as it does pictures. Fields are bound by templates; setting them directly is fine too.
#pragma once
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vr {

class GlyphAtlas;

VR_ENUM(TextVerticalAlign, int32_t, Top = 0, Middle = 1, Bottom = 2)

// An outline look: how wide and what colour. Named outline looks live with the game's fonts.
struct TextOutline {
    float width = 0.0f;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
};

class Label : public Component {
    VR_COMPONENT(Label, Component)
public:
    std::string text;
    std::string font = "EN";
    float fontSize = 36.0f;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float characterSpacing = 0.0f;
    bool richText = true;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool shadow = false;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{2.0f, -2.0f};
    bool gradient = false;
    glm::vec4 gradientTop{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 gradientBottom{1.0f, 1.0f, 1.0f, 1.0f};
    // Shrinks the font from fontSize down to minSize until the text fits the box.
    bool bestFit = false;
    float minSize = 10.0f;
    glm::vec2 boxSize{0.0f, 0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    // A typewriter reveal: only characters before this UTF-16 index are drawn; negative draws all.
    int32_t maxVisibleCharacters = -1;
    // Its place in the signed sorting order that sprites and canvases share.
    int32_t sortingOrder = 0;
    // Fades fill, outline and tagged colours together, at draw time: a fading label rebuilds nothing.
    float alpha = 1.0f;
    VR_FIELDS(text, font, fontSize, bold, align, verticalAlign, wrap, lineSpacing, characterSpacing, richText, color,
              outlineWidth, outlineColor, shadow, shadowColor, shadowOffset, gradient, gradientTop, gradientBottom,
              bestFit, minSize, boxSize, pivot, maxVisibleCharacters, sortingOrder, alpha)

public:
    const std::string& Text() const { return text; }
    void AddSortingOrder(int32_t delta) { sortingOrder += delta; }
    // Tells the text-changed listeners when the text differs from the one shown.
    void SetText(std::string value);
    void SetOutline(const TextOutline& outline);
    // Told after each change of text, with the label; dropped when its owner goes.
    void AddTextChangedListener(OwnedCallback<Label&> listener);
    // Runs on the quads each time they are rebuilt, before anyone draws them: curved titles, wobbling letters.
    // Corners are BL, TL, TR, BR.
    void SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&> editor);

    // The style the text is laid out with, as the fields now say.
    TextStyle Style() const;
    const TextLayout& Layout() const;
    // Of the whole text on unbroken lines, and wrapped at the box's width; neither depends on best fit.
    float PreferredWidth() const;
    float PreferredHeight() const;
    int32_t LineCount() const { return Layout().LineCount(); }
    // UTF-16 units of the shown text, tags left out.
    int32_t Length() const { return Layout().length; }
    // UTF-16 units on the lines that fit the box.
    int32_t VisibleCharacterCount() const { return Layout().visibleCharacters; }
    // The size that best fit chose, or fontSize.
    float ShownFontSize() const { return Layout().fontSize; }

    // Glyph quads for drawing, rasterised at `rasterScale` screen pixels per design pixel, with the atlas they use.
    const std::vector<GlyphQuad>& Quads(float rasterScale = 1.0f) const;
    // The same quads as runs on one texture page or picture each, for a frame that only counts them.
    const std::vector<QuadRun>& Runs(float rasterScale = 1.0f) const;
    const GlyphAtlas& Atlas() const;
    // The text's place in the label's frame: (min x, min y, max x, max y), outline included.
    glm::vec4 Bounds(float rasterScale = 1.0f) const;
    // Caret stops for a text input, x in the label's frame; a line's height and place are in Layout().lines, offset
    // by LayoutOrigin().
    std::vector<CaretStop> Carets() const;
    // Where layout space's origin (the text box's top-left corner) sits in the label's frame.
    glm::vec2 LayoutOrigin() const;

private:
    // What a label works out from its fields; an instance of the label starts without it.
    struct Shown {
        uint64_t engine = 0;
        std::string text;
        TextStyle style;
        float minSize = 0.0f;
        bool bestFit = false;
        std::shared_ptr<const TextLayout> layout;
        // Moves on each time the text, the style or the layout above change; 0 before the first layout.
        uint64_t revision = 0;
    };
    // A box and pivot (the RectTransform's, when the node has one).
    struct Frame {
        glm::vec2 box{};
        glm::vec2 pivot{};
    };
    struct Drawn {
        // What was shown when the quads were built; 0 builds them again.
        uint64_t shown = 0;
        int32_t visible = -1;
        float scale = 0.0f;
        glm::vec2 origin{};
        TextQuads quads;
        std::vector<QuadRun> runs;
    };

    // Listeners belong to whoever added them, so an instance of the label starts with none.
    struct Listeners {
        std::vector<OwnedCallback<Label&>> textChanged;
        OwnedCallback<std::vector<GlyphQuad>&> quadEditor;
    };

    // Lays the text out again when what it is laid out from changed since.
    void Refresh(const Frame& frame) const;
    TextStyle StyleIn(const Frame& frame) const;
    // The box and pivot in force: the node's RectTransform's when it has one.
    Frame FrameNow() const;
    glm::vec2 OriginFor(const TextLayout& layout, const Frame& frame) const;

    mutable Shown shown_;
    mutable Drawn drawn_;
    Listeners listeners_;
};

}  // namespace vr
