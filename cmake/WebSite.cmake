# The browser build's site: the game compiled to WebAssembly with its page, the service worker,
# the app manifest and the data files the game reads (the streaming-assets bundle, the fonts),
# all in DW_WEB_SITE, ready to be served as it is (from any folder of a server).
set(DW_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build's site is written")
set(DW_NODE node --no-experimental-fetch CACHE STRING "Node.js, for the build's own tools compiled to WebAssembly")

# The bundle tool runs at build time in Node, with the machine's files.
target_link_options(driftwood-bundle PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)
set_property(TARGET driftwood-bundle PROPERTY CROSSCOMPILING_EMULATOR ${DW_NODE})

# The fonts come with the streaming assets (StreamingAssets/fonts), as on the desktop.
set(dw_web_font_args "")
# Thai words are broken with libthai's dictionary (Debian's libthai-data), read from the data.
set(DW_THAI_DICT "/usr/share/libthai/thbrk.tri" CACHE FILEPATH "libthai's word-break dictionary")
if(EXISTS "${DW_THAI_DICT}")
  list(APPEND dw_web_font_args "SHELL:--preload-file ${DW_THAI_DICT}@/usr/share/libthai/thbrk.tri")
endif()

set_target_properties(driftwood PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${DW_WEB_SITE}" SUFFIX ".js")
target_link_options(driftwood PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMAXIMUM_MEMORY=536870912 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "SHELL:-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,callMain,ccall"
  # SDL's sound calls these helpers of Emscripten's own library, which are left out unless asked for.
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-funcs.json"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/StreamingAssets@/StreamingAssets"
  ${dw_web_font_args})
set_property(TARGET driftwood APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page.js")

# The page, its service worker and manifest, and the icons painted from the game's own art.
set(dw_web_files index.html no-webgl.html style.css)
# The icons are painted by the desktop build (driftwood-appicon, which scripts/web-play runs first); without
# them the manifest lists none, and browsers do not offer to install the app.
set(DW_WEB_ICONS "${CMAKE_SOURCE_DIR}/build/web-icons" CACHE PATH "Where icon-192.png and icon-512.png are")
set(dw_web_icons "")
if(EXISTS "${DW_WEB_ICONS}/icon-192.png" AND EXISTS "${DW_WEB_ICONS}/icon-512.png")
  set(dw_web_icons icon-192.png icon-512.png)
else()
  message(WARNING "No app icons in ${DW_WEB_ICONS} (scripts/web-play paints them): the app manifest lists none")
endif()
set(dw_web_outputs "")
foreach(f ${dw_web_files} ${dw_web_icons})
  set(src "${CMAKE_SOURCE_DIR}/web/${f}")
  if(f MATCHES "^icon-")
    set(src "${DW_WEB_ICONS}/${f}")
  endif()
  add_custom_command(OUTPUT "${DW_WEB_SITE}/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${DW_WEB_SITE}/${f}"
    DEPENDS "${src}")
  list(APPEND dw_web_outputs "${DW_WEB_SITE}/${f}")
endforeach()
string(REPLACE ";" "," dw_web_icon_list "${dw_web_icons}")
add_custom_command(OUTPUT "${DW_WEB_SITE}/manifest.webmanifest"
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/web/manifest.webmanifest -DOUT=${DW_WEB_SITE}/manifest.webmanifest
          "-DICONS=${dw_web_icon_list}" -P "${CMAKE_SOURCE_DIR}/cmake/WebManifest.cmake"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/cmake/WebManifest.cmake")
list(APPEND dw_web_outputs "${DW_WEB_SITE}/manifest.webmanifest")
add_custom_target(web_site ALL DEPENDS ${dw_web_outputs})
# The build's version, which the service worker's cache is named after: a hash of everything it serves.
add_custom_command(TARGET driftwood POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${DW_WEB_SITE} -P "${CMAKE_SOURCE_DIR}/cmake/WebVersion.cmake"
  BYPRODUCTS "${DW_WEB_SITE}/sw.js" "${DW_WEB_SITE}/version.txt"
  VERBATIM)
add_dependencies(driftwood web_site)

# The same game for Node.js, headless, with the machine's files: the scenarios run in WebAssembly to
# show the same game logic gives the same results as the desktop build.
add_executable(driftwood-node game/main.cpp)
add_dependencies(driftwood-node streaming_assets)
target_link_libraries(driftwood-node PRIVATE platform_app game_scenes game_autoplay)
target_include_directories(driftwood-node PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(driftwood-node PRIVATE DW_PRIVACY_POLICY_URL="${DW_PRIVACY_POLICY_URL}")
target_link_options(driftwood-node PRIVATE -sUSE_SDL=0 -sMAX_WEBGL_VERSION=2 -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432 -sEXIT_RUNTIME=1 -sTOTAL_STACK=8388608
  # The heap may not grow past the phone budget: a run that needed more would stop with an error.
  -sMAXIMUM_MEMORY=134217728
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-funcs.json")
