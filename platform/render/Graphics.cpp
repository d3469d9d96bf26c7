/*
 * Passes drawing requests on to functions a renderer has registered, held in one state shared by
 * the process. With none registered, renderCamera does nothing and snapshotMesh returns false.
 * Listeners are told of starts and stops.
 */
#include "platform/render/Graphics.h"

#include <utility>
#include <vector>

namespace dw::Graphics {

namespace {
struct Listener {
    int id;
    RendererListener fn;
};
struct State {
    bool invert = false;
    bool running = false;
    int nextListener = 1;
    std::function<void(Camera&)> cameraRenderer;
    MeshSnapshotter snapshotter;
    std::vector<Listener> listeners;
};
State& state() {
    // Made at first use, so other files may register during their own static initialisation.
    static State s;
    return s;
}
void tellListeners(bool running) {
    // A listener may add or remove listeners while it hears: walk a copy.
    std::vector<Listener> now = state().listeners;
    for (auto& l : now) l.fn(running);
}
} // namespace

bool invertCulling() { return state().invert; }
void setInvertCulling(bool on) { state().invert = on; }
void setCameraRenderer(std::function<void(Camera&)> fn) { state().cameraRenderer = std::move(fn); }
bool hasRenderer() { return bool(state().cameraRenderer); }
void renderCamera(Camera& cam) {
    if (auto& fn = state().cameraRenderer) fn(cam);
}

void setMeshSnapshotter(MeshSnapshotter fn) { state().snapshotter = std::move(fn); }
bool snapshotMesh(const MeshPtr& mesh, const SnapshotView& view, Snapshot& out) {
    auto& fn = state().snapshotter;
    return fn && fn(mesh, view, out);
}

int addRendererListener(RendererListener fn) {
    // Ids count up and are not handed out again, so removing an old id cannot hit a newer
    // listener.
    int id = state().nextListener++;
    state().listeners.push_back({id, fn});
    // Calls the parameter, not the stored copy: the listener may add others and move the vector's
    // contents.
    if (state().running && fn) fn(true);
    return id;
}
void removeRendererListener(int id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](const Listener& x) { return x.id == id; });
}
void rendererStarted() {
    state().running = true;
    tellListeners(true);
}
void rendererStopped() {
    if (!state().running) return;
    // Lowered before the listeners hear, so one added during the calls is not told `true`.
    state().running = false;
    tellListeners(false);
}

} // namespace dw::Graphics
