// Rasterised pictures kept on disk, a folder per scale, each file named by the hash of everything that made it
// (the source's bytes, an alias's parameters). A start-up then rasterises only what changed since the last one.
#pragma once
#include "engine/assets/PictureSource.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vr {

struct CachedPicture {
    SvgInfo info;
    Bitmap pixels;
};

class PictureCache {
public:
    // An empty folder keeps nothing.
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A missing, stale or damaged entry is a miss; the caller rasterises again and stores over it.
    std::optional<CachedPicture> Load(float scale, uint64_t key) const;
    void Store(float scale, uint64_t key, const CachedPicture& picture) const;
    // Whether an entry is there, unread: it may still prove damaged when loaded.
    bool Holds(float scale, uint64_t key) const;

    std::filesystem::path EntryPath(float scale, uint64_t key) const;

private:
    std::filesystem::path folder_;
};

// Hashes the parts of a cache key in order (64-bit FNV-1a, with each part's length mixed in so that parts cannot
// run into one another).
class KeyHasher {
public:
    KeyHasher& Add(std::string_view bytes);
    KeyHasher& Add(float value);
    uint64_t Value() const { return hash_; }

private:
    void Mix(const void* data, size_t size);
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace vr
