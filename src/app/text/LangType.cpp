#include "app/text/LangType.h"

#include "core/CoreState.h"
#include "engine/base/Device.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vr {

LangConfig& LangConfig::Instance() { return CoreState::Current().Store<LangConfig>(); }

void LangConfig::ReloadConfig() {
    if (hadLoaded) return;
    hadLoaded = true;
    // Scripts with tall marks above the line need more room over it.
    constexpr float kTallAscent = 16.0f;
    constexpr float kAscent = 14.0f;
    for (LangType lang : EnumValues<LangType>()) {
        if (lang == LangType::None) continue;
        bool tall = lang == LangType::ZHT || lang == LangType::KO || lang == LangType::TH;
        langTypeConfigDic[lang] = LangTypeConfig{1.0f, 0.0f, tall ? kTallAscent : kAscent};
    }
}

LangTypeConfig LangConfig::GetLanguageTypeConfig(LangType langType) {
    ReloadConfig();
    auto it = langTypeConfigDic.find(langType);
    return it != langTypeConfigDic.end() ? it->second : LangTypeConfig{};
}

namespace {

// The game language of a two-letter ISO 639-1 code in lower case, with the script or region that tells the two
// Chinese apart ("Hant", "TW", "HK" and "MO" write traditional characters); none for a language the game lacks.
std::optional<LangType> IsoLanguage(std::string_view language, std::string_view subtag) {
    struct Iso {
        std::string_view code;
        LangType lang;
    };
    static constexpr std::array<Iso, 14> kCodes{{
        {"ru", LangType::RU},
        {"de", LangType::DE},
        {"es", LangType::ES},
        {"pt", LangType::PT},
        {"it", LangType::IT},
        {"fr", LangType::FR},
        {"pl", LangType::PL},
        {"ja", LangType::JP},
        {"ko", LangType::KO},
        {"id", LangType::IND},
        {"in", LangType::IND},
        {"vi", LangType::VI},
        {"th", LangType::TH},
        {"en", LangType::EN},
    }};
    if (language == "zh") {
        const bool traditional = subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo";
        return traditional ? LangType::ZHT : LangType::ZHS;
    }
    for (const auto& iso : kCodes)
        if (iso.code == language) return iso.lang;
    return std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

LangType LangU::LangTypeOfSystem(std::string_view language, std::string_view region) {
    return IsoLanguage(Lower(language), Lower(region)).value_or(LangType::EN);
}

// Besides the name that a language's files carry ("RU", "ZHT", "IND"), a language tag of ISO 639-1 names it: "ja",
// "zh-Hans", "zh-Hant", "pt_BR"; the first subtag after the language tells the two Chinese apart. A language the game
// lacks names none.
std::optional<LangType> LangU::LangTypeOfCode(std::string_view code) {
    const size_t split = code.find_first_of("-_");
    const std::string_view language = code.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? std::string_view() : code.substr(split + 1);
    const std::string_view subtag = rest.substr(0, rest.find_first_of("-_"));
    auto letters = [](std::string_view part) {
        return !part.empty() &&
               std::ranges::all_of(part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    if (!letters(language) || (split != std::string_view::npos && !letters(subtag))) return std::nullopt;
    for (char c : language)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    if (split == std::string_view::npos) {
        // The name the language's files carry: "RU", "ZHT", "IND".
        std::string upper(language);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto lang = EnumParse<LangType>(upper);
        if (lang && *lang != LangType::None) return lang;
    }
    if (language.size() != 2) return std::nullopt;
    return IsoLanguage(Lower(language), Lower(subtag));
}

LangType LangU::GetDeviceLangType() {
    auto locale = SystemLocale::FromEnvironment();
    return LangTypeOfSystem(locale.language, locale.region);
}

}  // namespace vr
