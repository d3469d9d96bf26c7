/*
 * Hands freed heap pages and the shader compiler's code pages back to the system a few frames
 * after each scene load; outside Linux, and in the browser, both steps compile to nothing.
 */
#include "platform/app/ResidentMemory.h"

#include <cstdio>
#include <fstream>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#include <sys/mman.h>
#define DW_GIVE_BACK 1
#endif

namespace dw {

std::size_t dropDriverCompilerCode() {
    std::size_t dropped = 0;
#ifdef DW_GIVE_BACK
    // Only code: it is never written, so dropping it loses nothing (a written page would be lost).
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(" r-xp ") == std::string::npos || line.find("/libLLVM") == std::string::npos) continue;
        unsigned long from = 0, to = 0;
        // Each line begins with the mapping's range in hex, such as "7f00-8f00".
        if (std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2 || to <= from) continue;
        if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0) dropped += to - from;
    }
#endif
    return dropped;
}

void GiveBackFreedMemory::endFrame() {
    // Counts down from 3 after a load: three calls return early, the fourth does the work and
    // leaves -1, which stays idle until the next load.
    if (framesToGo_ < 0 || framesToGo_-- > 0) return;
#ifdef DW_GIVE_BACK
    malloc_trim(0);
    dropDriverCompilerCode();
#endif
}

} // namespace dw
