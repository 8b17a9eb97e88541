// The nodes a guide lifts out of another window to show them above its dark layer. Each is moved under the guide
// keeping its place on screen, and goes back under its own parent, at its own place among its siblings, when the
// guide's step is done or, whatever closes the guide, when it is destroyed: a guide holds one of these and calls
// PutBackAll from its OnDestroy. A node whose window has gone in the meantime is left to the guide and goes with it.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <vector>

namespace vr {

class BorrowedNodes {
public:
    // Moves the node under the holder; a node already lifted stays where it is.
    void Lift(Node& node, Node& holder);
    // Puts the node back under its parent, at the given local position or else where it was. Not lifted: nothing.
    void PutBack(Node& node, std::optional<glm::vec3> localPosition = {});
    void PutBackAll();
    bool IsLifted(const Node& node) const;

private:
    struct Lent {
        Ref<Node> node;
        Ref<Node> parent;
        int siblingIndex = 0;
        glm::vec3 localPosition{};
        glm::vec3 localScale{1.0f};
    };
    void Return(const Lent& lent, std::optional<glm::vec3> localPosition);
    std::vector<Lent> lent_;
};

}  // namespace vr
