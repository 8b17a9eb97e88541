/*
 * Reads live nodes and their components as text, to check one reading against an expected string
 * or to collect what a whole subtree shows. Both paths go through the same helpers: a component
 * hands its fields to a visitor that picks one by name, and that field is then printed by its
 * type. Comparisons are made on the printed text, so the format chosen here is part of what a
 * script must write. Nothing here changes a node.
 */
#include "NodeProbe.h"

#include "DriveSession.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vr {
namespace {

// Rounds to two decimals, then prints without trailing zeros and with at most six significant
// digits: 0.126 gives "0.13", 2.0 gives "2", but 12345.67 gives "12345.7". An expected value must
// be written the same way, so "0.50" does not match 0.5.
std::string Number(double value) {
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0"
    return fmt::format("{:g}", rounded);
}

// Keeps the first field whose name matches and ignores later ones. The name is held as a view, so
// the caller's string must outlive the visitor.
class FieldByName final : public FieldVisitor {
public:
    explicit FieldByName(std::string_view name) : name_(name) {}
    void Visit(std::string_view name, const FieldRef& field) override {
        if (name == name_ && !found) found = field;
    }
    std::optional<FieldRef> found;

private:
    std::string_view name_;
};

// The field as a template writes it; nothing for a reference, a list or a handler.
std::optional<std::string> PrintedField(const FieldRef& f) {
    switch (f.type) {
        case FieldType::Bool:
            return *static_cast<const bool*>(f.data) ? "true" : "false";
        case FieldType::Int32:
            return std::to_string(*static_cast<const int32_t*>(f.data));
        case FieldType::Int64:
            return std::to_string(*static_cast<const int64_t*>(f.data));
        case FieldType::Float:
            return Number(*static_cast<const float*>(f.data));
        case FieldType::Double:
            return Number(*static_cast<const double*>(f.data));
        case FieldType::String:
            return *static_cast<const std::string*>(f.data);
        case FieldType::Vec2:
        case FieldType::Vec3:
        case FieldType::Vec4: {
            // Vectors are read as 2, 3 or 4 consecutive floats and joined by single spaces, so (1,
            // 0.5, 0) prints as "1 0.5 0".
            const size_t n = f.type == FieldType::Vec2 ? 2 : f.type == FieldType::Vec3 ? 3 : 4;
            const auto* v = static_cast<const float*>(f.data);
            std::string text;
            for (size_t i = 0; i < n; ++i) text += (i ? " " : "") + Number(v[i]);
            return text;
        }
        case FieldType::Enum:
            return std::string(f.enumTable->NameOf(f.enumGet(f.data)));
        case FieldType::Custom:
            return f.customPrint(f.data);
        default:
            return std::nullopt;
    }
}

bool KindIs(const ComponentKind& kind, std::string_view name) {
    // Climbs from the component's own kind through its bases, so a derived kind answers to its
    // base's name too.
    for (const ComponentKind* k = &kind; k; k = k->Base())
        if (k->Name() == name) return true;
    return false;
}

// The readings the state line gives of a shown node: a component kind's field, under the name the line gives it.
struct Reading {
    std::string_view kind;
    std::string_view field;
    std::string_view key;
};
constexpr Reading kReadings[] = {
    {"Image", "picture", "picture"}, {"Image", "material", "material"}, {"SpriteRenderer", "picture", "picture"},
    {"Toggle", "isOn", "on"},        {"Slider", "value", "value"},      {"CanvasGroup", "alpha", "alpha"},
};

// An inactive node ends the walk for its whole subtree. `out` is passed by value, yet every level
// of the recursion adds to the one object that ShownLook returns.
void LookOf(const Node& node, const std::string& path, JsonValue out) {
    if (!node.ActiveInHierarchy()) return;
    Json look = Json::Object();
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        // The kind test is what makes the cast to Label valid. A label gives its text and skips
        // the table of readings.
        if (KindIs(component->Kind(), Label::StaticKind().Name())) {
            look.Set("text", Json(static_cast<const Label&>(*component).Text()));
            continue;
        }
        for (const Reading& reading : kReadings) {
            if (!KindIs(component->Kind(), reading.kind)) continue;
            FieldByName finder(reading.field);
            component->VisitFields(finder);
            std::optional<std::string> value = finder.found ? PrintedField(*finder.found) : std::nullopt;
            // A field that prints as an empty string is left out, so an image with no material
            // name gets no "material" key.
            if (value && !value->empty()) look.Set(std::string(reading.key), Json(*value));
        }
    }
    if (look.Size() > 0) out.Set(path, look);
    // Siblings of one name (the rows of a list) are told apart by their place among them: "Row", "Row[2]"...
    std::map<std::string_view, int> seen;
    for (const auto& child : node.Children()) {
        // The count goes up before the child's activity is tested, so hidden siblings use up
        // numbers too: with the first of three "Row" nodes hidden, the others still appear as
        // "Row[2]" and "Row[3]".
        const int n = ++seen[child->Name()];
        LookOf(*child, path + "/" + child->Name() + (n > 1 ? fmt::format("[{}]", n) : ""), out);
    }
}

}  // namespace

bool ProbeNode(DriveSession& session, const std::string& path, const std::string& what, const std::string& want,
               std::string& error) {
    Node* node = session.FindNode(path);
    auto mismatch = [&](const std::string& have) {
        error = fmt::format("{} {} is {}, not {}", path, what, have, want);
        return false;
    };
    // Comes before the null test below, because here a missing node is a valid answer, "false",
    // and not an error.
    if (what == "shown") {
        const std::string have = node ? "true" : "false";
        return have == want || mismatch(have);
    }
    if (!node) {
        error = fmt::format("no active node '{}'", path);
        return false;
    }
    if (what == "text") {
        std::vector<std::string> shown;
        auto consider = [&](const Label* label) {
            if (!label || !label->Enabled() || !label->GetNode().ActiveInHierarchy()) return;
            shown.push_back(label->Text());
        };
        consider(node->Get<Label>());
        for (const Label* label : node->GetAllInChildren<Label>()) consider(label);
        // One label equal to `want` in full is enough. Otherwise the message lists every label
        // that was considered, or says "no label".
        for (const std::string& text : shown)
            if (text == want) return true;
        std::string list;
        for (const std::string& text : shown) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", text);
        return mismatch(list.empty() ? "no label" : list);
    }
    if (what == "x" || what == "y") {
        glm::vec2 point;
        if (!session.ScreenPointOf(*node, point)) {
            error = fmt::format("'{}' is not on the screen", path);
            return false;
        }
        // Rounds to the nearest pixel, halves away from zero, and compares as text: 12.5 is "13",
        // and "13.0" would not match.
        return std::to_string(static_cast<int>(std::lround(what == "x" ? point.x : point.y))) == want ||
               mismatch(std::to_string(static_cast<int>(std::lround(what == "x" ? point.x : point.y))));
    }
    if (what == "scale") {
        const std::string have = Number(node->LocalScale().x);
        return have == want || mismatch(have);
    }
    // Splits at the first dot, so "Slider.value" becomes kind "Slider" and field "value". Both are
    // views into `what`, which outlives them.
    const size_t dot = what.find('.');
    if (dot == std::string::npos) {
        error = fmt::format("'{}' is none of shown, text, x, y, scale or Kind.field", what);
        return false;
    }
    const std::string_view kind = std::string_view(what).substr(0, dot);
    const std::string_view field = std::string_view(what).substr(dot + 1);
    for (const auto& component : node->Components()) {
        // The first component of the kind settles the result, whether it matches or not; a second
        // one of that kind is not looked at.
        if (!KindIs(component->Kind(), kind)) continue;
        // Answered from the component itself before its fields are visited, so a field that is
        // itself called "enabled" cannot be reached by this name.
        if (field == "enabled") {
            const std::string have = component->Enabled() ? "true" : "false";
            return have == want || mismatch(have);
        }
        FieldByName finder(field);
        component->VisitFields(finder);
        if (!finder.found) {
            error = fmt::format("{} has no field '{}'", kind, field);
            return false;
        }
        std::optional<std::string> have = PrintedField(*finder.found);
        // References, lists and handlers end here with their own message, which tells them apart
        // from a misspelt field name.
        if (!have) {
            error = fmt::format("{}.{} holds no value that reads as text", kind, field);
            return false;
        }
        return *have == want || mismatch(*have);
    }
    error = fmt::format("'{}' has no {}", path, kind);
    return false;
}

Json ShownLook(const Node& root) {
    Json look = Json::Object();
    // The paths start at the root's own name. An inactive root yields an empty object.
    LookOf(root, root.Name(), look);
    return look;
}

}  // namespace vr
