/*
 * Supplies the floating counter's two picture fonts and fills in and plays one counter. The letter
 * tables and RegisterFonts form one contract: SetData builds its strings from the tables, and the
 * fonts must hold a picture for those same letters. The front text and its outline match character
 * for character, which keeps a glyph over its own backing. A counter's life ends with its clip,
 * when the node goes back to the pool it came from.
 */
#include "meta/daily/StageRewardItemAni.h"

#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/Engine.h"
#include "engine/text/PictureFonts.h"
#include "engine/text/TextEngine.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(StageRewardItemAni)

namespace {

constexpr std::string_view kGlyphs = "art/collect/glyphs/";

std::string Glyph(std::string_view name) { return std::string(kGlyphs) + std::string(name); }

// A picture font's line is as tall as its tallest picture. The round's piece is a larger picture than the digits, so
// it is drawn at their height, as its seat is in the outline font: otherwise every glyph of the number shrinks and no
// longer sits on its outline.
void FitToDigits(PictureFont& font, std::initializer_list<char32_t> pieces) {
    // The zero stands for the height of all digits; a font without it, or with an empty picture
    // there, is left as it was, which also avoids a division by zero below. Width and height scale
    // together: with digits 40 high, a piece of 80 by 100 becomes 32 by 40.
    const auto digit = font.glyphs.find(U'0');
    if (digit == font.glyphs.end() || digit->second.size.y <= 0) return;
    const float height = digit->second.size.y;
    for (char32_t piece : pieces)
        if (auto glyph = font.glyphs.find(piece); glyph != font.glyphs.end() && glyph->second.size.y > 0)
            glyph->second.size *= height / glyph->second.size.y;
    // The line height is measured afresh, since the old one may come from a piece before it
    // shrank. The plus takes part too and may still be the tallest.
    font.size = 0;
    for (const auto& [character, glyph] : font.glyphs) font.size = std::max(font.size, glyph.size.y);
}

}  // namespace

const std::map<std::string, std::string>& StageRewardItemAni::bgKeyDic() {
    static const std::map<std::string, std::string> keys = {{"+", "a"}, {"R", "l"}, {"P", "m"}};
    return keys;
}

const std::map<char, char>& StageRewardItemAni::BgCharDic() {
    static const std::map<char, char> digits = [] {
        std::map<char, char> made;
        // '0' becomes 'b' and '9' becomes 'k', so the digits fill the letters between 'a' for the
        // plus and 'l' and 'm' for the pieces, and no two share one.
        for (char d = '0'; d <= '9'; ++d) made[d] = static_cast<char>('b' + (d - '0'));
        return made;
    }();
    return digits;
}

const std::map<CollectionType, std::string>& StageRewardItemAni::collectTypeDic() {
    static const std::map<CollectionType, std::string> prefixes = {{CollectionType::Red, "R"},
                                                                   {CollectionType::Plane, "P"}};
    return prefixes;
}

void StageRewardItemAni::RegisterFonts() {
    Engine* engine = CoreState::Current().GetEngine();
    // The front font alone is looked up, because both are set in the same call. Without an engine
    // nothing is registered, and a later call can still do it.
    if (!engine || engine->Text().Fonts().FindPictureFont(kFont)) return;
    std::vector<std::pair<char32_t, std::string>> front = {{U'R', "Textures/NotAtlas/ElementCollectTarget/JewelRed"},
                                                           {U'P', "Textures/NotAtlas/Common_Icon/Icon_SpecialPlane"},
                                                           {U'+', Glyph("Plus")}};
    // Both pieces sit on the same outline picture but keep separate letters, as bgKeyDic gives
    // each its own.
    std::vector<std::pair<char32_t, std::string>> back = {
        {U'a', Glyph("PlusBack")}, {U'l', Glyph("Seat")}, {U'm', Glyph("Seat")}};
    for (char d = '0'; d <= '9'; ++d) {
        const std::string digit = std::string("Digit") + d;
        front.emplace_back(static_cast<char32_t>(d), Glyph(digit));
        // This must stay the same shift as in BgCharDic, or the outline shows the wrong digit.
        back.emplace_back(static_cast<char32_t>('b' + (d - '0')), Glyph(digit + "Back"));
    }
    PictureFont numbers = MakePictureFont(engine->Pictures(), std::string(kFont), front);
    FitToDigits(numbers, {U'R', U'P'});
    engine->Text().SetPictureFont(std::move(numbers));
    engine->Text().SetPictureFont(MakePictureFont(engine->Pictures(), std::string(kBackFont), back));
}

void StageRewardItemAni::SetData(CollectionType collectType, int num) {
    const auto prefix = collectTypeDic().find(collectType);
    if (prefix == collectTypeDic().end()) return;
    const std::string digits = std::to_string(num);
    // The order follows the front text: piece, plus, digits. Twelve planes give "P+12" over
    // "macd".
    std::string back = bgKeyDic().at(prefix->second) + bgKeyDic().at("+");
    for (char d : digits)
        if (auto letter = BgCharDic().find(d); letter != BgCharDic().end()) back += letter->second;
    if (Label* text = numText.Get()) text->SetText(prefix->second + "+" + digits);
    if (Label* text = numBgText.Get()) text->SetText(back);
    // The return to the pool hangs on the clip's completion, so the labels are filled before it
    // starts.
    if (ClipPlayer* clips = animator.Get())
        clips->Play("active", {.onComplete = OwnedCallback<>(*this, [this] { ReturnToOwnPool(GetNode()); })});
}

}  // namespace vr
