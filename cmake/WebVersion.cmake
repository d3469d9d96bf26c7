# After each link of the browser build: the service worker, named after a hash of every file it
# keeps, with the list of those files and their SHA-256, so a new build replaces the whole old one
# and a damaged copy is never kept.  cmake -DSITE=<folder> -P WebVersion.cmake
set(files index.html no-webgl.html style.css manifest.webmanifest driftwood.js driftwood.wasm driftwood.data
    icon-192.png icon-512.png)
set(list "")
set(all "")
foreach(f ${files})
  if(EXISTS "${SITE}/${f}")
    file(SHA256 "${SITE}/${f}" h)
    string(APPEND list "  [\"${f}\", \"${h}\"],\n")
    string(APPEND all "${h}")
  endif()
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../web/sw.js" sw)
string(REPLACE "@BUILD_VERSION@" "${version}" sw "${sw}")
string(REPLACE "@BUILD_FILES@" "${list}" sw "${sw}")
file(WRITE "${SITE}/sw.js" "${sw}")
file(WRITE "${SITE}/version.txt" "${version}\n")
