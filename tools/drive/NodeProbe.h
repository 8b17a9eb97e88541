// What a node shows, read for `expect-node`: a script that looks at a widget asserts what it looks at, as one that
// plays asserts the state line.
#pragma once
#include "engine/base/Json.h"

#include <string>

namespace vr {

class DriveSession;
class Node;

// Compares what the node at `path` shows with `want`. `what` is one of:
//   shown            true while an active node is at the path, false while none is
//   text             an enabled label on an active node at or under it reads `want`
//   x, y             the node's place on the screen, in whole pixels from the top left
//   scale            the node's own scale (across), to two decimals
//   Kind.field       a field of the node's component of that kind (or a kind derived from it), as a template writes
//                    it, a number to two decimals; Kind.enabled tells whether the component is enabled
// False with a message that says what the node shows instead.
bool ProbeNode(DriveSession& session, const std::string& path, const std::string& what, const std::string& want,
               std::string& error);

// What the active nodes at and under `root` show, for the state line: an object keyed by each node's path of names
// (the root's own name first, as a script names the node), holding what its components show:
//   text       an enabled label's text
//   picture    an image's or a sprite's picture; material, an image's material when it has one
//   on         a toggle's isOn
//   value      a slider's value, to two decimals
//   alpha      a canvas group's alpha, to two decimals
// A node that shows none of these is left out; siblings of one name are told apart as Row, Row[2], Row[3]...
Json ShownLook(const Node& root);

}  // namespace vr
