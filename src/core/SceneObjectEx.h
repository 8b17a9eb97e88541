// Small helpers on nodes and components that the whole game uses: switching objects on and off safely, getting or
// adding a component, moving a node to another parent without a jump, removing children, shifting sorting orders,
// restarting particles and resizing UI rectangles. "Missing" is a null pointer: a dead Ref gives one, so every
// helper that takes a pointer does nothing (or answers empty) for a missing target.
#pragma once
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace vr {

class RectTransform;

struct ComponentEx {
    // Sets the component's node active, without comparing first.
    static void SetActive(Component* com, bool active);
};

struct TransformEx {
    // Sets the node's own flag when it differs.
    static void SetActive(Node* trans, bool active);
    template <typename T>
    static T* TryAddCompenent(Node* trans) {
        if (!trans) return nullptr;
        if (T* existing = trans->Get<T>()) return existing;
        return &trans->Add<T>();
    }
    // The world position of localPos under the transform (pos, rotation, scale).
    static glm::vec3 GetTransformPos(glm::vec3 pos, glm::quat rotation, glm::vec3 scale, glm::vec3 localPos);
};

struct GameObjectEx {
    // The node's own flag, not whether its parents are active; false for a missing node.
    static bool IsActive(const Node* obj);
    template <typename T>
    static T* TryAddCompenent(Node* go) {
        return TransformEx::TryAddCompenent<T>(go);
    }
    // Adds to the sorting order of the node's renderer, or with contineChild of every renderer in its subtree,
    // inactive ones included.
    static void AddOrder(Node* go, int order, bool contineChild);
};

struct GameObjectU {
    template <typename T>
    static T& GetOrAddComponent(Node& gameObject) {
        bool added = false;
        return GetOrAddComponent<T>(gameObject, added);
    }
    template <typename T>
    static T& GetOrAddComponent(Node& gameObject, bool& added) {
        added = false;
        if (T* existing = gameObject.Get<T>()) return *existing;
        added = true;
        return gameObject.Add<T>();
    }
    static void MoveToNewParentAndCorrectPos(Node* childTransform, Node* parentTransform);
    // The child's world position in the local space of parentTransform; zero when either is missing.
    static glm::vec3 GetLocalPosInNewParent(const Node* childTransform, const Node* parentTransform);
    // A negative width or height keeps that dimension.
    static void ChangeRectTransformSizeDelta(RectTransform* rectTransform, float width, float height);
    // Every direct child but `except`, at the end of the frame.
    static void RemoveAllChild(Node* parent, const Node* except = nullptr);
    // Stops, clears and plays the node's particle emitter again.
    static void RestartParticleSystem(Node* obj);
};

struct ObjectU {
    // Every direct child, at once or at the end of the frame.
    static void DestroyAllChild(Node* go, bool immediate);
};

}  // namespace vr
