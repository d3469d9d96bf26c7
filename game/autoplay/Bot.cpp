#include "game/autoplay/Bot.h"

#include "game/autoplay/PlayerBot.h"
#include "game/shared/QuestTable.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace game::autoplay {

namespace {
// The buttons that answer a panel, a step of the tutorial or a screen between
// quests, in the order a player would press them when several show.
constexpr std::string_view kAnswers[] = {
    "rewardOk", "nextQuest", "hammerNext", "useWater", "useFood", "place",
    "okSpear",  "okraft",    "okhammar",   "ok",       "Next",    "collect",
};

constexpr dw::Vec2 kLookFrom{800, 560};  // a free spot of the look area
constexpr float kLongestTurn = 420;      // canvas pixels of one drag
constexpr float kAimedWithin = 2.5f;     // degrees
constexpr float kLandBeyond = 1.5f;      // metres past the item, so the hook sweeps it on the way home
constexpr int kPictureAfterRelease = 12; // frames: the hook is in the air, the rope out
constexpr float kStandOff = 2.6f;        // metres over the sea from the eye to a biting shark: in the spear's reach
constexpr float kSearchPitch = 30;       // degrees down: where a biting shark shows at the raft's edge
constexpr float kAimedAtShark = 4;       // degrees
constexpr float kWalkSpeed = 2;          // metres a second on the raft
constexpr float kStepAhead = 0.7f;       // metres: the deck must go on this far before a step
constexpr double kSwipe = 0.15;          // seconds of a swipe on the look area at the shark
constexpr double kJudgeAfter = 0.3;      // seconds: the health bar has stopped falling after a hit
constexpr double kTurnsAwayWithin = 3;   // seconds from a hit until the shark turns away
constexpr double kSpearVisitEvery = 20;  // seconds between two visits to the bag for the spear
constexpr int kVideoTriesAtMost = 30;    // presses of the menu's video button in a run
constexpr int kVideoLoad = 90;           // frames: a video loads and covers the screen
constexpr double kRepairEvery = 60;      // seconds between two tries at the raft's gap
constexpr double kPlaceAgainAfter = 30;  // seconds before the same place button is pressed again
constexpr double kSteadyLevel = 0.5;     // seconds the raft level must hold before it counts
constexpr float kLead = 3.2f;            // seconds from the throw until the hook sweeps back past its target
constexpr int kShortestCharge = 3, kFullCharge = 60;
constexpr int kVisitStepsAtMost = 80; // taps on one inventory visit

float wrapDegrees(float d) {
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}
float yawOfFlat(float x, float z) { return std::atan2(x, z) * 57.29578f; }

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Bot::Bot(dw::AutoplayContext ctx) : ctx_(std::move(ctx)) {
    realStart_ = questRealSince_ = wallSeconds();
    trace_ = std::getenv("DW_AUTOPLAY_TRACE") != nullptr; // every change of mind on stderr, for whoever tunes the bot
    // A shorter patience, for the test of a stuck run.
    if (const char* e = std::getenv("DW_AUTOPLAY_STUCK_AFTER")) {
        char* end = nullptr;
        double v = std::strtod(e, &end);
        if (end != e && v > 0)
            stuckAfter_ = v;
        else
            std::fprintf(stderr, "autoplay: DW_AUTOPLAY_STUCK_AFTER=%s is not a number of seconds; kept %.0f\n", e,
                         stuckAfter_);
    }
}

std::string Bot::clock(double s) const {
    char buf[32];
    long t = long(s + 0.5);
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", t / 3600, t / 60 % 60, t % 60);
    return buf;
}

bool Bot::tap(Sight& s, std::string_view name) {
    dw::GameObject* o = s.shown(name);
    if (!o || !s.pressable(*o)) return false;
    hands_.tap(*s.centre(*o));
    wait_ = 2;
    return true;
}

void Bot::beforeFrame(dw::World& world, double frameSeconds) {
    world_ = &world;
    if (exit_) return;
    played_ += frameSeconds;
    frameSeconds_ = frameSeconds;
    Sight s(world, &known_);
    if (pictureIn_ > 0 && --pictureIn_ == 0 && ctx_.screenshot) {
        // With the trace on, a window keeps a picture of the first throw of each quest, the hook in the air.
        std::string path = thrustAt_ >= 0 || hitAt_ >= 0
                               ? ctx_.dataDir + "/autoplay-spear.png"
                               : ctx_.dataDir + "/autoplay-throw-quest" + std::to_string(std::max(quest_, 0)) + ".png";
        if (ctx_.screenshot(path)) std::fprintf(stderr, "  picture of the throw: %s\n", path.c_str());
    }
    if (hands_.busy()) {
        trackHook(s);
        hands_.play();
        return;
    }
    observe(s);
    if (exit_) return;
    trackHook(s);
    if (wait_ > 0) {
        --wait_;
        return;
    }
    std::string before = doing_;
    decide(s);
    if (trace_ && doing_ != before) std::fprintf(stderr, "[%s] %s\n", clock(played_).c_str(), doing_.c_str());
    hands_.play();
}

void Bot::observe(Sight& s) {
    // The raft level, once it has shown the same number for a moment (a fresh
    // scene shows its default for a frame or two before the ladder writes it).
    if (auto level = s.number("RaftLevel"); level && world_->activeSceneIndex() == 1) {
        if (*level != seenLevel_) {
            seenLevel_ = *level;
            seenLevelSince_ = played_;
        } else if (played_ - seenLevelSince_ >= kSteadyLevel && *level - 1 != quest_) {
            reachQuest(*level - 1);
        }
    }
    if (auto f = s.fill("healthSlider")) vitals_.health = *f;
    if (auto f = s.fill("HungerObject")) vitals_.hunger = *f;
    if (auto f = s.fill("ThirstObject")) vitals_.thirst = *f;
    if (world_->activeSceneIndex() == 1) judgeThrust(s.isShownOnly("BloodImage"));
    if (best_ >= kGoalQuest && !ctx_.playOn) {
        summary();
        exit_ = 0;
        return;
    }
    if (best_ < kGoalQuest && played_ - lastProgress_ > stuckAfter_) stuck(s);
}

void Bot::reachQuest(int q) {
    double now = wallSeconds();
    if (q > best_) {
        best_ = q;
        std::printf("autoplay: quest %d reached at game %s (this quest %s of play, %.1f s real)\n", q,
                    clock(played_).c_str(), clock(played_ - questSince_).c_str(), now - questRealSince_);
        std::fflush(stdout);
        questSince_ = played_;
        questRealSince_ = now;
        lastProgress_ = played_;
    } else if (q < quest_) {
        std::printf("autoplay: back to quest %d at game %s\n", q, clock(played_).c_str());
        std::fflush(stdout);
    }
    quest_ = q;
    lookInBag_ = true;
}

void Bot::decide(Sight& s) {
    if (answerPanels(s)) return;
    if (world_->activeSceneIndex() == 0) {
        menu(s);
        return;
    }
    if (s.isShown("closeInventory")) {
        inventory(s);
        return;
    }
    if (visitSteps_ > 0) { // the screen closed itself (taking up a tool does)
        pagesRead_.clear();
        refused_.clear();
        visitSteps_ = 0;
    }
    // The thrust button shows with the spear in hand; the completion of a quest hides the
    // whole play screen, the hand's buttons with it, until the next scene.
    if (s.isShownOnly("playscreen")) {
        if (trace_ && memory_.spearInHand != s.isShownOnly("spearattackbtn"))
            std::fprintf(stderr, "  spear %s\n", s.isShownOnly("spearattackbtn") ? "in hand" : "not in hand");
        memory_.spearInHand = s.isShownOnly("spearattackbtn");
    }
    playScreen(s);
}

bool Bot::answerPanels(Sight& s) {
    // A full-screen ad: its close button, once it is up.
    if (dw::AdNetwork::covering()) {
        doing_ = "waiting for the ad's close button";
        const auto& ad = dw::AdNetwork::screen().fullScreen;
        // A rewarded video pays only when watched to its end: its countdown shows how long.
        if (ad && ad->secondsLeft > 0 && !ad->rewardEarned) {
            doing_ = "watching a rewarded video to its end";
            return true;
        }
        if (ad && ad->closeButton) {
            dw::Vec2 canvas = dw::UISystem::of(*world_).canvasSize();
            dw::AdNetwork::Box box = dw::AdNetwork::closeButtonBox(canvas);
            hands_.tap(dw::Vec2(box.x + box.w / 2, box.y + box.h / 2));
            doing_ = "closing an ad";
            wait_ = 4;
        }
        return true;
    }
    // A failure: start again, as a player would.
    if (dw::GameObject* again = s.shown("restartbtn"); again && s.pressable(*again)) {
        if (!failureShown_) {
            ++totals_.failures;
            failureShown_ = true;
        }
        doing_ = "restarting after a failure";
        hands_.tap(*s.centre(*again));
        ++totals_.restarts;
        wait_ = 30;
        return true;
    }
    failureShown_ = false;
    // One look over the screen for every answer button, then the first in the order of kAnswers.
    dw::GameObject* found[std::size(kAnswers)] = {};
    for (const auto& o : world_->objects()) {
        if (o->isDestroyed()) continue;
        for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
            if (o->name() != kAnswers[i] || !o->activeInHierarchy() || !s.pressable(*o)) continue;
            std::string key = (o->parent() ? o->parent()->name() + "/" : "") + o->name();
            auto it = lastPressed_.find(key);
            // A place panel comes back every few seconds while its quest runs, built or
            // not; pressing it again and again would leave no time to play.
            if (kAnswers[i] == "place" && it != lastPressed_.end() && played_ - it->second < kPlaceAgainAfter) break;
            if (!found[i]) found[i] = o.get();
            break;
        }
    }
    for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
        dw::GameObject* o = found[i];
        if (!o) continue;
        std::string_view name = kAnswers[i];
        std::string key = (o->parent() ? o->parent()->name() + "/" : "") + o->name();
        if (name == "place") lastPressed_[key] = played_;
        doing_ = "answering " + key;
        if (name == "hammerNext") memory_.hammerMade = true;
        if (o->parent() && o->parent()->name() == "Spearcrafttutorial") memory_.sharkSeen = true;
        if (o->parent())
            for (const StepAsk& ask : stepAsks())
                if (ask.panel == o->parent()->name())
                    for (std::string_view op : ask.operations) memory_.asked[std::string(op)] = 1;
        hands_.tap(*s.centre(*o));
        wait_ = 6;
        lookInBag_ = true;
        return true;
    }
    return false;
}

bool Bot::menu(Sight& s) {
    // The language first (English, then confirm), then start, or go on with a game in progress.
    std::string_view next = s.pressable("continuebtn") ? "continuebtn" : "Startbtn";
    if (s.isShown("languagescreen")) next = s.isShown("languagescreen/card/lang0/tick") ? "selectbtn" : "lang0";
    if (next != "lang0" && next != "selectbtn" && watchForShells(s)) return true;
    if (tap(s, next)) {
        doing_ = "on the menu: " + std::string(next);
        wait_ = 20;
        return true;
    }
    doing_ = "waiting on the menu";
    return false;
}

bool Bot::watchForShells(Sight& s) {
    // No spear and too few shells to buy one: the menu's rewarded video pays shells.
    auto shells = s.number("Shellsbar");
    if (!shells) return false;
    if (shellsBefore_ >= 0 && *shells > shellsBefore_) ++totals_.videos;
    shellsBefore_ = *shells;
    have_["Shells"] = *shells;
    if (memory_.spearOwned || *shells >= spearPrice() || videoTries_ >= kVideoTriesAtMost) return false;
    if (!s.pressable("Startbtn") && !s.pressable("continuebtn")) return false;
    if (!tap(s, "watchvideo")) return false;
    ++videoTries_;
    doing_ = "watching a video on the menu for shells (" + std::to_string(*shells) + " of " +
             std::to_string(spearPrice()) + " for a spear)";
    wait_ = kVideoLoad;
    return true;
}

bool Bot::inventory(Sight& s) {
    if (auto n = s.number("Shellsbar")) have_["Shells"] = *n;
    if (s.isShown("craftPage")) memory_.spearOwned = s.usable("SpearWorking").value_or(memory_.spearOwned);
    // Read the counts of the page in view.
    for (const char* page : {"collectPage", "usePage", "convertPage"}) {
        if (!s.isShown(page) || pagesRead_.count(page)) continue;
        for (const auto& c : countLabels())
            if (c.page == page)
                if (auto n = s.number(c.label)) have_[std::string(c.counter)] = *n;
        pagesRead_.insert(page);
    }
    auto leave = [&] {
        doing_ = "closing the inventory";
        pagesRead_.clear();
        refused_.clear();
        visitSteps_ = 0;
        lookInBag_ = false;
        return tap(s, "closeInventory");
    };
    if (++visitSteps_ > kVisitStepsAtMost) return leave();
    static const std::pair<const char*, const char*> kPages[] = {
        {"collectPage", "collectTab"}, {"usePage", "useTab"}, {"convertPage", "convertTab"}};
    for (auto [page, tab] : kPages)
        if (!pagesRead_.count(page)) {
            doing_ = std::string("reading the inventory: ") + page;
            return tap(s, tab);
        }
    for (std::string_view op : makesNow(quest_ < 0 ? 0 : quest_, have_, vitals_, memory_)) {
        if (refused_.count(op)) continue;
        const InventoryAction* a = inventoryAction(op);
        if (!a) continue;
        doing_ = "making " + std::string(op) + " in the inventory";
        if (!s.isShown(a->page)) return tap(s, a->tab);
        std::string pressed = std::string(a->item).substr(0, a->item.size() - 4) + "Pressed";
        if (!s.isShown(pressed)) return tap(s, a->item);
        if (tap(s, a->button)) {
            if (op == "Hammarcraft") memory_.hammerMade = true;
            if (op == "Spearcraft" || op == "Purchasespear") memory_.spearOwned = true;
            if (op == "equipSpear") {
                memory_.spearInHand = true;
                lastSpearVisit_ = played_;
                wait_ = 6; // taking it up closes the screen; the visit ends with it
                return true;
            }
            if (auto it = memory_.asked.find(op); it != memory_.asked.end() && it->second > 0) --it->second;
            pagesRead_.clear(); // read the counts again before the next step
            wait_ = 4;
            return true;
        }
        if (trace_)
            for (const std::string& b : s.buttons())
                if (b.find(a->button) != std::string::npos)
                    std::fprintf(stderr, "  %s refused: %s\n", std::string(op).c_str(), b.c_str());
        refused_.insert(std::string(op));
    }
    return leave();
}

bool Bot::playScreen(Sight& s) {
    if (s.isShown("Load")) {
        doing_ = "waiting for the loading screen";
        return false;
    }
    if (answerShark(s)) return true;
    if (tap(s, "Hammarbtn")) {
        doing_ = "pressing build";
        lookInBag_ = true;
        wait_ = 10;
        return true;
    }
    // A hole in the raft: a wooden plank in hand, then the repair button at the gap.
    if (tap(s, "RaftRepair_btn")) {
        doing_ = "repairing the raft";
        wait_ = 30;
        return true;
    }
    if (vitals_.health < kRepairBelow && !s.hookOut() && s.number("RaftRepair/totalPlanks").value_or(0) > 0 &&
        !s.isShown("RaftRepair_btn") && played_ - lastRepairTry_ > kRepairEvery && tap(s, "RaftRepair")) {
        doing_ = "taking a plank to repair the raft";
        lastRepairTry_ = played_;
        wait_ = 30;
        return true;
    }
    bool needsBag = lookInBag_ || (vitals_.thirst < kEatBelow && have_["bottle"] > 0) ||
                    (vitals_.hunger < kEatBelow && have_["food"] > 0) ||
                    (vitals_.health < kRepairBelow && have_["medic"] > 0);
    // A spear to buy, or one to take up again (a new scene starts with empty hands).
    bool spearInBag = quest_ >= 1 && !memory_.spearInHand && (memory_.spearOwned || have_["Shells"] >= spearPrice()) &&
                      played_ - lastSpearVisit_ > kSpearVisitEvery;
    if (spearInBag && s.isShownOnly("playscreen") && !s.hookOut() && s.pressable("InventoryButton")) {
        lastSpearVisit_ = played_;
        needsBag = true;
    }
    if (needsBag && !s.hookOut() && tap(s, "InventoryButton")) {
        doing_ = "opening the inventory";
        wait_ = 4;
        return true;
    }
    return aimAndThrow(s);
}

void Bot::judgeThrust(bool biting) {
    if (biting && !biteShown_) ++totals_.bites;
    biteShown_ = biting;
    // A hit stops the bite's drain at once: the health bar holds while the blood still shows.
    if (thrustAt_ >= 0 && thrustSeen_ < 0) {
        healthAtThrust_ = vitals_.health;
        thrustSeen_ = played_;
    } else if (thrustAt_ >= 0 && played_ - thrustSeen_ >= kJudgeAfter) {
        if (biting && vitals_.health >= healthAtThrust_ - 1e-5f) {
            ++totals_.hits;
            hitAt_ = played_;
            if (trace_) std::fprintf(stderr, "  spear: a hit\n");
        } else if (trace_) {
            std::fprintf(stderr, "  spear: a miss\n");
        }
        thrustAt_ = -1;
    }
    // The shark turns away two seconds after a hit, and the blood goes with it.
    if (hitAt_ >= 0 && !biting) {
        ++totals_.drivenOff;
        hitAt_ = -1;
    } else if (hitAt_ >= 0 && played_ - hitAt_ > kTurnsAwayWithin) {
        hitAt_ = -1;
    }
}

bool Bot::answerShark(Sight& s) {
    const bool biting = s.isShownOnly("BloodImage");
    if (!biting) {
        // The bite is over: the view goes back to where the throws were learnt.
        if (pitchBefore_) {
            float back = *pitchBefore_ - s.viewPitch();
            pitchBefore_.reset();
            if (std::abs(back) > 1) {
                doing_ = "looking up again after the shark";
                float px = std::clamp(back / lookSensitivity_, -kLongestTurn, kLongestTurn);
                hands_.drag(kLookFrom, kLookFrom + dw::Vec2(0, px), 9);
                hands_.rest(2);
                return true;
            }
        }
        return false;
    }
    // The spear in hand and the shark at the raft: face it, step up to it, look down at it and thrust.
    if (!memory_.spearInHand) return false;
    if (hitAt_ >= 0 || thrustAt_ >= 0) {
        doing_ = "watching the shark after a thrust";
        wait_ = 2;
        return true;
    }
    if (s.hookOut() || !s.pressable("spearattackbtn")) {
        doing_ = "waiting for the spear's button (the hook is out)";
        wait_ = 2;
        return true;
    }
    auto vertical = [&](float degrees) {
        if (!pitchBefore_) pitchBefore_ = s.viewPitch();
        float px = std::clamp(degrees / lookSensitivity_, -kLongestTurn, kLongestTurn);
        hands_.drag(kLookFrom, kLookFrom + dw::Vec2(0, px), framesFor(kSwipe));
        hands_.rest(2);
    };
    auto sharks = s.tagged("Shark");
    if (sharks.empty()) {
        // Not in view: look down at the water by the raft, then turn round for it.
        doing_ = "looking for the biting shark";
        if (trace_)
            std::fprintf(stderr, "  no shark in view: looking %.0f deg down, turned to %.0f\n", double(s.viewPitch()),
                         double(s.viewYaw()));
        if (std::abs(s.viewPitch() - kSearchPitch) > 8)
            vertical(kSearchPitch - s.viewPitch());
        else
            turnBy(s, 60, framesFor(kSwipe));
        return true;
    }
    const Floating& f = sharks.front();
    if (std::abs(f.bearing) > kAimedAtShark) {
        doing_ = "turning to the shark";
        turnBy(s, f.bearing, framesFor(kSwipe));
        return true;
    }
    if (f.distance > kStandOff && s.floorAhead(kStepAhead)) {
        if (auto stick = s.centre("Joystick")) {
            doing_ = "stepping up to the shark";
            double walk =
                std::clamp(double(f.distance - kStandOff) / kWalkSpeed, 0.05, 0.75); // seconds, a step at a time
            int frames = framesFor(walk) + 1;
            hands_.push(*stick, *stick + dw::Vec2(0, -100), frames);
            hands_.rest(2);
            return true;
        }
    }
    if (float down = f.below - s.viewPitch(); std::abs(down) > kAimedAtShark) {
        doing_ = "looking down at the shark";
        vertical(down);
        return true;
    }
    doing_ = "thrusting the spear at the shark";
    tap(s, "spearattackbtn");
    ++totals_.thrusts;
    thrustAt_ = played_;
    thrustSeen_ = -1; // the bar is read once the finger has lifted
    if (trace_)
        std::fprintf(stderr, "  spear: thrust at the shark %.1f m off, %.1f deg down\n", double(f.distance),
                     double(f.below));
    if (trace_ && ctx_.screenshot && totals_.thrusts == 1) pictureIn_ = 6; // the thrust's picture
    return true;
}

void Bot::turnBy(Sight& s, float degrees, int frames) {
    float px = std::clamp(degrees / lookSensitivity_, -kLongestTurn, kLongestTurn);
    yawBeforeTurn_ = s.viewYaw();
    turnPixels_ = px;
    hands_.drag(kLookFrom, kLookFrom + dw::Vec2(px, 0), frames);
    hands_.rest(2);
}

int Bot::framesFor(double seconds) const {
    // A slow window's frames are long: the same swipe or step takes fewer of them.
    return std::max(2, int(std::lround(seconds / std::max(frameSeconds_, 1e-3))));
}

int Bot::framesForDistance(float metres) const {
    // A line through what the throws so far reached; a first guess before any.
    float a = 0.9f, b = 0;
    if (shots_.size() >= 2) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const Shot& sh : shots_) {
            n += 1, sx += sh.frames, sy += sh.reached, sxx += double(sh.frames) * sh.frames,
                sxy += double(sh.frames) * sh.reached;
        }
        double den = n * sxx - sx * sx;
        if (std::abs(den) > 1e-6) {
            double slope = (n * sxy - sx * sy) / den;
            if (slope > 0.05) a = float(slope), b = float((sy - slope * sx) / n);
        }
    }
    int f = int(std::lround((metres - b) / a));
    return std::clamp(f, kShortestCharge, kFullCharge);
}

void Bot::trackHook(Sight& s) {
    auto hook = s.hookPosition();
    if (hook) {
        float dx = hook->x - throwEye_.x, dz = hook->z - throwEye_.z;
        float d = std::sqrt(dx * dx + dz * dz);
        if (d > hookFarthest_) {
            hookFarthest_ = d;
            farthestBearing_ = wrapDegrees(yawOfFlat(dx, dz) - throwYaw_);
        }
        if (trace_)
            for (const auto& o : world_->objects())
                if (o.get() == target_ && !o->isDestroyed()) {
                    dw::Vec3 t = o->transform().position();
                    dw::Vec3 h = *hook;
                    closest_ = std::min(closest_, std::sqrt((t.x - h.x) * (t.x - h.x) + (t.z - h.z) * (t.z - h.z)));
                    if (closest_ < 0.01f) closest_ = 0.01f;
                    hookY_ = h.y - t.y;
                }
        hookWasOut_ = true;
        return;
    }
    if (!hookWasOut_) return;
    hookWasOut_ = false;
    if (throwFrames_ > 0 && hookFarthest_ > 0.5f) {
        shots_.push_back({throwFrames_, hookFarthest_});
        if (hookFarthest_ > 4) aimBias_ = 0.6f * aimBias_ + 0.4f * farthestBearing_;
        if (shots_.size() > 40) shots_.erase(shots_.begin());
    }
    throwFrames_ = 0;
    hookFarthest_ = 0;
    // Home: the collection line says what it brought.
    std::string line;
    for (const auto& o : world_->objects())
        if (!o->isDestroyed() && o->compareTag("Collectbarrel") && o->activeInHierarchy())
            if (auto t = s.text(o->name())) line = *t;
    if (trace_)
        std::fprintf(stderr, "  hook home: reached %.1f m, closest %.2f m (dy %.2f), brought '%s'\n",
                     double(shots_.empty() ? 0 : shots_.back().reached), closest_, hookY_, line.c_str());
    closest_ = 1e9f;
    if (!line.empty()) {
        ++totals_.catches;
        lookInBag_ = true;
    }
}

void Bot::watchDrift(const std::vector<Floating>& items) {
    std::map<std::uint64_t, Drift> next;
    for (const Floating& f : items) {
        Drift d{f.onSea, dw::Vec3(0), played_};
        if (auto it = drift_.find(f.object->id()); it != drift_.end()) {
            double dt = played_ - it->second.seen;
            d.velocity = it->second.velocity;
            if (dt > 0.05) {
                dw::Vec3 v = (f.onSea - it->second.at) / float(dt);
                d.velocity = it->second.seen > 0 && glm::length(it->second.velocity) > 0
                                 ? it->second.velocity * 0.5f + v * 0.5f
                                 : v;
            } else {
                d = it->second;
            }
        }
        next[f.object->id()] = d;
    }
    drift_ = std::move(next); // only what is in view is kept
}

bool Bot::aimAndThrow(Sight& s) {
    // Learn how far a drag turns the view.
    if (yawBeforeTurn_) {
        float turned = s.viewYaw() - *yawBeforeTurn_;
        while (turned > 180) turned -= 360;
        while (turned < -180) turned += 360;
        if (std::abs(turnPixels_) > 20 && std::abs(turned) > 0.5f) {
            float seen = turned / turnPixels_;
            lookSensitivity_ = 0.5f * lookSensitivity_ + 0.5f * seen;
        }
        yawBeforeTurn_.reset();
    }
    if (s.hookOut() || !s.pressable("FireButton")) {
        doing_ = s.hookOut() ? "reeling the hook in" : "waiting for the throw button";
        return false;
    }
    auto items = s.floating();
    watchDrift(items);
    // Where each item will be when the hook comes by: it flies for 3 s first.
    for (Floating& f : items) {
        auto it = drift_.find(f.object->id());
        if (it == drift_.end()) continue;
        dw::Vec3 ahead = f.onSea + it->second.velocity * kLead;
        auto [b, d] = s.bearingAndDistance(ahead);
        f.bearing = b, f.distance = d;
    }
    auto wanted = wantedTags(quest_ < 0 ? 0 : quest_, have_, vitals_, memory_);
    const Floating* pick = nullptr;
    float reach = shots_.empty() ? 40.f : 0.f;
    for (const Shot& sh : shots_) reach = std::max(reach, sh.reached);
    for (int pass = 0; pass < 2 && !pick; ++pass)
        for (const Floating& f : items) {
            if (f.distance > reach + 5 || f.distance < 2) continue;
            bool want = std::find(wanted.begin(), wanted.end(), f.tag) != wanted.end();
            if (pass == 0 && !want) continue;
            pick = &f;
            break;
        }
    auto turn = [&](float degrees) { turnBy(s, degrees); };
    if (!pick) {
        doing_ = "looking around for debris";
        ++turnsWithoutTarget_;
        if (turnsWithoutTarget_ % 8 == 7) {
            hands_.rest(60); // nothing in reach anywhere: wait for the sea to bring some
            return true;
        }
        turn(std::abs(lookSensitivity_) < 1e-3f ? 60 : 60 * (lookSensitivity_ > 0 ? 1 : 1));
        return true;
    }
    turnsWithoutTarget_ = 0;
    const float off = wrapDegrees(pick->bearing - aimBias_);
    if (std::abs(off) > kAimedWithin) {
        doing_ = "turning to a floating " + pick->tag;
        turn(off);
        return true;
    }
    doing_ = "throwing at a floating " + pick->tag;
    throwFrames_ = framesForDistance(pick->distance + kLandBeyond);
    throwYaw_ = s.viewYaw();
    if (auto e = s.eye()) throwEye_ = *e;
    target_ = pick->object;
    if (trace_)
        std::fprintf(stderr, "  throw at %s %.1f m, bearing %.1f, bias %.1f, %d frames\n", pick->tag.c_str(),
                     pick->distance, pick->bearing, aimBias_, throwFrames_);
    hands_.hold(*s.centre("FireButton"), throwFrames_);
    if (trace_ && ctx_.screenshot && pictured_.insert(quest_).second) pictureIn_ = throwFrames_ + kPictureAfterRelease;
    hands_.rest(10);
    ++totals_.throws;
    return true;
}

void Bot::stuck(Sight& s) {
    std::printf("autoplay: stuck at quest %d: no quest progress for %s of play; last %s\n", quest_,
                clock(played_ - lastProgress_).c_str(), doing_.c_str());
    std::string seen;
    for (const std::string& b : s.buttons()) seen += (seen.empty() ? "" : "; ") + b;
    std::printf("autoplay: the buttons in view: %s\n", seen.c_str());
    std::string base = ctx_.dataDir.empty() ? std::string("autoplay-stuck") : ctx_.dataDir + "/autoplay-stuck";
    if (ctx_.dump) {
        std::ofstream(base + ".json") << ctx_.dump() << '\n';
        std::printf("autoplay: the state is in %s.json\n", base.c_str());
    }
    if (ctx_.screenshot && ctx_.screenshot(base + ".png"))
        std::printf("autoplay: the screen is in %s.png\n", base.c_str());
    summary();
    exit_ = 1;
}

void Bot::stop() { summary(); }

void Bot::summary() {
    std::printf("autoplay: summary: quests reached %d, game %s (%.2f h), real %.1f s, throws %d, catches %d, "
                "failures %d, restarts %d, videos %d, shark bites %d, spear thrusts %d, hits %d, shark driven off %d\n",
                std::max(best_, 0), clock(played_).c_str(), played_ / 3600.0, wallSeconds() - realStart_,
                totals_.throws, totals_.catches, totals_.failures, totals_.restarts, totals_.videos, totals_.bites,
                totals_.thrusts, totals_.hits, totals_.drivenOff);
    std::fflush(stdout);
}

} // namespace game::autoplay

namespace game::autoplay {
std::unique_ptr<dw::AutoplayDriver> makeBot(const dw::AutoplayContext& ctx) { return std::make_unique<Bot>(ctx); }
} // namespace game::autoplay
