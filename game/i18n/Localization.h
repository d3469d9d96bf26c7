#pragma once
// The main menu's localizer: the language panel, the loading and connection
// screens, start/continue/quit, the timed-reward box and the shop buttons.
// Every frame it shows the chosen language's selector marks and writes the
// chosen language's texts into its labels; a field with no text for that
// language keeps what it shows. The language buttons call LanguageSwitch with
// their index, the panel's select button AnalyticsLanguageEvents.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <vector>

namespace game {

class Localization : public dw::Component {
    DW_OPERATIONS(Localization, DW_OP(LanguageSwitch), DW_OP(AnalyticsLanguageEvents))
public:
    using Labels = std::vector<dw::Ref<dw::Label>>;

    dw::Ref<dw::Label> Languagetext, selectlanguage, selectbtn, pleasewait, areyousure, deletesavedata;
    Labels Loading;
    dw::Ref<dw::Label> loadingresources, calculatingresources, connectingtowifi, connected, notconnected;
    Labels Startbtn, continuebtn, Exitbtn;
    dw::Ref<dw::Label> ExitDlable;
    Labels LevelNumber, reward, Taptocollectreward, collectreward;
    Labels purchasebtn, survivalbtn, basicbtn, Limitedoffer;

    // One object per language, in language order: element i shows only while
    // language i is chosen.
    std::vector<dw::Ref<dw::GameObject>> languageselector;
    std::vector<dw::Ref<dw::GameObject>> bgselectorloading;

    void update() override;

    // Stores the language index; every label follows on the next frame.
    void LanguageSwitch(int value);
    // Logs the chosen language and reports it to both analytics services.
    void AnalyticsLanguageEvents();

private:
    void showSelectors(int language);
    void writeTexts(int language);
};

} // namespace game
