# The browser build: Debian's Emscripten, with Node.js (and its modules) for the tools it runs.
set(ENV{NODE_PATH} "/usr/share/nodejs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Node 20's own fetch makes Emscripten 3.1.6's loader read the .wasm as a URL; its file reader works.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
