#pragma once
// The inventory component of the gameplay scene, one per scene. It turns
// debris into material and tools (MenuInventoryCrafting.cpp), spends water,
// food and tool kits on the bars (MenuInventoryConsumables.cpp), keeps the
// inventory screen's counts, requirement labels and buttons in step with the
// store every frame (MenuInventory.cpp), and runs the pause menu, the way back
// to the menu and the restart (MenuInventoryPause.cpp).
//
// Every action changes its counters at the press; the player then sees a 2 s
// loading indicator and a 2 s confirmation in their language. A shortfall is
// refused before anything changes: the not-enough notice for 2 s, a buzz, and
// for crafts and conversions the missing-item hints pulse.
#include "game/shared/Instances.h"
#include "game/shared/Keys.h"
#include "game/shared/Lang.h"
#include "game/shared/Links.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace dw {
class Button;
class Image;
class Label;
class ParticleSystem;
} // namespace dw

namespace game {

struct Purchase;
struct Recipe;

class MenuInventory : public dw::Component, public InventoryLink {
    DW_OPERATIONS(MenuInventory,
                  // crafting, conversion, purchases
                  DW_OP(Hammarcraft), DW_OP(torchcraft), DW_OP(Spearcraft), DW_OP(FishingSpearcraft),
                  DW_OP(WoodConvert), DW_OP(RaftPieceConvert), DW_OP(WoodenWallConvert), DW_OP(GrassConvert),
                  DW_OP(NailsConvert), DW_OP(PurchaseWoodplanl), DW_OP(Purchaserope), DW_OP(Purchasespear),
                  DW_OP(PurchaseHammar), DW_OP(PurchaseTorch), DW_OP(hammercheck), DW_OP(spearcheck),
                  DW_OP(RopeCrafting), DW_OP(ActiveStep10), DW_OP(Nine), DW_OP(SetTime), DW_OP(off), DW_OP(alreadyoff),
                  DW_OP(loadingshowcraft), DW_OP(loadingshowconversion), DW_OP(RopeAnimDely), DW_OP(RopeTickDely),
                  DW_OP(HideHammerPanel),
                  // consumables
                  DW_OP(UseofWaterbottle), DW_OP(Useoffoodpack), DW_OP(Useofhealthkit), DW_OP(StopTimeWhenrefill),
                  DW_OP(StartTimeWhenrefill), DW_OP(offCosumemsgthirst), DW_OP(offCosumemsghunger),
                  DW_OP(offCosumemhealth), DW_OP(ofmsg),
                  // the screen
                  DW_OP(Opening_inventory),
                  // pause, menu, restart
                  DW_OP(Pausebutton), DW_OP(resumebutton), DW_OP(nativecall), DW_OP(Menubutton), DW_OP(menuwasted),
                  DW_OP(Nextbutton), DW_OP(Restart), DW_OP(menu))
public:
    // How long a notice (not enough items, already made, used up) and the
    // loading screen before a craft's or conversion's message stay up.
    static constexpr float noticeSeconds = 2;
    // The rope-crafting animation: it runs after ropeAnimAfter, its tick shows
    // ropeTickAfter later and the panel closes hammerPanelFor after that.
    static constexpr float ropeAnimAfter = 3, ropeTickAfter = 0.25f, hammerPanelFor = 2;
    static MenuInventory* incetance() { return instances::as<MenuInventory>(instances::MenuInventory); }
    dw::GameObject* mainCanvasObject() const override { return mainCanvas.get(); }
    bool pauseMenuShown() const override;

    // --- pause, menu and restart
    dw::Ref<dw::GameObject> pausePanel, mainCanvas, AdmightAppear, LoadingMenu;
    dw::AudioClipPtr btnsound;
    int no = 0;

    // --- notices, indicators and confirmations
    dw::Ref<dw::GameObject> notenoughobjects, notificationpanel, craftdone, converiondone;
    dw::Ref<dw::GameObject> LoadingObjectCraft, LoadingObjectConvert, LoadingObjectUse;
    dw::Ref<dw::Label> CraftMessageDisplay, ConvertMessageDisplay, ConsumeMessageDisplay;
    dw::Ref<dw::ParticleSystem> craftparticle;
    dw::AudioClipPtr equipsound, usesound;
    dw::Ref<dw::GameObject> alreadycraftednotify;
    dw::Ref<dw::GameObject> HammerPannel, ropeTick, ropeanim;
    dw::Ref<dw::Image> ropeFiller;
    dw::Ref<dw::GameObject> Step9, Step10;
    dw::Ref<dw::GameObject> tjump, HammarActiveinInventory;

    // --- the shells, the grid's counts and the requirement lines ("held/needed"),
    // one line per label the screen's builder hands over
    dw::Ref<dw::Label> Shellsbar;
    struct CountLine {
        dw::Ref<dw::Label> label;
        const Key<int>* counter = nullptr;
        const Recipe* recipe = nullptr; // a requirement line: the target after the count
    };
    std::vector<CountLine> counts;
    void showCount(dw::Label& label, const Key<int>& counter);
    void showNeed(dw::Label& label, const Recipe& r, const Key<int>& counter);

    // --- tool buttons
    dw::Ref<dw::Button> crafthammer, purchasehammer, HammarWorking;
    dw::Ref<dw::Button> craftspear, purchasespear, SpearWorking;
    dw::Ref<dw::Button> craftFishingSpearbtn, fishingbutton;
    // Clear covers over the greyed craft buttons of an owned hammer and spear:
    // a press there says the tool is already crafted.
    dw::Ref<dw::Button> hammercrafted, spearcrafted;
    // Takes a button built for the screen into the tool field of its name;
    // false for a button that is none of them.
    bool adoptButton(dw::Button& button);

    void awake() override;
    void update() override;

    void Opening_inventory();

    void Hammarcraft();
    void torchcraft();
    void Spearcraft();
    void FishingSpearcraft();
    void WoodConvert();
    void RaftPieceConvert();
    void WoodenWallConvert();
    void GrassConvert();
    void NailsConvert();
    void PurchaseWoodplanl();
    void Purchaserope();
    void Purchasespear();
    void PurchaseHammar();
    void PurchaseTorch();
    void hammercheck();
    void spearcheck();
    void RopeCrafting();
    void ActiveStep10();
    void Nine();
    void SetTime() {}
    void off();
    void alreadyoff();
    void loadingshowcraft();
    void loadingshowconversion();
    void RopeAnimDely();
    void RopeTickDely();
    void HideHammerPanel();

    void UseofWaterbottle();
    void Useoffoodpack();
    void Useofhealthkit();
    void StopTimeWhenrefill();
    void StartTimeWhenrefill();
    void offCosumemsgthirst();
    void offCosumemsghunger();
    void offCosumemhealth();
    void ofmsg();

    void Pausebutton();
    void resumebutton();
    void nativecall();
    void Menubutton();
    void menuwasted();
    void Nextbutton();
    void Restart();
    void menu();

private:
    // A shortfall: the not-enough notice for 2 s and a buzz; `hints` also
    // pulses the missing-item icons; `logLine` goes to the log when not empty.
    void refuse(bool hints, std::string_view logLine);
    void crafted(std::string_view event, const Texts& texts, bool badge);
    void converted(std::string_view event, const Texts& texts, bool badge);
    void buy(const Purchase& p);
    bool makeAndConfirm(const Recipe& r, const Texts& confirmation);
    void refreshFishingButton();
    void play(const dw::AudioClipPtr& clip);
    void showConsumeConfirmation(const Texts& texts);
    dw::Routine pauseRoutine(bool recBanner);
    dw::Routine menuAfter(double realSeconds);
    dw::RoutineId menuWait_{};
    void refillVitals();
};

} // namespace game
