/*
 * Runs the three bars frame by frame, with the images' own fill amounts as the working values.
 * Starting loads the fills from the store; each update copies them back, drains hunger and thirst,
 * then judges hunger, thirst and health in that order. A judging step that finds its bar run out
 * calls failed(), which sets runOver_ and ends the frame step for good. The trigger callbacks set
 * the shared grounded flag, which picks the drain rate and gates the hunger and thirst hints.
 * Progress through the help and the raft-health panel is kept in stored levels, not in this
 * object.
 */
#include "game/survival/PlayerHealth.h"

#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "game/shared/Vitals.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/FirstPersonController.h"
#include "platform/physics/Physics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

namespace {

// Asks for the object's own switch, not its parents'; a missing object counts as hidden.
bool shown(const dw::Ref<dw::GameObject>& o) {
    dw::GameObject* g = o.get();
    return g && g->activeSelf();
}

// The pause menu is up: the clock it stopped must stay stopped.
bool pauseMenuShown() {
    InventoryLink* inv = inventoryLink();
    return inv && inv->pauseMenuShown();
}

} // namespace

// A bar without an image reads as empty, not as full.
float PlayerHealth::fill(const dw::Ref<dw::Image>& bar) const {
    dw::Image* img = bar.get();
    return img ? img->fillAmount : 0.0f;
}

// The clamp keeps a drained bar at 0 and a refilled one at exactly 1, which the equality test in
// healthSteps relies on.
void PlayerHealth::setFill(const dw::Ref<dw::Image>& bar, float value) {
    if (dw::Image* img = bar.get()) img->fillAmount = dw::math::clamp01(value);
}

void PlayerHealth::start() {
    // Set before the duplicate check below, so even a component about to remove itself is
    // Instance() until onDestroy hands the place back to player().
    instances::PlayerHealth = this;
    dw::setShown(HealthstopButtonspenal, false);
    valueOfquest = keys::Quests.get();

    if (dw::FirstPersonController* c = fps.get()) c->setEnabled(true);
    // nativecall leaves the clock at zero after a failure, so a restarted scene must set it going
    // again.
    dw::Time::setTimeScale(1);

    flag = 0;
    dw::setShown(Refillmsghealth, false);
    dw::setShown(refillmsghunger, false);
    dw::setShown(refillmsgthirst, false);
    dw::setShown(UseAbblePanel, false);
    dw::setShown(thirstmsg, false);
    dw::setShown(hungermsg, false);
    startloss = 0;
    dw::setShown(HungerT, false);
    dw::setShown(ThirstT, false);
    dw::setShown(JumpT, false);
    dw::setShown(FailedPanel, false);

    currentHealth = startingHealth;
    checkTthirst = false;
    checkThunger = false;
    checkTjump = false;

    // The first component keeps the place. A later one returns before it loads the bars or hides
    // the failure screen.
    if (!player()) {
        instances::PlayerHealthPlayer = this;
    } else if (player() != this) {
        dw::Objects::destroy(&gameObject());
        return;
    }

    dw::setShown(failedob, false);
    setFill(healthSlider, keys::health.get());
    setFill(HungerObject, keys::hunger.get());
    setFill(ThirstObject, keys::thirst.get());
    dw::setShown(raftHealthPanel, false);
}

void PlayerHealth::onDestroy() {
    // A later vitals component of the scene takes over the use buttons' help.
    if (Instance() == this) instances::PlayerHealth = player() == this ? nullptr : player();
}

void PlayerHealth::update() {
    // stopRunForFailure has stored full vitals; copying the run-out bars again would overwrite
    // them.
    if (runOver_) return;

    // Copied before the drain, so the store holds the bars as they stood when this frame began.
    keys::health.set(fill(healthSlider));
    keys::hunger.set(fill(HungerObject));
    keys::thirst.set(fill(ThirstObject));

    const int quest = keys::Quests.get();
    // Refilled ahead of the drain, so the steps below see at most one frame's loss.
    if (quests::isFirstRaft(quest)) {
        setFill(ThirstObject, 1.0f);
        setFill(HungerObject, 1.0f);
    }
    if (keys::RaftHealthLevel.get() == 2) dw::setShown(arrow, false);

    drainAndJumpHint(quest);
    hungerSteps(fill(HungerObject));
    // Going on after a failure could still raise the thirst help or restart the clock behind the
    // failure screen.
    if (runOver_) return;
    thirstSteps(fill(ThirstObject));
    if (runOver_) return;

    // CheckRaftHealth moves the level from 0 to 1, which closes the panel here; healthSteps opens
    // it only at 0.
    if (keys::RaftHealthLevel.get() == 1) dw::setShown(raftHealthPanel, false);
    healthSteps(fill(healthSlider));
    if (runOver_) return;
    ignoreGunPlane();
}

void PlayerHealth::drainAndJumpHint(int quest) {
    float rate = bands::drainOnRaft;
    // Before the first physics step of the scene nobody knows yet where the
    // player stands; they start on the raft.
    const bool onRaft = grounded || !physicsRan_;
    // At quest 0 or below the slow rate holds even in the sea, and no jump hint comes up.
    if (!(onRaft || quest <= 0)) {
        rate = bands::drainInSea;
        if (!checkTthirst && !checkThunger && !questOrSharkHintShown() && keys::JumT.get() != 1) {
            checkTjump = true;
            dw::setShown(JumpT, true);
        }
    }
    // At the sea rate of 0.03 a second, a frame of 0.02 s takes 0.0006 from each bar.
    const float dt = dw::Time::deltaTime();
    setFill(ThirstObject, fill(ThirstObject) - rate * dt);
    setFill(HungerObject, fill(HungerObject) - rate * dt);
}

void PlayerHealth::openRefillHelp() {
    dw::setShown(hungermsg, true);
    dw::setShown(thirstmsg, true);
    dw::setShown(UseAbblePanel, true);
    dw::Time::setTimeScale(0);
}

void PlayerHealth::hungerSteps(float hunger) {
    if (grounded && hunger > bands::failBelow && hunger < bands::hintBelow && keys::Tgameplay.get() == 1 &&
        !questOrSharkHintShown() && !checkTjump && keys::HungerT.get() != 1) {
        dw::setShown(HungerT, true);
        checkThunger = true;
    }

    if (hunger > bands::failBelow && hunger < bands::warnBelow) {
        dw::setShown(refillmsghunger, true);
        dw::log("Food" + std::to_string(keys::food.get()));
        // Hunger opens the help only when both food and bottles are gone; thirstSteps opens it
        // whatever the stock.
        if (keys::HealthLevel.get() == 0 && keys::food.get() <= 0 && keys::bottle.get() <= 0) {
            openRefillHelp();
            // A first taste of each, so the help has something to offer.
            keys::food.set(1);
            keys::bottle.set(1);
        }
        // Level 1 records that the help has been shown, so it does not open again. The clock is
        // stopped anew each frame the panel stays up.
        if (shown(UseAbblePanel)) {
            keys::HealthLevel.set(1);
            dw::Time::setTimeScale(0);
        }
    } else if (hunger < bands::failBelow) {
        failed();
    } else {
        dw::setShown(refillmsghunger, false);
        if (keys::HealthLevel.get() == 1) {
            dw::setShown(thirstmsg, false);
            dw::setShown(hungermsg, false);
        }
    }
}

void PlayerHealth::thirstSteps(float thirst) {
    // The thirst hint waits until Okhunger has stored the hunger hint as read, since both bars
    // drain at the same rate and would otherwise call for their hints together.
    if (grounded && thirst > bands::failBelow && thirst < bands::hintBelow && keys::Tgameplay.get() == 1 &&
        !questOrSharkHintShown() && !checkTjump && keys::HungerT.get() == 1 && keys::ThirstT.get() != 1) {
        dw::setShown(ThirstT, true);
        checkTthirst = true;
    }

    if (thirst > bands::failBelow && thirst < bands::warnBelow) {
        dw::setShown(refillmsgthirst, true);
        dw::log("Bottle" + std::to_string(keys::bottle.get()));
        if (keys::HealthLevel.get() == 0) openRefillHelp();
        if (shown(UseAbblePanel)) {
            keys::HealthLevel.set(1);
            dw::Time::setTimeScale(0);
        }
    } else if (thirst < bands::failBelow) {
        failed();
    } else {
        dw::setShown(refillmsgthirst, false);
        if (keys::HealthLevel.get() == 1) {
            // Read before the panel is hidden below, or it would always come out false.
            const bool helpWasOpen = shown(UseAbblePanel);
            dw::setShown(hungermsg, false);
            dw::setShown(thirstmsg, false);
            dw::setShown(UseAbblePanel, false);
            // The clock restarts only as the help closes: written every frame it
            // would undo the pause menu's stop and every other panel's hold.
            if (helpWasOpen && !pauseMenuShown()) dw::Time::setTimeScale(1);
        }
    }
}

void PlayerHealth::healthSteps(float health) {
    if (health > bands::failBelow && health < bands::raftHealthBelow && keys::RaftHealthLevel.get() == 0)
        dw::setShown(raftHealthPanel, true);
    if (health > bands::failBelow && health < bands::warnBelow) {
        dw::setShown(Refillmsghealth, true);
        dw::setShown(thirstmsg, true);
    }
    if (health == 1.0f) {
        dw::setShown(arrowtwo, false);
        dw::setShown(HealthstopButtonspenal, false);
    } else if (health < bands::failBelow) {
        failed();
    } else if (health >= bands::warnBelow) {
        dw::setShown(Refillmsghealth, false);
    }
}

// Runs each frame, so a collider that turns up late is still paired; the query avoids setting the
// same pair again.
void PlayerHealth::ignoreGunPlane() {
    dw::Collider* own = gameObject().getComponent<dw::Collider>();
    dw::Collider* other = ignoregunplane ? ignoregunplane->getComponent<dw::Collider>() : nullptr;
    if (!own || !other) return;
    if (!dw::Physics::isIgnoringCollision(*own, *other)) dw::Physics::ignoreCollision(*own, *other);
}

// Changes only the image; the next update stores the value, unless the run is over.
void PlayerHealth::setBar(Bar bar, float value) {
    switch (bar) {
    case Bar::Health:
        setFill(healthSlider, value);
        break;
    case Bar::Hunger:
        setFill(HungerObject, value);
        break;
    case Bar::Thirst:
        setFill(ThirstObject, value);
        break;
    }
}

void PlayerHealth::hideRefillHelp() { dw::setShown(UseAbblePanel, false); }

// Failure is not decided here: healthSteps judges the bar at the next update. currentHealth is not
// clamped and starts from startingHealth rather than the stored health, so it can differ from the
// bar.
void PlayerHealth::TakeDamage(float amount) {
    currentHealth -= amount;
    setFill(healthSlider, fill(healthSlider) - amount);
}

void PlayerHealth::onTriggerEnter(dw::Collider& other) { onTriggerStay(other); }

// Repeats while contact lasts, so leaving one of two overlapping "Ground" zones clears grounded
// only until the other reports again.
void PlayerHealth::onTriggerStay(dw::Collider& other) {
    if (!other.gameObject().compareTag("Ground")) return;
    grounded = true;
    dw::setShown(FireOff, true);
}

void PlayerHealth::onTriggerExit(dw::Collider& other) {
    if (!other.gameObject().compareTag("Ground")) return;
    grounded = false;
    // Off the raft the hook is lost; the launcher is ready again.
    flags::Fire = false;
    flags::findoff = true;
    dw::setShown(FireOff, false);
}

} // namespace game
