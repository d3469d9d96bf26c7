// The fishing rod's two buttons and the captions of our own screens, each on a
// small world of its own.
#include "game/i18n/LocalizeCaptions.h"
#include "game/presentation/Functiontransitions.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "tests/game/FreshWorld.h"

#include <gtest/gtest.h>

namespace {

class PlacedBehaviours : public gametest::FreshWorld {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) W().frame(1.0 / 60);
    }
    int logged(const std::string& line) {
        int n = 0;
        for (const auto& l : dw::Log::lines()) n += l == line;
        return n;
    }
};

TEST_F(PlacedBehaviours, TheRodButtonsLiftAndLowerTheRod) {
    dw::GameObject& rod = W().createObject("fishingRod");
    dw::GameObject& pole = W().createObject("pole", &rod);
    auto& anim = rod.addComponent<dw::Animation>();
    anim.playAutomatically = false;
    for (auto [name, from, to] : {std::tuple{game::Functiontransitions::kRaise, 0.0f, 0.2f},
                                  std::tuple{game::Functiontransitions::kLower, 0.2f, 0.0f}}) {
        auto c = std::make_shared<dw::AnimationClip>(name);
        c->position({{0, dw::Vec3(0, from, 0)}, {0.4f, dw::Vec3(0, to, 0)}}, "pole");
        anim.addClip(c);
    }
    auto& moves = W().createObject("Functiontransitions").addComponent<game::Functiontransitions>();
    moves.animation = &anim;

    struct Press {
        const char* operation;
        float heightAfter;
    } presses[] = {{"playAnimations", 0.2f}, {"StopAnimations", 0}, {"StopAnimations", 0}, {"playAnimations", 0.2f}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.operation);
        EXPECT_TRUE(moves.callOperation(p.operation));
        frames(40); // past the 0.4 s move
        EXPECT_NEAR(pole.transform().localPosition().y, p.heightAfter, 1e-3f);
    }

    // A player without the clip, or no player at all: a line in the log, and nothing moves.
    anim.clips.clear();
    moves.playAnimations();
    frames(2);
    EXPECT_NEAR(pole.transform().localPosition().y, 0.2f, 1e-3f);
    moves.animation = nullptr;
    moves.StopAnimations();
    EXPECT_EQ(logged("Functiontransitions: no animation to play \"fishing rod Down1\""), 1);
}

TEST_F(PlacedBehaviours, CaptionsFollowTheLanguageButLeaveOtherWordsAlone) {
    auto label = [&](const char* name, const char* text) -> dw::Label& {
        auto& l = W().createObject(name).addComponent<dw::Label>();
        l.text = text;
        return l;
    };
    dw::Label& resume = label("resume", "Resume");
    dw::Label& menu = label("menu", "Menu");
    dw::Label& readout = label("readout", "Restart"); // becomes a live readout below
    dw::Label& other = label("other", "Raft level 3");
    W().createObject("captions").addComponent<game::LocalizeCaptions>();

    struct Step {
        int language;
        const char* readoutBefore; // what the game writes into the readout first ("" for nothing)
        const char *resume, *menu, *readout;
    } steps[] = {
        {4, "", "Продолжить", "Меню", "Заново"},
        {1, "", "继续", "菜单", "重新开始"},
        {1, "12 m", "继续", "菜单", "12 m"}, // the game's own words stay
        {0, "", "Resume", "Menu", "12 m"},
        {9, "", "Resume", "Menu", "12 m"}, // an unknown language leaves every label as it is
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.language);
        dw::Prefs::setInt("Language", s.language);
        if (*s.readoutBefore) readout.text = s.readoutBefore;
        frames(1);
        EXPECT_EQ(resume.text, s.resume);
        EXPECT_EQ(menu.text, s.menu);
        EXPECT_EQ(readout.text, s.readout);
        EXPECT_EQ(other.text, "Raft level 3");
    }
}

} // namespace
