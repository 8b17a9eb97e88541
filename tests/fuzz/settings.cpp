// The player's settings.json (and what the device reports from it) and the remote configuration's answer, both a JSON
// object of named values. Settings take each text member and refuse the rest; the remote configuration hands any value
// back as text or a number.
#include "app/App.h"
#include "app/DeviceU.h"
#include "backends/RemoteConfig.h"
#include "backends/ServiceThread.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    std::string_view text = vr::fuzz::AsText(data, size);
    vr::ManualClock clock;
    vr::CoreState core(clock, clock, 1);
    vr::ScopedCoreState current(core);
    vr::App::ReadSettings(text, "settings.json", core);
    // What the device answers from them.
    vr::DeviceU::GetMemorySizeM();
    vr::DeviceU::GetMemorySizeG();
    vr::DeviceU::GetCPUFreqMHZ();
    vr::DeviceU::GetCPUCount();
    vr::DeviceU::GetGPUSizeM();
    vr::DeviceU::GetGPUSizeG();
    vr::DeviceU::GetCountryCode();
    vr::DeviceU::GetOperatingSystem();
    vr::DeviceU::IsNetworkAvailable();
    vr::DeviceU::IsDevicePerform_BE(vr::PerformLevel::High);

    auto parsed = vr::Json::Parse(text);
    if (!parsed || !parsed.value->IsObject()) return 0;
    std::map<std::string, int> uses;
    parsed.value->ForEachMember([&](std::string_view name, vr::JsonValue) { ++uses[std::string(name)]; });
    parsed.value->ForEachMember([&](std::string_view name, vr::JsonValue value) {
        if (value.IsString() && uses[std::string(name)] == 1 && core.Setting(name) != value.Text())
            vr::fuzz::Fail("a text setting is not taken as written");
    });

    vr::MainThreadQueue queue;
    vr::ServiceThread thread(clock, queue);
    vr::LocalRemoteConfig config(thread, *parsed.value, 0);
    bool fetched = false;
    config.Fetch([&](bool ok) { fetched = ok; });
    thread.Settle();
    if (!fetched) vr::fuzz::Fail("the configuration was not fetched");
    for (const auto& [name, count] : uses) {
        config.GetString(name, "fallback");
        config.GetInt(name, -1);
    }
    return 0;
}
