#include "play/pools/LastPlayedPools.h"

#include "board/level/LevelConfig.h"
#include "core/ObjectPool.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vr {
namespace {

// The level being played: its file, or its number for a level made in memory.
std::string PlayedLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    const LevelConfig* config = logic ? logic->levelConfig.get() : nullptr;
    if (!config) return {};
    return config->file.empty() ? fmt::format("#{}", config->levelId) : config->file;
}

// An instance that a pool made carries its marker. Looked for among the node's components as they stand, so that it
// is found at the level's end too, when the scene has marked the whole tree as going.
bool IsInstance(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return component->Kind().IsA(PooledObject::StaticKind()); });
}

// The instances a pool has made, handed out or idle, that are still below its node (a pool's groups are not).
int MadeBy(const ObjectPool& pool) {
    return static_cast<int>(
        std::ranges::count_if(pool.GetNode().Children(), [](const auto& child) { return IsInstance(*child); }));
}

}  // namespace

void LastPlayedPools::Begin() {
    if (std::string level = PlayedLevel(); level != level_) {
        level_ = std::move(level);
        made_.Clear();
    }
}

void LastPlayedPools::NoteMade(const ObjectPool& pool) {
    int& made = made_[pool.prefabPath];
    made = std::max(made, MadeBy(pool));
}

void LastPlayedPools::MakeIdle(ObjectPool& pool) const {
    const int* made = made_.Find(pool.prefabPath);
    if (!made) return;
    std::vector<Node*> instances;
    for (int missing = *made - MadeBy(pool); missing > 0; --missing) {
        Node* instance = pool.ApplyObject(false);
        if (!instance) break;
        instances.push_back(instance);
    }
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) pool.ReturnObject(**it);
}

void LastPlayedPools::MakeAhead(ObjectPool& pool) const {
    if (const int* made = made_.Find(pool.prefabPath)) pool.MakeAhead(*made - MadeBy(pool));
}

}  // namespace vr
