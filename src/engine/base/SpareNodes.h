// Nodes of a map kept after their entries go, for the entries that come next: a map that gains and loses entries
// every frame (delayed calls, the tweens' tables) then takes nothing from the allocator once it holds as many spare
// nodes as a busy frame leaves. Works for std::map and std::unordered_map alike, through their node handles.
#pragma once
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace vr {

inline constexpr size_t kSpareNodesKept = 256;

// As Map::try_emplace: the entry for `key`, made with `value` from a spare node when there is one, unless the map
// holds the key already, whose value stays; true when it was made.
template <typename Map>
std::pair<typename Map::iterator, bool> TryEmplaceFromSpare(Map& map, std::vector<typename Map::node_type>& spare,
                                                            const typename Map::key_type& key,
                                                            typename Map::mapped_type value) {
    if (spare.empty()) return map.try_emplace(key, std::move(value));
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    node.mapped() = std::move(value);
    auto placed = map.insert(std::move(node));
    if (!placed.inserted) spare.push_back(std::move(placed.node));
    return {placed.position, placed.inserted};
}

// As Map::erase, keeping the node: what the entry held goes now, as it would with its node.
template <typename Map>
typename Map::iterator EraseToSpare(Map& map, std::vector<typename Map::node_type>& spare, typename Map::iterator at) {
    const auto next = std::next(at);
    typename Map::node_type node = map.extract(at);
    if (spare.size() < kSpareNodesKept) {
        node.mapped() = typename Map::mapped_type{};
        spare.push_back(std::move(node));
    }
    return next;
}

}  // namespace vr
