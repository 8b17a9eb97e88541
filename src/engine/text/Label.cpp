/*
 * Turns a label's fields into positioned glyph quads and redoes only the steps whose inputs
 * changed. FrameNow gives the box and pivot, Refresh lays the text out and raises a revision, and
 * Quads builds from that layout, moves the result to the label's origin and cuts it into runs.
 * Fields may be written directly, since each read compares them with what was last used. Runs and
 * Bounds go through Quads first because they return what it leaves in drawn_.
 */
#include "engine/text/Label.h"

#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(Label)

namespace {

// The share of the box's spare height that goes above the text.
float VerticalFactor(TextVerticalAlign align) {
    switch (align) {
        case TextVerticalAlign::Top:
            return 0.0f;
        case TextVerticalAlign::Middle:
            return 0.5f;
        case TextVerticalAlign::Bottom:
            return 1.0f;
    }
    return 0.5f;
}

// The style's members beside what a label fills each with, listed once for making a style and for telling, on every
// draw, whether the one shown still matches without making another.
template <typename Style, typename Each>
void EachStyleMember(Style& style, const Label& label, glm::vec2 box, Each&& each) {
    each(style.font, label.font);
    each(style.size, label.fontSize);
    each(style.bold, label.bold);
    // Clamped for making and comparing alike: a width of -5 is stored as 0 and later compared as
    // 0. Clamping in one use only would lay the label out again on every draw.
    each(style.maxWidth, std::max(box.x, 0.0f));
    each(style.maxHeight, std::max(box.y, 0.0f));
    each(style.align, label.align);
    each(style.wrap, label.wrap);
    each(style.lineSpacing, label.lineSpacing);
    each(style.characterSpacing, label.characterSpacing);
    each(style.richText, label.richText);
    each(style.color, label.color);
    each(style.outlineWidth, label.outlineWidth);
    each(style.outlineColor, label.outlineColor);
    each(style.shadow, label.shadow);
    each(style.shadowColor, label.shadowColor);
    each(style.shadowOffset, label.shadowOffset);
    each(style.gradient, label.gradient);
    each(style.gradientTop, label.gradientTop);
    each(style.gradientBottom, label.gradientBottom);
}

// Whether `shown` is the style the label makes now in a box of that size.
bool SameStyle(const TextStyle& shown, const Label& label, glm::vec2 box) {
    // Every member is visited, but after the first difference no more are compared.
    bool same = true;
    EachStyleMember(shown, label, box,
                    [&same](const auto& member, const auto& value) { same = same && member == value; });
    return same;
}

}  // namespace

void Label::SetText(std::string value) {
    // Setting the same text calls no listener, which also ends the round when a listener sets the
    // text it was just told of.
    if (value == text) return;
    text = std::move(value);
    // A listener may set the text again, or add listeners: walk a copy.
    auto listeners = listeners_.textChanged;
    // Done before the calls, while no listener can be changing the list.
    std::erase_if(listeners_.textChanged, [](const auto& l) { return !l.IsLive(); });
    for (const auto& listener : listeners) listener(*this);
}

void Label::SetOutline(const TextOutline& outline) {
    outlineWidth = outline.width;
    outlineColor = outline.color;
}

void Label::AddTextChangedListener(OwnedCallback<Label&> listener) {
    listeners_.textChanged.push_back(std::move(listener));
}

// The editor is not among the things Quads compares, so a new one has to mark the drawn quads as
// out of date itself.
void Label::SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&> editor) {
    listeners_.quadEditor = std::move(editor);
    drawn_.shown = 0;  // the next draw rebuilds and edits
}

TextStyle Label::Style() const { return StyleIn(FrameNow()); }

TextStyle Label::StyleIn(const Frame& frame) const {
    TextStyle style;
    EachStyleMember(style, *this, frame.box, [](auto& member, const auto& value) { member = value; });
    return style;
}

void Label::Refresh(const Frame& frame) const {
    TextEngine& engine = TextEngine::Shared();
    Shown& shown = shown_;
    // The engine's serial is compared too, so a layout made by another engine is not reused.
    // minSize counts only with bestFit on; changing it otherwise costs nothing.
    if (shown.layout && shown.engine == engine.Serial() && shown.text == text && shown.bestFit == bestFit &&
        (!bestFit || shown.minSize == minSize) && SameStyle(shown.style, *this, frame.box))
        return;
    shown.engine = engine.Serial();
    shown.text = text;
    shown.style = StyleIn(frame);
    shown.bestFit = bestFit;
    shown.minSize = minSize;
    // The lower limit never exceeds the full size: minSize 40 with fontSize 30 gives 30.
    shown.layout = bestFit ? engine.LayoutBestFit(text, shown.style, std::min(minSize, fontSize))
                           : engine.Layout(text, shown.style);
    // Quads compares this number instead of the text and style, so it must rise with every new
    // layout.
    ++shown.revision;
}

// The reference is to the cached layout, which a later call may replace once the label has
// changed; don't keep it.
const TextLayout& Label::Layout() const {
    Refresh(FrameNow());
    return *shown_.layout;
}

// Asks for fontSize even when bestFit is on, and keeps no answer, so each call goes to the engine.
float Label::PreferredWidth() const { return TextEngine::Shared().PreferredWidth(text, Style()); }

float Label::PreferredHeight() const { return TextEngine::Shared().PreferredHeight(text, Style()); }

glm::vec2 Label::LayoutOrigin() const {
    const Frame frame = FrameNow();
    Refresh(frame);
    return OriginFor(*shown_.layout, frame);
}

Label::Frame Label::FrameNow() const {
    // A RectTransform on the node wins over the label's own boxSize and pivot, which count only
    // without one.
    if (const RectTransform* rect = Get<RectTransform>()) return {rect->Size(), rect->Pivot()};
    return {boxSize, pivot};
}

// Gives the top-left corner of the text area relative to the pivot, with y up. In a 200 by 100 box
// with a centred pivot, text 40 high set to Middle gets x = -100 and top = 50 - 0.5 * 60 = 20, so
// it spans 20 to -20. Text taller than the box has negative spare height, and with Middle
// overflows equally above and below.
glm::vec2 Label::OriginFor(const TextLayout& layout, const Frame& frame) const {
    const glm::vec2 box = frame.box;
    const glm::vec2 at = frame.pivot;
    // A side of zero or less takes the layout's own size; for the height this leaves nothing
    // spare, so the vertical alignment has no effect.
    float boxWidth = box.x > 0.0f ? box.x : layout.boxWidth;
    float boxHeight = box.y > 0.0f ? box.y : layout.size.y;
    float top = (1.0f - at.y) * boxHeight - VerticalFactor(verticalAlign) * (boxHeight - layout.size.y);
    return {-at.x * boxWidth, top};
}

const std::vector<GlyphQuad>& Label::Quads(float rasterScale) const {
    // Asked each frame that draws the label: the node's components are looked through once, and an unchanged
    // label costs the comparisons alone.
    const Frame frame = FrameNow();
    Refresh(frame);
    const Shown& shown = shown_;
    Drawn& drawn = drawn_;
    const glm::vec2 origin = OriginFor(*shown.layout, frame);
    // The origin is compared apart from the revision, because a new pivot or vertical alignment
    // moves the quads without needing a new layout.
    if (drawn.shown == shown.revision && drawn.visible == maxVisibleCharacters && drawn.scale == rasterScale &&
        drawn.origin == origin)
        return drawn.quads.quads;
    drawn.shown = shown.revision;
    drawn.visible = maxVisibleCharacters;
    drawn.scale = rasterScale;
    drawn.origin = origin;
    drawn.quads = TextEngine::Shared().BuildQuads(*shown.layout, shown.style, maxVisibleCharacters, rasterScale);
    for (GlyphQuad& quad : drawn.quads.quads)
        for (glm::vec2& corner : quad.corners) corner += origin;
    // The bounds hold two corners, so the origin is added to both halves.
    drawn.quads.bounds += glm::vec4(origin, origin);
    // Runs after the move, so the editor works in the label's space, and before RunsOf, so the
    // runs match the edited quads. It is called only on a rebuild, not on each draw, and the
    // bounds keep the extent from before the edit.
    listeners_.quadEditor(drawn.quads.quads);
    drawn.runs = RunsOf(drawn.quads.quads);
    return drawn.quads.quads;
}

const std::vector<QuadRun>& Label::Runs(float rasterScale) const {
    // Pass the scale the label is drawn at: one set of quads is kept, so switching between scales
    // rebuilds it each time and changes the list that Quads returned earlier.
    Quads(rasterScale);
    return drawn_.runs;
}

std::vector<CaretStop> Label::Carets() const {
    std::vector<CaretStop> stops = TextEngine::Shared().Carets(text, Style());
    float originX = LayoutOrigin().x;
    // Stops come measured from the start of the text area; this moves them into the space the
    // quads are in.
    for (CaretStop& stop : stops) stop.x += originX;
    return stops;
}

const GlyphAtlas& Label::Atlas() const { return TextEngine::Shared().Atlas(); }

glm::vec4 Label::Bounds(float rasterScale) const {
    Quads(rasterScale);
    return drawn_.quads.bounds;
}

}  // namespace vr
