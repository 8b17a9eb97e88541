// The current language: which one the game starts in, and the switch to another (its texts, then its font, then the
// saved choice and the "LanguageChange" event). Only the latest requested switch completes; one that a later switch
// overtakes ends quietly at its next step.
#pragma once
#include "app/text/LangType.h"

#include <functional>
#include <optional>
#include <string>

namespace vr {

// What the language needs from the rest of the game: the saved choice and the device's language.
struct LangHost {
    std::function<std::string()> savedLanguage;
    std::function<void(std::string_view)> saveLanguage;
    std::function<LangType()> deviceLanguage = &LangU::GetDeviceLangType;
};

class LangMgr {
public:
    static constexpr std::string_view kLanguageChange = "LanguageChange";

    // Set by the app before Init.
    static void SetHost(LangHost host);

    // Picks the saved language, or the device's when none is saved or the saved one names no language, and starts it.
    static void Init();
    static LangType CurrentLangType();
    // Starts a switch when the language differs from the current one.
    static void SetCurrentLangType(LangType lang);
    static bool isLanguageReady();
    // Calls back with the language table's bytes (none when the asset is missing), then asks the asset layer to
    // release the asset, which keeps it a few seconds in case the language comes back.
    static void LoadLanguageExcel(LangType _lang, const std::function<void(std::optional<std::string>)>& callback);
    // The address of a language's table.
    static std::string AddressOf(LangType lang);

    static bool IsReady_Excel();
    static bool IsReady_Font();
    static LangTypeConfig curLangTypeConfig();
    static float languageLineSpaceScale();

private:
    static void OnChangeLanguage(LangType fromLang, LangType toLang);
    static void OnTableArrived(LangType lang, std::optional<std::string> bytes);
    static void OnFontReady(LangType lang, const std::optional<std::string>& bytes);
};

}  // namespace vr
