// Writes the game's log into numbered files in the data folder's "CatchLog" folder, so that a tester's device keeps
// what happened: a launch starts the next hundred's file, a file takes its share of records before the next number
// is opened, and at most 30 files are kept from one launch to the next. Messages arrive on whichever thread logs;
// each record is written whole under one lock.
#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vr {

enum class LogLevel : int32_t;

class RealDeviceLogMgr : public Component {
    VR_COMPONENT(RealDeviceLogMgr, Component)
public:
    static constexpr int kKeptFiles = 30;
    static constexpr const char* kFolder = "CatchLog";

    // Log the file's path when the writer starts.
    bool test = true;
    // Records past this start the next file.
    int32_t maxInfoLen = 10'000;
    VR_FIELDS(test, maxInfoLen)
public:
    // The file being written, empty when the writer is off.
    std::filesystem::path CurrentPath() const;
    // The log callback: one record of four lines; warnings are left out.
    void OnRecieve(LogLevel type, std::string_view condition, std::string_view stackTrace);

    // The number of the first file of a launch, from the numbered files the folder holds (the highest counts): the
    // hundred above its hundred, or 100 with none.
    static int32_t FirstFileNumber(const std::filesystem::path& folder);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Writer;
    std::shared_ptr<Writer> writer_;
    int64_t listener_ = 0;
};

}  // namespace vr
