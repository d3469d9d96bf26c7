// The 3D side of the quest ladder: the hammer in the player's hand, the
// respawn point, the two orbiting cameras, the fireworks and the sparkle that
// greets a new raft stage.
#include "game/presentation/ItemMeshes.h"
#include "game/quests/QuestManager.h"
#include "game/scenes/QuestSceneBuilders.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>

namespace game::ladder {

namespace {

dw::AnimationClipPtr hammerSwing() {
    auto c = std::make_shared<dw::AnimationClip>("HammarAnim", true);
    c->rotation({{0, dw::Vec3(-10, 0, 0)},
                 {0.18f, dw::Vec3(-75, 0, 0)},
                 {0.3f, dw::Vec3(15, 0, 0)},
                 {0.5f, dw::Vec3(-10, 0, 0)}});
    return c;
}

dw::AnimationClipPtr turnAround(const char* name, float seconds) {
    auto c = std::make_shared<dw::AnimationClip>(name, true);
    c->rotation({{0, dw::Vec3(0)}, {seconds, dw::Vec3(0, 360, 0)}});
    return c;
}

// A camera circling the raft from `offset`, looking at `target`; shown only
// while the completion sequence needs it. It keeps turning behind the cleared
// screen while the clock is stopped.
dw::GameObject& orbitCamera(Build& b, const std::string& name, dw::Vec3 offset, dw::Vec3 target, float seconds) {
    dw::GameObject& pivot = b.world.createObject(name, b.scene.raft);
    dw::GameObject& eye = b.world.createObject("orbitCamera", &pivot);
    eye.transform().setLocalPosition(offset);
    eye.transform().lookAt(target);
    eye.setTag("MainCamera");
    auto& cam = eye.addComponent<dw::Camera>();
    cam.depth = 5; // over the player's camera
    cam.fieldOfView = 55;
    auto& anim = pivot.addComponent<dw::Animation>();
    anim.unscaledTime = true;
    anim.addClip(turnAround("orbit", seconds));
    pivot.setActive(false);
    return pivot;
}

// One shell of the fireworks: a burst of sparks that cool from white-hot to
// the shell's colour as they fly out and fall, and fade away. Each spark is
// drawn twice from the same random stream, so the two layers fly together: a
// small core in the shell's colour, which keeps its colour against a bright
// sky, and a wide glow that adds its light to what is behind it. A short flash
// at the heart of the burst sells the bang.
dw::ParticleSystem& sparkLayer(dw::GameObject& o, float delay, std::uint32_t seed) {
    auto& p = o.addComponent<dw::ParticleSystem>();
    p.looping = true;
    p.duration = 1.8f;
    p.emissionRate = 0;
    p.bursts = {{delay, 80}};
    p.shape = dw::ParticleSystem::Shape::Sphere;
    p.radius = 0.1f;
    p.speedMin = 2.6f;
    p.speedMax = 3.4f;
    p.lifetimeMin = 1.0f;
    p.lifetimeMax = 1.5f;
    p.gravity = 0.15f;
    p.maxParticles = 160;
    p.unscaledTime = true;
    p.randomSeed = seed;
    return p;
}

void shell(dw::GameObject& parent, const char* name, dw::Vec3 at, dw::Color colour, float delay) {
    dw::World& w = parent.world();
    dw::GameObject& o = w.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    const auto seed = std::uint32_t(0x5eed0000u + o.id());

    auto& core = sparkLayer(o, delay, seed);
    core.sizeMin = 0.1f;
    core.sizeMax = 0.16f;
    core.sizeAtEnd = 0.5f;
    // white-hot only at the very start: a fifth of white over the colour
    core.startColor = dw::Color(0.2f + 0.8f * colour.r, 0.2f + 0.8f * colour.g, 0.2f + 0.8f * colour.b, 1);
    core.endColor = dw::Color(colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.8f, 0);

    auto& glow = sparkLayer(w.createObject(std::string(name) + "Glow", &o), delay, seed);
    glow.sizeMin = 0.45f;
    glow.sizeMax = 0.7f;
    glow.sizeAtEnd = 0.4f;
    glow.startColor = dw::Color(colour.r, colour.g, colour.b, 0.5f);
    glow.endColor = dw::Color(colour.r, colour.g * 0.7f, colour.b * 0.5f, 0);
    glow.additive = true;

    auto& flash = w.createObject(std::string(name) + "Flash", &o).addComponent<dw::ParticleSystem>();
    flash.looping = true;
    flash.duration = core.duration;
    flash.emissionRate = 0;
    flash.bursts = {{delay, 2}};
    flash.shape = dw::ParticleSystem::Shape::Sphere;
    flash.radius = 0.05f;
    flash.speedMin = 0;
    flash.speedMax = 0.1f;
    flash.lifetimeMin = 0.2f;
    flash.lifetimeMax = 0.3f;
    flash.sizeMin = 2.2f;
    flash.sizeMax = 2.6f;
    flash.sizeAtEnd = 1.6f;
    flash.startColor = dw::Color(1, 0.9f, 0.7f, 0.8f);
    flash.endColor = dw::Color(colour.r, colour.g, colour.b, 0);
    flash.additive = true;
    flash.maxParticles = 4;
    flash.unscaledTime = true;
}

// Bursts of colour over the raft, one shell after another, round and round.
dw::GameObject& fireworks(Build& b, const std::string& name, float height) {
    dw::GameObject& o = b.world.createObject(name, b.scene.raft);
    o.transform().setLocalPosition(dw::Vec3(0, height, 0));
    shell(o, "red", dw::Vec3(-2.5f, 0.4f, 1), dw::Color(1, 0.12f, 0.1f, 1), 0);
    shell(o, "gold", dw::Vec3(2, 1.2f, -1), dw::Color(1, 0.7f, 0.05f, 1), 0.45f);
    shell(o, "green", dw::Vec3(0, 1.6f, 2), dw::Color(0.15f, 0.95f, 0.2f, 1), 0.9f);
    shell(o, "violet", dw::Vec3(1, 0, -2.5f), dw::Color(0.75f, 0.2f, 1, 1), 1.3f);
    o.setActive(false);
    return o;
}

} // namespace

void buildStage(Build& b) {
    QuestManager& q = b.q;

    // The hammer, low in the view, swinging while a piece goes on.
    if (b.scene.camera) {
        dw::GameObject& hammer = b.world.createObject("Hammar", b.scene.camera);
        hammer.transform().setLocalPosition(dw::Vec3(0.32f, -0.32f, 0.62f));
        hammer.transform().setLocalScale(dw::Vec3(0.8f));
        dw::GameObject& model = b.world.createObject("hammerModel", &hammer);
        model.transform().setLocalPosition(dw::Vec3(0, 0.12f, 0));
        model.addComponent<dw::MeshRenderer>(ItemMeshes::get("hammer")).castShadows = false;
        auto& anim = hammer.addComponent<dw::Animation>();
        anim.playAutomatically = false;
        anim.addClip(hammerSwing());
        hammer.setActive(false);
        q.Hammar = &hammer;
    }

    // Where the tutorial puts the player back: where the scene starts them.
    dw::GameObject& spawn = b.world.createObject("spawnpos", b.scene.raft);
    if (b.scene.player) spawn.transform().setPosition(b.scene.player->transform().position());
    q.spawnpos = &spawn;

    // The tutorial's own floor pieces; the first raft stage takes their place.
    dw::GameObject* pieces = b.world.findIncludingInactive("questonepices");
    q.questonepices = pieces ? pieces : &b.world.createObject("questonepices", b.scene.raft);

    // Both start in front of the raft, where its walls face.
    q.camorbit = &orbitCamera(b, "camorbit", dw::Vec3(0, 5, 12), dw::Vec3(0, 2.8f, 0), 24);
    q.camorbit2 = &orbitCamera(b, "camorbit2", dw::Vec3(0, 3.5f, 8), dw::Vec3(0, 2.2f, 0), 16);
    q.FireWork = &fireworks(b, "FireWork", 4); // the bursts keep inside the orbiting view
    q.hammerFirework = &fireworks(b, "hammerFirework", 3.5f);

    dw::GameObject& sparkle = b.world.createObject("craftparticle", b.scene.raft);
    sparkle.transform().setLocalPosition(dw::Vec3(0, 1, 0));
    auto& p = sparkle.addComponent<dw::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.duration = 1.5f;
    p.emissionRate = 0;
    p.bursts = {{0, 80}, {0.4f, 40}};
    p.shape = dw::ParticleSystem::Shape::Sphere;
    p.radius = 3;
    p.speedMin = 0.5f;
    p.speedMax = 1.5f;
    p.lifetimeMin = 1;
    p.lifetimeMax = 1.8f;
    p.sizeMin = 0.08f;
    p.sizeMax = 0.16f;
    p.startColor = dw::Color(1, 0.95f, 0.6f, 1);
    p.endColor = dw::Color(1, 0.8f, 0.3f, 0);
    p.gravity = -0.05f;
    q.craftparticle = &p;
}

} // namespace game::ladder
