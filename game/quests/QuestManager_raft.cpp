// The raft stages: ten parts of the raft, stage k built by quest k.
#include "game/quests/QuestManager.h"
#include "game/shared/Keys.h"
#include "platform/store/Prefs.h"

#include <cstddef>

namespace game {

namespace {
void showStages(const QuestManager::Objects& stages, int lastShown) {
    for (std::size_t i = 0; i < stages.size() && int(i) <= lastShown; ++i)
        if (stages[i]) stages[i]->setActive(true);
}
} // namespace

// At scene start, by the quest index: the stages of every completed quest.
void QuestManager::showRaftAtStart() {
    const int q = currentQuest;
    if (q <= 0) {
        for (const auto& stage : Raft)
            if (stage) stage->setActive(false);
    } else if (q <= 10) {
        showStages(Raft, q - 1);
    }
    // Past 10 the raft stays as the scene built it.
}

// After a build, by the shown-stage key: stages 0..build, none below 0.
void QuestManager::showRaftByStage() {
    const int build = keys::build.get();
    if (build < 0) {
        for (const auto& stage : Raft)
            if (stage) stage->setActive(false);
        return;
    }
    showStages(Raft, build);
}

void QuestManager::ResetRaft() { showRaftByStage(); }

} // namespace game
