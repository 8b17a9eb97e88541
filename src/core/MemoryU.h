// A report of what the engine holds in memory, kind by kind, for the debug tools.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vr {

struct MemoryU {
    // Objects above this many MB get a line of their own; the rest are summed into "Other Total".
    static constexpr double kMinSize = 0.01;

    using Entries = std::vector<std::pair<std::string, double>>;  // name, MB; smallest first

    static void PrintMemoryStatics();
    // One kind's entries ("AudioClip", "Mesh", "Font", "ParticleSystem", "Shader", "RenderTexture", "Texture2D").
    // Adds the kind's total to totalSize and gives it in totalTypeSize; logs the entries when printLog is set.
    static Entries PrintMemoryStatics_(const std::string& kind, double& totalSize, double& totalTypeSize,
                                       bool printLog);
};

}  // namespace vr
