// The scenario expectations: each compares what a player would see with the
// script's value and, when they differ, says what was expected and what was found.
#include "platform/app/ScenarioProbes.h"
#include "platform/app/ScenarioRun.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"

#include <cmath>
#include <sstream>

namespace dw::scenario {

namespace {
// Handlers that take an operator call this before comparing, because both compare functions below
// treat whatever they don't recognise as >=. Without it a mistyped = would be judged as >= and
// might pass.
bool validOp(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}
// The tolerance grows with the wanted value: 0.00001 up to 1, 0.01 for 1000. Strict < and > leave
// out the band that == accepts, so a found 999.995 against 1000 is equal and not less.
bool compareNumbers(double a, const std::string& op, double b) {
    // Floats from the store are 32-bit: compare within their precision.
    const double eps = 1e-5 * std::max(1.0, std::abs(b));
    if (op == "==") return std::abs(a - b) <= eps;
    if (op == "!=") return std::abs(a - b) > eps;
    if (op == "<") return a < b - eps;
    if (op == "<=") return a <= b + eps;
    if (op == ">") return a > b + eps;
    return a >= b - eps;
}
// Order goes by character code, with no sense of number: "10" < "9" holds because '1' comes before
// '9'.
bool compareText(const std::string& a, const std::string& op, const std::string& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}
// Used for failure messages: a newline inside the text is written as an escape and does not split
// the message, and the outer quotes make leading or trailing spaces visible.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}
// A default stream keeps six significant digits, so 1234567 reads 1.23457e+06. Only messages use
// this; the comparisons work on the unrounded double.
std::string fmt(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}
// Checked before a handler tests == "true"; otherwise a word such as yes would silently count as
// false.
bool isBool(const ScenarioToken& t) { return t.text == "true" || t.text == "false"; }
const char* boolText(bool b) { return b ? "true" : "false"; }

// How often a line was logged since the script began.
long logCount(const ScenarioRun& r, const std::string& text) {
    long count = 0;
    const auto& lines = Log::lines();
    // logStart counts lines over the whole log, while the kept lines have lost the first dropped()
    // of them: with logStart 120 and 100 dropped, the scan begins at index 20. If more were
    // dropped than logStart it begins at 0, since the unsigned subtraction would wrap round.
    for (size_t i = r.logStart > Log::dropped() ? r.logStart - Log::dropped() : 0; i < lines.size(); ++i)
        if (lines[i] == text) ++count;
    return count;
}
} // namespace

// A quoted value asks for a text comparison, a bare one for a number. Like the other handlers it
// indexes its arguments unchecked, so the caller must have supplied the required words.
bool expectKey(ScenarioRun& r, ScenarioArgs a) {
    if (!validOp(a[1].text)) return r.fail("expected the form: expect key KEY OP VALUE");
    const std::string &key = a[0].text, &op = a[1].text;
    auto entry = probes::keyValue(key);
    // A missing key fails under every operator, != included; expectMissing is the way to ask for
    // absence.
    if (!entry) return r.fail("expected " + key + " " + op + " " + a[2].text + ", found no such key");
    // The text form is used even when the stored value is a number, so == "5" compares characters,
    // with no tolerance.
    if (a[2].quoted) {
        if (!compareText(entry->text, op, a[2].text))
            return r.fail("expected " + key + " " + op + " " + quote(a[2].text) + ", found " + quote(entry->text));
        return true;
    }
    double want = 0;
    if (!parseDouble(a[2].text, want)) return r.fail("the value must be a number or a quoted text");
    // An entry held as text is not converted, even if it reads 5; the script has to quote its
    // value to compare the two.
    if (!entry->isNumber) return r.fail("expected a number, found the text " + quote(entry->text));
    if (!compareNumbers(entry->number, op, want))
        return r.fail("expected " + key + " " + op + " " + a[2].text + ", found " + fmt(entry->number));
    return true;
}

bool expectMissing(ScenarioRun& r, ScenarioArgs a) {
    if (auto e = probes::keyValue(a[0].text)) return r.fail("expected no key " + a[0].text + ", found " + e->text);
    return true;
}

// Takes the parents into account, so an object whose own flag is on can still be inactive under a
// switched-off parent. expectShown reads the object's own flag instead.
bool expectActive(ScenarioRun& r, ScenarioArgs a) {
    if (!isBool(a[1])) return r.fail("expected the form: expect active OBJECT true|false");
    GameObject* o = r.object(a[0].text);
    // An absent object fails even when false is wanted, so a misspelt name cannot pass as an
    // inactive object.
    if (!o) return r.fail("no object named " + a[0].text);
    bool want = a[1].text == "true", found = o->activeInHierarchy();
    if (found != want) return r.fail(std::string("expected ") + boolText(want) + ", found " + boolText(found));
    return true;
}

bool expectShown(ScenarioRun& r, ScenarioArgs a) {
    // The object's own flag, whatever its parents: a widget on a closed screen.
    if (!isBool(a[1])) return r.fail("expected the form: expect shown OBJECT true|false");
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    bool want = a[1].text == "true";
    if (o->activeSelf() != want) return r.fail("expected " + a[1].text + ", found " + boolText(o->activeSelf()));
    return true;
}

bool expectInteractable(ScenarioRun& r, ScenarioArgs a) {
    if (!isBool(a[1])) return r.fail("expected the form: expect interactable OBJECT true|false");
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    auto found = probes::interactable(*o);
    // Testing found asks only whether there is a button; its state is *found, which may be read
    // only after this check.
    if (!found) return r.fail(a[0].text + " has no button");
    bool want = a[1].text == "true";
    if (*found != want) return r.fail(std::string("expected ") + boolText(want) + ", found " + boolText(*found));
    return true;
}

bool expectInvoking(ScenarioRun& r, ScenarioArgs a) {
    if (!isBool(a[1])) return r.fail("expected the form: expect invoking COMPONENT.OPERATION true|false");
    // The split is at the last dot, so A.B.Run gives component A.B and operation Run. A dot at
    // position 0 would leave the component name empty and is refused like a missing dot.
    auto dot = a[0].text.rfind('.');
    if (dot == std::string::npos || dot == 0) return r.fail("expected COMPONENT.OPERATION");
    std::string name = a[0].text.substr(0, dot), op = a[0].text.substr(dot + 1);
    Component* c = r.world.findComponentByName(name);
    if (!c) return r.fail("no component " + name);
    bool found = c->isInvoking(op), want = a[1].text == "true";
    if (found != want)
        return r.fail("expected " + name + "." + op + (want ? " pending" : " not pending") + ", found it " +
                      (found ? "pending" : "not pending"));
    return true;
}

bool expectPosition(ScenarioRun& r, ScenarioArgs a) {
    double x, y, z, tol;
    // The four doubles start uninitialised and || stops at the first word that fails to parse, so
    // they may be read only once this check has passed.
    if (!parseDouble(a[1].text, x) || !parseDouble(a[2].text, y) || !parseDouble(a[3].text, z) ||
        !parseDouble(a[4].text, tol))
        return r.fail("expected the form: expect position OBJECT X Y Z TOLERANCE");
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    Vec3 p = o->transform().position();
    // Measures straight-line distance, not each axis by itself: wanting 0 0 0 and finding 3 4 0
    // gives 5, which passes a tolerance of 5 and fails 4.9.
    if (glm::length(p - Vec3(float(x), float(y), float(z))) > tol)
        return r.fail("expected the position (" + a[1].text + ", " + a[2].text + ", " + a[3].text + ") within " +
                      a[4].text + ", found (" + fmt(p.x) + ", " + fmt(p.y) + ", " + fmt(p.z) + ")");
    return true;
}

bool expectText(ScenarioRun& r, ScenarioArgs a) {
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    auto text = probes::labelText(*o);
    // No label and an empty label are separate cases: the first fails here, the second goes on to
    // the exact comparison.
    if (!text) return r.fail(a[0].text + " has no label");
    if (*text != a[1].text) return r.fail("expected " + quote(a[1].text) + ", found " + quote(*text));
    return true;
}

bool expectFill(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[1].text) || !parseDouble(a[2].text, want))
        return r.fail("expected the form: expect fill OBJECT OP VALUE");
    GameObject* o = r.object(a[0].text);
    if (!o) return r.fail("no object named " + a[0].text);
    auto fill = probes::fillAmount(*o);
    // Tests for an image, not for a non-zero amount: a fill of 0 gets past this and is compared
    // below.
    if (!fill) return r.fail(a[0].text + " has no image");
    if (!compareNumbers(*fill, a[1].text, want))
        return r.fail("expected fill " + a[1].text + " " + a[2].text + ", found " + fmt(*fill));
    return true;
}

bool expectEvent(ScenarioRun& r, ScenarioArgs a) {
    const std::string &sdk = a[0].text, &name = a[1].text;
    if (sdk != "design" && sdk != "event")
        return r.fail("expected the form: expect event design|event \"NAME\" [COUNT]");
    long count = probes::eventsNamed(sdk, name, r.eventStart);
    // With a count the match is exact, so 0 asserts that none was recorded since eventStart;
    // without one, a single event is enough.
    if (a.size() >= 3) {
        long want = 0;
        if (!parseLong(a[2].text, want)) return r.fail("the count must be a whole number");
        if (count != want)
            return r.fail("expected " + std::to_string(want) + " " + sdk + " events " + quote(name) + ", found " +
                          std::to_string(count));
    } else if (count == 0) {
        return r.fail("expected a " + sdk + " event " + quote(name) + ", found none");
    }
    return true;
}

// A line counts only if the whole of it equals the text, and only while the log still keeps it.
// The optional count works as in expectEvent.
bool expectLog(ScenarioRun& r, ScenarioArgs a) {
    long count = logCount(r, a[0].text);
    if (a.size() >= 2) {
        long want = 0;
        if (!parseLong(a[1].text, want)) return r.fail("the count must be a whole number");
        if (count != want)
            return r.fail("expected the log line " + quote(a[0].text) + " " + std::to_string(want) +
                          " times, found it " + std::to_string(count) + " times");
    } else if (count == 0) {
        return r.fail("expected the log line " + quote(a[0].text) + ", found none");
    }
    return true;
}

bool expectTimescale(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[0].text) || !parseDouble(a[1].text, want)) return r.fail("expected the form: expect timescale OP V");
    if (!compareNumbers(r.world.timeScale(), a[0].text, want))
        return r.fail("expected the time scale " + a[0].text + " " + a[1].text + ", found " + fmt(r.world.timeScale()));
    return true;
}

bool expectFog(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[0].text) || !parseDouble(a[1].text, want)) return r.fail("expected the form: expect fog OP VALUE");
    const double found = RenderSettings::fogDensity();
    if (!compareNumbers(found, a[0].text, want))
        return r.fail("expected the fog density " + a[0].text + " " + a[1].text + ", found " + fmt(found));
    return true;
}

bool expectTimedCalls(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[0].text) || !parseDouble(a[1].text, want))
        return r.fail("expected the form: expect timed-calls OP N");
    // Counts share the tolerant comparison of doubles. For a wanted 3 the tolerance is 0.00003, so
    // 2 and 4 stay distinct.
    double n = double(r.world.pendingCallCount());
    if (!compareNumbers(n, a[0].text, want))
        return r.fail("expected " + a[0].text + " " + a[1].text + " pending timed calls, found " + fmt(n));
    return true;
}

bool expectCountTag(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[1].text) || !parseDouble(a[2].text, want))
        return r.fail("expected the form: expect count-tag TAG OP N");
    // A tag that no active object carries gives 0, a result and not a failure, so == 0 can assert
    // that none are left.
    double n = double(r.world.findAllWithTag(a[0].text).size());
    if (!compareNumbers(n, a[1].text, want))
        return r.fail("expected " + a[1].text + " " + a[2].text + " active objects tagged " + a[0].text + ", found " +
                      fmt(n));
    return true;
}

bool expectScene(ScenarioRun& r, ScenarioArgs a) {
    long want = 0;
    if (!parseLong(a[0].text, want)) return r.fail("expected the form: expect scene N");
    if (r.world.activeSceneIndex() != want)
        return r.fail("expected scene " + a[0].text + ", found " + std::to_string(r.world.activeSceneIndex()));
    return true;
}

bool expectQuit(ScenarioRun& r, ScenarioArgs a) {
    if (!isBool(a[0])) return r.fail("expected the form: expect quit true|false");
    if (r.world.quitRequested() != (a[0].text == "true")) return r.fail("expected quit " + a[0].text);
    return true;
}

bool expectAudio(ScenarioRun& r, ScenarioArgs a) {
    if (a[0].text != "paused" && a[0].text != "playing")
        return r.fail("expected the form: expect audio paused|playing");
    // Playing here means no more than not paused; it can pass while no clip is sounding.
    bool paused = probes::audioPaused();
    if (paused != (a[0].text == "paused"))
        return r.fail("expected the sound " + a[0].text + ", found it " + (paused ? "paused" : "playing"));
    return true;
}

bool expectPlayed(ScenarioRun& r, ScenarioArgs a) {
    double want = 0;
    if (!validOp(a[1].text) || !parseDouble(a[2].text, want))
        return r.fail("expected the form: expect played CLIP OP N");
    // Counts from playStart and leaves out suppressed requests, so == 0 passes for a clip asked
    // for only during silence.
    double n = double(probes::playedSince(a[0].text, r.playStart));
    if (!compareNumbers(n, a[1].text, want))
        return r.fail("expected the clip " + a[0].text + " heard " + a[1].text + " " + a[2].text + " times, found " +
                      fmt(n));
    return true;
}

bool expectStateHash(ScenarioRun& r, ScenarioArgs a) {
    std::string found = probes::stateHash(r.world);
    // The message prints the hash that was found, so a script can be updated from it after an
    // intended change.
    if (found != a[0].text) return r.fail("expected the state hash " + quote(a[0].text) + ", found " + quote(found));
    return true;
}

} // namespace dw::scenario
