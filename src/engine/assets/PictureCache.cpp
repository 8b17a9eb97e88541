#include "engine/assets/PictureCache.h"

#include "engine/base/Log.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace vr {
namespace {

// Bump when the entry layout or the way pictures are rasterised changes, so that old entries are missed.
constexpr uint32_t kMagic = 0x58505256;  // "VRPX"
constexpr uint32_t kVersion = 1;

struct Header {
    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    int32_t width = 0, height = 0;
    float size[2] = {0, 0};
    float slice[4] = {0, 0, 0, 0};
    float pivot[2] = {0, 0};
};

constexpr int32_t kMaxSide = 16384;

}  // namespace

std::filesystem::path PictureCache::EntryPath(float scale, uint64_t key) const {
    return folder_ / fmt::format("x{:.3f}", scale) / fmt::format("{:016x}.px", key);
}

std::optional<CachedPicture> PictureCache::Load(float scale, uint64_t key) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(EntryPath(scale, key), std::ios::binary);
    if (!in) return std::nullopt;
    Header h;
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    if (h.magic != kMagic || h.version != kVersion || h.width <= 0 || h.height <= 0 || h.width > kMaxSide ||
        h.height > kMaxSide) {
        return std::nullopt;
    }
    CachedPicture picture;
    picture.info.size = {h.size[0], h.size[1]};
    picture.info.slice = {h.slice[0], h.slice[1], h.slice[2], h.slice[3]};
    picture.info.pivot = {h.pivot[0], h.pivot[1]};
    picture.pixels = Bitmap(h.width, h.height);
    const auto bytes = static_cast<std::streamsize>(picture.pixels.pixels.size() * sizeof(Rgba8));
    if (!in.read(reinterpret_cast<char*>(picture.pixels.pixels.data()), bytes)) return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return picture;
}

bool PictureCache::Holds(float scale, uint64_t key) const {
    if (folder_.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(EntryPath(scale, key), error);
}

void PictureCache::Store(float scale, uint64_t key, const CachedPicture& picture) const {
    if (folder_.empty() || picture.pixels.Empty()) return;
    const auto path = EntryPath(scale, key);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Written beside and renamed over, so a reader never sees half an entry; the temporary name is this writer's
    // own, so two games sharing a cache never write into one file. It is not synced: losing the cache costs a
    // rasterisation, and a torn file fails the size check in Load.
    static std::atomic<uint32_t> writes{0};
    auto temporary = path;
    temporary += fmt::format(".{}-{}.tmp", ::getpid(), writes.fetch_add(1));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const auto& i = picture.info;
        Header h{kMagic,
                 kVersion,
                 picture.pixels.width,
                 picture.pixels.height,
                 {i.size.x, i.size.y},
                 {i.slice.left, i.slice.top, i.slice.right, i.slice.bottom},
                 {i.pivot.x, i.pivot.y}};
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(picture.pixels.pixels.data()),
                  static_cast<std::streamsize>(picture.pixels.pixels.size() * sizeof(Rgba8)));
        if (out) out.close();
        if (!out) {
            Log::Warn("picture cache: could not write {}", temporary.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (!error) return;
    Log::Warn("picture cache: could not keep {}: {}", path.string(), error.message());
    std::filesystem::remove(temporary, error);
}

PictureCacheWriter::~PictureCacheWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PictureCacheWriter::Store(float scale, uint64_t key, std::shared_ptr<const CachedPicture> picture) {
    if (!cache_.Keeps() || !picture) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({scale, key, std::move(picture)});
        if (!thread_.joinable()) thread_ = std::thread(&PictureCacheWriter::Run, this);
    }
    wake_.notify_one();
}

std::shared_ptr<const CachedPicture> PictureCacheWriter::Queued(float scale, uint64_t key) const {
    std::lock_guard lock(mutex_);
    for (const Write& write : queue_)
        if (write.scale == scale && write.key == key) return write.picture;
    return nullptr;
}

void PictureCacheWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with everything written
        const Write write = queue_.front();
        lock.unlock();
        cache_.Store(write.scale, write.key, *write.picture);
        lock.lock();
        queue_.pop_front();
    }
}

void KeyHasher::Mix(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= p[i];
        hash_ *= 0x100000001b3ull;
    }
}

KeyHasher& KeyHasher::Add(std::string_view bytes) {
    const uint64_t length = bytes.size();
    Mix(&length, sizeof length);
    Mix(bytes.data(), bytes.size());
    return *this;
}

KeyHasher& KeyHasher::Add(float value) {
    Mix(&value, sizeof value);
    return *this;
}

}  // namespace vr
