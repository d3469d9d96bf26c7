// Pictures of one mesh alone, and who hears of a renderer coming and going.
#include "platform/render/Graphics.h"
#include "platform/render/Meshes.h"
#include "tests/platform/render/GlFixture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace dw;
using namespace dw::test;

namespace {

// A camera on +Z looking at the origin, two units across, with the engine's
// mirror in Z so outward faces are front faces.
SnapshotView straightOn(int size) {
    SnapshotView v;
    v.size = size;
    v.viewProj = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f) * glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
    v.towardsLight = Vec3(0, 0, 1);
    return v;
}

using Snapshots = GlSuite<320, 180>;

TEST_F(Snapshots, AMeshAloneComesOutAtTheAskedSizeOnAClearBackgroundTopRowFirst) {
    SnapshotView v = straightOn(32);
    v.model = glm::translate(Mat4(1.0f), Vec3(0, 0.5f, 0)); // the upper half of the picture
    Snapshot shot;
    ASSERT_TRUE(Graphics::snapshotMesh(Meshes::box(Vec3(1), {0.9f, 0.1f, 0.1f}), v, shot));
    ASSERT_EQ(shot.size, 32);
    ASSERT_EQ(shot.rgba.size(), std::size_t(32 * 32 * 4));
    auto px = [&](int x, int y) { return &shot.rgba[std::size_t((y * 32 + x) * 4)]; };
    EXPECT_FLOAT_EQ(px(1, 1)[3], 0) << "clear around the mesh";
    EXPECT_FLOAT_EQ(px(16, 28)[3], 0) << "nothing in the lower half";
    const float* mid = px(16, 8);
    EXPECT_FLOAT_EQ(mid[3], 1);
    EXPECT_GT(mid[0], mid[1] + 0.3f) << "red, lit";
    EXPECT_GT(px(8, 8)[3], 0.2f) << "the edge is partly covered, not cut";

    v.size = 16; // another size makes another target
    ASSERT_TRUE(Graphics::snapshotMesh(Meshes::box(Vec3(1)), v, shot));
    EXPECT_EQ(shot.size, 16);
    EXPECT_FALSE(Graphics::snapshotMesh(nullptr, v, shot));
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

TEST_F(Snapshots, AListenerAddedWhileARendererRunsHearsAtOnce) {
    std::vector<bool> heard;
    int id = Graphics::addRendererListener([&](bool running) { heard.push_back(running); });
    Graphics::removeRendererListener(id);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

} // namespace
