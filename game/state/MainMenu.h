#pragma once
// The main menu: the first-run set-up of the store, start (or erase the saved
// game first), continue, the two shell packs, the watch-video button, quit,
// and the shell and raft-level readouts.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

class MainMenu : public dw::Component {
    DW_OPERATIONS(MainMenu, DW_OP(startgame), DW_OP(newgame), DW_OP(continuegame), DW_OP(loadscenecon),
                  DW_OP(loadscenestart), DW_OP(quitgame), DW_OP(yes), DW_OP(no), DW_OP(Purchasesurvival),
                  DW_OP(Purchasebasic), DW_OP(watchvideo), DW_OP(giveReward), DW_OP(ShowAd), DW_OP(btnsoundeffect))
public:
    // 1 shows the no-video notice for 2 s.
    static inline int novideo = 0;

    dw::Ref<dw::Button> continuebtn;
    dw::AudioClipPtr btnsound;
    dw::Ref<dw::GameObject> earsegamedata; // "are you sure you want to erase all existing data"
    dw::Ref<dw::GameObject> loadingscreen;
    dw::Ref<dw::Label> Shellsbar, Shellsbar2;
    dw::Ref<dw::Label> raftlevel;
    dw::Ref<dw::GameObject> notenoughobjects;
    dw::Ref<dw::GameObject> languagescreen;
    dw::Ref<dw::GameObject> novideoob;
    dw::Ref<dw::GameObject> quitPanel;
    dw::Ref<dw::GameObject> AdmightAppear;
    int ad = 0; // the ad format the J key asks for (a development shortcut)

    void awake() override;
    void start() override;
    void update() override;

    void startgame();
    void newgame();
    void continuegame();
    void loadscenecon();
    void loadscenestart();
    void quitgame();
    void yes();
    void no();
    void Purchasesurvival();
    void Purchasebasic();
    void watchvideo();
    void giveReward();
    void ShowAd(int type);
    void btnsoundeffect();

private:
    dw::Routine interstitial();
    dw::Routine quit(bool withRecBanner);
    dw::Routine off();
    void refuse();
    bool closingNoVideo_ = false;
};

} // namespace game
