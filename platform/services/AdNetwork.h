#pragma once
// A stand-in for a mobile ad network's SDK, always in test mode: it serves our
// own test ads, so every path an app takes through a real network's SDK runs
// on this machine.
//
// The app sets its SDK key and initializes; the SDK says it is initialized a
// moment later. Per format the app registers handlers, loads an ad for an ad
// unit, asks whether one is ready and shows it. Every answer comes as an event
// on a later frame (loaded, load failed with an error code, displayed, display
// failed, clicked, hidden, reward received, revenue paid), never from inside
// the call. How long a load takes and whether it fills depend on the device's
// reachability (no network: loads fail with NoNetwork) and on test settings.
//
// The SDK runs on real time, as a phone's does: its loads, countdowns and close
// buttons go on while the game's clock is stopped. While a full-screen ad
// shows, it covers the app: the cover handler hears it (the app holds its
// clock and sound and keeps touches from the game), and touches go to the ad.
//
// The key is the app's secret: the SDK never writes it anywhere.
// All of it is for the main thread.
#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw::AdNetwork {

enum class Format { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec, AppOpen };
inline constexpr Format kFormats[] = {Format::Interstitial, Format::Rewarded, Format::RewardedInterstitial,
                                      Format::Banner,       Format::MRec,     Format::AppOpen};
// "interstitial", "rewarded", "rewarded-interstitial", "banner", "mrec", "app-open".
std::string_view formatName(Format f);
std::optional<Format> formatNamed(std::string_view name);
bool isFullScreen(Format f);

// Where a banner or a medium rectangle sits on the screen.
enum Position : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

enum class ErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    InvalidAdUnitId = -5603,
    NotInitialized = -5604,
};
std::string_view errorName(ErrorCode c); // "NoFill", "NoNetwork", ...
std::optional<ErrorCode> errorNamed(std::string_view name);

struct AdInfo {
    std::string adUnitId;
    Format format = Format::Interstitial;
    std::string networkName = "Test Network";
    double revenue = 0; // dollars, for revenue paid
};
struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};
struct Reward {
    std::string label = "coins";
    int amount = 1;
};

// The events of one format; unset ones are not heard. Registering adds to the
// handlers already registered for that format, as a real SDK's events do.
struct Handlers {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const ErrorInfo&)> loadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> displayed;
    std::function<void(const std::string& adUnitId, const ErrorInfo&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> clicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> hidden;
    std::function<void(const std::string& adUnitId, const Reward&, const AdInfo&)> rewardReceived;
    std::function<void(const std::string& adUnitId, const AdInfo&)> revenuePaid;
};

// --- start-up
void setSdkKey(std::string key);
// The form a key has: 86 characters from the letters, digits, "_" and "-".
bool keyHasForm(std::string_view key);
// The form an ad unit id has: 16 lowercase hexadecimal digits.
bool unitIdHasForm(std::string_view id);
// Without a key of the right form the SDK writes one line and never initializes.
void initialize();
bool isInitialized();
void addInitializedHandler(std::function<void()> handler);
void addHandlers(Format f, Handlers h);

// --- full-screen formats (interstitial, rewarded, rewarded interstitial, app-open)
void loadAd(Format f, const std::string& adUnitId);
bool isReady(Format f, const std::string& adUnitId);
void showAd(Format f, const std::string& adUnitId, const std::string& placement = {},
            const std::string& customData = {});

// --- banner and medium rectangle: made once, hidden until shown; each loads by
// itself and brings a fresh ad every refresh interval (a loaded event each time).
void createView(Format f, const std::string& adUnitId, int position);
void showView(Format f, const std::string& adUnitId);
void hideView(Format f, const std::string& adUnitId);

// --- what is on the screen, for the renderer, the touches and the tests
struct Screen {
    struct FullScreenAd {
        Format format = Format::Interstitial;
        std::string adUnitId;
        double shownFor = 0;       // real seconds since it appeared
        double secondsLeft = 0;    // of the video (rewarded formats), else 0
        bool closeButton = false;  // the close button can be pressed
        bool rewardEarned = false; // rewarded formats: watched to the end
    };
    struct View {
        Format format = Format::Banner;
        int position = BottomCenter;
        bool shown = false; // asked to show, and holding a loaded ad
        int creative = 0;   // which test ad it holds (rises on each refresh)
    };
    std::optional<FullScreenAd> fullScreen;
    std::optional<View> banner, mrec;
};
const Screen& screen();
bool covering(); // a full-screen ad is on the screen

// Places, in canvas pixels of a canvas of the given size (origin top-left). A
// banner is 320x50 and a medium rectangle 300x250 device points, a point being
// a 432nd of the short side (a phone of 768x432 points held sideways).
inline constexpr float kShortSidePoints = 432;
float devicePoint(Vec2 canvas); // canvas pixels per device point
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};
Box viewBox(Format f, int position, Vec2 canvas);
Box closeButtonBox(Vec2 canvas);

// A touch in canvas pixels: true when the SDK takes it (a full-screen ad takes
// every touch; a shown banner or medium rectangle takes those on it). A tap
// that ends on the close button closes the ad; one elsewhere on an ad clicks it.
enum class TouchPhase { Down, Move, Up };
bool touch(TouchPhase phase, int pointerId, Vec2 pos, Vec2 canvas);

// Called when a full-screen ad starts and stops covering the app.
void setCoverHandler(std::function<void(bool covering)> handler);

// Delivers the events due and runs the shown ad's clock, at the start of each frame.
class AdNetworkSystem : public System {
public:
    void beginFrame() override;
};
void install(World& world);

// --- test settings and the player's hand, for tests and the scenario runner
struct TestSettings {
    double fillRate = 1;           // share of loads that fill, 0..1 (spread evenly, no randomness)
    double latency = 0.5;          // real seconds a load takes with the network up
    double noNetworkLatency = 0.2; // real seconds until a load fails with no network
    double initDelay = 0.3;        // real seconds from initialize to initialized
    double interstitialClose = 5;  // real seconds until an interstitial's close button appears
    double rewardedLength = 15;    // real seconds of a rewarded video
    double refreshInterval = 30;   // real seconds between a banner's or MRec's ads
};
TestSettings& testSettings();
// The next `count` loads of that format (all formats: nullopt) fail with `code`.
void forceLoadFailures(int count, ErrorCode code = ErrorCode::AdLoadFailed, std::optional<Format> f = std::nullopt);
// The next `count` shows of a full-screen ad fail to display.
void forceDisplayFailures(int count);
// Presses the shown ad's close button; false when there is none to press yet.
bool pressClose();
// Taps the shown full-screen ad's body (a click); false when none shows.
bool pressAd();
// Runs the shown rewarded video to its end (the reward follows on the next frame); false when none.
bool watchToEnd();

// The ad units of a full-screen format holding a loaded ad.
std::vector<std::string> readyUnits(Format f);

// Counts since start (or the last reset), for tests: load and show requests per format.
int loadRequests(Format f);
int showRequests(Format f);

// Back to a fresh app run: no key, not initialized, no handlers, nothing loaded
// or shown, default test settings. The cover handler stays (the app's wiring).
void resetForTests();

} // namespace dw::AdNetwork
