// Texts of the dress-up windows by text id: through the label's RichTextEx when it has one, so that the text
// follows a change of language, else once.
#pragma once
#include "engine/text/Label.h"

#include <string>

namespace vr {

void SetDressTextId(Label* label, const std::string& textId);

}  // namespace vr
