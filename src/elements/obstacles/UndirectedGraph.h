// A graph of linked values, the bow ties of a level joined by their drawn links. The graph owns its nodes; a node's
// neighbours point into the same graph, so links may form cycles without owning each other.
#pragma once
#include <memory>
#include <vector>

namespace vr {

template <typename T>
struct UndirectedGraphNode {
    T Data{};
    // Nodes of the same graph, in link order.
    std::vector<UndirectedGraphNode*> Neighbors;
};

template <typename T>
class UndirectedGraph {
public:
    using Node = UndirectedGraphNode<T>;

    UndirectedGraph() = default;
    UndirectedGraph(const UndirectedGraph&) = delete;
    UndirectedGraph& operator=(const UndirectedGraph&) = delete;

    Node& AddNode(T data) {
        Nodes.push_back(std::make_unique<Node>());
        Nodes.back()->Data = std::move(data);
        return *Nodes.back();
    }

    std::vector<std::unique_ptr<Node>> Nodes;
};

struct UndirectedGraphU {
    // The first node holding the value; null when none does.
    template <typename T>
    static UndirectedGraphNode<T>* GetGraphNodeByValue(const UndirectedGraph<T>& graph, const T& value) {
        for (const auto& node : graph.Nodes)
            if (node->Data == value) return node.get();
        return nullptr;
    }
};

}  // namespace vr
