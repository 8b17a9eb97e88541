// Layout rules that the text engine's shaped and picture-font layouts share. Private to engine/text.
#pragma once
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <algorithm>
#include <vector>

namespace vr::text_rules {

// Smaller sizes are taken as this: nothing is legible below it, and zero would make no font at all.
constexpr float kMinFontSize = 1.0f;

inline float AlignFactor(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0.0f;
        case TextAlign::Center:
            return 0.5f;
        case TextAlign::Right:
            return 1.0f;
    }
    return 0.5f;
}

inline bool Wraps(const TextStyle& style) { return style.wrap && style.maxWidth > 0.0f; }

// Characters count as visible up to the first line that leaves the box.
inline void CountVisible(TextLayout& layout, const TextStyle& style) {
    layout.visibleCharacters = layout.length;
    for (const TextLine& line : layout.lines) {
        bool below = style.maxHeight > 0.0f && -line.top + line.height > style.maxHeight + 0.01f;
        bool wide = !Wraps(style) && style.maxWidth > 0.0f && line.width > style.maxWidth + 0.01f;
        if (below || wide) {
            layout.visibleCharacters = line.firstChar;
            return;
        }
    }
}

inline const RichSpan* SpanAt(const std::vector<RichSpan>& spans, uint32_t byte) {
    auto it =
        std::upper_bound(spans.begin(), spans.end(), byte, [](uint32_t b, const RichSpan& s) { return b < s.end; });
    return it != spans.end() && it->begin <= byte ? &*it : nullptr;
}

}  // namespace vr::text_rules
