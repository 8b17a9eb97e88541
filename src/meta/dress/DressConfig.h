// The dress-up chapters from their design tables: each chapter's starting outfit and its steps, and the fixed work
// outfit that two chapters dress the model in.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vr {

struct DressStepConfig {
    int32_t stepId = 0;
    std::vector<int32_t> dressIdList;
};

struct DressChapterConfig {
    int32_t chapterId = 0;
    std::vector<int32_t> originDressIdList;
    std::vector<DressStepConfig> stepConfigList;
};

class DressConfig {
public:
    static DressConfig& Instance();
    // Rebuilds the chapters from the design tables.
    static void ReloadConfig();

    std::map<int32_t, std::shared_ptr<const DressChapterConfig>> dressConfigDic;
    std::vector<int32_t> workDressIdList;
};

}  // namespace vr
