// The start-up screens over the menu: the connection screen, then the loading
// panel with its bar for four seconds. Also the menu's background sound and
// the object that carries the device's quality tuning.
#include "game/i18n/Localization.h"
#include "game/presentation/OptimizeGame.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuHelpers.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/services/InternetConnection.h"
#include "game/state/LoaderAsset.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

namespace game {

using namespace menu;
using namespace ui;
using dw::Anchor;

namespace {

// Sky above, sea below: the start-up screens' backdrop.
dw::SpritePtr seaGradient() {
    // Kept for the whole run, so both start-up screens and a later build of the scene share one
    // sprite. If baking gives null, the next call tries again.
    static dw::SpritePtr s;
    if (!s)
        s = art::baked("startup gradient", [] {
            // The colours change only from top to bottom, so a small picture can be stretched over
            // a whole screen. The halves meet at 64, where pale sky jumps to darker sea and makes
            // a sharp horizon.
            art::Picture p(64, 128);
            p.fill(art::rect(0, 0, 64, 64), art::vertical(0, {0.2f, 0.45f, 0.75f, 1}, 64, {0.55f, 0.78f, 0.95f, 1}));
            p.fill(art::rect(0, 64, 64, 64), art::vertical(64, {0.1f, 0.45f, 0.6f, 1}, 128, {0.02f, 0.15f, 0.3f, 1}));
            return p.sprite("startup");
        });
    return s;
}
} // namespace

// Runs after the backdrop and the main menu screen, because it copies the sea, water, backdrop and
// ribbon pointers they leave in the scene. Of the panels made here, the connection screen starts
// visible, while the loading panel and both status panels start hidden. InternetConnection
// receives pointers to them.
void buildStartupScreens(MenuScene& scene) {
    dw::World& w = *scene.world;
    Localization& loc = *scene.localization;
    auto& connection = w.createObject("InternetConnection").addComponent<InternetConnection>();
    scene.connection = &connection;

    // The loading panel, shown for four seconds the first time in a run.
    auto& loading = fill("MenuPanel", *scene.loadingCanvas);
    image(loading, seaGradient());
    loading.addComponent<LoaderAsset>();
    // The panel is filled while hidden. Its children keep their own active flags, so showing the
    // panel later does not by itself show the two status panels inside it.
    loading.setActive(false);
    connection.MenuPanel = &loading;
    label("title", loading, at(Anchor::Top, 0, 120, 900, 120), "DRIFTWOOD", textStyle(96, true));
    loc.Loading.push_back(
        &label("Loading", loading, at(Anchor::Center, 0, 40, 600, 70), "Loading", textStyle(48, true)));
    loc.loadingresources = &label("loadingresources", loading, at(Anchor::Center, 0, 100, 700, 44), "Loading resources",
                                  textStyle(28, false));
    loc.calculatingresources = &label("calculatingresources", loading, at(Anchor::Center, 0, 144, 700, 40),
                                      "Calculating compilers", textStyle(24, false, {0.85f, 0.9f, 1, 0.85f}));
    auto& track = node("bar", loading, at(Anchor::Center, 0, 200, 640, 28));
    // Painted on the first call and reused if the scene is built again. The third sprite belongs
    // to the connection screen further down.
    static const dw::SpritePtr trackSprite = art::panel(640, 28, 14, {0, 0, 0, 0.45f}, {1, 1, 1, 0.6f}, 2);
    static const dw::SpritePtr barSprite = art::panel(632, 20, 10, kGold, kGold, 1);
    static const dw::SpritePtr splashSprite = art::panel(600, 200, 30, {0.05f, 0.1f, 0.18f, 1}, kGold, 4);
    image(track, trackSprite).raycastTarget = false;
    // The fill is 8 smaller than its track both ways and starts 4 in, leaving an even margin of 4.
    // The corner radii, 14 and 10, differ by the same 4, so the curves run parallel.
    auto& fillBar = node("fill", track, at(Anchor::Left, 4, 0, 632, 20));
    auto& bar = image(fillBar, barSprite);
    // The bar grows by its filled share and not by its width: at 0.5, 316 of the 632 units show
    // and the rounded left end keeps its shape.
    bar.fillMethod = dw::Image::FillMethod::Horizontal;
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    fillBar.addComponent<LoadingBar>().seconds = 4;

    // The two status panels fill the same row, so showing both at once would lay one text over the
    // other. Both start hidden, and they use the same icon in a green or a red tint.
    auto& statusRow = node("status", loading, at(Anchor::Bottom, 0, -40, 360, 56));
    auto& connected = fill("connectedpanel", statusRow);
    connected.setActive(false);
    connection.connectedpanel = &connected;
    picture("wifi", connected, at(Anchor::Left, 0, 0, 52, 52), art::icon(art::Icon::Wifi, 64),
            dw::Color(0.6f, 1, 0.65f, 1));
    TextStyle status = textStyle(30, true);
    status.h = dw::Label::HAlign::Left;
    loc.connected = &label("connected", connected, at(Anchor::Left, 64, 0, 350, 52), "Connected", status);
    auto& offline = fill("notconnected", statusRow);
    offline.setActive(false);
    connection.notconnected = &offline;
    picture("wifi", offline, at(Anchor::Left, 0, 0, 52, 52), art::icon(art::Icon::Wifi, 64),
            dw::Color(1, 0.5f, 0.45f, 1));
    loc.notconnected = &label("Text", offline, at(Anchor::Left, 64, 0, 350, 52), "Not connected", status);

    // The connection screen.
    auto& frame = fill("MainConnectingPanel", *scene.connectCanvas);
    image(frame, seaGradient());
    connection.MainConnectingPanel = &frame;
    label("title", frame, at(Anchor::Top, 0, 120, 900, 120), "DRIFTWOOD", textStyle(96, true));
    auto& splash = node("companysplesh", frame, at(Anchor::Center, 0, 0, 600, 200));
    // Handed over as its Image component, unlike the panels around it, which are handed over as
    // objects.
    connection.companysplesh = &image(splash, splashSprite);
    auto& connecting = node("connectingpanel", frame, at(Anchor::Center, 0, 120, 700, 60));
    connection.connectingpanel = &connecting;
    loc.connectingtowifi = &label("connectingtowifi", connecting, at(Anchor::Center, 0, 0, 700, 60),
                                  "Connecting to wifi", textStyle(36, true));
    auto& bars = node("Bars", frame, at(Anchor::Center, 0, 30, 96, 96));
    image(bars, art::icon(art::Icon::Spinner, 128)).raycastTarget = false;
    turning(bars);
    connection.Bars = &bars;

    // Switched on once loading is over.
    auto& sound = w.createObject("soundbg");
    auto& surf = sound.addComponent<dw::AudioSource>();
    surf.clip = dw::Audio::clip("splash");
    surf.loop = true;
    surf.volume = 0.25f;
    // With this set, switching the object on is enough to start the loop. It is switched off below
    // once the source is set up.
    surf.playOnAwake = true;
    sound.setActive(false);
    connection.soundbg = &sound;
    auto& tuning = w.createObject("optimization");
    auto& optimize = tuning.addComponent<OptimizeGame>();
    // The pointers are copied now, so the backdrop must already have filled them in. Setting the
    // scene's fields later would not reach this component.
    optimize.Water64bit = scene.water64;
    optimize.Water32bit = scene.water32;
    tuning.setActive(false);
    connection.optimization = &tuning;

    // The check keeps a null entry out of the list when no backdrop was built. The sea on the next
    // line is passed on as it is, null included.
    if (scene.backdrop) connection.activewhenspleshoff.push_back(scene.backdrop);
    connection.waterscripton = scene.sea;
    for (auto* offer : scene.offerPanels) connection.IAPPanlePack.push_back(offer);
}

} // namespace game
