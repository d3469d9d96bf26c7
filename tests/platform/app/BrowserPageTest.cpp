// When the browser copies the saves folder out to IndexedDB: after a frame whose commit wrote, at
// most once a second, and never for frames that wrote nothing.
#include "platform/app/BrowserPage.h"

#include <gtest/gtest.h>

namespace dw::browser {

TEST(BrowserPage, SavesAreCopiedAfterWritesAtABoundedRate) {
    struct Case {
        const char* name;
        std::uint64_t commits, copiedAt;
        double now, lastCopy;
        bool due;
    } cases[] = {
        {"nothing written since the last copy", 5, 5, 100.0, 0.0, false},
        {"written, a second after the last copy", 6, 5, 11.0, 10.0, true},
        {"written, half a second after the last copy", 6, 5, 10.5, 10.0, false},
        {"written, long after", 9, 5, 500.0, 10.0, true},
        {"the first write of the run", 1, 0, 0.2, -1e9, true},
        {"written at the very bound", 6, 5, 10.0 + kSaveEverySeconds, 10.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saveDue(c.commits, c.copiedAt, c.now, c.lastCopy), c.due);
    }
}

} // namespace dw::browser
