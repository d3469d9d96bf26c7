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

void shell(dw::GameObject& parent, const char* name, dw::Vec3 at, dw::Color colour, float delay) {
    dw::GameObject& o = parent.world().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& p = o.addComponent<dw::ParticleSystem>();
    p.looping = true;
    p.duration = 1.6f;
    p.emissionRate = 0;
    p.bursts = {{delay, 60}};
    p.shape = dw::ParticleSystem::Shape::Sphere;
    p.radius = 0.2f;
    p.speedMin = 3;
    p.speedMax = 5;
    p.lifetimeMin = 0.9f;
    p.lifetimeMax = 1.3f;
    p.sizeMin = 0.25f;
    p.sizeMax = 0.4f;
    p.sizeAtEnd = 0.3f;
    p.gravity = 0.25f;
    p.startColor = colour;
    p.endColor = dw::Color(colour.r, colour.g * 0.6f, colour.b * 0.4f, 0);
    p.maxParticles = 200;
    p.unscaledTime = true;
}

// Bursts of colour over the raft, one shell after another, round and round.
dw::GameObject& fireworks(Build& b, const std::string& name, float height) {
    dw::GameObject& o = b.world.createObject(name, b.scene.raft);
    o.transform().setLocalPosition(dw::Vec3(0, height, 0));
    shell(o, "red", dw::Vec3(-2.5f, 0.4f, 1), dw::Color(1, 0.3f, 0.25f, 1), 0);
    shell(o, "gold", dw::Vec3(2, 1.2f, -1), dw::Color(1, 0.85f, 0.3f, 1), 0.5f);
    shell(o, "green", dw::Vec3(0, 1.6f, 2), dw::Color(0.4f, 1, 0.5f, 1), 1.0f);
    shell(o, "blue", dw::Vec3(1, 0, -2.5f), dw::Color(0.45f, 0.7f, 1, 1), 1.3f);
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
    q.FireWork = &fireworks(b, "FireWork", 5);
    q.hammerFirework = &fireworks(b, "hammerFirework", 4);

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
