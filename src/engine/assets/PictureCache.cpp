/*
 * Keeps rasterised pictures as files, each a fixed header followed by its raw pixel rows, and
 * finds them again by scale and key. Open checks the header and file length and hands back an
 * entry that owns the descriptor, left standing at the first pixel, from which ReadRows goes on in
 * order. Load is Open and Read together, while Store writes a temporary file and renames it into
 * place. The writer's thread runs the same Store from a queue guarded by its mutex. KeyHasher
 * folds the parts of a key into one number, so the order of its Add calls matters.
 */
#include "engine/assets/PictureCache.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <atomic>

namespace vr {
namespace {

// Bump when the entry layout or the way pictures are rasterised changes, so that old entries are missed.
constexpr uint32_t kMagic = 0x58505256;  // "VRPX"
constexpr uint32_t kVersion = 1;

// Written and read as raw bytes, so the order and types of the members are the file format. They
// are all four bytes wide, which leaves no padding: 48 bytes in all.
struct Header {
    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    int32_t width = 0, height = 0;
    float size[2] = {0, 0};
    float slice[4] = {0, 0, 0, 0};
    float pivot[2] = {0, 0};
};

// Open refuses a header with a longer side, which bounds the bitmap Load allocates from it.
constexpr int32_t kMaxSide = 16384;

// Reads or writes the rows of a picture of `size` at once, a piece of the transfer to a row where the rows lie apart;
// true when every byte went.
bool TransferRows(int file, PixelRows rows, glm::ivec2 size, bool reading) {
    const size_t rowBytes = static_cast<size_t>(size.x) * sizeof(Rgba8);
    std::vector<iovec> pieces;
    // Rows that touch go as one piece; otherwise each needs its own, so that the pixels between
    // them are neither read over nor written out.
    if (rows.stride == static_cast<size_t>(size.x)) {
        pieces.push_back({rows.first, rowBytes * static_cast<size_t>(size.y)});
    } else {
        pieces.resize(static_cast<size_t>(size.y));
        for (int row = 0; row < size.y; ++row) pieces[static_cast<size_t>(row)] = {rows.Row(row), rowBytes};
    }
    iovec* next = pieces.data();
    size_t left = pieces.size();
    while (left > 0) {
        // One call takes at most IOV_MAX pieces, so a tall picture goes in several rounds.
        const int count = static_cast<int>(std::min<size_t>(left, IOV_MAX));
        const ssize_t moved = reading ? ::readv(file, next, count) : ::writev(file, next, count);
        if (moved < 0 && errno == EINTR) continue;
        // Zero is the end of the file when reading, and would loop for ever if it were tried
        // again.
        if (moved <= 0) return false;
        auto done = static_cast<size_t>(moved);
        // A call may move less than asked. With rows of 400 bytes and 1000 moved, two pieces are
        // dropped and the third goes on 200 bytes in, with 200 left.
        while (left > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --left;
        }
        if (left > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
    return true;
}

}  // namespace

// Scale 0.5 and key 255 give "x0.500/00000000000000ff.px" under the folder.
std::filesystem::path PictureCache::EntryPath(float scale, uint64_t key) const {
    return folder_ / fmt::format("x{:.3f}", scale) / fmt::format("{:016x}.px", key);
}

// The other entry is left with -1, so that just one of the two closes the descriptor.
PictureCacheEntry::PictureCacheEntry(PictureCacheEntry&& other) noexcept
    : file_(std::exchange(other.file_, -1)), info_(other.info_), size_(other.size_), rowsRead_(other.rowsRead_) {}

PictureCacheEntry& PictureCacheEntry::operator=(PictureCacheEntry&& other) noexcept {
    if (this == &other) return *this;
    if (file_ >= 0) ::close(file_);
    file_ = std::exchange(other.file_, -1);
    info_ = other.info_;
    size_ = other.size_;
    rowsRead_ = other.rowsRead_;
    return *this;
}

PictureCacheEntry::~PictureCacheEntry() {
    if (file_ >= 0) ::close(file_);
}

bool PictureCacheEntry::Read(PixelRows rows) { return ReadRows(rows, size_.y - rowsRead_); }

bool PictureCacheEntry::ReadRows(PixelRows rows, int count) {
    // Also the answer once the last row has been read or a read has failed, as both close the
    // file.
    if (file_ < 0) return false;
    const bool fits = count > 0 && count <= size_.y - rowsRead_;
    const bool read = fits && TransferRows(file_, rows, {size_.x, count}, true);
    // Counted on failure too, which does no harm: the file is closed below and no later read gets
    // past the first check.
    rowsRead_ += count;
    // Closed once its last row is read, or on the first failure.
    if (!read || rowsRead_ == size_.y) ::close(std::exchange(file_, -1));
    return read;
}

std::optional<PictureCacheEntry> PictureCache::Open(float scale, uint64_t key) const {
    if (folder_.empty()) return std::nullopt;
    const int file = ::open(EntryPath(scale, key).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    // Taken by the entry at once, so that every return below closes it.
    PictureCacheEntry entry(file);
    Header h;
    struct stat status {};
    // This read also moves the file position to the first pixel, where ReadRows begins.
    if (::read(file, &h, sizeof h) != static_cast<ssize_t>(sizeof h) || ::fstat(file, &status) != 0)
        return std::nullopt;
    if (h.magic != kMagic || h.version != kVersion || h.width <= 0 || h.height <= 0 || h.width > kMaxSide ||
        h.height > kMaxSide) {
        return std::nullopt;
    }
    // A torn or overlong file is a miss, as Load finds.
    const auto pixelBytes = static_cast<int64_t>(h.width) * h.height * static_cast<int64_t>(sizeof(Rgba8));
    // A picture of 100 by 50 must be 48 + 20000 bytes long.
    if (static_cast<int64_t>(status.st_size) != static_cast<int64_t>(sizeof h) + pixelBytes) return std::nullopt;
    entry.info_.size = {h.size[0], h.size[1]};
    entry.info_.slice = {h.slice[0], h.slice[1], h.slice[2], h.slice[3]};
    entry.info_.pivot = {h.pivot[0], h.pivot[1]};
    entry.size_ = {h.width, h.height};
    return entry;
}

std::optional<CachedPicture> PictureCache::Load(float scale, uint64_t key) const {
    std::optional<PictureCacheEntry> entry = Open(scale, key);
    if (!entry) return std::nullopt;
    CachedPicture picture;
    picture.info = entry->Info();
    picture.pixels = Bitmap(entry->Size().x, entry->Size().y);
    if (!entry->Read({picture.pixels.pixels.data(), static_cast<size_t>(picture.pixels.width)})) return std::nullopt;
    return picture;
}

bool PictureCache::Holds(float scale, uint64_t key) const {
    if (folder_.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(EntryPath(scale, key), error);
}

void PictureCache::Store(float scale, uint64_t key, const CachedPicture& picture) const {
    if (picture.pixels.Empty()) return;
    // Only read: the rows are written from, never into.
    auto* first = const_cast<Rgba8*>(picture.pixels.pixels.data());
    Store(scale, key, picture.info, {first, static_cast<size_t>(picture.pixels.width)},
          {picture.pixels.width, picture.pixels.height});
}

void PictureCache::Store(float scale, uint64_t key, const SvgInfo& info, PixelRows rows, glm::ivec2 size) const {
    if (folder_.empty() || size.x <= 0 || size.y <= 0) return;
    const auto path = EntryPath(scale, key);
    std::error_code error;
    // An error here is not looked at, since without the folder the open below fails and is logged.
    std::filesystem::create_directories(path.parent_path(), error);
    // Written beside and renamed over, so a reader never sees half an entry; the temporary name is this writer's
    // own, so two games sharing a cache never write into one file. It is not synced: losing the cache costs a
    // rasterisation, and a torn file fails the size check in Open.
    static std::atomic<uint32_t> writes{0};
    // The process id tells games apart and the counter tells apart the writes within one.
    auto temporary = path;
    temporary += fmt::format(".{}-{}.tmp", ::getpid(), writes.fetch_add(1));
    const Header h{kMagic,
                   kVersion,
                   size.x,
                   size.y,
                   {info.size.x, info.size.y},
                   {info.slice.left, info.slice.top, info.slice.right, info.slice.bottom},
                   {info.pivot.x, info.pivot.y}};
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0 && ::write(file, &h, sizeof h) == static_cast<ssize_t>(sizeof h) &&
                   TransferRows(file, rows, size, false);
    // Closing can report a write that failed late, so it comes before the rename decides that the
    // entry is whole.
    if (file >= 0 && ::close(file) != 0) written = false;
    if (!written) {
        Log::Warn("picture cache: could not write {}", temporary.string());
        std::filesystem::remove(temporary, error);
        return;
    }
    std::filesystem::rename(temporary, path, error);
    if (!error) return;
    Log::Warn("picture cache: could not keep {}: {}", path.string(), error.message());
    std::filesystem::remove(temporary, error);
}

PictureCacheWriter::~PictureCacheWriter() {
    {
        // Set under the lock, so that Run cannot miss it between testing its condition and going
        // to sleep.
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
        // Started under the lock, so that two callers cannot both start it.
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
        // The front stays queued during the write so that Queued still finds it. Only this thread
        // pops, so it is still the front afterwards.
        const Write write = queue_.front();
        // Store and Queued need the mutex, and would otherwise wait for the disk.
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
    // Without the length, "ab" then "c" would hash the same as "a" then "bc".
    Mix(&length, sizeof length);
    Mix(bytes.data(), bytes.size());
    return *this;
}

KeyHasher& KeyHasher::Add(float value) {
    // Hashed by its bytes, whose number is fixed, so no length is needed.
    Mix(&value, sizeof value);
    return *this;
}

}  // namespace vr
