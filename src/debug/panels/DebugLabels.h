// How the debug windows show a switch: the words and colour of a label, found on a button as its child "Label".
// White is the default or on, grey off, red a value forced away from the default, green the chosen one of a row.
#pragma once
#include "engine/scene/Ref.h"

#include <glm/vec4.hpp>

#include <string>

namespace vr {

class Label;
class Node;

namespace debugcolor {
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr glm::vec4 kRed{1, 0, 0, 1};
inline constexpr glm::vec4 kGreen{0, 1, 0, 1};
inline constexpr glm::vec4 kBlue{0, 0, 1, 1};
inline constexpr glm::vec4 kYellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace debugcolor

struct DebugLabels {
    // The label a button shows: its child "Label", else the first label under it; null for none.
    static Label* Of(const Node* button);
    // Sets the words and colour; nothing when there is no label.
    static void Set(Label* label, const std::string& text, glm::vec4 color);
    static void Set(const Node* button, const std::string& text, glm::vec4 color);
    // Only the colour.
    static void Colour(Label* label, glm::vec4 color);
};

}  // namespace vr
