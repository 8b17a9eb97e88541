// What the board build may lay: a kind whose template the game lacks is a fault of the content, logged as an error,
// and is left off the board rather than loaded and failed for every cell that names it.
#pragma once
#include <string_view>

namespace vr {

struct ElementConfig;
class ObjectPool;
class Node;

struct BuildU {
    // The template at the address is one the game has; an error names the address otherwise.
    static bool IsShipped(std::string_view address);
    // The main-layer kind of the record (flex, special or barrier) has its template; true for a record of none.
    static bool IsShipped(const ElementConfig& record);
    // A copy from the pool, active, when the pool has a template; none otherwise.
    static Node* Take(ObjectPool* pool);
};

}  // namespace vr
