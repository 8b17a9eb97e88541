// Devices and processors known to need less: listed ones get a lower tier, or fewer ad formats. Names are the
// phone's device codenames and the processor texts, compared exactly.
#pragma once
#include <array>
#include <string_view>

namespace vr {

struct DeviceName {
    static constexpr std::array<std::string_view, 7> ForceSuperLow_DeviceName{
        "mdh15lm", "mdh35lm", "gtaslitelteatt", "gto", "lavender", "TECNO-KG5m", "JeridB"};
    static constexpr std::array<std::string_view, 0> ForceLow_DeviceName{};
    static constexpr std::array<std::string_view, 0> ForceSuperLow_CPUName{};
    static constexpr std::array<std::string_view, 17> ForceLow_CPUName{
        "MT6580",  "MT6737",  "MT6739", "MT6750",  "MT6761", "MT6762", "MT6765", "MT8766A", "MT8768A",
        "MT8768T", "SC7731E", "SC9832", "MSM8917", "SDM429", "SDM439", "SDM450", "QM215"};
    static constexpr std::array<std::string_view, 4> AD_SkipMemoryCheck{"SM-T285", "SM-J260", "TECNO-BC1", "DRX"};
    static constexpr std::array<std::string_view, 4> AD_NoBanner{"j4corelte", "HWHRY-H", "RMX2020", "riva"};
    static constexpr std::array<std::string_view, 4> AD_NoInter{"j4corelte", "E2M", "OP4F2F", "tissot_sprout"};
    static constexpr std::array<std::string_view, 4> AD_NoAD{"tiare", "HWDRA-MG", "TB-X103F", "watson"};

    template <size_t N>
    static bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
        for (auto entry : list)
            if (entry == name) return true;
        return false;
    }
};

}  // namespace vr
