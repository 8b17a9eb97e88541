// What the device says about itself: the system language and region, and a stand-in for its haptics (a desktop has
// none, so taps and vibrations are logged at debug level and counted, which tests read).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vr {

// Reads an environment variable; null when unset. Injected so that tests need not change the process's environment.
using EnvLookup = std::function<const char*(const char*)>;
// The process's own environment.
const char* ProcessEnv(const char* name);

struct SystemLocale {
    std::string language;  // lowercase ISO 639 code, "en" when the system names none
    std::string region;    // uppercase ISO 3166 code, empty when the system names none

    // From the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that names a language; "C" and
    // "POSIX" name none. "pt_BR.UTF-8" gives "pt" and "BR".
    static SystemLocale FromEnvironment(const EnvLookup& env = ProcessEnv);
};

// The memory this process holds now and the most it has held, in bytes; zero where the system does not say.
struct ProcessMemory {
    int64_t residentBytes = 0;
    int64_t peakBytes = 0;

    static ProcessMemory Now();
};

class Haptics {
public:
    // One short tap, as under a finger pressing a key.
    void Tap();
    // One vibration of the given length.
    void Vibrate(int64_t milliseconds);

    int32_t Taps() const { return taps_; }
    int32_t Vibrations() const { return vibrations_; }
    int64_t LastVibrationMs() const { return lastVibrationMs_; }

private:
    int32_t taps_ = 0;
    int32_t vibrations_ = 0;
    int64_t lastVibrationMs_ = 0;
};

}  // namespace vr
