/*
 * Puts a fixed text with font tags on the label that shares this component's node; Start does it
 * once, through Compose.
 */
#include "app/text/DifferentFontExample.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <vector>

namespace vr {

std::string DifferentFontExample::Compose(const std::string& fontName) {
    constexpr std::string_view kText = "abc123def";
    // Starting with one empty piece keeps back() valid from the first letter on.
    std::vector<std::string> pieces(1);
    for (char c : kText) {
        if (c == '1' || c == '2' || c == '3')
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    std::string joint = "<font=" + fontName + ">123</font>";
    std::string out = pieces.front();
    // Each digit is a cut of its own, so "abc123def" gives "abc", "", "" and "def", and the tagged
    // "123" appears three times in a row.
    for (size_t i = 1; i < pieces.size(); ++i) out += joint + pieces[i];
    return out;
}

void DifferentFontExample::Start() {
    Label* label = GetNode().Get<Label>();
    if (!label) {
        Log::Error("DifferentFontExample on '{}' has no label beside it", GetNode().Name());
        return;
    }
    label->SetText(Compose(fontB));
}

}  // namespace vr
