// Every registered component kind, engine and game alike: an instance of a template holds each of the template's
// field values, with references into the template pointing at the instance's own objects.
#include "engine/anim/AnimKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace vr {
namespace {

struct NamedField {
    std::string name;
    FieldRef field;
};

// Collects a component's fields in the order it visits them. The name is copied into a string, so
// an entry doesn't depend on the lifetime of the view passed in.
class FieldList final : public FieldVisitor {
public:
    void Visit(std::string_view name, const FieldRef& field) override { fields.push_back({std::string(name), field}); }
    std::vector<NamedField> fields;
};

std::vector<NamedField> FieldsOf(Component& component) {
    FieldList list;
    component.VisitFields(list);
    return list.fields;
}

// A kind that can be made and is, or derives from, the kind a reference asks for.
const ComponentKind* MakeableKind(const ComponentKind& wanted) {
    // Whether a kind can be made is found out by making one and dropping it at once.
    if (auto made = wanted.Make()) return &wanted;
    // Falls back to the first registered kind that derives from the wanted one and can be made, so
    // a reference to an abstract base still gets a target.
    for (const auto* kind : ComponentKind::All())
        if (kind->IsA(wanted) && kind->Make()) return kind;
    return nullptr;
}

// Gives every field of a template's component a value that a new component does not have; references lead to
// objects inside the template.
class Changer {
public:
    // The root receives the new target nodes as children; the owner is what handlers are pointed
    // at. Both are held by reference and must outlive the Changer.
    Changer(Node& root, Component& owner) : root_(root), owner_(owner) {}

    void Change(const NamedField& named) {
        const FieldRef& f = named.field;
        switch (f.type) {
            case FieldType::Bool:
                Flip(*static_cast<bool*>(f.data));
                break;
            case FieldType::Int32:
                Step(*static_cast<int32_t*>(f.data));
                break;
            case FieldType::Int64:
                Step(*static_cast<int64_t*>(f.data));
                break;
            case FieldType::Float:
                *static_cast<float*>(f.data) += 0.5f;
                break;
            case FieldType::Double:
                *static_cast<double*>(f.data) += 0.5;
                break;
            case FieldType::String:
                *static_cast<std::string*>(f.data) += "7";
                break;
            case FieldType::Vec2:
                *static_cast<glm::vec2*>(f.data) += 0.25f;
                break;
            case FieldType::Vec3:
                *static_cast<glm::vec3*>(f.data) += 0.25f;
                break;
            case FieldType::Vec4:
                *static_cast<glm::vec4*>(f.data) += 0.25f;
                break;
            case FieldType::Enum:
                ChangeEnum(f);
                break;
            case FieldType::Ref:
                Point(*static_cast<RefBase*>(f.data), f.refKind, named.name);
                break;
            case FieldType::RefList:
                // The list must have its two slots before listAt can hand them out. Each slot then
                // gets a target node of its own.
                f.listResize(f.data, 2);
                Point(f.listAt(f.data, 0), f.refKind, named.name);
                Point(f.listAt(f.data, 1), f.refKind, named.name);
                break;
            case FieldType::Handler: {
                auto& handler = *static_cast<Handler*>(f.data);
                handler.name = "OnCopied";
                // The handler targets the component that holds it, so in an instance it has to
                // lead to the copy.
                handler.target.SetId(owner_.Id());
                break;
            }
            case FieldType::Custom:
                ChangeCustom(named);
                break;
        }
    }

private:
    static void Flip(bool& value) { value = !value; }
    template <typename T>
    static void Step(T& value) {
        // Adds 7 unless that would overflow, in which case the value becomes 0. For int32_t,
        // 2147483640 still steps to the maximum 2147483647, while 2147483641 goes to 0. The result
        // differs from the old value either way.
        value = value > std::numeric_limits<T>::max() - 7 ? 0 : value + 7;
    }
    static void ChangeEnum(const FieldRef& f) {
        int64_t now = f.enumGet(f.data);
        // Takes the first table entry whose value differs from the present one: with entries 0 and
        // 1 and a present value of 0, it stores 1.
        for (const auto& [name, value] : f.enumTable->Entries())
            if (value != now) return f.enumSet(f.data, value);
        // Reached when the table offers no other value, as with a single entry. The number stored
        // then need not have a name.
        f.enumSet(f.data, now + 1);
    }
    // Curves and bursts both read "time:value" pairs; lists of numbers read numbers.
    static void ChangeCustom(const NamedField& named) {
        const FieldRef& f = named.field;
        // Kept as text because each parse below may overwrite the field. A sample counts only if
        // it parses and prints differently from this, so one that happens to equal the starting
        // value is passed over.
        const std::string before = f.customPrint(f.data);
        for (std::string_view text : {"0:3 0.5:7", "0:1 1:0", "0.25 1.5"})
            if (f.customParse(f.data, text) && f.customPrint(f.data) != before) return;
        // A non-fatal failure: the remaining fields are still changed and compared.
        ADD_FAILURE() << named.name << ": no sample text gives its type another value";
    }
    void Point(RefBase& ref, const ComponentKind* kind, const std::string& field) {
        // Without a kind the reference is for a node, so a bare child serves as the target.
        if (!kind) return ref.SetId(root_.AddChild("Target").Id());
        const ComponentKind* makeable = MakeableKind(*kind);
        if (!makeable) {
            ADD_FAILURE() << field << ": no registered kind can be a " << kind->Name();
            return;
        }
        // The node takes the name of its component's kind, which Where later reads to match the
        // template's target with the instance's.
        Node& target = root_.AddChild(std::string(makeable->Name()));
        ref.SetId(target.Attach(makeable->Make()).Id());
    }

    Node& root_;
    Component& owner_;
};

// What a reference leads to, named by its node and kind, and whether it lies inside the tree at root.
struct Destination {
    std::string node;
    // Stays empty when the reference leads to a node and not to a component.
    std::string kind;
    bool inside = false;
    bool operator==(const Destination&) const = default;
};

// An unset reference gives an empty Destination with inside false, so a reference lost in copying
// fails the comparison instead of crashing it.
Destination Where(const RefBase& ref, const Node& root) {
    Object* object = ref.GetObject();
    if (!object) return {};
    const Node* node = dynamic_cast<const Node*>(object);
    std::string kind;
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        node = &component->GetNode();
        kind = std::string(component->Kind().Name());
    }
    bool inside = false;
    // Climbs from the target's node through its parents. The root itself counts as inside, so a
    // reference to the tree's top node passes too.
    for (const Node* n = node; n && !inside; n = n->Parent()) inside = n == &root;
    return {std::string(node->Name()), kind, inside};
}

// Both fields must have the same type, as only the first one's type is looked at. Floating-point
// values are compared exactly, since a copy involves no rounding.
bool Same(const FieldRef& a, const FieldRef& b) {
    switch (a.type) {
        case FieldType::Bool:
            return *static_cast<const bool*>(a.data) == *static_cast<const bool*>(b.data);
        case FieldType::Int32:
            return *static_cast<const int32_t*>(a.data) == *static_cast<const int32_t*>(b.data);
        case FieldType::Int64:
            return *static_cast<const int64_t*>(a.data) == *static_cast<const int64_t*>(b.data);
        case FieldType::Float:
            return *static_cast<const float*>(a.data) == *static_cast<const float*>(b.data);
        case FieldType::Double:
            return *static_cast<const double*>(a.data) == *static_cast<const double*>(b.data);
        case FieldType::String:
            return *static_cast<const std::string*>(a.data) == *static_cast<const std::string*>(b.data);
        case FieldType::Vec2:
            return *static_cast<const glm::vec2*>(a.data) == *static_cast<const glm::vec2*>(b.data);
        case FieldType::Vec3:
            return *static_cast<const glm::vec3*>(a.data) == *static_cast<const glm::vec3*>(b.data);
        case FieldType::Vec4:
            return *static_cast<const glm::vec4*>(a.data) == *static_cast<const glm::vec4*>(b.data);
        case FieldType::Enum:
            return a.enumGet(a.data) == b.enumGet(b.data);
        case FieldType::Custom:
            // Custom types are compared through their printed text, so two values that print alike
            // count as the same.
            return a.customPrint(a.data) == b.customPrint(b.data);
        case FieldType::Ref:
        case FieldType::RefList:
        case FieldType::Handler:
            break;  // compared by destination
    }
    return false;
}

class InstanceFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the test walks ComponentKind::All(), or the animation kinds would not be
        // among those checked.
        RegisterAnimationKinds();
        holder.SetActive(false);
    }
    World world;
    // Built from world, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    Node& holder = world.CreateNode("Templates");
};

TEST_F(InstanceFieldsTest, EveryKindsInstanceHoldsItsTemplatesFieldValues) {
    int kindsChecked = 0;
    for (const ComponentKind* kind : ComponentKind::All()) {
        auto made = kind->Make();
        if (!made) continue;  // an abstract kind has no instances of its own
        SCOPED_TRACE(std::string(kind->Name()));
        // A second component left untouched. It shows what the fields hold by default, so a field
        // that Changer failed to alter can't pass as copied.
        auto fresh = kind->Make();
        Node& templ = holder.AddChild("Template");
        Component& source = templ.Attach(std::move(made));
        source.SetEnabled(false);
        Changer changer(templ, source);
        // Each FieldRef points at the component's own storage, so this list, taken before the
        // changes, also shows the values after them.
        const auto sourceFields = FieldsOf(source);
        for (const auto& named : sourceFields) changer.Change(named);

        Node& instance = world.Instantiate(templ, &holder);
        ASSERT_FALSE(instance.Components().empty());
        // Changer hangs its targets on child nodes, so the component under test is expected first
        // on the instance's own node; the kind check below confirms it.
        Component& copy = *instance.Components().front();
        ASSERT_EQ(&copy.Kind(), kind);
        EXPECT_FALSE(copy.Enabled());
        const auto copyFields = FieldsOf(copy);
        const auto freshFields = FieldsOf(*fresh);
        // Fields are paired by index from here on, so a differing count must end the test before
        // the loop reads past the shorter list.
        ASSERT_EQ(copyFields.size(), sourceFields.size());
        for (size_t i = 0; i < sourceFields.size(); ++i) {
            const FieldRef& from = sourceFields[i].field;
            const FieldRef& to = copyFields[i].field;
            const std::string& name = sourceFields[i].name;
            if (from.type == FieldType::Ref) {
                const auto& ref = *static_cast<const RefBase*>(from.data);
                Destination there = Where(*static_cast<const RefBase*>(to.data), instance);
                EXPECT_TRUE(there.inside) << name << " still leads into the template";
                // Name and kind come from the template's target, but inside must be true for the
                // instance. A plain node target, for example, has to give "Target", an empty kind
                // and true.
                EXPECT_EQ(there, (Destination{Where(ref, templ).node, Where(ref, templ).kind, true})) << name;
            } else if (from.type == FieldType::RefList) {
                EXPECT_EQ(to.listSize(to.data), from.listSize(from.data)) << name;
                // Stops at the shorter list, so a size mismatch reported above doesn't lead to
                // reading past the end.
                for (size_t k = 0; k < std::min(from.listSize(from.data), to.listSize(to.data)); ++k) {
                    Destination expected = Where(from.listAt(from.data, k), templ);
                    expected.inside = true;
                    EXPECT_EQ(Where(to.listAt(to.data, k), instance), expected) << name << "[" << k << "]";
                }
            } else if (from.type == FieldType::Handler) {
                const auto& handler = *static_cast<const Handler*>(to.data);
                EXPECT_EQ(handler.name, static_cast<const Handler*>(from.data)->name) << name;
                EXPECT_EQ(handler.target.GetObject(), &copy) << name << " answers the template, not the instance";
            } else {
                EXPECT_FALSE(Same(from, freshFields[i].field)) << name << " was not given another value";
                EXPECT_TRUE(Same(from, to)) << name << " was not copied";
            }
        }
        ++kindsChecked;
    }
    // Guards against a nearly empty registry, with which the loop would pass having checked little
    // or nothing. At least 101 kinds must be made and compared.
    EXPECT_GT(kindsChecked, 100);
}

}  // namespace
}  // namespace vr
