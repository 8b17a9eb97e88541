#include "engine/text/FontFiles.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace vr {

namespace {

bool IsFontFile(std::string_view path) {
    for (std::string_view end : {".ttf", ".otf", ".ttc", ".otc", ".TTF", ".OTF", ".TTC", ".OTC"})
        if (path.ends_with(end)) return true;
    return false;
}

}  // namespace

int LetGoOfFontFilePages() {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    int let = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // A line ends with its mapping's path: most are the program's libraries, its heap and its stacks, which are
        // passed over before the line is read field by field.
        std::string_view whole(line);
        while (!whole.empty() && (whole.back() == '\n' || whole.back() == ' ')) whole.remove_suffix(1);
        if (!IsFontFile(whole)) continue;
        unsigned long from = 0;
        unsigned long to = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &from, &to, perms, &pathAt) < 3 || pathAt == 0) continue;
        // Only mappings that are read and never written: what is dropped is read again from the file as it was.
        if (perms[0] != 'r' || perms[1] != '-') continue;
        if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) ++let;
    }
    std::fclose(maps);
    return let;
}

}  // namespace vr
