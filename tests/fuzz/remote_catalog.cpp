// The remote catalogue, as it arrives from the content server or from the copy kept beside the downloads. A server
// is not trusted with the names it gives: whatever the catalogue holds, every file it lets through must land inside
// the download folder, and every address must name only files whose size it knows.
#include "engine/assets/RemoteCatalog.h"
#include "fuzz/common/FuzzInput.h"

#include <algorithm>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    constexpr std::string_view kFolder = "/data/remote";
    std::string error;
    auto catalog = vr::RemoteCatalog::Parse(vr::fuzz::AsText(data, size), kFolder, error);
    if (!catalog) {
        if (error.empty()) vr::fuzz::Fail("a refused catalogue gives no reason");
        return 0;
    }
    const std::filesystem::path folder(kFolder);
    for (const auto& [file, bytes] : catalog->sizes) {
        if (bytes < 0) vr::fuzz::Fail("a file has a negative size");
        auto inside = (folder / file).lexically_normal();
        auto [end, rest] = std::mismatch(folder.begin(), folder.end(), inside.begin(), inside.end());
        if (end != folder.end() || rest == inside.end()) vr::fuzz::Fail("a file lands outside the download folder");
    }
    for (const auto& [address, files] : catalog->files)
        for (const auto& file : files)
            if (!catalog->sizes.contains(file)) vr::fuzz::Fail("an address names a file of no known size");
    return 0;
}
