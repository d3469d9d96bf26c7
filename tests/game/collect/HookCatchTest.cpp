// The hook's flight and homecoming: what it catches, what it counts, and the
// lines it puts on the collection label in the player's language.
#include "game/collect/positionget.h"
#include "game/presentation/ItemMeshes.h"
#include "game/shared/ItemKinds.h"
#include "platform/anim/Animation.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/collect/HookFixture.h"

namespace hooktest {

TEST_F(Hook, TwoBarrelsAndAPlankOnOneThrow) {
    // Seeded so that the exact match below fails if a throw adds to the old text instead of
    // replacing it.
    label("CollectionShowFadeBarrel").text = "left over from before";
    throwAndCatch({"barrel_1", "Wood1", "barrel_1"});
    EXPECT_EQ(dw::Prefs::getInt("barrels"), 2);
    EXPECT_EQ(dw::Prefs::getInt("plank"), 1);
    // The plank's line comes before the barrels', whatever the order of the catch.
    EXPECT_EQ(label("CollectionShowFadeBarrel").text, "\nwood+1\nbarrel+2");
    EXPECT_EQ(countTag("barrel") + countTag("plank"), 0) << "the catch went with the hook";
    EXPECT_TRUE(obj("CollectionShowFadeBarrel").getComponent<dw::Animation>()->isPlaying("CollectText"));
}

TEST_F(Hook, CountersAddUpOnTopOfWhatIsHeld) {
    // Only these two start above zero, so crates must go from 3 to 4 and medic from 1 to 2; a
    // catch that overwrote the counter would leave 1.
    dw::Prefs::setInt("crates", 3);
    dw::Prefs::setInt("medic", 1);
    throwAndCatch({"crates", "medikit", "foodcan", "oilcan", "waterbottle", "cloth", "leaves", "Grass", "metal piece"});
    // The counter's key is often not the template's name: medikit adds to medic, waterbottle to
    // bottle, Grass to bush.
    const std::pair<const char*, int> want[] = {{"crates", 4}, {"medic", 2},  {"food", 1}, {"oil", 1},  {"bottle", 1},
                                                {"cloth", 1},  {"leaves", 1}, {"bush", 1}, {"metal", 1}};
    for (auto [key, n] : want) EXPECT_EQ(dw::Prefs::getInt(key), n) << key;
    // The lines keep an order of their own: crates is placed first but comes seventh. Each number
    // is this throw's catch, not the total, so crate reads +1 while its counter holds 4.
    EXPECT_EQ(label("CollectionShowFadeBarrel").text,
              "\nleaves+1\nmetal+1\ncloth+1\nwaterbottle+1\noilcan+1\ntoolkit+1\ncrate+1\nfoodcan+1\nbush+1");
}

TEST_F(Hook, ARopeRidesHomeButCountsNothing) {
    throwHook(24);
    // Items met on the way out are passed through, so the rope is put in place only after the hook
    // has had time to fly out.
    seconds(2.5);
    placeAtHook({"Rope"});
    seconds(0.6);
    dw::GameObject* rope = world.findWithTag("Rope");
    ASSERT_NE(rope, nullptr);
    // The hook must still be out here, or there would be no parent to compare the rope with.
    ASSERT_NE(hook(), nullptr);
    EXPECT_EQ(rope->parent(), &hook()->gameObject()) << "caught";
    ASSERT_TRUE(untilHookGone());
    frames(1);
    EXPECT_EQ(countTag("Rope"), 0);
    EXPECT_EQ(label("CollectionShowFadeBarrel").text, "");
    // Asking for the key is stricter than reading 0: even a counter written back as zero would
    // fail.
    for (const char* key :
         {"leaves", "plank", "barrels", "metal", "cloth", "bottle", "oil", "medic", "crates", "food", "bush", "grass"})
        EXPECT_FALSE(dw::Prefs::hasKey(key)) << key;
}

TEST_F(Hook, AnEmptyThrowChangesNoCounterAndClearsTheLabel) {
    label("CollectionShowFadeBarrel").text = "\ncrate+1";
    throwHook(24);
    // One frame is enough: the throw itself clears the label, not the homecoming.
    frames(1);
    EXPECT_EQ(label("CollectionShowFadeBarrel").text, "");
    ASSERT_TRUE(untilHookGone());
    EXPECT_EQ(label("CollectionShowFadeBarrel").text, "");
    EXPECT_FALSE(dw::Prefs::hasKey("crates"));
    EXPECT_TRUE(game::InstantiateHook::findoff);
}

TEST_F(Hook, TheCollectionLinesSpeakThePlayersLanguage) {
    struct Case {
        int language;
        const char* text; // after catching one metal scrap and one crate
    };
    const Case cases[] = {
        {0, "\nmetal+1\ncrate+1"},
        {1, "\n金属+1\n箱+1"},
        {2, "\nogam+1\npeti+1"},
        {3, "\nmetal+1\ncaixote+1"},
        {4, "\nметалл+1\nящик+1"},
        {5, "\nโลหะ+1\nลัง+1"},
        {6, "\nmetal+1\nsandık+1"},
        {7, "\nkim loại+1\ncái thùng+1"},
        {8, ""},
        {-1, ""}, // no such language: counted, but no line
    };
    for (const Case& c : cases) {
        dw::Prefs::setInt("Language", c.language);
        // Metal is reset so that each row expects exactly 1. Crates is left to climb from row to
        // row, which does not matter to the label, as it tells only what this throw caught.
        dw::Prefs::setInt("metal", 0);
        throwAndCatch({"metal piece", "crates"});
        EXPECT_EQ(label("CollectionShowFadeBarrel").text, c.text) << "language " << c.language;
        EXPECT_EQ(dw::Prefs::getInt("metal"), 1) << "language " << c.language;
        frames(2);
    }
}

// Out, the hook flies through what it could catch and through the ice box it
// never takes; neither stops it.
TEST_F(Hook, ItemsInTheWayOutArePassedThrough) {
    for (const char* kind : {"crates", "IceBox"}) {
        SCOPED_TRACE(kind);
        throwHook(24);
        frames(12); // the hook is climbing away from the raft
        dw::GameObject& tmpl = obj(std::string("templates/") + kind);
        dw::Vec3 ahead = hook()->transform().position() + dw::Vec3(0, 0.2f, 1.5f);
        dw::GameObject& item = world.instantiate(tmpl, ahead, tmpl.transform().rotation());
        frames(30);
        EXPECT_EQ(item.parent(), nullptr);
        EXPECT_EQ(game::Collideandgetobjectback::countcrate, 0);
        EXPECT_GT(hook()->transform().position().z, ahead.z + 1) << "the hook flew on";
        ASSERT_TRUE(untilHookGone());
        world.destroy(item);
        frames(2);
    }
}

TEST_F(Hook, TheRopeRunsFromTheAnchorToTheHookAllTheWay) {
    throwHook(40);
    dw::GameObject& anchor = obj("startpoint");
    int checked = 0;
    dw::Vec3 last = hook()->transform().position();
    while (hook()) {
        frames(1);
        // The hook can go during the frame just run, so it is looked up again before use.
        if (!hook()) break;
        auto* line = hook()->gameObject().getComponent<dw::LineRenderer>();
        ASSERT_EQ(line->positionCount(), 2);
        // The line is drawn before this frame's reel step and the rod's swing,
        // so each end may trail by what moved since.
        const dw::Vec3 now = hook()->transform().position();
        EXPECT_LT(dw::math::distance(line->position(0), anchor.transform().position()), 0.06f);
        // The slack grows with the hook's speed: if it moved 0.5 in this frame, the line's end may
        // be up to 0.52 away.
        EXPECT_LE(dw::math::distance(line->position(1), now), dw::math::distance(now, last) + 0.02f);
        last = now;
        ++checked;
    }
    // Keeps the test from passing on a hook that vanished after a few frames; 180 frames are 3 s
    // at 60 a second.
    EXPECT_GT(checked, 180) << "out for more than 3 s";
}

TEST_F(Hook, AHookThatNeverTouchesTheWaterStillComesHomeAndFreesTheLauncher) {
    // With the water off, touching it cannot be what starts the way home, so the hook has to turn
    // back by other means.
    obj("water").setActive(false);
    throwHook(24);
    ASSERT_TRUE(untilHookGone());
    EXPECT_FALSE(game::InstantiateHook::Fire);
    EXPECT_TRUE(game::InstantiateHook::findoff);
    // The flags are expected as soon as the hook is gone, the button only two frames later.
    frames(2);
    EXPECT_TRUE(fireButton().interactable);
}

TEST_F(Hook, ASplashIsMadeWhereTheHookGoesIn) {
    throwHook(24);
    bool splashed = false;
    // Bounded at 150 frames, 2.5 s, so a missing splash fails the test instead of hanging it.
    for (int i = 0; i < 150 && !splashed; ++i) {
        frames(1);
        splashed = world.find("Watersplesh(Clone)") != nullptr;
    }
    ASSERT_TRUE(splashed);
    EXPECT_TRUE(hook()->fire);
    seconds(2.1);
    EXPECT_EQ(world.find("Watersplesh(Clone)"), nullptr) << "gone 2 s later";
}

// Runs in a bare world without the Hook fixture, so there is no launcher or hook for the component
// to find.
TEST(PositionFollower, WithNoHookTheItemStaysWhereItIs) {
    dw::World world;
    dw::GameObject& item = world.createObject("item");
    item.transform().setPosition(dw::Vec3(3, 0, 7));
    item.addComponent<game::positionget>();
    for (int i = 0; i < 10; ++i) world.frame(1.0 / 60);
    EXPECT_EQ(item.transform().position(), dw::Vec3(3, 0, 7));
}

} // namespace hooktest

namespace hooktest {

// Reeling home the hook moves most of a metre a frame; an item squarely in
// its path (a fifth and nearly half of the way home, on the water) is caught
// however the frames fall against the physics steps.
TEST_F(Hook, AnItemInThePathHomeIsCaughtAtEveryFramePhase) {
    for (const char* kind : {"medikit", "waterbottle"}) {
        // Phases 0 to 17 and 18 to 35 run through the same 18 time offsets, first with the item a
        // fifth of the way home, then at 0.45 of it.
        for (int phase = 0; phase < 36; ++phase) {
            const char* counter = std::string(kind) == "medikit" ? "medic" : "bottle";
            const int before = dw::Prefs::getInt(counter);
            // Phase 9, and 27 likewise, adds a frame of 0.01 s, half a physics step; phase 0 adds
            // none.
            world.frame(0.02 * (phase % 18) / 18.0); // shifts the frames against the 0.02 s steps
            throwHook(24);
            // Waits for the turn home, since only then does the hook catch. The loop also ends if
            // the hook is gone, hence the check after it.
            for (int i = 0; i < 600 && hook() && !hook()->getback; ++i) frames(1);
            ASSERT_NE(hook(), nullptr);
            const dw::Vec3 at = hook()->transform().position();
            const dw::Vec3 home = hook()->hookstartposition;
            // Only x and z move towards home; the height stays the hook's own. From z = 22 with
            // home at z = 2, the item lands at z = 18 or z = 13.
            const dw::Vec3 inPath = at + (dw::Vec3(home.x, at.y, home.z) - at) * (phase < 18 ? 0.2f : 0.45f);
            dw::GameObject& tmpl = obj(std::string("templates/") + kind);
            world.instantiate(tmpl, inPath, tmpl.transform().rotation());
            ASSERT_TRUE(untilHookGone()) << kind << " phase " << phase;
            // The counter is not reset between phases, so the catch is measured against its value
            // before the throw.
            EXPECT_EQ(dw::Prefs::getInt(counter), before + 1) << kind << " missed at phase " << phase;
            frames(2);
        }
    }
}

namespace {
constexpr game::Texts kDriftboxLine = {"\ndriftbox+", "\n漂流箱+",   "\ndriftbox+", "\ndriftbox+",
                                       "\ndriftbox+", "\ndriftbox+", "\ndriftbox+", "\ndriftbox+"};

// A kind added as one row before the scene is built, and taken out again.
class NewKind : public Hook {
protected:
    void SetUp() override {
        rowsBefore = game::itemKindRows().size();
        game::addItemKind({.templateName = "driftbox",
                           .tag = "driftbox",
                           .counter = "driftbox",
                           .pickupLine = "driftbox +1",
                           .mesh = "crate",
                           .catchLine = &kDriftboxLine,
                           .marked = true});
        Hook::SetUp();
    }
    void TearDown() override { game::itemKindRows().resize(rowsBefore); }
    std::size_t rowsBefore = 0;
};
} // namespace

TEST_F(NewKind, ItsRowGivesItATemplateAMarkerAndACatchSlot) {
    dw::GameObject& tmpl = obj("templates/driftbox");
    EXPECT_EQ(tmpl.tag(), "driftbox");
    EXPECT_EQ(tmpl.getComponent<dw::MeshRenderer>()->mesh, game::ItemMeshes::get("crate"));
    EXPECT_EQ(game::ItemMeshes::get("driftbox(Clone)"), game::ItemMeshes::get("crate")) << "its mesh by its own name";

    // Afloat, it carries the marker of its kind.
    dw::GameObject& afloat = world.instantiate(tmpl, dw::Vec3(0, 0.8f, 40), tmpl.transform().rotation());
    frames(1);
    ASSERT_FALSE(afloat.children().empty());
    EXPECT_TRUE(afloat.children().front()->activeSelf());
    world.destroy(afloat);
    frames(1);

    // Caught with a barrel: counted, and its line after the barrel's, as the rows stand.
    throwAndCatch({"driftbox", "barrel_1", "driftbox"});
    EXPECT_EQ(dw::Prefs::getInt("driftbox"), 2);
    EXPECT_EQ(dw::Prefs::getInt("barrels"), 1);
    EXPECT_EQ(label("CollectionShowFadeBarrel").text, "\nbarrel+1\ndriftbox+2");
}

} // namespace hooktest
