# The WebAssembly build (the `web` preset, emscripten): every setting that differs from the
# native build is here, and this file is read only by emscripten builds. The libraries come
# from scripts/web-deps, built from Debian's sources of the natively installed versions.

# The prefix scripts/web-deps builds the current versions into.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-deps --prefix OUTPUT_VARIABLE DAWNRPG_WEB_PREFIX
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0 OR NOT EXISTS ${DAWNRPG_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "The web libraries are not built (${DAWNRPG_WEB_PREFIX}): run scripts/web-deps")
endif()
# Searched before the toolchain's own root, which holds a stand-in SDL2 config for its ports.
list(PREPEND CMAKE_FIND_ROOT_PATH ${DAWNRPG_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${DAWNRPG_WEB_PREFIX})

# The SDL satellites install only their static targets: the names the native build links stand
# for them.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
# The JSON library is headers only: Debian's, seen through a folder that holds nothing else of
# the host's headers.
if(NOT TARGET nlohmann_json::nlohmann_json)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
  file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/json-include)
  set(nlohmann_json_FOUND TRUE)
endif()

# C++ exceptions are caught (the JSON reader reports through them); no threads, so the page
# needs no cross-origin isolation: background work runs in slices of the frames.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_definitions(DAWN_NO_THREADS)
# libc++ 13 has coroutines only as experimental (engine/coroutine.hpp maps them into std).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The native build's warnings, no more: clang's -Wconversion also takes in -Wsign-conversion,
# which GCC's does not for C++ and the project does not ask for.
add_compile_options(-Wno-sign-conversion)

# Built for size: the wasm is most of what the first screen downloads (at -Os about 100 KB less
# gzipped than at -O3), for a battle frame that costs some 7 % more, far inside its budget.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os")

set(DAWNRPG_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# Leaves every program but the game out of the default build, in DIR and below.
function(dawnrpg_web_only_the_game dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE" AND NOT t STREQUAL "dawnrpg")
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    dawnrpg_web_only_the_game(${sub})
  endforeach()
endfunction()

# After the targets exist: the front end's choices, and the page.
function(dawnrpg_web_targets)
  # WebGL through SDL's OpenGL ES 2 renderer; the faces bundled beside the assets.
  target_compile_definitions(dawn_app PUBLIC DAWNRPG_RENDER_DRIVER="opengles2" DAWNRPG_BUNDLED_FONTS="/fonts")
  set_target_properties(dawnrpg PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${DAWNRPG_WEB_PAGE_DIR})
  # The data the first screen needs, in one package the loader fetches beside the wasm.
  file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  list(FILTER web_assets EXCLUDE REGEX "\\.md$")
  set(web_data ${CMAKE_SOURCE_DIR}/web/fonts/dawnrpg-tc.otf ${CMAKE_SOURCE_DIR}/web/fonts/dawnrpg-jp.otf ${web_assets})
  set_property(TARGET dawnrpg APPEND PROPERTY LINK_DEPENDS ${web_data} ${CMAKE_SOURCE_DIR}/web/pre.js)
  target_link_options(dawnrpg PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file *.md"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/web/fonts@/fonts"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS
    # SDL's audio calls these from the emscripten library, which includes them only for its own port.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2)
  # Only the game goes to the web: the other programs (the simulator, the checks) are tools
  # for its developers, built natively.
  dawnrpg_web_only_the_game(${CMAKE_SOURCE_DIR})
  # The page itself, finished after each link and each change of its sources: named by the
  # build's hash, with its worker, manifest, icons and compressed copies (tools/webpage).
  set(page_sources index.html page.js page.css sw.js manifest.webmanifest)
  list(TRANSFORM page_sources PREPEND ${CMAKE_SOURCE_DIR}/web/)
  file(GLOB page_icons ${CMAKE_SOURCE_DIR}/packaging/icons/web/*.png)
  add_custom_command(OUTPUT ${DAWNRPG_WEB_PAGE_DIR}/.finished
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/webpage/finish_page.py --source ${CMAKE_SOURCE_DIR}/web
            --icons ${CMAKE_SOURCE_DIR}/packaging/icons --page ${DAWNRPG_WEB_PAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${DAWNRPG_WEB_PAGE_DIR}/.finished
    DEPENDS dawnrpg ${page_sources} ${page_icons} ${CMAKE_SOURCE_DIR}/packaging/icons/32x32/dawnrpg.png
            ${CMAKE_SOURCE_DIR}/tools/webpage/finish_page.py
    VERBATIM)
  add_custom_target(web_page ALL DEPENDS ${DAWNRPG_WEB_PAGE_DIR}/.finished)
endfunction()
cmake_language(DEFER CALL dawnrpg_web_targets)
