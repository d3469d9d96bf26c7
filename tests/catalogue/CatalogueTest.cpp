// The event catalogue both ways, over everything the scenarios sent (each
// scenario leaves its `driftwood events --json` in DW_SCENARIO_EVENTS): every
// record is a send of some row, to that row's SDKs, design event first; and
// every row is sent by some scenario.
#include "game/shared/Events.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace game::events {
namespace {

namespace fs = std::filesystem;

struct Record {
    std::string sdk, name, file;
};

// A name against a row's name for one SDK: the row's number, 0 for a fixed
// name, -1 when it does not match.
int matches(const Row& r, std::string_view rowName, std::string_view name) {
    if (!r.numbered()) return rowName == name ? 0 : -1;
    if (name.size() <= rowName.size() || name.substr(0, rowName.size()) != rowName) return -1;
    std::string digits(name.substr(rowName.size()));
    if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return -1;
    int n = std::stoi(digits);
    return n >= r.first && n <= r.last ? n : -1;
}

// Reads the records back into sends: which row each one is, or why none is.
struct Sends {
    std::vector<int> perRow = std::vector<int>(kRows, 0);
    std::vector<std::string> faults;
};

Sends readSends(const std::vector<Record>& recs) {
    Sends out;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const Record& r = recs[i];
        const std::string where = " (" + r.file + ")";
        if (r.sdk == "event") {
            std::size_t row = find(r.name);
            if (row == kRows || kCatalogue[row].to != To::Event)
                out.faults.push_back("event \"" + r.name + "\" is no event-only row, nor the second half of a pair" +
                                     where);
            else
                ++out.perRow[row];
            continue;
        }
        // A design event: the row that also sends the next record, else a design-only row.
        std::size_t both = kRows, designOnly = kRows;
        for (std::size_t k = 0; k < kRows; ++k) {
            const Row& row = kCatalogue[k];
            if (!row.toDesign()) continue;
            int n = matches(row, row.design(), r.name);
            if (n < 0) continue;
            if (row.to == To::Design && designOnly == kRows) designOnly = k;
            if (row.to == To::Both && both == kRows && i + 1 < recs.size() && recs[i + 1].sdk == "event") {
                std::string eventName = std::string(row.name) + (row.numbered() ? std::to_string(n) : "");
                if (recs[i + 1].name == eventName && find(eventName) == k) both = k;
            }
        }
        if (both < kRows) {
            ++out.perRow[both];
            ++i;
        } else if (designOnly < kRows) {
            ++out.perRow[designOnly];
        } else {
            out.faults.push_back("design \"" + r.name + "\" is no design-only row, and its event does not follow it" +
                                 where);
        }
    }
    return out;
}

TEST(Catalogue, ReadsAPairASingleAndADesignOnlyRowApart) {
    Sends s = readSends({{"design", "Gameplay Launched", ""},
                         {"event", "GameplayLaunched", ""},
                         {"design", "Gameplay Launched", ""},
                         {"event", "GameLaunched", ""},
                         {"design", "QuestCompleted_2", ""},
                         {"event", "QuestCompleted_2", ""},
                         {"event", "QuestCompleted_3", ""},
                         {"design", "Open Inventory", ""},
                         {"event", "Open Inventory", ""},
                         {"design", "QuestLaunched_11", ""}});
    EXPECT_EQ(s.perRow[find("GameplayLaunched")], 1);
    EXPECT_EQ(s.perRow[find("Gameplay Launched")], 1);
    EXPECT_EQ(s.perRow[find("GameLaunched")], 1);
    EXPECT_EQ(s.perRow[find("QuestCompleted_2")], 1);
    ASSERT_EQ(s.faults.size(), 4u); // the lone event, the pair in the wrong names, the number out of range
}

std::vector<Record> readFile(const fs::path& p) {
    std::vector<Record> out;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.contains("sdk") || !j.contains("name")) {
            ADD_FAILURE() << p << ": not an event record: " << line;
            continue;
        }
        out.push_back({j["sdk"].get<std::string>(), j["name"].get<std::string>(), p.filename().string()});
    }
    return out;
}

TEST(Catalogue, WhatTheScenariosSentIsTheCatalogueBothWays) {
    const char* dir = std::getenv("DW_SCENARIO_EVENTS");
    const char* expected = std::getenv("DW_SCENARIO_COUNT");
    if (!dir || !fs::is_directory(dir)) GTEST_SKIP() << "run through ctest, after the scenarios";
    Sends all;
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".jsonl") continue;
        ++files;
        Sends s = readSends(readFile(e.path())); // one app run per file: pairs never straddle two
        for (std::size_t k = 0; k < kRows; ++k) all.perRow[k] += s.perRow[k];
        all.faults.insert(all.faults.end(), s.faults.begin(), s.faults.end());
    }
    for (const auto& f : all.faults) ADD_FAILURE() << f;

    if (!expected || files < std::atoi(expected))
        GTEST_SKIP() << "only " << files << " of " << (expected ? expected : "?")
                     << " scenarios ran: every record was checked, but not that every row is sent";
    std::set<std::string_view> familiesSent;
    for (std::size_t k = 0; k < kRows; ++k)
        if (all.perRow[k] > 0 && !kCatalogue[k].family.empty()) familiesSent.insert(kCatalogue[k].family);
    for (std::size_t k = 0; k < kRows; ++k) {
        const Row& row = kCatalogue[k];
        if (familiesSent.count(row.family)) continue;
        EXPECT_GT(all.perRow[k], 0) << "no scenario sends \"" << row.name << "\" (" << row.moment << ")";
    }
}

} // namespace
} // namespace game::events
