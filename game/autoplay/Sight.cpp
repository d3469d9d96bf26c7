/*
 * Answers the bot's questions about the current frame by reading the UI and the scene through the
 * main camera. Questions by name go through shown(), which remembers its results in found_, while
 * floating() and tagged() share inView(), which projects objects to the screen and judges distance
 * from there. Neither found_ nor hook_ is ever cleared, so a new Sight has to be made for each
 * frame or the answers go stale. The Known map belongs to the caller and outlives that.
 */
#include "game/autoplay/Sight.h"

#include "game/shared/ItemKinds.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game::autoplay {

namespace {
constexpr float kSeaLevel = 0;      // the water's surface
constexpr float kFarthestSeen = 80; // metres: past this an item is a speck on the horizon

bool isItemTag(std::string_view tag) {
    for (const auto& k : itemKinds())
        if (k.counted() && k.tag == tag) return true;
    return false;
}

// Degrees, with 0 along +z and 90 along +x. Height is ignored, so a tilted view gives the same yaw
// as a level one.
float yawOf(dw::Vec3 forward) { return std::atan2(forward.x, forward.z) * 57.29578f; }
} // namespace

dw::GameObject* Sight::shown(std::string_view name) const {
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    dw::GameObject* o = world_.find(name);
    if (o && !o->activeInHierarchy()) o = nullptr;
    // Misses are stored too, so an object that becomes active after the first question still reads
    // as not shown for the life of this Sight.
    found_.emplace(std::string(name), o);
    return o;
}

bool Sight::isShownOnly(std::string_view name) const {
    if (!known_) return isShown(name);
    auto it = known_->find(name);
    if (it == known_->end() || !it->second) {
        // Hidden objects are searched as well, so one that is switched off is remembered and later
        // calls only test its active flag. A name that is not found is not stored and is searched
        // for again.
        dw::GameObject* o = world_.findIncludingInactive(name);
        if (!o) return false;
        it = known_->insert_or_assign(std::string(name), dw::Ref<dw::GameObject>(o)).first;
    }
    return it->second->activeInHierarchy();
}

bool Sight::pressable(std::string_view name) const {
    dw::GameObject* o = shown(name);
    return o && pressable(*o);
}

std::optional<std::string> Sight::adOver(dw::Vec2 at) const {
    // The banner and the medium rectangle lie over the game and take the touches on them.
    const auto& screen = dw::AdNetwork::screen();
    // The ad boxes are worked out in canvas units, so `at` has to be a canvas point, as centre()
    // gives.
    dw::Vec2 canvas = dw::UISystem::of(world_).canvasSize();
    for (const auto& [view, name] : {std::pair{&screen.banner, "the banner"}, std::pair{&screen.mrec, "the MRec"}})
        if (*view && (*view)->shown && dw::AdNetwork::viewBox((*view)->format, (*view)->position, canvas).contains(at))
            return std::string(name);
    return std::nullopt;
}

bool Sight::pressable(dw::GameObject& o) const {
    auto* b = o.getComponent<dw::Button>();
    if (!b || !o.activeInHierarchy() || !b->isInteractable() || !b->takesTouches()) return false;
    auto at = centre(o);
    if (!at || adOver(*at)) return false;
    dw::Graphic* hit = dw::UISystem::of(world_).hitTest(*at);
    // The topmost graphic is often a child of the button, such as its label, so the climb goes up
    // to the nearest Button. If that is a different button, the touch would go to it and this one
    // is not pressable.
    for (dw::GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
        if (auto* gb = g->getComponent<dw::Button>()) return gb == b;
    return false;
}

std::vector<std::string> Sight::buttons() const {
    std::vector<std::string> out;
    for (const auto& o : world_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        auto* b = o->getComponent<dw::Button>();
        if (!b) continue;
        std::string what = "pressable";
        if (!b->isInteractable() || !b->takesTouches())
            what = "not usable";
        else if (!pressable(*o)) {
            auto at = centre(*o);
            dw::Graphic* hit = at ? dw::UISystem::of(world_).hitTest(*at) : nullptr;
            // An ad is named ahead of any graphic, as pressable() also tests ads first. "not hit"
            // covers both a missing UIRect and an empty hit test.
            auto ad = at ? adOver(*at) : std::nullopt;
            what = ad ? "under " + *ad : hit ? "under " + hit->gameObject().name() : "not hit";
        }
        std::string path = o->name();
        if (o->parent()) path = o->parent()->name() + "/" + path;
        out.push_back(path + ": " + what);
    }
    return out;
}

std::optional<bool> Sight::usable(std::string_view name) const {
    dw::GameObject* o = shown(name);
    if (!o) return std::nullopt;
    auto* b = o->getComponent<dw::Button>();
    if (!b) return std::nullopt;
    // False means shown but not interactable; an empty result means not shown or not a button.
    return b->isInteractable();
}

std::optional<dw::Vec2> Sight::centre(std::string_view name) const {
    dw::GameObject* o = shown(name);
    return o ? centre(*o) : std::nullopt;
}

std::optional<dw::Vec2> Sight::centre(dw::GameObject& o) const {
    auto* r = o.getComponent<dw::UIRect>();
    if (!r) return std::nullopt;
    return r->canvasRect().center();
}

std::optional<std::string> Sight::text(std::string_view name) const {
    dw::GameObject* o = shown(name);
    if (!o) return std::nullopt;
    if (auto* l = o->getComponent<dw::Label>()) return l->text;
    return std::nullopt;
}

std::optional<int> Sight::number(std::string_view name) const {
    auto t = text(name);
    if (!t) return std::nullopt;
    const std::string& s = *t;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) continue;
        // Reads the first run of digits, so "x3" gives 3. The loop stops once v reaches 1000000,
        // which limits it to 9999999 and keeps the cast to int in range.
        long v = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && v < 1000000)
            v = v * 10 + (s[i++] - '0');
        return int(v);
    }
    return std::nullopt;
}

std::optional<float> Sight::fill(std::string_view name) const {
    dw::GameObject* o = shown(name);
    if (!o) return std::nullopt;
    if (auto* i = o->getComponent<dw::Image>()) return i->fillAmount;
    return std::nullopt;
}

std::vector<Floating> Sight::floating() const {
    return inView([](const dw::GameObject& o) { return isItemTag(o.tag()); });
}

std::vector<Floating> Sight::tagged(std::string_view tag) const {
    return inView([tag](const dw::GameObject& o) { return o.compareTag(tag); });
}

std::vector<Floating> Sight::inView(const std::function<bool(const dw::GameObject&)>& wanted) const {
    std::vector<Floating> out;
    dw::Camera* cam = dw::Camera::main();
    if (!cam) return out;
    const float eyeYaw = yawOf(cam->transform().forward());
    for (const auto& o : world_.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || !wanted(*o)) continue;
        bool caught = false; // hanging from the hook
        // The climb starts at the parent, so the hook itself can still be found by its tag while
        // whatever hangs from it is left out.
        for (const dw::GameObject* p = o->parent(); p && !caught; p = p->parent()) caught = p->compareTag("Hook");
        if (caught) continue;
        dw::Vec3 v = cam->worldToViewportPoint(o->transform().position());
        if (v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) continue; // not in view
        // Read the distance off the screen: the ray through that point meets the sea.
        dw::ViewRay ray = cam->viewportPointToRay(dw::Vec2(v.x, v.y));
        // Also keeps the division below away from zero and t from turning negative for an eye
        // above the water.
        if (ray.direction.y >= -1e-3f) continue; // at or above the horizon
        // With the eye 2 m up and direction.y at -0.1, t is (0 - 2) / -0.1 = 20. The object's own
        // height plays no part: one above the water is placed where the line of sight through it
        // meets the sea.
        float t = (kSeaLevel - ray.origin.y) / ray.direction.y;
        dw::Vec3 onSea = ray.origin + ray.direction * t;
        dw::Vec3 flat(onSea.x - ray.origin.x, 0, onSea.z - ray.origin.z);
        float d = std::sqrt(flat.x * flat.x + flat.z * flat.z);
        if (d > kFarthestSeen) continue;
        // The difference can pass half a turn, and the loops bring it back to the shorter way
        // round: 170 - (-170) = 340 becomes -20.
        float bearing = yawOf(flat) - eyeYaw;
        while (bearing > 180) bearing -= 360;
        while (bearing < -180) bearing += 360;
        float below = std::asin(std::clamp(-ray.direction.y / glm::length(ray.direction), -1.f, 1.f)) * 57.29578f;
        out.push_back({o.get(), o->tag(), dw::Vec2(v.x, v.y), d, bearing, onSea, below});
    }
    std::sort(out.begin(), out.end(), [](const Floating& a, const Floating& b) { return a.distance < b.distance; });
    return out;
}

float Sight::viewYaw() const {
    dw::Camera* cam = dw::Camera::main();
    // Without a camera this is 0, the same as looking along +z; eye() tells the two apart.
    return cam ? yawOf(cam->transform().forward()) : 0;
}

float Sight::viewPitch() const {
    dw::Camera* cam = dw::Camera::main();
    if (!cam) return 0;
    dw::Vec3 f = cam->transform().forward();
    return std::asin(std::clamp(-f.y / std::max(glm::length(f), 1e-6f), -1.f, 1.f)) * 57.29578f;
}

bool Sight::floorAhead(float metres) const {
    dw::Camera* cam = dw::Camera::main();
    if (!cam) return false;
    dw::Vec3 f = cam->transform().forward();
    dw::Vec3 flat(f.x, 0, f.z);
    // Looking straight up or down leaves no heading to step along, and normalizing a zero vector
    // would give no usable direction.
    if (glm::length(flat) < 1e-4f) return false;
    dw::Vec3 from = cam->transform().position() + glm::normalize(flat) * metres;
    // Something solid under that spot, within a fall of the eye's height: boards, not the sea.
    dw::RaycastHit hit;
    // The ray reaches 0.1 below the sea, so from an eye at 1.8 it is 1.9 long. A deck at 0.3
    // counts as floor, while a hit at 0.02 is too close to the water.
    return dw::Physics::raycast(from, dw::Vec3(0, -1, 0), from.y - kSeaLevel + 0.1f, hit, dw::QueryTriggers::Ignore) &&
           hit.point.y > kSeaLevel + 0.05f;
}

std::pair<float, float> Sight::bearingAndDistance(dw::Vec3 onSea) const {
    dw::Camera* cam = dw::Camera::main();
    if (!cam) return {0.f, 0.f};
    dw::Vec3 e = cam->transform().position();
    dw::Vec3 flat(onSea.x - e.x, 0, onSea.z - e.z);
    float bearing = yawOf(flat) - yawOf(cam->transform().forward());
    while (bearing > 180) bearing -= 360;
    while (bearing < -180) bearing += 360;
    return {bearing, std::sqrt(flat.x * flat.x + flat.z * flat.z)};
}

std::optional<dw::Vec3> Sight::hookPosition() const {
    if (!hook_) {
        dw::GameObject* h = world_.findWithTag("Hook");
        // The outer optional says whether the search was made, the inner one whether a hook was
        // found. Both branches give an inner optional; assigning a bare nullopt would empty the
        // outer one and repeat the search on each call.
        hook_ = h ? std::optional<dw::Vec3>(h->transform().position()) : std::nullopt;
    }
    return *hook_;
}

bool Sight::hookOut() const { return hookPosition().has_value(); }

std::optional<dw::Vec3> Sight::eye() const {
    dw::Camera* cam = dw::Camera::main();
    if (!cam) return std::nullopt;
    return cam->transform().position();
}

} // namespace game::autoplay
