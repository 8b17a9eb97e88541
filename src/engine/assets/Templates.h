// Templates: windows, pieces and effects are XML files of nodes with components. An element is a node whose tag
// names its main component (or "Node"); its attributes are node settings (id, at, rotation, scale, active, layer,
// tag, script, style) or fields of its components, bound by name. A reference field names a node by its path from
// the template's root ("BG/Title") or by a name found anywhere in it; a handler field ("onClick") names a method of
// the nearest component that has it. "Child.Kind.field" binds a field of a node below, and "Child.setting" sets one
// of its settings (an included frame's "Banner.id"). Directives (Include, Component, and those that other systems
// register, such as Clip) are elements that are not nodes. Any unknown name is an error with file and line, and the
// build goes on.
//
// A template is built once into an inactive prototype; an instance is a deep copy of it.
#pragma once
#include "engine/assets/AssetStore.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Component;
class Node;
class World;

struct TemplateElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateElement> children;
    int line = 0;
    const std::string* Attribute(std::string_view name) const;
};

class TemplateAsset : public Asset {
public:
    TemplateElement root;
};

// Parses template text; null after logging the error with file and line.
std::shared_ptr<TemplateAsset> ParseTemplate(const std::string& file, std::string_view text);

class TemplateBuild;

class Templates {
public:
    // Handles one directive element inside `node`; report problems through build.Error.
    using Directive = std::function<void(const TemplateElement& element, Node& node, TemplateBuild& build)>;

    Templates(World& world, AssetStore& assets);
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    static void RegisterDirective(std::string tag, Directive directive);

    // A new instance under parent. Answers inside the call when the template is built already (or unknown: null),
    // otherwise in a later frame; never when the requester has gone.
    void Instantiate(std::string_view address, Node* parent, OwnedCallback<Node*> done);
    // Builds now if needed; null when the template is unknown or broken.
    Node* InstantiateNow(std::string_view address, Node* parent);
    // The built prototype, for checks and galleries; null when unknown or broken.
    const Node* Prototype(std::string_view address);
    // Forgets built prototypes (after a template changed on disk).
    void Reload();

    // Style sheets: every template under "styles/" holds <Style name kind attr=...> elements.
    const TemplateElement* FindStyle(std::string_view kind, std::string_view name);

private:
    friend class TemplateBuild;
    Node* Build(std::string_view address);
    void LoadStyles();

    World& world_;
    AssetStore& assets_;
    Node* holder_ = nullptr;
    std::map<std::string, Ref<Node>, std::less<>> prototypes_;
    std::map<std::string, bool, std::less<>> broken_;
    std::map<std::string, const TemplateElement*, std::less<>> styles_;
    std::vector<std::shared_ptr<const TemplateAsset>> styleSheets_;
    bool stylesLoaded_ = false;
    std::vector<std::string> building_;  // to refuse includes that loop
};

// The state of one template being built; directives use it to bind fields and report errors.
class TemplateBuild {
public:
    TemplateBuild(Templates& templates, const TemplateAsset& asset, Node& root);
    void Error(const TemplateElement& element, std::string_view message);
    // Binds `name="value"` to a field of the component; false when it has no such field.
    bool BindField(Component& component, const TemplateElement& element, std::string_view name, std::string_view value);
    Node& Root() { return root_; }
    const std::string& File() const { return file_; }
    Templates& Owner() { return templates_; }
    // Resolves the references queued while binding; called once the tree stands.
    void Finish();
    int Errors() const { return errors_; }

private:
    struct PendingRef {
        Component* component;
        std::string field;
        std::string value;
        int line;
    };
    friend class Templates;
    void BuildElement(const TemplateElement& element, Node& node, bool isRoot);
    void ApplyAttributes(const TemplateElement& element, Node& node, Component* main, Component* script,
                         const std::vector<std::pair<std::string, std::string>>& attributes);
    Node* ResolveNode(std::string_view path) const;

    Templates& templates_;
    std::string file_;
    Node& root_;
    std::vector<PendingRef> refs_;
    int errors_ = 0;
};

}  // namespace vr
