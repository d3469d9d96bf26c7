#pragma once
// The gameplay scene with the sea emptied and the player on the raft, looking
// straight ahead: throws go along +z and land in open water.
#include "game/collect/Collideandgetobjectback.h"
#include "game/collect/InstantiateHook.h"
#include "game/survival/PlayerHealth.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/sea/SeaSceneFixture.h"

namespace hooktest {

class Hook : public seatest::SeaScene {
protected:
    void SetUp() override {
        SeaScene::SetUp();
        load(10);
        spawner().cancelInvoke();
        standOnRaft();
        frames(2);
    }
    // Without the vitals in the scene nothing keeps the grounded flag: set it.
    void standOnRaft() {
        if (!world.findComponentByName("PlayerHealth")) game::PlayerHealth::grounded = true;
    }
    void leaveRaft() {
        obj("Player").transform().setPosition(dw::Vec3(12, -1, 0));
        if (!world.findComponentByName("PlayerHealth")) {
            game::PlayerHealth::grounded = false;
            game::InstantiateHook::Fire = false;
            game::InstantiateHook::findoff = true;
        }
    }

    game::InstantiateHook& launcher() { return *world.findComponent<game::InstantiateHook>(); }
    game::Collideandgetobjectback* hook() { return world.findComponent<game::Collideandgetobjectback>(); }
    dw::Label& label(const char* name) { return *obj(name).getComponent<dw::Label>(); }
    dw::Button& fireButton() { return *obj("FireButton").getComponent<dw::Button>(); }

    // Holds the throw button for `holdFrames` frames, then lets go.
    void throwHook(int holdFrames) {
        launcher().PressForceApply();
        frames(holdFrames);
        launcher().UpForceApply();
    }
    // Runs until the hook is gone (home or destroyed); false if it is still out.
    bool untilHookGone(double maxSeconds = 15) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (!hook()) return true;
            frames(1);
        }
        return !hook();
    }
    // Floating copies where the hook lies, so it takes them when it starts home.
    void placeAtHook(std::initializer_list<const char*> templates) {
        ASSERT_NE(hook(), nullptr);
        dw::Vec3 at = hook()->transform().position();
        for (const char* t : templates) {
            dw::GameObject& tmpl = obj(std::string("templates/") + t);
            world.instantiate(tmpl, at, tmpl.transform().rotation());
        }
    }
    // A throw of 0.4 s that lands in open water, with these items waiting there.
    void throwAndCatch(std::initializer_list<const char*> templates) {
        throwHook(24);
        seconds(2.5); // splashed and settled
        placeAtHook(templates);
        ASSERT_TRUE(untilHookGone());
    }
};

} // namespace hooktest
