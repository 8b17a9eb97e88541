/*
 * Appends log messages to numbered text files and moves to the next number once a file has its
 * share. Awake prepares the folder, prunes old files, opens the first file and only then registers
 * the listener, so a message finds the writer ready. The listener and OnRecieve both end in
 * Writer::Record, whose mutex guards the stream, the count and the path. The listener holds the
 * writer by shared pointer, so a callback can still finish after OnDestroy has let go of it.
 */
#include "debug/RealDeviceLogMgr.h"

#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/Engine.h"
#include "engine/base/LogListeners.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(RealDeviceLogMgr)

namespace {

constexpr int32_t kFileStep = 100;

// The folder's log files by number, oldest first. A file whose name is not a number is none of ours and is left
// alone: as text, "1000" would sort before "900", and one stray file would stop the writer.
std::vector<std::pair<int32_t, std::filesystem::path>> NumberedFiles(const std::filesystem::path& folder) {
    std::vector<std::pair<int32_t, std::filesystem::path>> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception, and the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".txt") continue;
        auto number = StrU::TryParseInt(entry.path().stem().string());
        if (number && *number >= 0) files.emplace_back(*number, entry.path());
    }
    std::ranges::sort(files);
    return files;
}

const char* FirstLine(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "LogType.Error:";
        case LogLevel::Debug:
        case LogLevel::Info:
            return "LogType.Log:";
        default:
            return "LogType default:";
    }
}

}  // namespace

struct RealDeviceLogMgr::Writer {
    std::mutex mutex;
    std::filesystem::path folder;
    int32_t curName = 0;
    int32_t cueInfoLen = 0;
    int32_t maxInfoLen = 0;
    std::filesystem::path path;
    std::ofstream file;

    void Open() {
        path = folder / (std::to_string(curName) + ".txt");
        file.close();
        // Closing a stream that is not open, as on the first call, sets its fail bit; clearing it
        // lets the new file start from a good state.
        file.clear();
        file.open(path, std::ios::app);
    }
    void Record(LogLevel level, std::string_view message, std::string_view stackTrace) {
        if (level == LogLevel::Warning) return;
        std::lock_guard lock(mutex);
        file << FirstLine(level) << '\n' << message << '\n' << stackTrace << "\n\n";
        file.flush();
        // The record is written before the count is tested: with a limit of 10,000, the 10,001st
        // record is the last in its file.
        if (++cueInfoLen <= maxInfoLen) return;
        cueInfoLen = 0;
        ++curName;
        Open();
    }
};

int32_t RealDeviceLogMgr::FirstFileNumber(const std::filesystem::path& folder) {
    auto files = NumberedFiles(folder);
    if (files.empty()) return kFileStep;
    // Integer division drops to the hundred: 257 gives 2 * 100 + 100 = 300, and 300 itself gives
    // 400.
    return files.back().first / kFileStep * kFileStep + kFileStep;
}

void RealDeviceLogMgr::Awake() {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    auto writer = std::make_shared<Writer>();
    writer->folder = engine->DataFolder() / kFolder;
    std::error_code error;
    std::filesystem::create_directories(writer->folder, error);
    auto files = NumberedFiles(writer->folder);
    // Adding on the left keeps the unsigned size from wrapping when there are few files. With 32
    // files, indexes 0 and 1 go, the lowest numbers.
    for (size_t i = 0; i + kKeptFiles < files.size(); ++i) std::filesystem::remove(files[i].second, error);
    writer->curName = FirstFileNumber(writer->folder);
    writer->maxInfoLen = maxInfoLen;
    writer->Open();
    writer_ = writer;
    // The game's log carries no call stacks: a record's stack line stays empty.
    listener_ =
        LogListeners::Add([writer](LogLevel level, std::string_view message) { writer->Record(level, message, {}); });
    // Named inside the data folder, so that two games' logs read the same.
    if (test) Log::Info("RealDeviceLogMgr: {}/{}", kFolder, writer->path.filename().string());
}

void RealDeviceLogMgr::OnDestroy() {
    if (listener_) LogListeners::Remove(listener_);
    listener_ = 0;
    writer_.reset();
}

void RealDeviceLogMgr::OnRecieve(LogLevel type, std::string_view condition, std::string_view stackTrace) {
    if (writer_) writer_->Record(type, condition, stackTrace);
}

std::filesystem::path RealDeviceLogMgr::CurrentPath() const {
    if (!writer_) return {};
    // A logging thread may be changing the path as it opens the next file, so it is copied under
    // the writer's lock.
    std::lock_guard lock(writer_->mutex);
    return writer_->path;
}

}  // namespace vr
