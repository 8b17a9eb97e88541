/*
 * Keeps the font of the current language and builds outline looks for it from two tables. Init
 * reads both tables, and OnTablesRead then hands the fonts to the text engine and requests the
 * default one. Later requests go through LoadFontAsset, where ReadFont builds the font from its
 * row and OnFontArrived decides whether it is kept. The outline calls depend on that held font and
 * answer null without one. LangMgr drives the language switch and is asked here which language is
 * current.
 */
#include "app/text/FontMgr.h"

#include "app/tables/FontTables.h"
#include "app/text/LangMgr.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "engine/text/TextEngine.h"

#include <fmt/format.h>

#include <charconv>

namespace vr {
namespace {

// "#RRGGBB" to a colour; false when it is not one.
bool ParseColor(std::string_view text, glm::vec4& out) {
    // "#FF8000" becomes red 1.0, green 128/255 (about 0.5), blue 0 and alpha 1. The length check
    // fixes six digits, and the check on end refuses text such as "#12G456", where parsing stops
    // early.
    if (text.size() != 7 || text[0] != '#') return false;
    uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = glm::vec4(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                    static_cast<float>(rgb & 0xff) / 255.0f, 1.0f);
    return true;
}

// Reads one table through the asset layer, then calls back whatever became of it.
void ReadTable(std::string_view address, BaseExcel& reader, const std::function<void()>& then) {
    // The callback may run after this function has returned: it holds the reader by reference, so
    // the reader must outlive the load, while "then" is copied.
    AddressU::LoadAsset_UnSafe(address, AssetCallback([&reader, then](const std::string& at, const AssetPtr& asset) {
                                   auto text = std::dynamic_pointer_cast<const TextAsset>(asset);
                                   if (!text) {
                                       Log::Error("Font table {} is missing; it stays empty", at);
                                       reader.Clear();
                                   } else {
                                       reader.Read(std::string_view(text->text));
                                       AddressU::UnloadAsset(at);
                                   }
                                   // Runs for a missing table too; otherwise the count in Init
                                   // would never reach zero.
                                   then();
                               }),
                               AssetKind::Text);
}

}  // namespace

FontMgr& FontMgr::Instance() { return CoreState::Current().Store<FontMgr>(); }

void FontMgr::Init() {
    // The count is 2 before the first load starts, so a callback that runs at once brings it to 1
    // and cannot finish early. The tables may arrive in either order.
    auto pending = std::make_shared<int>(2);
    auto arrived = [pending] {
        if (--*pending == 0) Instance().OnTablesRead();
    };
    ReadTable(kFontTable, FontExcel::Instance(), arrived);
    ReadTable(kOutlineTable, TextOutlineExcel::Instance(), arrived);
}

void FontMgr::OnTablesRead() {
    for (const auto& [name, row] : FontExcel::Instance().items)
        TextEngine::Shared().SetFont(FontEntry{row->Name, row->Families, row->Language});
    // The default font stays for the whole run: its families never leave the text engine.
    LoadFontAsset(
        LangType::EN, [this](const FontPtr&) { IsDefaultFontReady = true; }, true);
}

bool FontMgr::HasOwnFont(LangType lang) {
    switch (lang) {
        case LangType::RU:
        case LangType::ZHS:
        case LangType::ZHT:
        case LangType::JP:
        case LangType::KO:
        case LangType::VI:
        case LangType::TH:
            return true;
        default:
            return false;
    }
}

// JP gives "JP", while DE, and None as well, give "EN". The name is also the key of the row in the
// font table, so the two must agree.
std::string FontMgr::FontNameOf(LangType lang) { return HasOwnFont(lang) ? EnumName(lang) : std::string("EN"); }

// The font's name stands in both places: "Fonts/FontAsset/JP/JP_SDF".
std::string FontMgr::GetFontFilePath(LangType lang) {
    return fmt::format("Fonts/FontAsset/{0}/{0}_SDF", FontNameOf(lang));
}

// This is a prefix: LoadOutline adds "_" and the outline's name to form the full address.
std::string FontMgr::GetFontOutlinePath(LangType lang) {
    return fmt::format("Fonts/Outline/{0}/{0}_SDF", FontNameOf(lang));
}

FontPtr FontMgr::ReadFont(LangType lang) const {
    std::string name = FontNameOf(lang);
    auto row = FontExcel::Instance().items.Find(name);
    if (!row) {
        Log::Error("No font at '{}' (FontExcel has no row {})", GetFontFilePath(lang), name);
        return nullptr;
    }
    return std::make_shared<FontAsset>(FontAsset{name, FontEntry{(*row)->Name, (*row)->Families, (*row)->Language}});
}

// Languages are compared, not font names, so going from EN to DE loads again although both use the
// "EN" font.
void FontMgr::SetAndLoadFont(LangType lang, std::function<void()> callback) {
    if (lang == langType) {
        callback();
        return;
    }
    LoadFontAsset(
        lang, [callback = std::move(callback)](const FontPtr&) { callback(); }, true);
}

void FontMgr::LoadFontAsset(LangType lang, const std::function<void(FontPtr)>& callback, bool isForceReset) {
    if (!isForceReset && lang == langType && fontAsset) {
        callback(fontAsset);
        return;
    }
    // The font is built from its table row in memory, so the callback runs before this function
    // returns. It receives the font held after OnFontArrived, which is null when the current
    // language has no row.
    OnFontArrived(lang, GetFontFilePath(lang), ReadFont(lang));
    callback(fontAsset);
}

void FontMgr::OnFontArrived(LangType lang, const std::string& path, FontPtr font) {
    // A font that arrives for a language no longer current is not kept. Holding the new one lets the previous one
    // go; the default font's families stay with the text engine for the whole run.
    if (lang != LangMgr::CurrentLangType()) return;
    // These four fields change together, so the paths match langType. With a null font fontPath is
    // emptied, but langType and outlinePath still move on.
    fontAsset = std::move(font);
    langType = lang;
    fontPath = fontAsset ? path : std::string();
    outlinePath = GetFontOutlinePath(lang);
}

// None is answered before the lookup, so asking for no outline logs no error. Both enums are
// resolved by enumerator name in the same table, so equal names share a row.
void FontMgr::LoadOutlineMaterial(TmpOutlineType_Old colorType, const std::function<void(OutlinePtr)>& callback) {
    if (colorType == TmpOutlineType_Old::None) {
        callback(nullptr);
        return;
    }
    LoadOutline(EnumName(colorType), callback);
}

void FontMgr::LoadOutlineMaterial2(TextOutlineType colorType2, const std::function<void(OutlinePtr)>& callback) {
    if (colorType2 == TextOutlineType::None) {
        callback(nullptr);
        return;
    }
    LoadOutline(EnumName(colorType2), callback);
}

void FontMgr::LoadOutline(std::string_view typeName, const std::function<void(OutlinePtr)>& callback) {
    // Having no font yet is answered quietly; a missing row or an unreadable colour is logged.
    if (!fontAsset) {
        callback(nullptr);
        return;
    }
    std::string address = outlinePath + "_" + std::string(typeName);
    // The row depends on the outline's name alone; the font shows just in the address.
    auto row = TextOutlineExcel::Instance().items.Find(std::string(typeName));
    glm::vec4 color{};
    if (!row || !ParseColor((*row)->Color, color)) {
        Log::Error("No outline look at '{}'", address);
        callback(nullptr);
        return;
    }
    callback(std::make_shared<OutlineMaterial>(OutlineMaterial{address, TextOutline{(*row)->Width, color}}));
}

}  // namespace vr
