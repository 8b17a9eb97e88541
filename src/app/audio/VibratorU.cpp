/*
 * Vibrates for a given time through Android's vibrator service. PlayerVibrator turns a type into a
 * length, Play asks whether the device has a vibrator, and Vibrate chooses the call that fits the
 * API level. The service object and the level are kept in CoreState's store, so both outlast a
 * single call.
 */
#include "app/audio/VibratorU.h"

#include "app/DeviceU.h"
#include "backends/Platform.h"
#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/base/Log.h"

#include <optional>

namespace vr {
namespace {

// The device's default strength.
constexpr int64_t kDefaultAmplitude = -1;
// From this API level on a vibration is a one-shot effect.
constexpr int32_t kEffectApiLevel = 26;

// An empty vibrator or a version of 0 means not read yet.
struct VibratorState {
    std::optional<Json> vibrator;
    int32_t version = 0;
};

VibratorState& S() { return CoreState::Current().Store<VibratorState>(); }

// Keeps the order of the values; for an instance method the object itself comes first.
Json Args(std::initializer_list<Json> values) {
    Json args = Json::Array();
    for (const auto& value : values) args.Append(value);
    return args;
}

// The vibrator service, looked up once.
std::optional<Json> Vibrator(Platform& platform) {
    VibratorState& state = S();
    // A lookup without an answer leaves the field empty, so the next call asks again.
    if (!state.vibrator)
        state.vibrator = platform.CallBridge("android.app.Activity", "getSystemService", Args({Json("vibrator")}));
    return state.vibrator;
}

}  // namespace

int64_t VibratorU::LengthOf(EVibatorType type) {
    switch (type) {
        case EVibatorType::VeryShort:
            return 10;
        case EVibatorType::Short:
            return 20;
        case EVibatorType::Normal:
            return 200;
        case EVibatorType::Long:
            return 500;
        case EVibatorType::VeryLong:
            return 900;
    }
    // Reached only by a number cast to the type that matches none of its values; PlayerVibrator
    // then plays nothing.
    return 0;
}

void VibratorU::PlayerVibrator(EVibatorType type) {
    int64_t length = LengthOf(type);
    if (length > 0) Play(0, 0, length);
}

void VibratorU::Play(int32_t, int32_t, int64_t millisec) {
    Platform* platform = DeviceU::GetPlatform();
    if (!platform) return;
    auto vibrator = Vibrator(*platform);
    if (!vibrator) return;
    auto supported = platform->CallBridge("android.os.Vibrator", "hasVibrator", Args({*vibrator}));
    // No answer, or one that is not a boolean, counts as having no vibrator.
    if (supported && supported->Bool().value_or(false)) Vibrate(millisec);
}

int32_t VibratorU::AndroidVersion() {
    VibratorState& state = S();
    // Off Android this returns the initial 0 and stores nothing.
    if (state.version != 0 || !DeviceU::IsAndroid()) return state.version;
    std::string os = DeviceU::GetOperatingSystem();
    size_t at = os.find("API-");
    // Skips the four characters of "API-" and reads the next two, so "API-33" gives 33.
    auto level = at == std::string::npos ? std::nullopt : StrU::TryParseInt(std::string_view(os).substr(at + 4, 2));
    // The fallback of 1 is stored like a real level: the description is not read again, and the
    // level stays under 26, which selects the plain call in Vibrate.
    state.version = level.value_or(1);
    return state.version;
}

void VibratorU::Vibrate(int64_t millisec) {
    Platform* platform = DeviceU::GetPlatform();
    if (!platform) return;
    auto vibrator = Vibrator(*platform);
    if (!vibrator) return;
    if (AndroidVersion() >= kEffectApiLevel) {
        auto effect = platform->CallBridge("android.os.VibrationEffect", "createOneShot",
                                           Args({Json(millisec), Json(kDefaultAmplitude)}));
        // Returns only when both the effect and the vibrate call gave an answer; otherwise the
        // plain call with just the length is tried.
        if (effect && platform->CallBridge("android.os.Vibrator", "vibrate", Args({*vibrator, *effect}))) return;
    }
    platform->CallBridge("android.os.Vibrator", "vibrate", Args({*vibrator, Json(millisec)}));
}

}  // namespace vr
