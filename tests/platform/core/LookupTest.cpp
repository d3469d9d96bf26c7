// The look-ups that skip the slow way: getComponent remembers, per concrete
// class, whether it is the type asked for and where that type sits in it, and
// must answer as dynamic_cast does, for bases, for a type that sits behind
// another base (not at offset 0), for classes that are not it, and after more
// classes than its table holds. A world's systems sit in slots by class: each
// world answers with its own, and with none it was not given.
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

struct Hears {
    virtual ~Hears() = default;
    int heard = 0;
};

class Plain : public dw::Component {
    DW_COMPONENT(Plain)
};

// The interface comes after other data in the object, so its pointer is not the component's.
class Listener : public dw::Component, public Hears {
    DW_COMPONENT(Listener)
public:
    double pad[3] = {};
};

class LoudListener : public Listener {
    DW_COMPONENT(LoudListener)
};

template <int N>
class Filler : public dw::Component {
    DW_COMPONENT(Filler)
};

template <int... N>
void addFillers(dw::GameObject& o, std::integer_sequence<int, N...>) {
    (o.addComponent<Filler<N>>(), ...);
}

TEST(ComponentCast, AnswersAsDynamicCastDoesEveryTimeItIsAsked) {
    dw::World w;
    auto& o = w.createObject("o");
    o.addComponent<Plain>();
    o.addComponent<Listener>();
    o.addComponent<LoudListener>();
    addFillers(o, std::make_integer_sequence<int, 40>{}); // more classes than the table has rows
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : o.components()) {
            SCOPED_TRACE(c->className());
            EXPECT_EQ(dw::componentCast<Hears>(c.get()), dynamic_cast<Hears*>(c.get()));
            EXPECT_EQ(dw::componentCast<Listener>(c.get()), dynamic_cast<Listener*>(c.get()));
            EXPECT_EQ(dw::componentCast<Plain>(c.get()), dynamic_cast<Plain*>(c.get()));
            EXPECT_EQ(dw::componentCast<Filler<7>>(c.get()), dynamic_cast<Filler<7>*>(c.get()));
        }
    }
    auto* loud = o.getComponent<LoudListener>();
    ASSERT_NE(loud, nullptr);
    EXPECT_EQ(o.getComponents<Hears>(), (std::vector<Hears*>{o.getComponent<Listener>(), loud}));
    o.getComponents<Hears>()[1]->heard = 5; // the pointer handed out is the interface itself
    EXPECT_EQ(loud->heard, 5);
    EXPECT_EQ(dw::componentCast<Hears>(static_cast<dw::Component*>(nullptr)), nullptr);
}

struct Counter : dw::System {
    int frames = 0;
    void endFrame() override { ++frames; }
};
struct Unused : dw::System {};

TEST(SystemLookup, EachWorldAnswersWithItsOwnSystemsOnly) {
    auto first = std::make_unique<dw::World>();
    dw::World second;
    EXPECT_EQ(first->system<Counter>(), nullptr);
    Counter& mine = first->addSystem<Counter>();
    EXPECT_EQ(first->system<Counter>(), &mine);
    EXPECT_EQ(second.system<Counter>(), nullptr);
    EXPECT_EQ(first->system<Unused>(), nullptr);
    Counter& theirs = second.addSystem<Counter>();
    second.frame(1.0 / 60);
    EXPECT_EQ(second.system<Counter>(), &theirs);
    EXPECT_EQ(theirs.frames, 1);
    EXPECT_EQ(mine.frames, 0);
    first.reset();
    EXPECT_EQ(second.system<Counter>(), &theirs);
    dw::World third;
    EXPECT_EQ(third.system<Counter>(), nullptr);
}

} // namespace
