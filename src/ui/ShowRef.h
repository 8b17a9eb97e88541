// Shows or hides the node a reference names, or the node of the component it names, when it still names one: the
// windows hold their parts by reference, and a part their template lacks is simply left alone.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

namespace vr {

inline void Show(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

template <typename T>
void Show(const Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetNode().SetActive(shown);
}

}  // namespace vr
