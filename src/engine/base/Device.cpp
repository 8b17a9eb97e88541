/*
 * Answers from what the process can read of its surroundings: environment variables give the
 * locale, and the kernel's status file gives the memory figures. A locale value is parsed whole
 * before any of it is kept, so a rejected variable leaves the default for the next one to replace.
 * Haptic calls just update counters and write a debug line.
 */
#include "engine/base/Device.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace vr {
namespace {

// "pt_BR.UTF-8@euro" gives "pt" and "BR"; "C", "POSIX" and malformed names give nothing.
bool ParseLocale(std::string_view name, SystemLocale& out) {
    // Cutting at ':' keeps the first entry of a list, so "de_AT:en" is read as "de_AT".
    name = name.substr(0, name.find_first_of(".@:"));
    std::string_view language = name.substr(0, name.find_first_of("_-"));
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    std::string lower;
    for (char c : language) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string region;
    if (language.size() < name.size()) {
        // A second separator is not alphanumeric, so "zh_Hant_TW" is rejected as a whole, while
        // "pt_" passes with an empty region.
        for (char c : name.substr(language.size() + 1)) {
            if (!std::isalnum(static_cast<unsigned char>(c))) return false;
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    out.language = std::move(lower);
    out.region = std::move(region);
    return true;
}

}  // namespace

const char* ProcessEnv(const char* name) { return std::getenv(name); }

SystemLocale SystemLocale::FromEnvironment(const EnvLookup& env) {
    SystemLocale locale{"en", ""};
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(variable);
        if (value && *value && ParseLocale(value, locale)) return locale;
    }
    return locale;
}

void Haptics::Tap() {
    ++taps_;
    Log::Debug("haptic tap");
}

void Haptics::Vibrate(int64_t milliseconds) {
    ++vibrations_;
    lastVibrationMs_ = milliseconds;
    Log::Debug("vibration of {} ms", milliseconds);
}

ProcessMemory ProcessMemory::Now() {
    ProcessMemory memory;
    // Lines such as "VmRSS:    123456 kB", among others of other shapes.
    std::ifstream status("/proc/self/status");
    // Gives -1 for a line with another key, which lets a real 0 through. strtoll skips the padding
    // and stops before " kB"; it needs the terminating null that the std::string behind the view
    // provides.
    auto kilobytesAfter = [](std::string_view line, std::string_view key) -> int64_t {
        if (!line.starts_with(key)) return -1;
        return std::strtoll(line.data() + key.size(), nullptr, 10);
    };
    for (std::string line; std::getline(status, line);) {
        if (int64_t kb = kilobytesAfter(line, "VmRSS:"); kb >= 0) memory.residentBytes = kb * 1024;
        if (int64_t kb = kilobytesAfter(line, "VmHWM:"); kb >= 0) memory.peakBytes = kb * 1024;
    }
    return memory;
}

}  // namespace vr
