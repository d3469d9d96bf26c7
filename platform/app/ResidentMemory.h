#pragma once
// What a windowed run hands back to the system once a scene is built and first
// drawn: memory the allocator keeps after it was freed (painted pictures, pixels
// read back, the old scene), and the pages of the GL driver's shader compiler
// that only run while a program compiles. Neither changes what is drawn; the
// compiler's pages are read again from the system's file cache when a later
// program compiles.
#include "platform/core/World.h"

#include <cstddef>

namespace dw {

// Drops from this process the pages of the driver's shader compiler (LLVM, which a
// software GL loads) it has touched; returns the bytes of code it covered, 0 where
// no such library is loaded (a GPU's own driver, the browser).
std::size_t dropDriverCompilerCode();

class GiveBackFreedMemory : public System {
public:
    void sceneLoaded(int) override { framesToGo_ = kFramesAfterLoad; }
    void endFrame() override;

private:
    static constexpr int kFramesAfterLoad = 3; // the scene's first programs and pictures are on the GPU by then
    int framesToGo_ = -1;
};

} // namespace dw
