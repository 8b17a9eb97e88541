// A graph of linked values, the bow ties of a level joined by their drawn links. The graph owns its nodes; a node's
// neighbours point into the same graph, so links may form cycles without owning each other. Each value is held by
// one node; a link is recorded at both ends, and a chain that passes a link twice records it twice.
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
class UndirectedGraph;

struct UndirectedGraphU {
    // The first node holding the value; null when none does.
    template <typename T>
    static UndirectedGraphNode<T>* GetGraphNodeByValue(const UndirectedGraph<T>& graph, const T& value) {
        for (const auto& node : graph.Nodes)
            if (node->Data == value) return node.get();
        return nullptr;
    }
    template <typename T>
    static bool CheckGraphContainValue(const UndirectedGraph<T>& graph, const T& value) {
        return GetGraphNodeByValue(graph, value) != nullptr;
    }
    // The values both graphs hold, in the first graph's node order.
    template <typename T>
    static std::vector<T> GetTwoGraphIntersect(const UndirectedGraph<T>& graph1, const UndirectedGraph<T>& graph2) {
        std::vector<T> shared;
        for (const auto& node : graph1.Nodes)
            if (CheckGraphContainValue(graph2, node->Data)) shared.push_back(node->Data);
        return shared;
    }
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

    // Adds the chain: a node for each value not held yet, in order of first appearance, then each value linked to
    // the one before it and the one after it. A value met again gathers the links of every place it appears (a
    // chain ending on its first value closes a ring); a chain of one value is one node without links.
    void Init(const std::vector<T>& dataList) {
        for (const T& value : dataList)
            if (!UndirectedGraphU::CheckGraphContainValue(*this, value)) AddNode(value);
        for (size_t i = 0; i < dataList.size(); ++i) {
            Node* node = UndirectedGraphU::GetGraphNodeByValue(*this, dataList[i]);
            if (i > 0) node->Neighbors.push_back(UndirectedGraphU::GetGraphNodeByValue(*this, dataList[i - 1]));
            if (i + 1 < dataList.size())
                node->Neighbors.push_back(UndirectedGraphU::GetGraphNodeByValue(*this, dataList[i + 1]));
        }
    }

    std::vector<std::unique_ptr<Node>> Nodes;
};

}  // namespace vr
