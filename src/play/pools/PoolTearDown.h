// The tear-down that the level's two pool holders share: every object pool below the holder loses its idle copies,
// its groups and its template. A holder tears down as it is destroyed, and by then the scene has marked its whole
// tree as going, which the usual walk of a tree for components passes over: this walk takes those pools too.
#pragma once

namespace vr {

class Node;

void DestroyPoolsUnder(const Node& holder);

}  // namespace vr
