# The browser build, configured with emcmake (scripts/web.sh; docs/web.md). The same sources as
# the desktop; the engine, the shell and the three recipe modules become one WebAssembly program.

set(CUPCAKE_WEB_PREFIX ${CMAKE_SOURCE_DIR}/build-web/deps/prefix CACHE PATH
    "SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype and the JSON headers built for the browser")
if(NOT EXISTS ${CUPCAKE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "${CUPCAKE_WEB_PREFIX} holds no SDL2 for the browser: run scripts/web.sh")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
# Exceptions are part of the engine's contract (load errors, settings errors, script errors):
# WebAssembly's own exceptions, not the JavaScript trampolines that -fexceptions puts around every
# call that may throw. memset and memcpy as single instructions, loops vectorized where they can
# be (as scripts/web_deps.sh builds the libraries). Browsers from 2021-2023 on run these.
# -msse2 on top of -msimd128 lets the game's own SSE2 code (the software renderer's blending,
# platform/renderer.cpp) build: emscripten maps <emmintrin.h> onto WebAssembly SIMD. The game's
# sources only; the libraries keep their plain-C paths.
add_compile_options(-fwasm-exceptions -mbulk-memory -msimd128 -msse2)
add_link_options(-fwasm-exceptions -mbulk-memory -msimd128)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CUPCAKE_WEB_PREFIX}/include;${CUPCAKE_WEB_PREFIX}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "${CUPCAKE_WEB_PREFIX}/lib/libSDL2_ttf.a;${CUPCAKE_WEB_PREFIX}/lib/libfreetype.a;${CUPCAKE_WEB_PREFIX}/lib/libSDL2_mixer.a;${CUPCAKE_WEB_PREFIX}/lib/libSDL2_image.a;${CUPCAKE_WEB_PREFIX}/lib/libSDL2.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CUPCAKE_WEB_PREFIX}/include")

# A recipe module in the browser: its own sources as a static library whose entry point is named
# after the recipe (cupcake_module_create_<name>), found by name through the same loader
# interface. The page units are collected and compiled once for all recipes (add_web_game).
function(add_web_recipe_module name)
  cmake_parse_arguments(R "" "" "SOURCES;PAGES" ${ARGN})
  add_library(${name} STATIC ${R_SOURCES})
  target_compile_definitions(${name} PRIVATE cupcake_module_create=cupcake_module_create_${name})
  target_link_libraries(${name} PRIVATE platform)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set(pages)
  foreach(p ${R_PAGES})
    get_filename_component(abs ${p} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND pages ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CUPCAKE_WEB_PAGES ${pages})
  set_property(GLOBAL APPEND PROPERTY CUPCAKE_WEB_MODULES ${name})
endfunction()

# cupcake.js and cupcake.wasm: the shell, the engine, the module frame, every page unit once and
# the recipes' entry points in a table (platform/module_loader.cpp looks a module up there).
function(add_web_game)
  get_property(pages GLOBAL PROPERTY CUPCAKE_WEB_PAGES)
  get_property(modules GLOBAL PROPERTY CUPCAKE_WEB_MODULES)
  list(REMOVE_DUPLICATES pages)
  set(table ${CMAKE_BINARY_DIR}/web_modules.cpp)
  set(text "// Made by cmake/web.cmake: the recipe modules linked into the browser build.\n#include \"platform/module_entry.h\"\n")
  foreach(m ${modules})
    string(APPEND text "extern \"C\" void cupcake_module_create_${m}(platform::ClipRef* root);\n")
  endforeach()
  string(APPEND text "namespace platform {\nconst LinkedModule kLinkedModules[] = {\n")
  foreach(m ${modules})
    string(APPEND text "    {\"${m}\", &cupcake_module_create_${m}},\n")
  endforeach()
  string(APPEND text "    {nullptr, nullptr}};\n}  // namespace platform\n")
  file(GENERATE OUTPUT ${table} CONTENT "${text}")
  add_executable(cupcake ${CMAKE_SOURCE_DIR}/shell/main.cpp ${table} ${pages} $<TARGET_OBJECTS:recipe_module_base>)
  target_link_libraries(cupcake PRIVATE shell_core ${modules} platform)
  target_compile_definitions(cupcake PRIVATE CUPCAKE_VERSION="${PROJECT_VERSION}")
  target_link_options(cupcake PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880
                      -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sENVIRONMENT=web -lidbfs.js
                      # Only the WebGL extensions SDL's renderer uses, not every one the browser has
                      # (enabling them all one by one is tens of milliseconds of every start).
                      -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
                      --js-library ${CMAKE_SOURCE_DIR}/web/library.js
                      "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','UTF8ToString','addRunDependency','removeRunDependency']"
                      "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_cupcake_fetch_progress','_cupcake_fetch_done','_cupcake_fetch_failed']")
  set_property(TARGET cupcake APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/library.js)
  set_target_properties(cupcake PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
