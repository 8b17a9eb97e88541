// The font of the current language and the outline looks that belong to it. Latin languages share the default
// font; Russian, both Chinese scripts, Japanese, Korean, Vietnamese and Thai have their own. At most one font besides
// the default is held; the next language's font replaces it when it arrives.
#pragma once
#include "app/text/LangType.h"
#include "app/text/OutlineTypes.h"
#include "engine/text/FontTable.h"
#include "engine/text/Label.h"

#include <functional>
#include <memory>
#include <string>

namespace vr {

// A font as labels take it: the name they set, and the families and language behind it.
struct FontAsset {
    std::string name;
    FontEntry entry;
};
using FontPtr = std::shared_ptr<const FontAsset>;

// An outline look for one font.
struct OutlineMaterial {
    std::string address;
    TextOutline outline;
};
using OutlinePtr = std::shared_ptr<const OutlineMaterial>;

class FontMgr {
public:
    static constexpr std::string_view kFontTable = "tables/Font";
    static constexpr std::string_view kOutlineTable = "tables/TextOutline";

    static FontMgr& Instance();

    // Loads the fonts and outline looks from their tables and gives the text engine the fonts; IsDefaultFontReady
    // turns true once both have arrived or been found missing.
    void Init();

    // Loads the language's font when it is not the one held, then calls back; at once when it is.
    void SetAndLoadFont(LangType lang, std::function<void()> callback);
    // Calls back with the language's font (forced: load it even when held); with the held one when that is it.
    void LoadFontAsset(LangType lang, const std::function<void(FontPtr)>& callback, bool isForceReset = false);
    // The font that labels name for the language: its own, or the default's ("EN") for a Latin language.
    static std::string FontNameOf(LangType lang);
    static std::string GetFontFilePath(LangType lang);
    static std::string GetFontOutlinePath(LangType lang);
    // The held font's outline look of that name; none for None, with no font held, or when it has no such look.
    void LoadOutlineMaterial(TmpOutlineType_Old colorType, const std::function<void(OutlinePtr)>& callback);
    void LoadOutlineMaterial2(TextOutlineType colorType2, const std::function<void(OutlinePtr)>& callback);

    LangType langType = LangType::None;
    FontPtr fontAsset;
    std::string fontPath;
    std::string outlinePath;
    bool IsDefaultFontReady = false;

private:
    // Whether the language has a font of its own; the others use the default.
    static bool HasOwnFont(LangType lang);
    FontPtr ReadFont(LangType lang) const;
    void OnFontArrived(LangType lang, const std::string& path, FontPtr font);
    void LoadOutline(std::string_view typeName, const std::function<void(OutlinePtr)>& callback);
    void OnTablesRead();
};

}  // namespace vr
