// Bow-tie links as a graph: chains drawn into nodes and links, rings and doubled links, and the values two graphs
// share.
#include "elements/obstacles/UndirectedGraph.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Each node's value and its neighbours' values, in node order.
std::vector<std::pair<int, std::vector<int>>> Shape(const UndirectedGraph<int>& graph) {
    std::vector<std::pair<int, std::vector<int>>> shape;
    for (const auto& node : graph.Nodes) {
        std::vector<int> links;
        for (const auto* next : node->Neighbors) {
            // A neighbour is a node of this very graph.
            EXPECT_EQ(UndirectedGraphU::GetGraphNodeByValue(graph, next->Data), next);
            links.push_back(next->Data);
        }
        shape.emplace_back(node->Data, links);
    }
    return shape;
}

TEST(UndirectedGraphTest, AChainBecomesOneNodeAValueLinkedBothWays) {
    using Expected = std::vector<std::pair<int, std::vector<int>>>;
    const struct {
        std::vector<int> chain;
        Expected shape;
    } cases[] = {
        {{}, {}},
        {{1}, {{1, {}}}},  // a lone bow tie
        {{1, 2}, {{1, {2}}, {2, {1}}}},
        {{1, 2, 3}, {{1, {2}}, {2, {1, 3}}, {3, {2}}}},
        {{1, 2, 3, 1}, {{1, {2, 3}}, {2, {1, 3}}, {3, {2, 1}}}},  // a ring
        {{1, 2, 1}, {{1, {2, 2}}, {2, {1, 1}}}},                  // back over the same link
    };
    for (const auto& c : cases) {
        UndirectedGraph<int> graph;
        graph.Init(c.chain);
        EXPECT_EQ(Shape(graph), c.shape) << c.chain.size() << " values";
    }
}

TEST(UndirectedGraphTest, LookupsAndSharedValuesFollowTheFirstGraphsOrder) {
    UndirectedGraph<int> empty, a, b;
    a.Init({5, 3, 9, 4});
    b.Init({4, 7, 9});
    EXPECT_EQ(UndirectedGraphU::GetGraphNodeByValue(empty, 5), nullptr);
    EXPECT_FALSE(UndirectedGraphU::CheckGraphContainValue(a, 7));
    EXPECT_TRUE(UndirectedGraphU::CheckGraphContainValue(a, 9));
    EXPECT_EQ(UndirectedGraphU::GetTwoGraphIntersect(a, b), (std::vector<int>{9, 4}));
    EXPECT_EQ(UndirectedGraphU::GetTwoGraphIntersect(b, a), (std::vector<int>{4, 9}));
    EXPECT_EQ(UndirectedGraphU::GetTwoGraphIntersect(a, a), (std::vector<int>{5, 3, 9, 4}));
    EXPECT_TRUE(UndirectedGraphU::GetTwoGraphIntersect(a, empty).empty());
}

}  // namespace
}  // namespace vr
