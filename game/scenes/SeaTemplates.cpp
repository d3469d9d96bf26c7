// The templates of the gameplay scene's first part: every kind of floating
// debris (named so that their copies carry the "(Clone)" names the spawner
// removes by), the hook and its splash. They live under the inactive
// "templates" root; the templates themselves are active, so copies come out active.
#include "game/collect/ActivateBarrelParticles.h"
#include "game/collect/ActivateBushParticles.h"
#include "game/collect/ActivateCarteParticles.h"
#include "game/collect/ActivateWoodParticles.h"
#include "game/collect/ActivatemetalParticles.h"
#include "game/collect/Activateparticles.h"
#include "game/collect/Collideandgetobjectback.h"
#include "game/collect/collisionobjectignore.h"
#include "game/collect/positionget.h"
#include "game/presentation/CreatureMeshes.h"
#include "game/presentation/ItemMeshes.h"
#include "game/presentation/MarkerSize.h"
#include "game/presentation/ScaleObj.h"
#include "game/presentation/TextLookat.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/sea/FloatObject.h"
#include "game/shared/ItemKinds.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Meshes.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>

namespace game::sea {

namespace {

// A gold kite pointing down at the item, one unit tall, flat towards +z:
// the side that faces the player.
dw::MeshPtr markerMesh() {
    static dw::MeshPtr mesh = [] {
        dw::MeshBuilder b;
        b.color(dw::Color(1.0f, 0.82f, 0.2f));
        const dw::Vec2 kite[] = {{0, -0.6f}, {0.32f, 0.1f}, {0, 0.4f}, {-0.32f, 0.1f}};
        b.prism(kite, 0.08f);
        return b.build("itemMarker");
    }();
    return mesh;
}

// A floating item: a body that floats, drifts, can be caught and picked up.
// Child 0 is its marker, child 1 its hint effect; both start hidden.
dw::GameObject& debris(dw::GameObject& templates, const ItemKind& kind) {
    const dw::MeshPtr mesh = kind.mesh.empty()
                                 ? dw::Meshes::box(dw::Vec3(0.6f, 0.45f, 0.4f), dw::Color(0.85f, 0.93f, 1.0f))
                                 : ItemMeshes::get(kind.mesh);
    dw::GameObject& o = object(std::string(kind.templateName), &templates);
    o.setTag(std::string(kind.tag));
    const dw::Bounds b = mesh->bounds();
    addMesh(o, mesh);

    auto& body = o.addComponent<dw::Rigidbody>();
    body.setMass(1);
    body.setDrag(1.5f); // the water calms the bobbing
    body.setAngularDrag(1);
    // A little larger than small things look, so the hook and the hand find them.
    auto& box = o.addComponent<dw::BoxCollider>();
    box.setSize(glm::max(b.size(), dw::Vec3(0.5f)));
    box.setCenter(b.center());

    o.addComponent<positionget>().setEnabled(false);
    o.addComponent<collisionobjectignore>();
    // With mass 1 the item rides with its middle at the surface.
    o.addComponent<FloatObject>().waterlevel = 1;
    switch (kind.hint) {
    case ItemHint::Always:
        o.addComponent<Activateparticles>();
        break;
    case ItemHint::Bush:
        o.addComponent<ActivateBushParticles>();
        break;
    case ItemHint::Crate:
        o.addComponent<ActivateCarteParticles>();
        break;
    case ItemHint::Plank:
        o.addComponent<ActivateWoodParticles>();
        break;
    case ItemHint::Barrel:
        o.addComponent<ActivateBarrelParticles>();
        break;
    case ItemHint::Metal:
        o.addComponent<ActivatemetalParticles>();
        break;
    case ItemHint::None:
        break;
    }

    // The marker faces the player, bobs above the item with a slow pulse of
    // its depth, and keeps its size on screen without outgrowing the item.
    dw::GameObject& marker = object("marker", &o, dw::Vec3(0, b.max.y + 0.6f, 0));
    addMesh(marker, markerMesh());
    marker.addComponent<TextLookat>();
    auto& pulse = marker.addComponent<ScaleObj>();
    pulse.speed = 0.25f;
    pulse.speedposition = 0.6f;
    auto& size = marker.addComponent<MarkerSize>();
    const dw::Vec3 extent = b.size();
    size.largest = 0.6f * std::max({extent.x, extent.y, extent.z});
    marker.setActive(false);

    dw::GameObject& glow = object("hint", &o, b.center());
    auto& sparkle = glow.addComponent<dw::ParticleSystem>();
    sparkle.maxParticles = 24;
    sparkle.emissionRate = 10;
    sparkle.shape = dw::ParticleSystem::Shape::Sphere;
    sparkle.radius = b.radius();
    sparkle.speedMin = 0.1f;
    sparkle.speedMax = 0.4f;
    sparkle.sizeMin = 0.06f;
    sparkle.sizeMax = 0.12f;
    sparkle.startColor = dw::Color(1.0f, 0.95f, 0.5f, 1);
    sparkle.endColor = dw::Color(1.0f, 0.8f, 0.2f, 0);
    sparkle.additive = true;
    glow.setActive(false);
    return o;
}

} // namespace

void aimMarkers(GameplayScene& scene) {
    if (!scene.templates || !scene.camera) return;
    for (dw::GameObject* t : scene.templates->children()) {
        dw::GameObject* marker = t->child("marker");
        if (!marker) continue;
        if (auto* face = marker->getComponent<TextLookat>()) face->FPS = scene.camera;
        if (auto* size = marker->getComponent<MarkerSize>()) size->viewer = scene.camera;
    }
}

namespace {

dw::GameObject& splashTemplate(dw::GameObject& templates) {
    dw::GameObject& o = object("Watersplesh", &templates);
    auto& spray = o.addComponent<dw::ParticleSystem>();
    spray.looping = false;
    spray.duration = 1;
    spray.emissionRate = 0;
    spray.bursts = {{0, 30}};
    spray.maxParticles = 40;
    spray.coneAngle = 30;
    spray.speedMin = 2;
    spray.speedMax = 4;
    spray.gravity = 1;
    spray.lifetimeMin = 0.6f;
    spray.lifetimeMax = 1.0f;
    spray.startColor = dw::Color(0.9f, 0.95f, 1.0f, 0.9f);
    spray.endColor = dw::Color(0.8f, 0.9f, 1.0f, 0);
    auto& sound = o.addComponent<dw::AudioSource>();
    sound.clip = dw::Audio::clip("splash");
    sound.playOnAwake = true;
    return o;
}

dw::GameObject& hookTemplate(dw::GameObject& templates, dw::GameObject& splash) {
    dw::GameObject& o = object("Hook", &templates);
    o.setTag("Hook");
    addMesh(o, CreatureMeshes::hook());
    auto& body = o.addComponent<dw::Rigidbody>();
    body.setMass(1);
    body.setDrag(0.2f);
    auto& ball = o.addComponent<dw::SphereCollider>();
    ball.setRadius(0.3f);
    auto& rope = o.addComponent<dw::LineRenderer>();
    rope.setWidth(0.02f);
    rope.setColor(dw::Color(0.75f, 0.66f, 0.48f));
    // The hook floats once it is in, so on the way home it sweeps the surface.
    o.addComponent<FloatObject>().waterlevel = 0.5f;
    auto& hook = o.addComponent<Collideandgetobjectback>();
    hook.Watersplesh = &splash;
    auto clip = std::make_shared<dw::AnimationClip>("CollectText");
    clip->scale({{0, dw::Vec3(1.25f)}, {0.2f, dw::Vec3(1)}}).alpha({{0, 1}, {3.5f, 1}, {4.5f, 0}});
    hook.textanim = clip;
    // The hold point, where caught items hang: the first child.
    object("positionofitem", &o, dw::Vec3(0, -0.25f, 0));
    return o;
}
} // namespace

void buildTemplates(GameplayScene& scene) {
    dw::GameObject& templates = object("templates", nullptr);
    templates.setActive(false);
    scene.templates = &templates;

    for (const ItemKind& kind : itemKinds()) debris(templates, kind);

    dw::GameObject& splash = splashTemplate(templates);
    hookTemplate(templates, splash);
}

} // namespace game::sea
