# The browser build (emscripten): the libraries come from the prefix that
# cmake/web/build-libs.sh made, found through pkg-config files that only it holds, and are
# linked statically; OpenAL is emscripten's own, over Web Audio. Only the game is built:
# tests, tools and benchmarks stay native.
set(LILYPATH_WEB_PREFIX "" CACHE PATH "Prefix of the browser's libraries (cmake/web/build-libs.sh prints it)")
set(LILYPATH_WEB_OUTPUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder of the page: index.html, .js, .wasm, .data")
if(NOT LILYPATH_WEB_PREFIX)
  message(FATAL_ERROR "LILYPATH_WEB_PREFIX is not set: run cmake/web/build.sh, which builds the libraries first")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${LILYPATH_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${LILYPATH_WEB_PREFIX}")

# lp_web_package(target module...): an imported target with the modules' static link flags.
function(lp_web_package target)
  pkg_check_modules(found REQUIRED ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${found_STATIC_INCLUDE_DIRS})
  target_link_options(${target} INTERFACE ${found_STATIC_LDFLAGS})
  target_compile_options(${target} INTERFACE ${found_STATIC_CFLAGS_OTHER})
endfunction()

lp_web_package(PkgConfig::SDL2 sdl2 SDL2_image SDL2_ttf)
lp_web_package(PkgConfig::VORBIS vorbisfile)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)

# The browser build has no threads: sprite pictures are rasterized on the main thread.
set(LILYPATH_PICTURE_THREADS OFF CACHE BOOL "Rasterize sprite pictures on worker threads" FORCE)

# libc++ 13 offers coroutines only under <experimental/coroutine>; exceptions are off unless
# asked for, and the error guard needs them.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# lp_web_page(target): the game's program as a page: the .js, .wasm and .data files beside
# our own index.html in the web output folder.
function(lp_web_page target)
  set(out "${LILYPATH_WEB_OUTPUT}")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${out}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[FS]
    -lidbfs.js "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/engine/web/index.html ${out}/index.html
    VERBATIM)
  # Packaged files changed: the .data file must be made again.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
endfunction()
