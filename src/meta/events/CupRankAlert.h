// The cup rank's windows as the main screen opens them: the table, and the start window (start or preview).
#pragma once
#include "core/AssetQueue.h"

#include <cstdint>
#include <string_view>

namespace vr {

struct CupRankAlert {
    static constexpr std::string_view kPath = "Prefabs_remote/UI/CupRank/CupRankAlert";
    static AssetQueuePtr PreLoad();
};

struct CupRankStartAlert {
    static constexpr std::string_view kPath = "Prefabs_remote/UI/CupRank/CupRankStartAlert";
    static constexpr int32_t kStart = 1, kPreview = 2;
    // The open window's look: the start of a round, or the preview before the cup rank opens.
    static void Init(int32_t startType);
};

}  // namespace vr
