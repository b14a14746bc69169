# Each layer compiles against an include root of its own, made in the build tree: a folder of
# links to only the layers it may see, so `#include "engine/..."` reads the same everywhere
# while the engine cannot reach game/ or app/ and the game cannot reach app/. The engine and
# the game also see a folder of stand-ins for every SDL header, each an #error, ahead of the
# system's: only the app target sees SDL. tests/fences proves each fence.

set(DAWNRPG_FENCE_DIR ${CMAKE_BINARY_DIR}/fences)

# dawnrpg_layer_root(NAME LAYER...): ${DAWNRPG_FENCE_DIR}/NAME holding a link per LAYER to src/LAYER.
function(dawnrpg_layer_root name)
  set(root ${DAWNRPG_FENCE_DIR}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(layer IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endforeach()
endfunction()

dawnrpg_layer_root(engine engine)
dawnrpg_layer_root(game engine game)
dawnrpg_layer_root(app engine game app)
# The balance simulator plays the game without SDL, as the game layer does.
dawnrpg_layer_root(sim engine game sim)

# The SDL stand-ins, under both the names `<SDL.h>` and `<SDL2/SDL.h>`.
set(DAWNRPG_NO_SDL_DIR ${DAWNRPG_FENCE_DIR}/no_sdl)
file(REMOVE_RECURSE ${DAWNRPG_NO_SDL_DIR})
set(sdl_dirs)
foreach(t SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  if(TARGET ${t})
    get_target_property(dirs ${t} INTERFACE_INCLUDE_DIRECTORIES)
    if(dirs)
      list(APPEND sdl_dirs ${dirs})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES sdl_dirs)
set(DAWNRPG_SDL_STAND_INS OFF)
foreach(dir IN LISTS sdl_dirs)
  file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
  foreach(h IN LISTS headers)
    foreach(name SDL2/${h} ${h})
      if(name STREQUAL h AND NOT h MATCHES "^SDL")
        continue()  # only SDL's own names at the top, never a common one such as begin_code.h
      endif()
      file(WRITE ${DAWNRPG_NO_SDL_DIR}/${name}
           "#error \"<${name}>: the engine and the game know nothing of SDL; what needs SDL belongs in src/app\"\n")
    endforeach()
    set(DAWNRPG_SDL_STAND_INS ON)
  endforeach()
endforeach()

# dawnrpg_layer(TARGET LAYER): TARGET compiles as part of LAYER (engine, game or app) and
# passes that layer's view on to what links it.
function(dawnrpg_layer target layer)
  target_include_directories(${target} PUBLIC ${DAWNRPG_FENCE_DIR}/${layer})
  if(NOT layer STREQUAL "app")
    target_include_directories(${target} BEFORE PRIVATE ${DAWNRPG_NO_SDL_DIR})
  endif()
endfunction()
