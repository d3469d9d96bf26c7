/*
 * Turns a mesh into an icon in two passes. First frame() chooses a pose, camera and light from the
 * mesh's bounds and the renderer takes a snapshot with them; then outline() lays a dark rim
 * beneath the picture and converts it to bytes. The sprite is written only in the second pass, so
 * a failed snapshot leaves it as it was.
 */
#include "game/presentation/IconStudio.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace game::IconStudio {

using namespace dw;

namespace {

// Where the item sits and where the camera and the light are.
SnapshotView frame(const Mesh& mesh, int size) {
    const Bounds& b = mesh.bounds();
    Vec3 extent = b.size();
    Vec3 centre = b.center();
    // Long things (spears, planks) lie across the picture's diagonal.
    float longest = std::max({extent.x, extent.y, extent.z});
    float others = extent.x + extent.y + extent.z - longest;
    Mat4 model(1.0f);
    // A 1.6 x 0.07 x 0.28 plank counts as long, since 1.6 exceeds 0.35 * 1.6 = 0.56; a cube never
    // does.
    if (longest > others * 1.6f) {
        if (longest == extent.y)
            model = glm::rotate(Mat4(1.0f), glm::radians(-45.0f), Vec3(0, 0, 1));
        else if (longest == extent.x)
            model = glm::rotate(Mat4(1.0f), glm::radians(30.0f), Vec3(0, 0, 1));
        else
            model = glm::rotate(Mat4(1.0f), glm::radians(60.0f), Vec3(0, 1, 0));
    }
    // Centring is the rightmost factor, so it happens first and the mesh turns about its own
    // middle.
    model = model * glm::translate(Mat4(1.0f), -centre);
    // Half the box's diagonal encloses the mesh in any pose. The floor keeps the camera distance
    // above zero for an empty or point-like mesh.
    float radius = std::max(glm::length(extent) * 0.5f, 0.01f);
    const float fov = 30.0f;
    // Dividing by the sine makes the enclosing sphere just touch the view cone; the 1.02 adds a
    // small margin.
    float dist = radius / std::sin(glm::radians(fov * 0.5f)) * 1.02f;
    // From the front (+Z), a little to the right and above, as a player sees debris from the raft.
    Vec3 eye = glm::normalize(Vec3(std::sin(glm::radians(35.0f)), 0.55f, std::cos(glm::radians(35.0f)))) * dist;
    Mat4 camToWorld = glm::translate(Mat4(1.0f), eye) * glm::mat4_cast(lookRotation(-eye));
    // The camera's frame looks along +Z but glm::perspective expects -Z ahead, hence the flip.
    Mat4 view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(camToWorld);
    Mat4 proj = glm::perspective(glm::radians(fov), 1.0f, dist * 0.1f, dist * 3);

    SnapshotView v;
    v.size = size;
    v.model = model;
    v.viewProj = proj * view;
    v.towardsLight = glm::normalize(Vec3(-0.5f, 0.8f, 0.35f)); // upper left, in front
    v.lightColor = {0.75f, 0.72f, 0.66f};
    v.ambient = {0.55f, 0.56f, 0.6f};
    return v;
}

// A soft dark outline under the silhouette.
void outline(const Snapshot& shot, Sprite& sprite) {
    int n = shot.size;
    const std::vector<float>& rgba = shot.rgba;
    sprite.width = sprite.height = n;
    sprite.rgba.assign(std::size_t(n * n * 4), 0);
    const float ink[3] = {0.10f, 0.08f, 0.07f};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float around = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    // Keeps a rounded disc by dropping the four corners of the 5 x 5 square, and
                    // skips neighbours off the picture.
                    if (dx * dx + dy * dy > 5 || xx < 0 || yy < 0 || xx >= n || yy >= n) continue;
                    around = std::max(around, rgba[std::size_t((yy * n + xx) * 4 + 3)]);
                }
            const float* src = &rgba[std::size_t((y * n + x) * 4)];
            float sa = src[3], oa = around * 0.6f;
            // The picture is composited over the ink. An empty pixel beside a solid one gets alpha
            // 0.6, while a solid pixel keeps its colour.
            float outA = sa + oa * (1 - sa);
            auto* dst = &sprite.rgba[std::size_t((y * n + x) * 4)];
            for (int k = 0; k < 3; ++k) {
                float c = outA > 0 ? (src[k] * sa + ink[k] * oa * (1 - sa)) / outA : 0;
                dst[k] = std::uint8_t(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
            }
            dst[3] = std::uint8_t(std::clamp(outA, 0.0f, 1.0f) * 255 + 0.5f);
        }
}

} // namespace

bool paint(const MeshPtr& mesh, Sprite& sprite, int size) {
    if (!mesh || !Graphics::hasRenderer()) return false;
    Snapshot shot;
    // The size is checked as well because outline() takes its dimensions from the snapshot.
    if (!Graphics::snapshotMesh(mesh, frame(*mesh, size), shot) || shot.size != size) {
        static bool told = false;
        if (!told) log("item icons cannot be rendered on this GPU; the plain ones stay");
        told = true;
        return false;
    }
    outline(shot, sprite);
    return true;
}

} // namespace game::IconStudio
