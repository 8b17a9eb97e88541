/*
 * Turns XML templates into node trees. The text becomes a tree of TemplateElements, Build makes a
 * prototype from it under a switched-off holder node, and instances are copies of that prototype.
 * A TemplateBuild attaches components and sets plain fields as it meets them, but queues
 * references until Finish, when the whole tree stands. Builds recurse through includes, and a
 * shared list of the addresses under construction stops a template from including itself.
 * Prototypes, addresses found broken and styles stay cached until Reload.
 */
#include "engine/assets/Templates.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>

namespace vr {
namespace {

// A static inside the function is made on first use, so a directive can be registered during
// static initialisation, whatever the order of the source files. The table is shared by all
// Templates objects.
std::map<std::string, Templates::Directive, std::less<>>& Directives() {
    static std::map<std::string, Templates::Directive, std::less<>> directives;
    return directives;
}

// Lines count from 1: offset 3 in "ab\ncd" has one newline before it and gives 2. A negative
// offset, meaning an unknown place, gives 0, and one past the end counts as the end.
int LineAt(std::string_view text, ptrdiff_t offset) {
    if (offset < 0) return 0;
    auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Only element children are kept; text and comments between them are dropped. The new child's
// reference stays good during the recursion, because that grows the child's own lists and not this
// one.
void Convert(const pugi::xml_node& xml, std::string_view text, TemplateElement& out) {
    out.tag = xml.name();
    out.line = LineAt(text, xml.offset_debug());
    for (auto a : xml.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (auto child : xml.children())
        if (child.type() == pugi::node_element) Convert(child, text, out.children.emplace_back());
}

// Splits at spaces, commas and tabs, so "1, 2,,3" gives three numbers. A bad word clears `ok` but
// still adds an entry, and empty text gives an empty list with `ok` true, so a caller has to check
// both `ok` and the count.
std::vector<float> ParseFloats(std::string_view text, bool& ok) {
    std::vector<float> out;
    ok = true;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
        float v = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + j, v);
        // "1.5x" parses as 1.5 and stops at the x; comparing the end catches it.
        if (ec != std::errc{} || end != text.data() + j) ok = false;
        out.push_back(v);
        i = j;
    }
    return out;
}

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    // The number must reach the last character, so "12px" and "12 " both fail, as does a value too
    // large for T.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1")
        out = true;
    else if (text == "false" || text == "0")
        out = false;
    else
        return false;
    return true;
}

// Takes "#RRGGBB" or "#RRGGBBAA". The length check keeps the value within 32 bits, and `out` is
// written only on success, so ParseScalar can go on to read the same text as plain numbers.
bool ParseColour(std::string_view text, glm::vec4& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    // Six digits mean opaque: "#FF8000" becomes 0xFF8000FF, which is divided into about (1, 0.5,
    // 0, 1).
    if (text.size() == 7) v = (v << 8) | 0xff;
    out = glm::vec4((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff) / 255.0f;
    return true;
}

// Parses a value for a field that holds no reference; false when the text does not fit the field.
bool ParseScalar(const FieldRef& f, std::string_view value) {
    bool ok = true;
    switch (f.type) {
        case FieldType::Bool:
            return ParseBool(value, *static_cast<bool*>(f.data));
        case FieldType::Int32:
            return ParseInteger(value, *static_cast<int32_t*>(f.data));
        case FieldType::Int64:
            return ParseInteger(value, *static_cast<int64_t*>(f.data));
        case FieldType::Float:
        case FieldType::Double: {
            auto v = ParseFloats(value, ok);
            if (!ok || v.size() != 1) return false;
            if (f.type == FieldType::Float)
                *static_cast<float*>(f.data) = v[0];
            else
                *static_cast<double*>(f.data) = v[0];
            return true;
        }
        case FieldType::String:
            *static_cast<std::string*>(f.data) = std::string(value);
            return true;
        case FieldType::Vec2:
        case FieldType::Vec3:
        case FieldType::Vec4: {
            if (f.type == FieldType::Vec4 && ParseColour(value, *static_cast<glm::vec4*>(f.data))) return true;
            auto v = ParseFloats(value, ok);
            size_t n = f.type == FieldType::Vec2 ? 2 : f.type == FieldType::Vec3 ? 3 : 4;
            if (!ok || v.empty() || v.size() > n) return false;
            if (v.size() == 1) v.assign(n, v[0]);  // "1" means every component
            // Numbers left out are filled in: "2 3" in a Vec3 gives (2, 3, 0), while "1 0 0" in a
            // Vec4 gives (1, 0, 0, 1), an opaque colour.
            v.resize(n, f.type == FieldType::Vec4 ? 1.0f : 0.0f);
            std::copy(v.begin(), v.end(), static_cast<float*>(f.data));
            return true;
        }
        case FieldType::Enum: {
            auto v = f.enumTable->ValueOf(value);
            if (!v) return false;
            f.enumSet(f.data, *v);
            return true;
        }
        case FieldType::Custom:
            return f.customParse(f.data, value);
        // Ref, RefList and Handler fields would end here; BindField queues them for Finish before
        // it calls this function.
        default:
            return false;
    }
}

// Picks one field out of a component's visit by its name. It holds the name as a view, so the text
// must outlast the finder.
class FieldFinder final : public FieldVisitor {
public:
    explicit FieldFinder(std::string_view name) : name_(name) {}
    void Visit(std::string_view name, const FieldRef& field) override {
        // The first field of that name wins; the visit cannot be stopped early, so later ones are
        // passed over.
        if (name == name_ && !found) found = field;
    }
    std::optional<FieldRef> found;

private:
    std::string_view name_;
};

// Visits the component's fields on each call. The result points at the component's own data and is
// good only while the component stands.
std::optional<FieldRef> FindField(Component& c, std::string_view name) {
    FieldFinder finder(name);
    c.VisitFields(finder);
    return finder.found;
}

}  // namespace

// Null means the attribute is absent, which callers tell apart from one that is present but empty.
// The pointer leads into this element.
const std::string* TemplateElement::Attribute(std::string_view name) const {
    for (const auto& [k, v] : attributes)
        if (k == name) return &v;
    return nullptr;
}

// Gives null for malformed XML, after logging the line where parsing stopped. The elements are
// converted before returning because the pugi document is destroyed with this call.
std::shared_ptr<TemplateAsset> ParseTemplate(const std::string& file, std::string_view text) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        Log::Error("{}:{}: {}", file, LineAt(text, result.offset), result.description());
        return nullptr;
    }
    auto asset = std::make_shared<TemplateAsset>();
    Convert(doc.document_element(), text, asset->root);
    return asset;
}

// Registering a tag again replaces its directive. BuildElement looks here after Include and
// Component but before it takes a tag for a component kind, so a directive hides a kind of the
// same name among child elements. The root element of a file is not looked up here.
void Templates::RegisterDirective(std::string tag, Directive directive) {
    Directives()[std::move(tag)] = std::move(directive);
}

Templates::Templates(World& world, AssetStore& assets) : world_(world), assets_(assets) {
    assets_.RegisterLoader(".xml",
                           [](const std::filesystem::path& file, const std::string& bytes) -> std::shared_ptr<Asset> {
                               return ParseTemplate(file.string(), bytes);
                           });
    // The holder is switched off rather than each prototype, so a prototype's own active state
    // stays what its template says and can be copied to the instances.
    holder_ = &world_.CreateNode("Prototypes", &world_.PersistentRoot());
    holder_->SetActive(false);
}

Templates::~Templates() = default;

// Destroys the prototypes at once, so a pointer from Build or Prototype must not be kept across
// this call. The style table points into the sheets, hence both are emptied together, and the next
// lookup loads them again.
void Templates::Reload() {
    for (auto& [address, proto] : prototypes_)
        if (Node* n = proto.Get()) world_.DestroyImmediate(*n);
    prototypes_.clear();
    broken_.clear();
    styles_.clear();
    styleSheets_.clear();
    stylesLoaded_ = false;
}

void Templates::LoadStyles() {
    // Set before the loading, so that a sheet that fails is not tried again at each lookup.
    stylesLoaded_ = true;
    for (const auto& address : assets_.Addresses("styles/")) {
        auto sheet = assets_.LoadNowAs<TemplateAsset>(address);
        if (!sheet) continue;
        // Keeps the sheet alive, since styles_ stores bare pointers to its elements.
        styleSheets_.push_back(sheet);
        for (const auto& style : sheet->root.children) {
            const std::string* name = style.Attribute("name");
            if (style.tag != "Style" || !name) {
                Log::Error("{}:{}: a style sheet holds only <Style name=...> elements", sheet->File().string(),
                           style.line);
                continue;
            }
            const std::string* kind = style.Attribute("kind");
            // The key is "kind/name", or "/name" for a style of no particular kind: kind "Label"
            // with name "big" gives "Label/big". A later style with the same key replaces the
            // earlier one.
            styles_[(kind ? *kind : std::string()) + "/" + *name] = &style;
        }
    }
}

// A style made for the kind goes before a general one: "Label" and "big" try "Label/big", then
// "/big". The result points into a loaded sheet and is good until Reload.
const TemplateElement* Templates::FindStyle(std::string_view kind, std::string_view name) {
    if (!stylesLoaded_) LoadStyles();
    if (auto it = styles_.find(std::string(kind) + "/" + std::string(name)); it != styles_.end()) return it->second;
    if (auto it = styles_.find("/" + std::string(name)); it != styles_.end()) return it->second;
    return nullptr;
}

// Gives the address's prototype, building it on first need, or null when that cannot be done. The
// result is shared by all later instances, so callers copy it and do not change it.
Node* Templates::Build(std::string_view address) {
    if (auto it = prototypes_.find(address); it != prototypes_.end()) {
        // A prototype whose node has been destroyed falls through and is built afresh.
        if (Node* n = it->second.Get()) return n;
    }
    if (broken_.contains(address)) return nullptr;
    // If A includes B and B includes A, the inner Build of A finds its address here and gives
    // null, which ends the recursion; the include that asked then reports its own error.
    if (std::find(building_.begin(), building_.end(), address) != building_.end()) {
        Log::Error("template '{}' includes itself", address);
        return nullptr;
    }
    auto asset = assets_.LoadNowAs<TemplateAsset>(address);
    if (!asset) {
        // A file that is there but does not load is remembered, so its error is not repeated for
        // each instance. A missing one is not remembered, so an address that appears later can
        // still be built.
        if (assets_.Exists(address))
            broken_[std::string(address)] = true;
        else
            Log::Error("no template at '{}'", address);
        return nullptr;
    }
    // From here on each way out has to take the address off the list again, or the next Build of
    // it would look like a cycle.
    building_.emplace_back(address);
    const std::string* id = asset->root.Attribute("id");
    // The last part of the address: "UI/Shop/ShopAlert" gives "ShopAlert", and an address without
    // a slash is used whole.
    std::string name(address.substr(address.rfind('/') == std::string_view::npos ? 0 : address.rfind('/') + 1));
    // A file whose root is an include is a variant of another template: a copy of it with the include's settings.
    Node* variantOf = nullptr;
    if (asset->root.tag == "Include") {
        const std::string* base = asset->root.Attribute("template");
        variantOf = base ? Build(*base) : nullptr;
        if (!variantOf) {
            Log::Error("{}:{}: <Include> {}", asset->File().string(), asset->root.line,
                       base ? fmt::format("cannot include '{}'", *base) : "needs template=\"...\"");
            building_.pop_back();
            broken_[std::string(address)] = true;
            return nullptr;
        }
    }
    // The variant starts from a copy, so its settings leave the base's prototype as it was.
    Node& root = variantOf ? world_.Instantiate(*variantOf, holder_) : world_.CreateNode(id ? *id : name, holder_);
    // The variant takes its name from its own address. When it has an id, ApplyAttributes sets
    // that instead.
    if (variantOf && !id) root.SetName(name);
    TemplateBuild build(*this, *asset, root);
    build.BuildElement(asset->root, root, true);
    // References are resolved only after the last child is built, since they may name nodes that
    // come later in the file.
    build.Finish();
    building_.pop_back();
    // Errors in single elements or attributes are logged but do not stop this: the prototype is
    // kept with what could be built.
    prototypes_[std::string(address)] = Ref<Node>(root);
    return &root;
}

const Node* Templates::Prototype(std::string_view address) { return Build(address); }

// Loads and builds within the call if there is no prototype yet, and gives null when Build does.
Node* Templates::InstantiateNow(std::string_view address, Node* parent) {
    Node* proto = Build(address);
    if (!proto) return nullptr;
    return &world_.Instantiate(*proto, parent);
}

// Answers within this call when the prototype stands or the address does not exist, and otherwise
// after a load. A caller must therefore be ready for `done` to run before this returns.
void Templates::Instantiate(std::string_view address, Node* parent, OwnedCallback<Node*> done) {
    Ref<Node> parentRef(parent);
    // An entry alone is not enough: its node may have been destroyed, and then the template takes
    // the slower way again.
    bool built = prototypes_.contains(address) && prototypes_.find(address)->second;
    if (built || !assets_.Exists(address)) {
        Node* made = (parent && !parentRef) ? nullptr : InstantiateNow(address, parent);
        World::Guard("instantiate callback", [&] { done(made); });
        return;
    }
    // The caller's view may be gone by the time the load ends, so the callback carries its own
    // copy of the address.
    std::string key(address);
    // Loaded in a later frame; the requester is asked again only if it and the parent still stand.
    assets_.Load(address,
                 OwnedCallback<AssetPtr>([this, key, parentRef, done, hadParent = parent != nullptr](const AssetPtr&) {
                     // Checked before building, so that no instance is made with nobody left to
                     // receive it.
                     if (!done.IsLive()) return;
                     // An empty parentRef could mean either that no parent was given or that it
                     // has been destroyed; hadParent tells the two apart. With a destroyed parent
                     // `done` is not called.
                     if (hadParent && !parentRef) return;
                     Node* made = InstantiateNow(key, parentRef.Get());
                     done(made);
                 }));
}

TemplateBuild::TemplateBuild(Templates& templates, const TemplateAsset& asset, Node& root)
    : templates_(templates), file_(asset.File().string()), root_(root) {}

// Reports and counts the error but does not end the build, so one pass can show several mistakes
// in a file.
void TemplateBuild::Error(const TemplateElement& element, std::string_view message) {
    ++errors_;
    Log::Error("{}:{}: <{}> {}", file_, element.line, element.tag, message);
}

// True means that the component has such a field, not that the value fitted. A bad value is
// reported here and still gives true, so the caller neither tries another component nor reports
// the name as unknown.
bool TemplateBuild::BindField(Component& component, const TemplateElement& element, std::string_view name,
                              std::string_view value) {
    auto field = FindField(component, name);
    if (!field) return false;
    if (field->type == FieldType::Ref || field->type == FieldType::RefList || field->type == FieldType::Handler) {
        // The node meant may not exist yet, so the text waits for Finish. The component has to
        // stay attached until then.
        refs_.push_back({&component, std::string(name), std::string(value), element.line});
        return true;
    }
    if (!ParseScalar(*field, value))
        Error(element, fmt::format("'{}' is not a valid value for {}.{}", value, component.Kind().Name(), name));
    return true;
}

// Paths start at the template's root, not at the node that holds the field; "." or an empty path
// is the root itself. Only a name without a slash goes on to the deep search, so a path with
// slashes has to match from the root.
Node* TemplateBuild::ResolveNode(std::string_view path) const {
    if (path.empty() || path == ".") return &root_;
    if (Node* n = root_.Find(path)) return n;
    if (path.find('/') == std::string_view::npos) return root_.FindDeep(path);
    return nullptr;
}

// Fills in a node that already exists and has its parent. The order matters: the main component,
// the box and the script are attached first, because the attributes are then bound to them, and
// children come last, so that a child can see whether its parent has a box.
void TemplateBuild::BuildElement(const TemplateElement& element, Node& node, bool isRoot) {
    Component* main = nullptr;
    // The root of a variant is the copy that Build made of its base: its main component is the base's.
    const bool variantRoot = isRoot && element.tag == "Include";
    if (variantRoot) {
        // The first component counts as the main one, because the tag's component is attached
        // before the box and the script.
        main = node.Components().empty() ? nullptr : node.Components().front().get();
    } else if (element.tag != "Node") {
        const ComponentKind* kind = ComponentKind::Find(element.tag);
        if (!kind) {
            // The node stays without a main component, and its children are still built.
            Error(element, "is not a component kind");
        } else if (auto made = kind->Make()) {
            main = &node.Attach(std::move(made));
        } else {
            Error(element, "cannot be made from a template");
        }
    }
    // A node in a UI box, or one whose kind lives in one, has a box of its own.
    Node* parent = node.Parent();
    const bool boxSettings = std::any_of(element.attributes.begin(), element.attributes.end(),
                                         [](const auto& a) { return RectTransform::IsBoxSetting(a.first); });
    // The box has to exist before ApplyAttributes runs, which sends box settings to it. The first
    // test leaves alone a box that the node already has, as the copy behind a variant may.
    if (!node.Get<RectTransform>() &&
        (boxSettings || (parent && parent->Get<RectTransform>()) || (main && RectTransform::IsWantedBy(main->Kind()))))
        node.Add<RectTransform>();
    Component* script = nullptr;
    if (const std::string* scriptName = element.Attribute("script")) {
        const ComponentKind* kind = ComponentKind::Find(*scriptName);
        auto made = kind ? kind->Make() : nullptr;
        if (made)
            script = &node.Attach(std::move(made));
        else
            Error(element, fmt::format("script '{}' is not a component kind", *scriptName));
    }
    std::vector<std::pair<std::string, std::string>> attributes;
    if (const std::string* styleName = element.Attribute("style")) {
        std::vector<const TemplateElement*> chain;
        std::string next = *styleName;
        // Collects the named style and then its bases. The limit of eight ends a chain whose bases
        // lead back to each other, and an unknown base ends it early with the styles found so far
        // still applied.
        while (!next.empty() && chain.size() < 8) {
            const TemplateElement* style = templates_.FindStyle(element.tag, next);
            if (!style) {
                Error(element, fmt::format("has no style '{}'", next));
                break;
            }
            chain.push_back(style);
            const std::string* base = style->Attribute("base");
            next = base ? *base : std::string();
        }
        // Goes from the furthest base to the named style, since ApplyAttributes works through the
        // list in order and a later value is set over an earlier one.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (const auto& a : (*it)->attributes)
                if (a.first != "name" && a.first != "kind" && a.first != "base") attributes.push_back(a);
    }
    for (const auto& a : element.attributes) {
        // Build has already used this one to choose the base; it is no setting of the node.
        if (variantRoot && a.first == "template") continue;
        auto same =
            std::find_if(attributes.begin(), attributes.end(), [&](const auto& b) { return b.first == a.first; });
        if (same != attributes.end())
            same->second = a.second;
        else
            attributes.push_back(a);
    }
    ApplyAttributes(element, node, main, script, attributes);

    for (const auto& child : element.children) {
        if (child.tag == "Include") {
            const std::string* address = child.Attribute("template");
            // The included file is built by a TemplateBuild of its own, so its references are
            // resolved within its own tree before it is copied here.
            Node* proto = address ? templates_.Build(*address) : nullptr;
            if (!proto) {
                Error(child, address ? fmt::format("cannot include '{}'", *address) : "needs template=\"...\"");
                continue;
            }
            Node& copy = node.GetWorld().Instantiate(*proto, &node);
            if (node.Get<RectTransform>() && !copy.Get<RectTransform>()) copy.Add<RectTransform>();
            std::vector<std::pair<std::string, std::string>> rest;
            for (const auto& a : child.attributes)
                if (a.first != "template") rest.push_back(a);
            Component* includedMain = copy.Components().empty() ? nullptr : copy.Components().front().get();
            // No script is passed, but its fields can still be reached: ApplyAttributes ends by
            // trying the node's other components.
            ApplyAttributes(child, copy, includedMain, nullptr, rest);
        } else if (child.tag == "Component") {
            // Adds one more component to this node and makes no child node. Its attributes go to
            // that component alone, so "id" or "at" here would have to be fields of it.
            const std::string* kindName = child.Attribute("kind");
            const ComponentKind* kind = kindName ? ComponentKind::Find(*kindName) : nullptr;
            auto made = kind ? kind->Make() : nullptr;
            if (!made) {
                Error(child, kindName ? fmt::format("'{}' is not a component kind", *kindName) : "needs kind=\"...\"");
                continue;
            }
            Component& added = node.Attach(std::move(made));
            for (const auto& [k, v] : child.attributes)
                if (k != "kind" && !BindField(added, child, k, v))
                    Error(child, fmt::format("{} has no field '{}'", *kindName, k));
        } else if (auto d = Directives().find(child.tag); d != Directives().end()) {
            // The directive gets its own element and the parent node, with no node made for it
            // beforehand.
            d->second(child, node, *this);
        } else {
            const std::string* id = child.Attribute("id");
            // The child is created under its parent before it is built, because BuildElement asks
            // the parent whether a box is needed. Without an id it is named after its tag.
            Node& childNode = node.GetWorld().CreateNode(id ? *id : child.tag, &node);
            BuildElement(child, childNode, false);
        }
    }
}

// Tries the node's own settings first, then dotted names, box settings, and the fields of main,
// script and the other components. A component field called "layer" or "tag" is thus hidden by the
// node's setting and has to be written with its kind, as "Kind.layer".
void TemplateBuild::ApplyAttributes(const TemplateElement& element, Node& node, Component* main, Component* script,
                                    const std::vector<std::pair<std::string, std::string>>& attributes) {
    for (const auto& [name, value] : attributes) {
        bool ok = true;
        if (name == "id") {
            node.SetName(value);
        } else if (name == "at") {
            auto v = ParseFloats(value, ok);
            // "3,4" gives z = 0 here, whereas a scale of two numbers below gets z = 1 and so
            // leaves depth unscaled.
            if (ok && (v.size() == 2 || v.size() == 3))
                node.SetLocalPosition(glm::vec3(v[0], v[1], v.size() == 3 ? v[2] : 0));
            else
                Error(element, fmt::format("at=\"{}\" needs two or three numbers", value));
        } else if (name == "rotation") {
            auto v = ParseFloats(value, ok);
            if (ok && v.size() == 1)
                node.SetLocalRotation(v[0]);
            else
                Error(element, fmt::format("rotation=\"{}\" needs one number of degrees", value));
        } else if (name == "scale") {
            auto v = ParseFloats(value, ok);
            if (ok && v.size() == 1)
                node.SetLocalScale(v[0]);
            else if (ok && (v.size() == 2 || v.size() == 3))
                node.SetLocalScale(glm::vec3(v[0], v[1], v.size() == 3 ? v[2] : 1));
            else
                Error(element, fmt::format("scale=\"{}\" needs one to three numbers", value));
        } else if (name == "active") {
            bool active = true;
            if (ParseBool(value, active))
                node.SetActive(active);
            else
                Error(element, fmt::format("active=\"{}\" is not true or false", value));
        } else if (name == "layer") {
            int layer = 0;
            if (ParseInteger(std::string_view(value), layer) && layer >= 0 && layer < 32)
                node.SetLayer(layer);
            else
                Error(element, fmt::format("layer=\"{}\" is not 0-31", value));
        } else if (name == "tag") {
            node.SetTag(value);
        } else if (name == "script" || name == "style") {
            continue;
        } else if (auto dot = name.rfind('.'); dot != std::string::npos) {
            // "Kind.field" on this node, or "Child.Grandchild.Kind.field" on a node below it (an included button's
            // label), since XML names cannot hold a slash.
            const std::string_view qualified = std::string_view(name).substr(0, dot);
            // With Label as a kind, "Panel.Title.Label.text" splits into the path "Panel/Title",
            // the kind "Label" and the field "text". In "Label.text" there is no second dot, and
            // the owner is this node.
            const auto split = qualified.rfind('.');
            Node* owner = &node;
            if (split != std::string_view::npos) {
                std::string path(qualified.substr(0, split));
                std::replace(path.begin(), path.end(), '.', '/');
                owner = node.Find(path);
            }
            const ComponentKind* kind =
                ComponentKind::Find(split == std::string_view::npos ? qualified : qualified.substr(split + 1));
            if (!kind) {
                // "Child.Grandchild.setting": a setting of a node below, such as the new name of an included
                // frame's banner.
                std::string path(qualified);
                std::replace(path.begin(), path.end(), '.', '/');
                if (Node* below = node.Find(path)) {
                    Component* belowMain = below->Components().empty() ? nullptr : below->Components().front().get();
                    // Passes on only the part after the last dot, so the call cannot come back to
                    // this branch. That part may be a node setting such as "active" as well as a
                    // field of the node's components.
                    ApplyAttributes(element, *below, belowMain, nullptr, {{name.substr(dot + 1), value}});
                    continue;
                }
            }
            Component* target = kind && owner ? owner->Get(*kind) : nullptr;
            if (!target || !BindField(*target, element, std::string_view(name).substr(dot + 1), value))
                Error(element, fmt::format("has no field '{}'", name));
        } else if (RectTransform* box = node.Get<RectTransform>(); box && RectTransform::IsBoxSetting(name)) {
            // The box goes before the main component, so a field of the same name there needs the
            // dotted form.
            BindField(*box, element, name, value);
        } else {
            // The search stops at the first component that has the field, even if the value is
            // bad.
            bool bound = (main && BindField(*main, element, name, value)) ||
                         (script && BindField(*script, element, name, value));
            for (size_t i = 0; !bound && i < node.Components().size(); ++i) {
                Component* c = node.Components()[i].get();
                if (c != main && c != script) bound = BindField(*c, element, name, value);
            }
            if (!bound) Error(element, fmt::format("has no field or setting '{}'", name));
        }
    }
}

// Resolves the queued references in the order they were met. It has to run after the root's
// BuildElement; one that cannot be resolved is reported and the rest go on.
void TemplateBuild::Finish() {
    for (const auto& ref : refs_) {
        // Stands in for the element, which was not kept, so that the error can still give its
        // line.
        TemplateElement where{"field", {}, {}, ref.line};
        auto field = FindField(*ref.component, ref.field);
        if (!field) continue;
        auto resolveOne = [&](std::string_view path, RefBase& target) {
            Node* node = ResolveNode(path);
            if (!node) {
                Error(where, fmt::format("{}.{} names no node '{}'", ref.component->Kind().Name(), ref.field, path));
                return;
            }
            // A field without a kind refers to the node itself; otherwise the node must have a
            // component of that kind, whose id is stored.
            if (!field->refKind) {
                target.SetId(node->Id());
                return;
            }
            Component* c = node->Get(*field->refKind);
            if (!c) {
                Error(where, fmt::format("{}.{}: '{}' has no {}", ref.component->Kind().Name(), ref.field, path,
                                         field->refKind->Name()));
                return;
            }
            target.SetId(c->Id());
        };
        if (field->type == FieldType::Ref) {
            resolveOne(ref.value, *static_cast<RefBase*>(field->data));
        } else if (field->type == FieldType::RefList) {
            std::vector<std::string> paths;
            size_t i = 0;
            while (i < ref.value.size()) {
                while (i < ref.value.size() && ref.value[i] == ' ') ++i;
                size_t j = ref.value.find(' ', i);
                if (j == std::string::npos) j = ref.value.size();
                // Runs of spaces and a trailing space give no empty path: "A  B " yields "A" and
                // "B".
                if (j > i) paths.push_back(ref.value.substr(i, j - i));
                i = j;
            }
            // The list gets its full length before entries are taken from it, since growing it
            // could move them. A path that fails is passed over and the others keep their places.
            field->listResize(field->data, paths.size());
            for (size_t k = 0; k < paths.size(); ++k) resolveOne(paths[k], field->listAt(field->data, k));
        } else if (field->type == FieldType::Handler) {
            auto& handler = *static_cast<Handler*>(field->data);
            handler.name = ref.value;
            // Looks from the component's own node up to the template's root and no further, so the
            // nearest handler wins and the holder above the root is never asked.
            for (Node* n = &ref.component->GetNode(); n; n = n == &root_ ? nullptr : n->Parent()) {
                for (const auto& c : n->Components())
                    if (c->HasHandler(ref.value)) {
                        handler.target.SetId(c->Id());
                        break;
                    }
                // The break above leaves only the loop over components; this one ends the climb.
                if (handler.target.IsSet()) break;
            }
            if (!handler.target.IsSet())
                Error(where, fmt::format("no component here or above has a handler '{}'", ref.value));
        }
    }
    // Emptied so that the queue cannot be resolved a second time.
    refs_.clear();
}

}  // namespace vr
