// The pieces the tutorial and the building quests place on the raft: the
// four floor pieces of the first quest with their ghosts, trigger zones and
// hint sprites, the placement points, and each building quest's ghosts and
// built pieces where the raft stage will later stand.
#include "game/presentation/RaftMeshes.h"
#include "game/quests/RaftPointController.h"
#include "game/scenes/SeaSceneBuilders.h"
#include "game/scenes/TutorialSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/sea/objectspawn.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>

namespace game::tutorial {

namespace {

using Obj = dw::Ref<dw::GameObject>;
// Base height for the spots in this file: floor tiles start 0.12 below it, fences and walls stand
// on it, and the roof levels are added on top of it.
constexpr float kTop = sea::deckHeight;
const dw::Color kGhost{0.45f, 1.0f, 0.55f, 0.45f};

// Built on the first call and then shared by every ghost's animator, so a change to the clip
// reaches all of them. The scale runs from 1 to 1.04 and back within 1.2 seconds; equal first and
// last keys let it repeat without a jump.
dw::AnimationClipPtr glowClip() {
    static auto c = [] {
        auto clip = std::make_shared<dw::AnimationClip>("Glow", true);
        clip->scale({{0, dw::Vec3(1)}, {0.6f, dw::Vec3(1.04f)}, {1.2f, dw::Vec3(1)}});
        return clip;
    }();
    return c;
}

// Makes one piece, solid or ghost, and returns it inactive. The given position is where the bottom
// of the mesh should rest, not where its origin goes.
dw::GameObject& placed(const std::string& name, dw::GameObject& parent, dw::MeshPtr mesh, dw::Vec3 pos, float yaw,
                       bool ghost) {
    const dw::Bounds bounds = mesh->bounds();
    // Taking off the mesh's lowest y lifts the origin by the right amount: with a lowest point of
    // -0.5 and a target height of 2, the origin goes to 2.5 and the bottom lies at 2. The yaw
    // turns about the vertical axis, so it doesn't disturb this.
    dw::GameObject& o = sea::object(name, &parent, pos - dw::Vec3(0, bounds.min.y, 0));
    o.transform().setLocalEuler(dw::Vec3(0, yaw, 0));
    auto& r = o.addComponent<dw::MeshRenderer>(std::move(mesh));
    if (ghost) {
        auto m = r.material();
        m->color = kGhost;
        m->transparent = true;
        r.castShadows = false;
        auto& a = o.addComponent<dw::Animator>();
        a.addClip(glowClip());
        a.defaultClip = "Glow";
        // The glow is prepared but stays off; whoever shows the ghost must also enable its
        // animator to make it pulse.
        a.setEnabled(false);
    }
    o.setActive(false);
    return o;
}

// The hint sprites of a family: a still and an animated icon per piece, in a
// row at the left of the HUD.
void sprites(Build& b, const std::string& stem, int pieces, const char* kind, std::array<Obj, 4>& still,
             std::array<Obj, 4>& anim, float y) {
    using namespace ui;
    // pieces may be at most 4, the size of both arrays. With 3 pieces the last slot stays empty,
    // so readers must go by the family's piece count. The still and the animated icon share one
    // place, 56 further right per piece (20, 76, 132, 188), and would cover each other if both
    // were shown.
    for (int i = 0; i < pieces; ++i) {
        const std::string n = std::to_string(i + 1);
        dw::GameObject& s = icon(stem + n, *b.hud, rect(20 + float(i) * 56, y, 48, 48), kind).gameObject();
        s.setActive(false);
        still[std::size_t(i)] = &s;
        dw::GameObject& a =
            aroundMiddle(icon(stem + n + "Anim", *b.hud, rect(20 + float(i) * 56, y, 48, 48), kind).gameObject());
        auto& an = a.addComponent<dw::Animator>();
        an.addClip(pulseClip());
        an.defaultClip = pulseClip()->name;
        an.setEnabled(false);
        a.setActive(false);
        anim[std::size_t(i)] = &a;
    }
}

} // namespace

// The spawner hands out arrays of pointers to its own fields, so each write through them fills the
// spawner directly. Index i means the same tile in every array: floor, ghost, trigger zone,
// sprites and placement point.
void buildFloors(Build& b) {
    objectspawn& s = b.s;
    dw::GameObject& root = sea::object("TutorialFloors", b.scene.raft);
    // Two columns at x -3 and 3, two rows at z -1 and 1. The order is fixed by the numbering:
    // floor1 and floor2 are the row at -1, floor3 and floor4 the row at 1.
    const std::array<dw::Vec3, 4> spots{dw::Vec3(-3, kTop - 0.12f, -1), dw::Vec3(3, kTop - 0.12f, -1),
                                        dw::Vec3(-3, kTop - 0.12f, 1), dw::Vec3(3, kTop - 0.12f, 1)};
    auto fl = s.floors();
    auto gh = s.ghosts();
    auto parts = s.ghostParts();
    auto tr = s.triggers();
    std::array<Obj, 4> still, anim;
    sprites(b, "Spritepicece", 4, "raftpiece", still, anim, 560);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *fl[i] = &placed("floor" + n, root, RaftMeshes::floor(), spots[i], 0, false);
        // This empty parent is the switch for the ghost. It starts inactive and carries the
        // visible part as its child.
        dw::GameObject& ghost = sea::object("Mesh" + n, &root);
        ghost.setActive(false);
        *gh[i] = &ghost;
        dw::GameObject& part = placed("meshpicece" + n + "Anim", ghost, RaftMeshes::floor(), spots[i], 0, true);
        // placed() returns the part hidden. It is turned on here so that activating the parent
        // alone is enough to show it.
        part.setActive(true);
        *parts[i] = &part;
        // Raised by 1, half the height of the box, so a box centred on the object starts at the
        // tile's bottom and reaches 2 up.
        dw::GameObject& zone = sea::object("triger" + n, &root, spots[i] + dw::Vec3(0, 1, 0));
        // Keeps the invisible zone from catching raycasts meant for things behind it.
        zone.setLayer(dw::Layers::IgnoreRaycast);
        auto& box = zone.addComponent<dw::BoxCollider>();
        box.setSize(dw::Vec3(2, 2, 2));
        // A trigger reports what enters it without blocking movement.
        box.setTrigger(true);
        zone.setActive(false);
        *tr[i] = &zone;
        *s.sprites()[i] = still[i];
        *s.animSprites()[i] = anim[i];
    }

    // The placement points and their cycler.
    dw::GameObject& pointsHost = b.world.createObject("RaftPointController");
    auto& points = pointsHost.addComponent<RaftPointController>();
    for (std::size_t i = 0; i < 4; ++i) {
        // The points follow the order of the floor tiles. Each lies 0.2 above its spot, which is
        // 0.08 above deck height.
        dw::GameObject& p = sea::object("point" + std::to_string(i + 1), &pointsHost, spots[i] + dw::Vec3(0, 0.2f, 0));
        points.pointsArray.emplace_back(&p);
    }
    // Takes the value the field has now, so buildSteps must already have run.
    points.step13 = s.Step13; // the joystick is given in the wiring, once the scene has found it
}

// One table row describes each family, and the loop below turns it into ghosts, built pieces, hint
// sprites and a guide panel. A new family needs a row here and a matching value in
// objectspawn::Family.
void buildPieces(Build& b) {
    objectspawn& s = b.s;
    dw::GameObject& root = sea::object("BuildingPieces", b.scene.raft);
    // The levels come from the meshes themselves. With a wall 2 high and a roof 0.3 thick, the
    // roof would rest at kTop + 2 and the upper fence and walls at kTop + 2.3, so changing a mesh
    // moves everything above it.
    const float roofY = kTop + RaftMeshes::wall()->bounds().size().y;
    const float roofTop = roofY + RaftMeshes::roof()->bounds().size().y;
    struct Layout {
        objectspawn::Family family;
        int quest, pieces;
        const char *ghost, *built, *sprite, *guide, *icon;
        dw::MeshPtr mesh;
        // Families of three leave the fourth position at its default; the loop stops at pieces and
        // doesn't read it.
        std::array<dw::Vec3, 4> at;
    };
    const Layout layouts[] = {
        {objectspawn::Fence,
         1,
         4,
         "Fencemeshpicece",
         "fencemesh",
         "fenceSpritepicece",
         "fenceGuidePanel",
         "plank",
         RaftMeshes::fence(),
         {{{-3, kTop, -2}, {-1, kTop, -2}, {1, kTop, -2}, {3, kTop, -2}}}},
        {objectspawn::Wall,
         3,
         3,
         "wallmeshpicece",
         "wallmesh",
         "wallSpritepicece",
         "wallGuidePanel",
         "wood",
         RaftMeshes::wall(),
         {{{-2, kTop, -1.8f}, {0, kTop, -1.8f}, {2, kTop, -1.8f}, {}}}},
        {objectspawn::RoofTop,
         4,
         3,
         "rooftopmeshpicece",
         "rooftopmesh",
         "rooftopSpritepicece",
         "rooftopGuidePanel",
         "raftpiece",
         RaftMeshes::roof(),
         {{{-2, roofY, -1}, {0, roofY, -1}, {2, roofY, -1}, {}}}},
        {objectspawn::RoofFence,
         5,
         4,
         "roofFencemeshpicece",
         "rooffencemesh",
         "rooffenceSpritepicece",
         "rooffenceGuidePanel",
         "plank",
         RaftMeshes::fence(),
         {{{-3, roofTop, 0}, {-1, roofTop, 0}, {1, roofTop, 0}, {3, roofTop, 0}}}},
        {objectspawn::TopWall,
         7,
         4,
         "topwallmeshpicece",
         "topwallmesh",
         "topwallSpritepicece",
         "topwallGuidePanel",
         "wood",
         RaftMeshes::wall(),
         {{{-3, roofTop, -1.8f}, {-1, roofTop, -1.8f}, {1, roofTop, -1.8f}, {3, roofTop, -1.8f}}}},
    };
    for (const Layout& layout : layouts) {
        // A reference, so the assignments below fill the spawner's own record of the family.
        PieceFamily& f = s.family(layout.family);
        f.quest = layout.quest;
        f.pieces = layout.pieces;
        for (int i = 0; i < layout.pieces; ++i) {
            const std::string n = std::to_string(i + 1);
            const std::size_t k = std::size_t(i);
            // Ghost and built piece share mesh, position and yaw, so swapping one for the other
            // leaves the piece exactly where the hint was.
            f.ghost[k] = &placed(layout.ghost + n + "Anim", root, layout.mesh, layout.at[k], 0, true);
            f.built[k] = &placed(layout.built + n, root, layout.mesh, layout.at[k], 0, false);
        }
        // All five families use the row at 500, above the floor sprites at 560.
        sprites(b, layout.sprite, layout.pieces, layout.icon, f.sprite, f.animSprite, 500);
        // The fence's guide may already exist in the spawner's own field. It is then reused, not
        // built twice, and in either case the family and that field end up with the same panel.
        if (layout.family == objectspawn::Fence) {
            f.guidePanel =
                s.fenceGuidePanel ? s.fenceGuidePanel : Obj(&stepPanel(b, layout.guide, "Fence piece built!", true));
            s.fenceGuidePanel = f.guidePanel;
        } else {
            f.guidePanel = &stepPanel(b, layout.guide, "Piece built!", true);
        }
    }
}

} // namespace game::tutorial
