/*
 * Small helpers that mostly stand alone: curve points, version numbers, the store's name,
 * directories and identifiers. Only the client version and the identifier touch the running game's
 * state, through CoreState.
 */
#include "core/PlatformU.h"

#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/base/Uuid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

namespace vr {
namespace {

struct VersionMemo {
    std::optional<int> value;
};

}  // namespace

// Three points make a quadratic curve: it starts at p0, ends at p2 and is only pulled towards p1.
// At t = 0.5 the weights are 0.25, 0.5 and 0.25.
glm::vec3 BezierU::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    float u = 1 - t;
    return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

glm::vec3 BezierU::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

// Here t runs from 0 to t1, not to 1: t = 1 with t1 = 4 lies a quarter of the way. t1 must not be
// 0.
glm::vec3 BezierU::CalculateLinePoint(float t, glm::vec3 p1, glm::vec3 p2, float t1) { return p1 + (p2 - p1) * t / t1; }

// "1.2.3" gives 10203, and missing parts count as 0, so "1.5" gives 10500. Results above the cap
// are cut: "1.12.0" would be 11200 and gives 11199.
int CrossU::VersionNumber(std::string_view version) {
    constexpr int kCap = 11199;
    auto parts = StrU::Split_ToStrList(version, ".");
    auto part = [&](size_t i) { return i < parts.size() ? StrU::ToInt(parts[i]) : 0; };
    return std::min(part(0) * 10000 + part(1) * 100 + part(2), kCap);
}

int CrossU::GetClientVersionInt() {
    auto& memo = CoreState::Current().Store<VersionMemo>();
    if (memo.value) return *memo.value;
    std::string version = GetClientVersionStr();
    // An empty version isn't remembered, so the next call asks again.
    if (version.empty()) return 0;
    memo.value = VersionNumber(version);
    return *memo.value;
}

std::string CrossU::GetStoreName() {
#if defined(__ANDROID__)
    return "Google";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE)
    return "IOS";
#else
    return {};
#endif
}

bool DirU::isDirExist(const std::string& dirPath) { return std::filesystem::is_directory(dirPath); }

// False means the directory was already there, not that making it failed.
bool DirU::CreateDir(const std::string& dirPath) {
    if (isDirExist(dirPath)) return false;
    std::filesystem::create_directories(dirPath);
    return true;
}

bool DirU::CreateDir_ByFilePath(const std::string& filePath) { return CreateDir(FileU::GetDirPath(filePath)); }

std::string FileU::GetDirPath(std::string_view filePath) {
    auto at = filePath.find_last_of("/\\");
    return at == std::string_view::npos ? std::string() : std::string(filePath.substr(0, at));
}

std::string GuidU::GenGuidShort() {
    // The seeded source is drawn as it always was, so that a seeded game's later draws stay where they were; the
    // device's own entropy goes in too, since two installs started on one seed must never share an identifier.
    Random& random = CoreState::Current().GlobalRandom();
    uint64_t high = random.Next(), low = random.Next();
    const Uuid device = Uuid::New();
    uint64_t deviceHigh = 0, deviceLow = 0;
    std::memcpy(&deviceHigh, device.bytes.data(), sizeof deviceHigh);
    std::memcpy(&deviceLow, device.bytes.data() + sizeof deviceHigh, sizeof deviceLow);
    high ^= deviceHigh;
    low ^= deviceLow;
    // Sets the 13th hex digit to 4; the next line makes the 17th one of 8, 9, a or b.
    high = (high & ~0xF000ull) | 0x4000ull;            // version 4
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);  // the RFC variant
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace vr
