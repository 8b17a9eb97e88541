#include "app/text/LangType.h"

#include "core/CoreState.h"
#include "engine/base/Device.h"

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

LangType LangU::LangTypeOfSystem(std::string_view language, std::string_view region) {
    struct System {
        std::string_view code;
        LangType lang;
    };
    static constexpr std::array<System, 14> kSystems{{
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
        // Traditional characters are written in Taiwan, Hong Kong and Macau.
        bool traditional = region == "TW" || region == "HK" || region == "MO";
        return traditional ? LangType::ZHT : LangType::ZHS;
    }
    for (const auto& system : kSystems)
        if (system.code == language) return system.lang;
    return LangType::EN;
}

std::optional<LangType> LangU::LangTypeOfCode(std::string_view code) {
    std::string upper(code);
    for (char& c : upper) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    auto lang = EnumParse<LangType>(upper);
    if (!lang || *lang == LangType::None) return std::nullopt;
    return lang;
}

LangType LangU::GetDeviceLangType() {
    auto locale = SystemLocale::FromEnvironment();
    return LangTypeOfSystem(locale.language, locale.region);
}

}  // namespace vr
