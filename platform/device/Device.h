#pragma once
// Facts about the device the game runs on, and the little it asks of it:
// vibration and opening a page in the system browser.
//
// Every fact has a test value that tests and the scenario runner can set; while
// it is set, the real probe is not consulted. Vibrations and opened addresses
// are recorded for tests. All of it is for the main thread.
#include <optional>
#include <string>
#include <vector>

namespace dw::Device {

// True while some non-loopback interface is up with an address. Cheap (no
// traffic), and re-probed at most once a second.
bool networkReachable();
int systemMemoryMB();
std::string processorType(); // the CPU's model name, e.g. "AMD Ryzen 7 5800X 8-Core Processor"
bool is64Bit();

// A short buzz. The desktop has nothing to shake, so this only records it.
void vibrate();
int vibrationCount();

// Opens an http:// or https:// address in the system browser; anything else is
// refused with a log line. The address goes to the launcher as one argument,
// never through a shell. False when refused or when the launcher cannot run.
bool openUrl(const std::string& url);
std::vector<std::string> openedUrls(); // every address openUrl accepted, in order

// The program openUrl runs with the address as its only argument: nullopt for
// xdg-open, "" to run nothing (headless runs), or a fake for tests.
void setUrlLauncher(std::optional<std::string> program);

void setTestNetwork(std::optional<bool> reachable);
void setTestMemoryMB(std::optional<int> megabytes);
void setTestProcessor(std::optional<std::string> type, std::optional<bool> is64);
// Clears every test value, the records and the launcher override.
void resetForTests();

// Where the app keeps its files: SDL's preference path for the app's
// organisation and name unless the app sets another (--data-dir). Created when missing.
std::string dataFolder();
void setDataFolder(const std::string& path);
// Whose the user's data folder is; where the system has none, `fallback` in the
// working folder stands in. The folder is chosen afresh at the next dataFolder().
void setAppFolder(const std::string& organisation, const std::string& app, const std::string& fallback);

// The files shipped with the game for it to read at run time (local asset
// bundles): "StreamingAssets" beside the executable unless set otherwise.
std::string streamingAssetsFolder();
void setStreamingAssetsFolder(const std::string& path);

} // namespace dw::Device
