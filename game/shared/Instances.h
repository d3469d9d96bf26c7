#pragma once
// The single instances that other subsystems reach: components that register
// themselves in a class-wide field when they start. (An instance reached only
// inside its own subsystem, such as `DestroyClones.instance`, is a Ref in its
// own class.) Each is a Ref, so it reads
// null as soon as its component is gone (a scene load clears the scene's own
// instances by itself). The owning class offers a typed accessor; other
// subsystems reach an instance through the small interfaces of Links.h.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game::instances {

inline dw::Ref<dw::Component> objectspawn;         // objectspawn.Instance
inline dw::Ref<dw::Component> MenuInventory;       // MenuInventory.incetance
inline dw::Ref<dw::Component> PlayerHealthPlayer;  // PlayerHealth.player (the first of the scene)
inline dw::Ref<dw::Component> PlayerHealth;        // PlayerHealth.Instance (the last to start)
inline dw::Ref<dw::Component> HomeScreen;          // HomeScreen.instance (survives scene loads)
inline dw::Ref<dw::Component> WatchVideoBehaviour; // WatchVideoBehaviour.inctance
inline dw::Ref<dw::Component> checkingplayer;      // checkingplayer.instance

// The instance as its own class (T must be the class that registered it).
template <class T> T* as(const dw::Ref<dw::Component>& r) { return static_cast<T*>(r.get()); }

// The instance through one of its interfaces, or null.
template <class I> I* link(const dw::Ref<dw::Component>& r) { return dynamic_cast<I*>(r.get()); }

inline void resetForNewRun() {
    objectspawn = MenuInventory = PlayerHealthPlayer = PlayerHealth = nullptr;
    HomeScreen = WatchVideoBehaviour = checkingplayer = nullptr;
}

} // namespace game::instances
