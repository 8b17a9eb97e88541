#include "engine/text/FontTable.h"

#include <algorithm>

namespace vr {

FontTable FontTable::Default() {
    // Quicksand leads every list so that Latin letters and digits look the same in every language; Noto fills in the
    // scripts that Quicksand lacks, and "Noto Sans" catches whatever the script font does not have.
    FontTable table;
    table.Set({"EN", "Quicksand, Noto Sans", "en"});
    table.Set({"RU", "Quicksand, Noto Sans", "ru"});
    table.Set({"ZHS", "Quicksand, Noto Sans CJK SC, Noto Sans", "zh-cn"});
    table.Set({"ZHT", "Quicksand, Noto Sans CJK TC, Noto Sans", "zh-tw"});
    table.Set({"JP", "Quicksand, Noto Sans CJK JP, Noto Sans", "ja"});
    table.Set({"KO", "Quicksand, Noto Sans CJK KR, Noto Sans", "ko"});
    table.Set({"VI", "Quicksand, Noto Sans", "vi"});
    table.Set({"TH", "Quicksand, Noto Sans Thai, Noto Sans", "th"});
    return table;
}

void FontTable::Set(FontEntry entry) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const FontEntry& e) { return e.name == entry.name; });
    if (it != entries_.end())
        *it = std::move(entry);
    else
        entries_.push_back(std::move(entry));
}

void FontTable::SetPictureFont(PictureFont font) {
    auto it = std::find_if(pictureFonts_.begin(), pictureFonts_.end(),
                           [&](const PictureFont& f) { return f.name == font.name; });
    if (it != pictureFonts_.end())
        *it = std::move(font);
    else
        pictureFonts_.push_back(std::move(font));
}

const PictureFont* FontTable::FindPictureFont(std::string_view name) const {
    auto it =
        std::find_if(pictureFonts_.begin(), pictureFonts_.end(), [&](const PictureFont& f) { return f.name == name; });
    return it != pictureFonts_.end() ? &*it : nullptr;
}

FontEntry FontTable::Resolve(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const FontEntry& e) { return e.name == name; });
    if (it != entries_.end()) return *it;
    return FontEntry{std::string(name), std::string(name), {}};
}

}  // namespace vr
