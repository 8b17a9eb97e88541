// What the pools of one of the level's pool holders made when the level was last played, kept across scenes: the
// same level played again (a retry, a replay) makes that many instances idle while its pools are warmed, before play,
// where play made them from their templates in the middle of its frames. Another level forgets them. Each holder keeps
// its own, in a store of the game's state.
#pragma once
#include "engine/base/OrderedMap.h"

#include <string>

namespace vr {

class ObjectPool;

class LastPlayedPools {
public:
    // Forgets the counts when the level now starting is not the one they were kept for.
    void Begin();
    // Keeps the most instances the pool has made so far in this play of the level.
    void NoteMade(const ObjectPool& pool);
    // Makes the instances the pool made when the level last played, idle and in the order they were made, so that play
    // takes them as it would have made them one by one: each is made, and wakes, as one made in play does.
    void MakeIdle(ObjectPool& pool) const;
    // The same, made ahead (ObjectPool::MakeAhead): each takes its place in the frame's order when first handed out,
    // for pieces, which decide play in their own updates.
    void MakeAhead(ObjectPool& pool) const;

private:
    std::string level_;
    OrderedMap<std::string, int> made_;  // by template address
};

}  // namespace vr
