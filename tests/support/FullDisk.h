// A disk that fills up, for the device store: while one is alive, every store file opened goes through it, and once
// the room it was given has been written, each further write fails as on a full disk (partly written, then
// SQLITE_FULL). The store's files are real; only the room is pretended.
#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstdint>

namespace vr::test {

// SQLite reaches its files through a VFS, a table of functions whose open gives each file its own
// methods. This one copies the default VFS, replaces only the open, and gives files methods that
// pass nearly everything on to the real file; Write alone spends the room.
class FullDisk {
public:
    FullDisk() {
        // Must come before the registration below, after which the default would be this object's
        // own VFS.
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "velvetrow-full-disk";
        // SQLite allocates this many bytes for each open file: the File header first, then the
        // real VFS's own file right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = base_;
        vfs_.xOpen = &Open;
        // The 1 makes it the default, so a store that names no VFS is opened through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Close every store opened through it first.
    ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, so the object has to stay where it was registered.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Bytes that may still be written; negative for a disk with room to spare.
    void LeaveRoom(int64_t bytes) { Room() = bytes; }

private:
    // base must come first, because SQLite holds a pointer to it and Real casts that pointer back
    // to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    // Static because SQLite hands the file methods only a file, not this object, so all files draw
    // on one room. It starts at -1, which is no limit.
    static std::atomic<int64_t>& Room() {
        static std::atomic<int64_t> room{-1};
        return room;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const sqlite3_io_methods* M(sqlite3_file* file) { return Real(file)->pMethods; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* wrapped = reinterpret_cast<File*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        int code = base->xOpen(base, name, wrapped->real, flags, outFlags);
        // SQLite calls xClose even after a failed open if pMethods is set, so this follows what
        // the real open left there: null stays null.
        wrapped->base.pMethods = wrapped->real->pMethods ? &kMethods : nullptr;
        return code;
    }

    // Counts bytes written, overwrites included, not the size of the files. With 5000 left, a
    // write of 4096 leaves 904; the next 4096 puts down 904 bytes, sets the room to 0 and returns
    // SQLITE_FULL, and writes after that put down nothing.
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        int64_t room = Room().load();
        if (room >= 0 && amount > room) {
            // What fits is written, as a real disk would, before the write fails.
            if (room > 0) M(file)->xWrite(Real(file), data, static_cast<int>(room), offset);
            Room() = 0;
            return SQLITE_FULL;
        }
        if (room >= 0) Room() -= amount;
        return M(file)->xWrite(Real(file), data, amount, offset);
    }

    static int Close(sqlite3_file* file) { return M(file)->xClose(Real(file)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return M(f)->xRead(Real(f), data, amount, offset);
    }
    // Cutting a file short gives no room back.
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return M(f)->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) { return M(f)->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return M(f)->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f)->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(Real(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return M(f)->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return M(f)->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return M(f)->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return M(f)->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return M(f)->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { M(f)->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) { return M(f)->xShmUnmap(Real(f), remove); }
    // No memory-mapped reads: every page comes through Read.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    }
    // Fetch hands out no page, so there is nothing to release.
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    // Version 3 tells SQLite that the shared-memory methods, Fetch and Unfetch are present. The
    // initialisers go by position and must keep the order of SQLite's struct.
    static constexpr sqlite3_io_methods kMethods{3,
                                                 &Close,
                                                 &Read,
                                                 &Write,
                                                 &Truncate,
                                                 &Sync,
                                                 &FileSize,
                                                 &Lock,
                                                 &Unlock,
                                                 &CheckReservedLock,
                                                 &FileControl,
                                                 &SectorSize,
                                                 &DeviceCharacteristics,
                                                 &ShmMap,
                                                 &ShmLock,
                                                 &ShmBarrier,
                                                 &ShmUnmap,
                                                 &Fetch,
                                                 &Unfetch};

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace vr::test
