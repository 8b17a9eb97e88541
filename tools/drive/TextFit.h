// Texts that do not fit where they are shown: the gallery lists them beside its pictures, and a script's `text-fit`
// step lists those of the screen it has reached, so a translation that outgrows its box is found on any screen.
#pragma once
#include <string>
#include <vector>

namespace vr {

class Label;
class Node;
class World;

struct TextFitFault {
    std::string path;   // the label's node, by its path of names from its root
    std::string fault;  // what is wrong: missing glyphs, cut, running past its box, shrunk
    std::string text;   // the text as laid out
};

// What is wrong with how the label shows its text, or nothing: glyphs no font has, lines cut off below its box, a
// line running past a box that does not wrap, or best fit shrinking it below what a player reads on a phone (or below
// `readable` design pixels, for a closer look).
inline constexpr float kReadableFontSize = 24.0f;
std::string TextFitFaultOf(const Label& label, float readable = kReadableFontSize);

// Every enabled, visible label shown now whose text does not fit.
std::vector<TextFitFault> TextFitFaultsShown(World& world, float readable = kReadableFontSize);

// A node's path of names below its root, as a script names it.
std::string PathOf(const Node& node);

}  // namespace vr
