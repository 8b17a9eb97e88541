// The game's languages and each one's typography. A language's name is what the settings store and what asset
// addresses carry ("Language_RU").
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vr {

VR_ENUM(LangType, int32_t, None = 0, EN = 1, RU = 2, DE = 3, ES = 4, PT = 5, IT = 6, FR = 7, PL = 8, ZHS = 9, ZHT = 10,
        JP = 11, KO = 12, IND = 13, VI = 14, TH = 15)

struct LangTypeConfig {
    float lineSpace = 0.0f;
    float charSpace = 0.0f;
    float ascent = 0.0f;
};

// The typography of every language, filled on first use.
class LangConfig {
public:
    static LangConfig& Instance();
    // Zeros for a language with no record (None).
    LangTypeConfig GetLanguageTypeConfig(LangType langType);
    void ReloadConfig();

    std::unordered_map<LangType, LangTypeConfig> langTypeConfigDic;
    bool hadLoaded = false;
};

struct LangU {
    // The game language of a system language (ISO 639 code, region for Chinese): every language the game lacks
    // gives English.
    static LangType LangTypeOfSystem(std::string_view language, std::string_view region);
    // The game language of this device's system language.
    static LangType GetDeviceLangType();
    // The game language that a code typed by a person names, in any case ("ru" or "RU"); none for anything else,
    // None and numbers included.
    static std::optional<LangType> LangTypeOfCode(std::string_view code);
};

}  // namespace vr
