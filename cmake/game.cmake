# Helpers for laying out the game's run-time files under the build folder.

# Copies a folder of data files (clip libraries, SVG art) into the game root, keeping it fresh.
function(copy_game_dir target src dst)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${src}/*.json ${src}/*.svg ${src}/*.txt)
  set(_outs)
  foreach(f ${_files})
    file(RELATIVE_PATH rel ${src} ${f})
    set(out ${GAME_ROOT}/${dst}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}
                       DEPENDS ${f} VERBATIM)
    list(APPEND _outs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${_outs})
endfunction()

# A recipe module: a loadable library recipes/<name>/<name>.so with its clip library and art.
# SOURCES are the recipe's own files (its traits and entry point); PAGES the page units it links,
# paths relative to the recipe's folder (../../shopping/pantry_page.cpp). A page whose factory the
# recipe calls but whose unit is not listed fails the link.
function(add_recipe_module name)
  cmake_parse_arguments(R "" "" "SOURCES;PAGES" ${ARGN})
  if(EMSCRIPTEN)
    add_web_recipe_module(${name} SOURCES ${R_SOURCES} PAGES ${R_PAGES})
    return()
  endif()
  add_library(${name} MODULE ${R_SOURCES} ${R_PAGES})
  # No GNU unique symbols, which would make the library impossible to close: unloading a module
  # really unmaps its code.
  target_compile_options(${name} PRIVATE -fno-gnu-unique)
  target_link_libraries(${name} PRIVATE recipe_module_base platform)
  # Every symbol must resolve when the module links, so a page factory without its unit is a link
  # error here rather than a module that fails to load.
  target_link_options(${name} PRIVATE -Wl,-z,defs)
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${GAME_ROOT}/recipes/${name})
  copy_game_dir(${name}_files ${CMAKE_CURRENT_SOURCE_DIR} recipes/${name})
  add_dependencies(${name} ${name}_files)
endfunction()
