#pragma once
// Small scene pieces of the menu that no game rule owns: a button target that
// opens panels, the busy wheel, the loading bar, the raft riding the swell and
// the story pictures painted when first shown.
#include "game/scenes/MenuArt.h"
#include "game/shared/Keys.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/SeaSurface.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

#include <vector>

namespace game::menu {

// Shows every object of `on` (a button opening a screen).
class ShowPanels : public dw::Component {
    DW_OPERATIONS(ShowPanels, DW_OP(panelon))
public:
    std::vector<dw::Ref<dw::GameObject>> on;
    void panelon() {
        for (auto& o : on)
            if (auto* g = o.get()) g->setActive(true);
    }
};

// Fills its image from empty to full over `seconds` each time it is shown.
class LoadingBar : public dw::Component {
    DW_COMPONENT(LoadingBar)
public:
    float seconds = 4;
    void onEnable() override { elapsed_ = 0; }
    void update() override {
        elapsed_ += dw::Time::deltaTime();
        if (auto* i = gameObject().getComponent<dw::Image>()) i->fillAmount = dw::math::clamp01(elapsed_ / seconds);
    }

private:
    float elapsed_ = 0;
};

// Keeps its object on the sea's surface, rocking a little with the swell.
class RideSwell : public dw::Component {
    DW_COMPONENT(RideSwell)
public:
    dw::Ref<dw::SeaSurface> sea;
    float rock = 4; // degrees at most
    void start() override { base_ = transform().localPosition(); }
    void update() override {
        auto* s = sea.get();
        if (!s) return;
        dw::Vec3 p = base_;
        p.y = s->heightAt(p.x, p.z) + base_.y;
        transform().setLocalPosition(p);
        float ahead = s->heightAt(p.x, p.z + 1.5f) - s->heightAt(p.x, p.z - 1.5f);
        float side = s->heightAt(p.x + 1.5f, p.z) - s->heightAt(p.x - 1.5f, p.z);
        transform().setLocalRotation(dw::math::euler(-ahead * rock * 4, turn_, side * rock * 4));
    }
    float turn_ = 0;

private:
    dw::Vec3 base_{0};
};

// Paints a story page the first time it is shown with a screen to show it on,
// while the story is still to be seen; headless runs never need the pixels.
class StoryPicture : public dw::Component {
    DW_COMPONENT(StoryPicture)
public:
    int page = 0;
    void onEnable() override {
        auto* i = gameObject().getComponent<dw::Image>();
        if (i && !i->sprite && dw::Graphics::hasRenderer() && keys::StartGame.get() != 1) {
            i->sprite = art::storyPage(page);
            i->color = dw::Color::white();
        }
    }
};

} // namespace game::menu
