/*
 * Sends an event by looking its name up in the catalogue, whose row decides the SDKs and the
 * spelling each one gets.
 */
#include "game/shared/EventReport.h"

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

#include <string>

namespace game::analytics {

namespace {
std::array<int, events::kRows> counts{};
} // namespace

void send(std::string_view name) {
    int number = -1;
    std::size_t row = events::find(name, &number);
    if (row == events::kRows) {
        dw::log("analytics: \"" + std::string(name) + "\" is not in the event catalogue; not sent");
        return;
    }
    const events::Row& r = events::kCatalogue[row];
    // A fixed name leaves number at -1 and gets no suffix; "QuestLaunched_4" finds the row
    // "QuestLaunched_" with 4, which is appended again.
    const std::string suffix = number >= 0 ? std::to_string(number) : std::string();
    if (r.toDesign()) dw::DesignAnalytics::newDesignEvent(std::string(r.design()) + suffix);
    if (r.toEvent()) dw::EventAnalytics::logEvent(std::string(r.name) + suffix);
    // All numbers of a numbered row share this one count.
    ++counts[row];
}

const std::array<int, events::kRows>& sentCounts() { return counts; }

void resetForNewRun() { counts.fill(0); }

} // namespace game::analytics
