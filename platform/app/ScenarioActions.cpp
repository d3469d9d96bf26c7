// The scenario commands that act: scenes, frames, the store, operations,
// input and the device's test values. Each is a row of ScenarioCommands.cpp.
#include "platform/app/RunLimits.h"
#include "platform/app/ScenarioProbes.h"
#include "platform/app/ScenarioRun.h"

#include <cmath>
#include <iostream>
#include <limits>

namespace dw::scenario {

namespace {
// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is 1, and 0.008 s
// (0.48) is 0.
long framesFor(double seconds) { return std::lround(seconds * kFramesPerSecond); }

// Seconds of game time one command may run: a day at most.
bool parseSeconds(const std::string& s, double& out) {
    // The upper bound also keeps the product in framesFor small enough for lround.
    return parseDouble(s, out) && out >= 0 && out <= kLongestRunSeconds;
}
const std::string kSecondsRange = "from 0 to " + std::to_string(long(kLongestRunSeconds));

bool parseCoordinate(const std::string& s, double& out) {
    return parseDouble(s, out) && std::abs(out) <= kFarthestPosition;
}

// Shared by click, down and up, which differ only in the word passed on. An error text from the
// probe fails the line before any frame runs; after a successful press one frame runs, so the next
// command meets a world that has moved on.
bool pressThenFrame(ScenarioRun& r, ScenarioArgs a, const char* how) {
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    std::string err = probes::press(*o, how);
    if (!err.empty()) return r.fail(err);
    r.runFrames(1);
    return true;
}
} // namespace

bool load(ScenarioRun& r, ScenarioArgs a) {
    long n = 0;
    // A build index is a whole number from 0; a larger one must not wrap round to a scene that exists.
    if (!parseLong(a[0].text, n) || n < 0 || n > std::numeric_limits<int>::max())
        return r.fail("load needs a scene index");
    r.world.loadSceneNow(int(n));
    // The load reports nothing itself, so the active index is compared with the one asked for to
    // notice a missing scene. It must come before the frame, in which the game could switch
    // scenes.
    if (r.world.activeSceneIndex() != int(n)) return r.fail("there is no scene " + a[0].text);
    r.runFrames(1);
    return true;
}

bool frames(ScenarioRun& r, ScenarioArgs a) {
    long n = 0;
    if (!parseLong(a[0].text, n) || n < 0 || n > kLongestRunFrames)
        return r.fail("frames needs a whole number from 0 to " + std::to_string(kLongestRunFrames));
    r.runFrames(n);
    return true;
}

bool wait(ScenarioRun& r, ScenarioArgs a) {
    double s = 0;
    if (!parseSeconds(a[0].text, s)) return r.fail("wait needs seconds " + kSecondsRange);
    // A time that rounds to 0 frames, such as `wait 0`, succeeds without running any.
    r.runFrames(framesFor(s));
    return true;
}

bool set(ScenarioRun& r, ScenarioArgs a) {
    // An empty text means success; anything else becomes the failure message of the line.
    std::string err = probes::setKey(a[0].text, a[1].text, a[2].text);
    return err.empty() ? true : r.fail(err);
}

bool deleteKey(ScenarioRun&, ScenarioArgs a) {
    probes::deleteKey(a[0].text);
    return true;
}

bool clearStore(ScenarioRun&, ScenarioArgs) {
    probes::clearStore();
    return true;
}

bool call(ScenarioRun& r, ScenarioArgs a) {
    const std::string& target = a[0].text;
    // Splits at the last dot, so the name may hold dots itself: "A.B.Go" is the operation "Go" on
    // "A.B". A dot in first place would leave an empty name and is refused.
    auto dot = target.rfind('.');
    if (dot == std::string::npos || dot == 0) return r.fail("call needs NAME.OPERATION");
    std::string name = target.substr(0, dot), op = target.substr(dot + 1);
    OpArg arg;
    if (a.size() >= 2) {
        long v = 0;
        // Quotes decide the type: 5 is passed as an int, "5" as text. Without a second word arg
        // keeps its default.
        if (!a[1].quoted && parseLong(a[1].text, v)) {
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return r.fail("the argument " + a[1].text + " is too large for a whole number");
            arg = int(v);
        } else {
            arg = a[1].text;
        }
    }
    // Components are tried before objects. Once one has matched, a missing operation is an error;
    // the search does not go on to an object of the same name.
    if (Component* c = r.world.findComponentByName(name)) {
        if (!c->hasOperation(op)) return r.fail(name + " has no operation " + op);
        c->callOperation(op, arg);
        return true;
    }
    GameObject* o = r.object(name);
    if (!o) return r.fail("no component or object named " + name);
    if (!o->sendOperation(op, arg)) return r.fail(name + " has no component with the operation " + op);
    return true;
}

bool click(ScenarioRun& r, ScenarioArgs a) { return pressThenFrame(r, a, "click"); }
bool down(ScenarioRun& r, ScenarioArgs a) { return pressThenFrame(r, a, "down"); }
bool up(ScenarioRun& r, ScenarioArgs a) { return pressThenFrame(r, a, "up"); }

bool hold(ScenarioRun& r, ScenarioArgs a) {
    // A button pressed for that long, then released (a charged throw).
    double s = 0;
    if (!parseSeconds(a[1].text, s)) return r.fail("hold needs seconds " + kSecondsRange);
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    std::string err = probes::press(*o, "down");
    if (!err.empty()) return r.fail(err);
    // At least one frame lies between down and up, even for 0 s, so the press spans a frame. For
    // 0.5 s it is 30 frames.
    r.runFrames(std::max(1L, framesFor(s)));
    err = probes::press(*o, "up");
    // The object pointer is the one found before the frames ran; it is not looked up again.
    if (!err.empty()) return r.fail(err);
    r.runFrames(1);
    return true;
}

bool spawn(ScenarioRun& r, ScenarioArgs a) {
    double x, y, z;
    if (!parseCoordinate(a[1].text, x) || !parseCoordinate(a[2].text, y) || !parseCoordinate(a[3].text, z))
        return r.fail("spawn needs a template and a world position");
    // The lookup falls back to inactive objects, so a template need not be active. The copy takes
    // the template's rotation but the position given here, and no frame runs afterwards.
    GameObject* tmpl = r.object(a[0].text);
    if (!tmpl) return r.fail("no object named " + a[0].text);
    r.world.instantiate(*tmpl, Vec3(float(x), float(y), float(z)), tmpl->transform().rotation());
    return true;
}

bool tap(ScenarioRun& r, ScenarioArgs a) {
    double x, y;
    if (!parseCoordinate(a[0].text, x) || !parseCoordinate(a[1].text, y))
        return r.fail("tap needs canvas coordinates");
    // Down and up each get their own frame, so the two are not handed over within a single one.
    probes::pointer(r.world, "down", Vec2(x, y));
    r.runFrames(1);
    probes::pointer(r.world, "up", Vec2(x, y));
    r.runFrames(1);
    return true;
}

bool drag(ScenarioRun& r, ScenarioArgs a) {
    double x1, y1, x2, y2, s;
    if (!parseCoordinate(a[0].text, x1) || !parseCoordinate(a[1].text, y1) || !parseCoordinate(a[2].text, x2) ||
        !parseCoordinate(a[3].text, y2) || !parseSeconds(a[4].text, s))
        return r.fail("drag needs two canvas points and seconds");
    // At least one move, which also keeps the division below from being by zero.
    long n = std::max(1L, framesFor(s));
    probes::pointer(r.world, "down", Vec2(x1, y1));
    r.runFrames(1);
    for (long i = 1; i <= n; ++i) {
        // Counting from 1 makes the last step exactly 1, so the final move lands on the end point.
        // From x = 100 to 400 in 0.05 s there are 3 moves, to 200, 300 and 400. With the down and
        // up frames the drag takes n + 2 frames, here 5.
        double f = double(i) / double(n);
        probes::pointer(r.world, "move", Vec2(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f));
        r.runFrames(1);
    }
    probes::pointer(r.world, "up", Vec2(x2, y2));
    r.runFrames(1);
    return true;
}

bool key(ScenarioRun& r, ScenarioArgs a) {
    // The key stays pressed for one whole frame and is released for the next.
    probes::key(a[0].text, true);
    r.runFrames(1);
    probes::key(a[0].text, false);
    r.runFrames(1);
    return true;
}

bool network(ScenarioRun& r, ScenarioArgs a) {
    // Other words are refused, so a typing mistake cannot pass for "off".
    if (a[0].text != "on" && a[0].text != "off") return r.fail("network on|off");
    probes::setNetwork(a[0].text == "on");
    return true;
}

bool memory(ScenarioRun& r, ScenarioArgs a) {
    long mb = 0;
    if (!parseLong(a[0].text, mb) || mb < 0 || mb > kLargestMemoryMB)
        return r.fail("memory needs megabytes from 0 to " + std::to_string(kLargestMemoryMB));
    // The limit of 1048576 checked above makes the cast to int lossless.
    probes::setMemory(int(mb));
    return true;
}

bool cpu(ScenarioRun& r, ScenarioArgs a) {
    long bits = 0;
    // Only these two widths are taken, because the probe gets a yes or no for 64 bits.
    if (!parseLong(a[1].text, bits) || (bits != 32 && bits != 64))
        return r.fail("cpu needs a processor text and 32 or 64");
    probes::setCpu(a[0].text, bits == 64);
    return true;
}

bool timescale(ScenarioRun& r, ScenarioArgs a) {
    double v = 0;
    // 0 is allowed, and so are fractions.
    if (!parseDouble(a[0].text, v) || v < 0 || v > kLargestTimeScale)
        return r.fail("timescale needs a number from 0 to " + std::to_string(long(kLargestTimeScale)));
    r.world.setTimeScale(float(v));
    return true;
}

bool focus(ScenarioRun& r, ScenarioArgs a) {
    r.world.setFocus(a[0].text == "on");
    r.runFrames(1);
    return true;
}

bool dump(ScenarioRun& r, ScenarioArgs) {
    // Replaces the output of an earlier dump, so output() returns the latest one only. The marks
    // set by runText tell the probe where this script's log lines and events begin.
    r.output = probes::dumpState(r.world, r.logStart, r.eventStart);
    std::cout << r.output << std::endl;
    return true;
}

bool screenshot(ScenarioRun& r, ScenarioArgs a) {
    // A run without a window is not a failure: the line is skipped with a note, so one script can
    // serve both ways of running. A hook that exists and returns false does fail the line.
    if (!r.hooks.screenshot) {
        std::cerr << "note: `screenshot` needs a window (run without --headless); skipped\n";
        return true;
    }
    if (!r.hooks.screenshot(a[0].text)) return r.fail("the screenshot could not be written");
    return true;
}

} // namespace dw::scenario
