// Rasterised pictures kept on disk, a folder per scale, each file named by the hash of everything that made it
// (the source's bytes, an alias's parameters). A start-up then rasterises only what changed since the last one.
#pragma once
#include "engine/assets/PictureSource.h"

#include <glm/vec2.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace vr {

struct CachedPicture {
    SvgInfo info;
    Bitmap pixels;
};

// An entry of the cache opened for reading: its header read and its length found to match, its pixels still in the
// file, so that they can be read straight to where they are shown (an atlas page) with no bitmap of their own between.
class PictureCacheEntry {
public:
    PictureCacheEntry(PictureCacheEntry&& other) noexcept;
    PictureCacheEntry& operator=(PictureCacheEntry&& other) noexcept;
    PictureCacheEntry(const PictureCacheEntry&) = delete;
    PictureCacheEntry& operator=(const PictureCacheEntry&) = delete;
    ~PictureCacheEntry();

    const SvgInfo& Info() const { return info_; }
    glm::ivec2 Size() const { return size_; }
    // Reads the pixels into the rows given, once (those left, after ReadRows); false when the file does not give them
    // all.
    bool Read(PixelRows rows);
    // Reads the next `count` rows into the rows given, so that a picture can go where it is shown a band at a time;
    // false when the file does not give them, or fewer rows are left.
    bool ReadRows(PixelRows rows, int count);

private:
    friend class PictureCache;
    explicit PictureCacheEntry(int file) : file_(file) {}

    int file_ = -1;
    SvgInfo info_;
    glm::ivec2 size_{0, 0};
    int rowsRead_ = 0;
};

class PictureCache {
public:
    // An empty folder keeps nothing.
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A missing, stale or damaged entry is a miss; the caller rasterises again and stores over it.
    std::optional<CachedPicture> Load(float scale, uint64_t key) const;
    // The entry opened, its pixels not yet read: a miss as for Load when it is missing, stale or of the wrong length.
    std::optional<PictureCacheEntry> Open(float scale, uint64_t key) const;
    void Store(float scale, uint64_t key, const CachedPicture& picture) const;
    // The same for a picture of `size` whose rows lie in a bigger bitmap (an atlas page's frame).
    void Store(float scale, uint64_t key, const SvgInfo& info, PixelRows rows, glm::ivec2 size) const;
    // Whether an entry is there, unread: it may still prove damaged when loaded.
    bool Holds(float scale, uint64_t key) const;
    // Whether it keeps anything at all.
    bool Keeps() const { return !folder_.empty(); }

    std::filesystem::path EntryPath(float scale, uint64_t key) const;

private:
    std::filesystem::path folder_;
};

// Writes pictures into a cache on a thread of its own, one after another in the order given, so that whoever drew a
// picture can show it at once: a big picture's write takes about as long as its drawing. A picture is kept until it
// is written, and is given back meanwhile by Queued. Whatever is still queued is written before the writer goes.
class PictureCacheWriter {
public:
    explicit PictureCacheWriter(PictureCache cache) : cache_(std::move(cache)) {}
    ~PictureCacheWriter();
    PictureCacheWriter(const PictureCacheWriter&) = delete;
    PictureCacheWriter& operator=(const PictureCacheWriter&) = delete;

    // Safe on any thread.
    void Store(float scale, uint64_t key, std::shared_ptr<const CachedPicture> picture);
    // The picture of an entry that is queued or being written, if any.
    std::shared_ptr<const CachedPicture> Queued(float scale, uint64_t key) const;

private:
    struct Write {
        float scale = 1;
        uint64_t key = 0;
        std::shared_ptr<const CachedPicture> picture;
    };
    void Run();

    PictureCache cache_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Write> queue_;  // the front is the one being written
    bool stopping_ = false;
    std::thread thread_;  // started by the first write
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
