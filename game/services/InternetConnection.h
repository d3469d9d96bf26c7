#pragma once
// The menu's start-up screen: connecting, connected, four seconds of loading,
// then the menu with its background sound and the quality tuning switched on,
// after which the intro story may run. A player coming back after being wasted
// takes the quick way: straight to the menu.
#include "game/shared/Flags.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace game {

class InternetConnection : public dw::Component {
    DW_OPERATIONS(InternetConnection, DW_OP(checkagain), DW_OP(menuative), DW_OP(reached), DW_OP(Loadresourceoff),
                  DW_OP(companyoff), DW_OP(connectingagain), DW_OP(notreached))
public:
    // For the whole app run.
    static inline int& check = flags::check;               // 1 while a connection cycle is pending
    static inline int& loadnotagain = flags::loadnotagain; // 1: every menu start from now on takes the quick way
    static inline int& showstory = flags::showstory;       // 1: loading is over, the intro story may run
    static inline bool& load1Time = flags::load1Time;      // the loading panel has not been shown in this run

    dw::Ref<dw::GameObject> connectingpanel, connectedpanel, notconnected;
    dw::Ref<dw::GameObject> Bars;
    dw::Ref<dw::GameObject> MainConnectingPanel;
    dw::Ref<dw::GameObject> MenuPanel;    // the loading panel
    dw::Ref<dw::Component> companysplesh; // the publisher's splash; never played here
    dw::Ref<dw::GameObject> soundbg;
    dw::Ref<dw::GameObject> optimization;
    std::vector<dw::Ref<dw::GameObject>> activewhenspleshoff;
    dw::Ref<dw::Component> waterscripton;
    std::vector<dw::Ref<dw::GameObject>> IAPPanlePack;
    int flagiap = 0;

    void start() override;

    void checkagain();
    void connectingagain();
    void reached();
    void notreached();
    void menuative();
    void Loadresourceoff();
    void companyoff();
};

} // namespace game
