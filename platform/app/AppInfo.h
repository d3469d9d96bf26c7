#pragma once
// Who the app is: the names the engine shows and keeps the app's files under.
// The game fills them in; the engine names no game of its own.
#include <cstdint>
#include <string>

namespace dw {

struct AppInfo {
    // The user's data folder is SDL's preference path for these two
    // (<user data>/<organisation>/<name>/ on Linux).
    std::string organisation;
    std::string name;
    std::string windowTitle;
    // The program's short name: the log file "<command>.log", the folder
    // "./<command>-data" where the system has no user data folder, and the
    // command the hints and usage lines show when the program's own is unknown.
    std::string command;
    // The version of the pictures the game paints in code: a windowed run keeps them
    // in "pictures.cache" of the data folder, and a cache of another version is made again.
    std::uint32_t picturesVersion = 1;
};

} // namespace dw
