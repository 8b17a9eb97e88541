// Small platform helpers: Bezier points, the app's version and store, folder tests and creation, fresh identifiers.
#pragma once
#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace vr {

struct BezierU {
    // The quadratic curve through control points p0, p1, p2 (t is not clamped).
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    // p1 at t = 0, p2 at t = t1.
    static glm::vec3 CalculateLinePoint(float t, glm::vec3 p1, glm::vec3 p2, float t1 = 1.0f);
};

struct CrossU {
    static constexpr std::string_view kClientVersion = "1.11.2";
    static std::string GetClientVersionStr() { return std::string(kClientVersion); }
    // major x 10000 + minor x 100 + patch, capped at 11199; 0 for an empty version, which is read again next time.
    static int GetClientVersionInt();
    static int VersionNumber(std::string_view version);
    // "Google" on Android, "IOS" on iOS, empty elsewhere.
    static std::string GetStoreName();
};

struct DirU {
    static bool isDirExist(const std::string& dirPath);
    // False when the folder exists; otherwise creates it with its parents and gives true. A folder that cannot be
    // made throws std::filesystem::filesystem_error.
    static bool CreateDir(const std::string& dirPath);
    static bool CreateDir_ByFilePath(const std::string& filePath);
};

struct FileU {
    // Everything before the last separator; empty for a bare name.
    static std::string GetDirPath(std::string_view filePath);
};

struct GuidU {
    // A random version-4 identifier as 32 lowercase hex digits.
    static std::string GenGuidShort();
};

}  // namespace vr
