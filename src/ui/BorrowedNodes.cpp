/*
 * Moves nodes under a holder and back, with one record in lent_ per lifted node. Lift writes the
 * record before the move changes those values; PutBack and PutBackAll take it out of the list,
 * then Return restores from it.
 */
#include "ui/BorrowedNodes.h"

#include <algorithm>

namespace vr {

void BorrowedNodes::Lift(Node& node, Node& holder) {
    if (IsLifted(node)) return;
    lent_.push_back(
        {Ref<Node>(node), Ref<Node>(node.Parent()), node.SiblingIndex(), node.LocalPosition(), node.LocalScale()});
    node.SetParent(&holder, true);
}

void BorrowedNodes::PutBack(Node& node, std::optional<glm::vec3> localPosition) {
    auto it = std::find_if(lent_.begin(), lent_.end(), [&](const Lent& l) { return l.node.Get() == &node; });
    if (it == lent_.end()) return;
    // Copied first, as erase invalidates the iterator.
    const Lent lent = *it;
    lent_.erase(it);
    Return(lent, localPosition);
}

void BorrowedNodes::PutBackAll() {
    // The last lifted goes back first, so that sibling places taken in order come back in order.
    std::vector<Lent> lent;
    lent.swap(lent_);
    // Siblings at 2 and 3 lifted in that order both record 2, since the second moves up. Going
    // back, the second takes 2, then the first takes 2 and pushes it to 3.
    for (auto it = lent.rbegin(); it != lent.rend(); ++it) Return(*it, {});
}

bool BorrowedNodes::IsLifted(const Node& node) const {
    return std::any_of(lent_.begin(), lent_.end(), [&](const Lent& l) { return l.node.Get() == &node; });
}

void BorrowedNodes::Return(const Lent& lent, std::optional<glm::vec3> localPosition) {
    Node* node = lent.node.Get();
    Node* parent = lent.parent.Get();
    if (!node || !parent) return;
    node->SetParent(parent, false);
    node->SetSiblingIndex(lent.siblingIndex);
    node->SetLocalPosition(localPosition.value_or(lent.localPosition));
    node->SetLocalScale(lent.localScale);
}

}  // namespace vr
