// What a node shows, read for `expect-node`: a script that looks at a widget asserts what it looks at, as one that
// plays asserts the state line.
#pragma once
#include <string>

namespace vr {

class DriveSession;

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

}  // namespace vr
