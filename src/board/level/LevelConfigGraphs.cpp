// Bow-tie link graphs and key-cabinet groups in the level file.
#include "board/level/LevelConfig.h"
#include "board/level/LevelDocU.h"
#include "core/StrU.h"
#include "elements/obstacles/UndirectedGraph.h"

namespace vr {
namespace {

constexpr std::string_view kBowTie = "bowTieGraphList_new";
constexpr std::string_view kBowTieOlder = "bowTieGraphList";
constexpr std::string_view kDiskRack = "diskRackList";
constexpr std::string_view kDiskRackOlder = "keyCabinetList";

using Graph = UndirectedGraph<int>;

// Turns each node's linked tiles into links to the first node of the graph holding them. A tile that names no node
// of the graph links to nothing.
void ResolveLinks(Graph& graph, const std::vector<std::vector<int>>& linkedTiles) {
    for (size_t i = 0; i < graph.Nodes.size(); ++i)
        for (int tile : linkedTiles[i])
            if (auto* neighbour = UndirectedGraphU::GetGraphNodeByValue(graph, tile))
                graph.Nodes[i]->Neighbors.push_back(neighbour);
}

// One graph as text: per node its tile and then its neighbours' tiles joined by "-", the nodes joined by "_".
std::shared_ptr<Graph> ReadGraphText(std::string_view text) {
    auto graph = std::make_shared<Graph>();
    std::vector<std::vector<int>> linkedTiles;
    for (const auto& item : LevelDocU::SplitItems(text)) {
        // An item of nothing but separators names no node.
        if (item.empty()) continue;
        graph->AddNode(StrU::ToInt(item[0]));
        auto& links = linkedTiles.emplace_back();
        for (size_t i = 1; i < item.size(); ++i)
            if (item[i] != item[0]) links.push_back(StrU::ToInt(item[i]));
    }
    ResolveLinks(*graph, linkedTiles);
    return graph;
}

// The older form: a graph is an array of {"NodeIndex", "Neighbors"} objects.
std::shared_ptr<Graph> ReadGraphObjects(JsonValue nodes) {
    if (!nodes.IsArray()) LevelDocU::Fail(fmt::format("{}: a graph is not an array", kBowTieOlder));
    auto graph = std::make_shared<Graph>();
    std::vector<std::vector<int>> linkedTiles;
    for (size_t i = 0; i < nodes.Size(); ++i) {
        JsonValue node = LevelDocU::RequireObject(nodes[i], kBowTieOlder);
        graph->AddNode(JsonU::GetInt(node, "NodeIndex"));
        linkedTiles.push_back(LevelDocU::RequireIntList(node["Neighbors"], "bowTieGraphList: \"Neighbors\""));
    }
    ResolveLinks(*graph, linkedTiles);
    return graph;
}

std::string GraphText(const Graph& graph) {
    std::string text;
    for (const auto& node : graph.Nodes) {
        if (!text.empty()) text += '_';
        text += std::to_string(node->Data);
        for (const auto* neighbour : node->Neighbors) text += fmt::format("-{}", neighbour->Data);
    }
    return text;
}

void ReadGroups(JsonValue document, std::string_view key, std::vector<std::vector<int>>& groups) {
    JsonValue array = LevelDocU::ArrayOf(document, key);
    for (size_t i = 0; i < array.Size(); ++i) {
        auto group = LevelDocU::RequireIntList(array[i], fmt::format("{}: a group", key));
        if (!group.empty()) groups.push_back(std::move(group));
    }
}

}  // namespace

void LevelConfig::LoadConfig_BowTie(JsonValue document, LevelConfig& level) {
    auto& graphs = level.bowTieGraphList;
    graphs.clear();
    if (JsonValue array = LevelDocU::ArrayOf(document, kBowTie)) {
        for (size_t i = 0; i < array.Size(); ++i) {
            JsonValue text = array[i];
            if (text.IsArray() || text.IsObject()) LevelDocU::Fail(fmt::format("{}: a graph is not a text", kBowTie));
            graphs.push_back(ReadGraphText(JsonU::Text(text)));
        }
        return;
    }
    JsonValue older = LevelDocU::ArrayOf(document, kBowTieOlder);
    for (size_t i = 0; i < older.Size(); ++i) graphs.push_back(ReadGraphObjects(older[i]));
}

void LevelConfig::SaveConfig_BowTie(JsonValue document) {
    if (bowTieGraphList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, kBowTie);
    for (const auto& graph : bowTieGraphList)
        if (std::string text = GraphText(*graph); !text.empty()) array.Append(Json(text));
}

void LevelConfig::LoadConfig_DiskRack(JsonValue document, LevelConfig& level) {
    level.diskRackList.clear();
    ReadGroups(document, kDiskRack, level.diskRackList);
    ReadGroups(document, kDiskRackOlder, level.diskRackList);
}

void LevelConfig::SaveConfig_DiskRack(JsonValue document) {
    if (diskRackList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, kDiskRack);
    for (const auto& group : diskRackList)
        if (!group.empty()) array.Append(LevelDocU::IntArray(group));
}

}  // namespace vr
