/*
 * Runs short scenario scripts through ScenarioRunner and checks both the result, 0 for a pass and
 * 1 for a failure, and the exact failure text. Scripts that need objects load scene 70, which the
 * fixture registers. Its Counter component leaves the effects of calls in Prefs and the log, where
 * the expect commands find them. Prefs is shared by the process, so it is emptied before each
 * test. Failures come from a table of scripts and messages, and the tokenizer is tested alone,
 * without a world.
 */
#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/app/Scenario.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace {

class Counter : public dw::Component {
    // Lists the methods a script may call by name. A name that is not listed, such as fly in the
    // failure table, is reported as an operation the component does not have.
    DW_OPERATIONS(Counter, DW_OP(bump), DW_OP(add), DW_OP(say))
public:
    // A missing key counts as 0, so after the fixture empties Prefs one bump stores 1, and adding
    // 4 then gives the 5 that the passing script expects.
    void bump() { dw::Prefs::setInt("count", dw::Prefs::getInt("count") + 1); }
    void add(int n) { dw::Prefs::setInt("count", dw::Prefs::getInt("count") + n); }
    void say(const std::string& s) { dw::log(s); }
    // Copies the game time into Prefs each frame, so a script can measure how far a wait moved the
    // clock.
    void update() override { dw::Prefs::setFloat("clock", float(dw::Time::time())); }
};

struct ScenarioTest : ::testing::Test {
    void SetUp() override {
        dw::Log::setEcho(false);
        dw::Prefs::deleteAll();
        dw::World::registerScene(70, "scenario-fixture", [](dw::World& w) {
            auto& o = w.createObject("counter");
            o.setTag("Counter");
            o.addComponent<Counter>();
            // An inactive object can still be found by name, so expecting it to be active reports
            // false, while an unknown name such as nobody fails with its own message.
            w.createObject("hidden").setActive(false);
        });
    }
    void TearDown() override { dw::Log::setEcho(true); }
    int run(const std::string& text) {
        // Each run gets a new runner, so no failure is carried over from an earlier one. It is a
        // member because the tests read failure() after run has returned.
        runner = std::make_unique<dw::ScenarioRunner>(world);
        return runner->runText(text, "t.scn");
    }
    dw::World world;
    std::unique_ptr<dw::ScenarioRunner> runner;
};

// The spawned copy takes the name counter(Clone) and keeps the tag, which is why the tag count
// becomes 2. The last wait runs at time scale 0 and must still end, so waiting cannot be measured
// in game time, which stands still there.
TEST_F(ScenarioTest, PassingScriptDrivesTheSceneAndChecksState) {
    EXPECT_EQ(run("load 70\n"
                  "# a comment\n"
                  "call Counter.bump\n"
                  "call counter.add 4\n"
                  "call Counter.say \"two words\"\n"
                  "expect key count == 5\n"
                  "expect log \"two words\" 1\n"
                  "set string name \"raft one\"\n"
                  "expect key name == \"raft one\"\n"
                  "expect missing nothing\n"
                  "expect active hidden false\n"
                  "expect shown hidden false\n"
                  "expect position counter 0 0 0 0.001\n"
                  "spawn counter 1 2 3\n"
                  "expect position counter(Clone) 1 2 3 0.001\n"
                  "expect invoking Counter.bump false\n"
                  "expect count-tag Counter == 2\n"
                  "timescale 0\n"
                  "wait 2\n"
                  "expect timescale == 0\n"),
              0)
        << runner->failure();
}

TEST_F(ScenarioTest, WaitMovesGameTimeBySecondsTimesTheTimeScale) {
    // Two seconds at half speed are 1.0 second of game time. The upper bound leaves room for a few
    // extra frames but would catch a wait that ignored the scale and reached 2.
    EXPECT_EQ(run("load 70\ntimescale 0.5\nwait 2\nexpect key clock >= 1.0\nexpect key clock < 1.1\n"), 0)
        << runner->failure();
}

struct FailureCase {
    const char* script;
    const char* message; // what the failure must say, after "t.scn:LINE: `COMMAND`: "
};

class ScenarioFailureTest : public ScenarioTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScenarioFailureTest, NamesTheLineWhatWasExpectedAndWhatWasFound) {
    const auto& c = GetParam();
    ASSERT_EQ(run(c.script), 1);
    // Compares the whole text, not a part of it, so the line number, the quoted command and the
    // wording are all fixed by the table.
    EXPECT_EQ(runner->failure(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ScenarioFailureTest,
    ::testing::Values(
        FailureCase{"load 70\ncall Counter.bump\nexpect key count == 2\n",
                    "t.scn:3: `expect key count == 2`: expected count == 2, found 1"},
        FailureCase{"load 70\nexpect key nothing > 0\n",
                    "t.scn:2: `expect key nothing > 0`: expected nothing > 0, found no such key"},
        FailureCase{"load 70\nset string s abc\nexpect key s == \"abd\"\n",
                    "t.scn:3: `expect key s == \"abd\"`: expected s == \"abd\", found \"abc\""},
        FailureCase{"load 70\nexpect active hidden true\n",
                    "t.scn:2: `expect active hidden true`: expected true, found false"},
        FailureCase{"load 70\nexpect position counter 1 0 0 0.5\n",
                    "t.scn:2: `expect position counter 1 0 0 0.5`: expected the position (1, 0, 0) within 0.5, found "
                    "(0, 0, 0)"},
        FailureCase{"load 70\nexpect active nobody true\n",
                    "t.scn:2: `expect active nobody true`: no object named nobody"},
        FailureCase{"load 70\nexpect log \"never said\"\n",
                    "t.scn:2: `expect log \"never said\"`: expected the log line \"never said\", found none"},
        FailureCase{"load 70\ncall Counter.fly\n", "t.scn:2: `call Counter.fly`: Counter has no operation fly"},
        FailureCase{"load 70\nfly away\n", "t.scn:2: `fly away`: unknown command fly"},
        FailureCase{"load 70\nexpect colour counter red\n",
                    "t.scn:2: `expect colour counter red`: unknown expectation colour"},
        FailureCase{"load 70\nexpect key count\n",
                    "t.scn:2: `expect key count`: expected the form: expect key KEY OP VALUE"},
        FailureCase{"load 70\nclick\n", "t.scn:2: `click`: expected the form: click OBJECT"},
        // Numbers from a script are finite and in range: never a wait without end or a scene that wraps round.
        FailureCase{"wait nan\n", "t.scn:1: `wait nan`: wait needs seconds from 0 to 86400"},
        FailureCase{"wait inf\n", "t.scn:1: `wait inf`: wait needs seconds from 0 to 86400"},
        FailureCase{"wait 1e300\n", "t.scn:1: `wait 1e300`: wait needs seconds from 0 to 86400"},
        FailureCase{"frames 99999999999\n",
                    "t.scn:1: `frames 99999999999`: frames needs a whole number from 0 to 5184000"},
        FailureCase{"load 70\nhold counter inf\n", "t.scn:2: `hold counter inf`: hold needs seconds from 0 to 86400"},
        FailureCase{"timescale inf\n", "t.scn:1: `timescale inf`: timescale needs a number from 0 to 100"},
        FailureCase{"timescale nan\n", "t.scn:1: `timescale nan`: timescale needs a number from 0 to 100"},
        FailureCase{"load -1\n", "t.scn:1: `load -1`: load needs a scene index"},
        FailureCase{"load 4294967366\n", "t.scn:1: `load 4294967366`: load needs a scene index"},
        FailureCase{"load 70\ncall Counter.add 4294967297\n",
                    "t.scn:2: `call Counter.add 4294967297`: the argument 4294967297 is too large for a whole number"},
        FailureCase{"set float f nan\n", "t.scn:1: `set float f nan`: set float needs a number, not nan"},
        FailureCase{"load 70\nspawn counter 0 inf 0\n",
                    "t.scn:2: `spawn counter 0 inf 0`: spawn needs a template and a world position"},
        FailureCase{"load 99\n", "t.scn:1: `load 99`: there is no scene 99"},
        FailureCase{"expect text \"unclosed\n", "t.scn:1: `expect text \"unclosed`: a quoted text is not closed"},
        FailureCase{"load 70\nexpect count-tag Counter > 1\n",
                    "t.scn:2: `expect count-tag Counter > 1`: expected > 1 active objects tagged Counter, found 1"},
        // A script's own control bytes, and those of a value it finds, never reach the terminal.
        FailureCase{"load 70\nfly\x1b[2J\x07\n", "t.scn:2: `fly\\x1b[2J\\x07`: unknown command fly\\x1b[2J\\x07"},
        FailureCase{"load 70\nset string s \"a\\tb\"\nexpect key s == \"ab\"\n",
                    "t.scn:3: `expect key s == \"ab\"`: expected s == \"ab\", found \"a\\tb\""}),
    // Each case by the command that fails, as it reads: "wait nan" is wait_nan.
    [](const auto& info) {
        std::string_view m = info.param.message;
        // The command stands between the first two backticks of the message. Each run of other
        // characters in it becomes one underscore, with none at either end, so call Counter.fly
        // gives call_Counter_fly. Googletest needs these names to be unique.
        auto from = m.find('`') + 1;
        std::string name;
        for (char c : m.substr(from, m.find('`', from) - from)) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name;
    });

TEST_F(ScenarioTest, AVeryLongLineIsRefusedAndShownCutShort) {
    // 10 << 20 is 10485760 digits, far over the limit of 1000 characters. The number is also out
    // of range for frames, yet the message is about the length, so that check has to come first.
    const std::string line = "frames " + std::string(10 << 20, '9');
    ASSERT_EQ(run("load 70\n" + line + "\n"), 1);
    // The message keeps the first 120 characters: the 7 of the command and its space, then 113
    // nines, then the dots.
    EXPECT_EQ(runner->failure(), "t.scn:2: `" + line.substr(0, 120) +
                                     "...`: the line is longer than 1000 characters");
}

TEST(ScenarioTokens, QuotedTextsKeepSpacesAndEscapes) {
    std::string err;
    // Four tokens come out: expect, text, label and the quoted text. The # outside the quotes
    // starts a comment, so trailing is dropped, while the escapes inside become a tab, quote marks
    // and a line break.
    auto t = dw::tokenizeScenarioLine("expect text label \"a\\tb \\\"c\\\"\\n\" # trailing", err);
    ASSERT_TRUE(err.empty());
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3].text, "a\tb \"c\"\n");
    // The flag records that a token was written in quotes, which its text alone no longer shows.
    EXPECT_TRUE(t[3].quoted);
    EXPECT_FALSE(t[2].quoted);
}

} // namespace
