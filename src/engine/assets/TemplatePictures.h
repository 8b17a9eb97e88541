// The pictures that a tree of nodes (a template's prototype, mostly) names: in its renderers' picture fields, in
// lists of pictures that code swaps in (a piece's looks by hits left), in skeleton attachments and in clips' picture
// keys, on shown and hidden nodes alike. Loading them before the first instance is shown keeps the rasterising out
// of the frames where it first appears.
#pragma once

namespace vr {

class Node;
class PictureLibrary;

// Loads every picture that the tree names and the library has; gives how many it named.
int PreloadPicturesOf(const Node& root, PictureLibrary& pictures);

}  // namespace vr
