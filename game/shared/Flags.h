#pragma once
// The class-wide flags: each is owned by one component class and read by
// others. They live as long as the app and survive scene loads. The owning
// class names each one as a static reference (`PlayerHealth::grounded`,
// `InstantiateHook::Fire`), so code keeps the owner's name while the storage
// sits here, where every subsystem can read it without including the owner.
namespace game::flags {

// PlayerHealth: the player stands in the raft's "Ground" zone.
inline bool grounded = false;

// InstantiateHook: `Fire` a hook is out; `findoff` the launcher is ready again.
inline bool Fire = false;
inline bool findoff = false;

// The hint-exclusion family: each is true while its tutorial hint is on screen,
// and a hint opens only while all the others are false.
inline bool Checkhammar = false;                                            // QuestManager
inline bool checkThunger = false, checkTthirst = false, checkTjump = false; // PlayerHealth
inline bool checkSpear = false, checkRaftHealth = false;                    // BiteAttackShark

// PlayerHealth: set and cleared by the refill buttons; nothing reads it.
inline int startloss = 0;

// InternetConnection: a connection cycle is pending; every menu start takes the
// quick way; the intro story may run; the loading panel has not shown this run.
inline int check = 0;
inline int loadnotagain = 0;
inline int showstory = 0;
inline bool load1Time = true;

// AnalyticsSetup: the event SDK is usable (a dependency check succeeded);
// "GameLaunched" has gone out in this run.
inline bool gameLaunched = false;
inline bool gameLaunchedSent = false;

// Any hint of the exclusion family on screen.
inline bool anyHintShown() {
    return Checkhammar || checkThunger || checkTthirst || checkTjump || checkSpear || checkRaftHealth;
}

// Back to the values of a fresh app run (tests start every case from here).
inline void resetForNewRun() {
    grounded = Fire = findoff = false;
    Checkhammar = checkThunger = checkTthirst = checkTjump = checkSpear = checkRaftHealth = false;
    startloss = check = loadnotagain = showstory = 0;
    load1Time = true;
    gameLaunched = gameLaunchedSent = false;
}

} // namespace game::flags
