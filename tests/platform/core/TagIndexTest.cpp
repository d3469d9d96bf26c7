// Finding by tag goes through the World's tag index: it must answer as a walk
// over every object would, through new tags, copies, deactivation and
// destruction, in the order the scene holds the objects.
#include "platform/core/Random.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

std::vector<dw::GameObject*> walk(const dw::World& w, std::string_view tag) {
    std::vector<dw::GameObject*> out;
    for (const auto& o : w.objects())
        if (!o->isDestroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

TEST(TagIndex, AnswersAsAWalkOverEveryObject) {
    const char* tags[] = {"Untagged", "crates", "Raft", "Player", "water"};
    dw::Random::seed(3);
    dw::World w;
    std::vector<dw::GameObject*> live;
    for (int round = 0; round < 400; ++round) {
        const int pick = live.empty() ? 0 : dw::Random::range(0, int(live.size()));
        switch (dw::Random::range(0, 6)) {
        case 0: // a new object, sometimes under another one
            live.push_back(&w.createObject("o", live.empty() || round % 3 ? nullptr : live[std::size_t(pick)]));
            break;
        case 1:
            if (!live.empty()) live[std::size_t(pick)]->setTag(tags[dw::Random::range(0, 5)]);
            break;
        case 2: // a copy keeps the tag and comes after everything that is there
            if (!live.empty()) live.push_back(&w.instantiate(*live[std::size_t(pick)]));
            break;
        case 3:
            if (!live.empty()) live[std::size_t(pick)]->setActive(round % 2 == 0);
            break;
        case 4:
            if (!live.empty()) w.destroy(*live[std::size_t(pick)]);
            break;
        default:
            w.frame(1.0 / 60); // destruction happens here
            std::erase_if(live, [&](dw::GameObject* o) {
                for (const auto& p : w.objects())
                    if (p.get() == o) return false;
                return true;
            });
            break;
        }
        for (const char* tag : tags) {
            const auto expected = walk(w, tag);
            ASSERT_EQ(w.findAllWithTag(tag), expected) << tag << " in round " << round;
            ASSERT_EQ(w.findWithTag(tag), expected.empty() ? nullptr : expected.front()) << tag << " in round " << round;
        }
    }
}

} // namespace
