# Installing the game as a Linux game is laid out (cmake --install build --prefix P):
#   P/bin/cupcake                              the executable (P/games/cupcake in the Debian package)
#   P/lib/cupcake/engine/libplatform.so        the engine
#   P/lib/cupcake/recipes/<name>/<name>.so     the recipe modules
#   P/share/cupcake/assets, fonts, recipes/<name>/   the clip libraries, art, sounds and the font
#   P/share/applications, P/share/icons/hicolor      the desktop entry and the icons
#   P/share/metainfo, P/share/man/man6, P/share/doc/cupcake-bakery   the AppStream metadata, the
#                                              manual page, the copyright file and the changelog
# The executable finds everything from its own folder (platform/engine.h), so a moved prefix
# still plays. Install rules are in the "game" component, the bundled font in "fonts": the Debian
# package leaves the font out and depends on the distribution's font package instead. The
# executable is in "launcher" (bin/) for cmake --install and in "games_launcher" (games/, where
# Debian keeps games; only when named, as the package does).
set(CUPCAKE_INSTALL_DATA_DIR share/cupcake)
set(CUPCAKE_INSTALL_MODULE_DIR lib/cupcake)
# The engine has a folder of its own below the modules' one: a library directly in a folder of
# lib/ would make the package run ldconfig, which a private library does not need.
set(CUPCAKE_INSTALL_ENGINE_DIR ${CUPCAKE_INSTALL_MODULE_DIR}/engine)
# The font's folder in the distribution: used when the game's own copy is not installed.
set(CUPCAKE_SYSTEM_FONT_DIR /usr/share/fonts/truetype/andika)
# The desktop's name for the game: the desktop entry's file name and the icon's name.
set(CUPCAKE_APP_NAME cupcake-bakery)
# The game's id in software centres (AppStream), a reverse domain name, and the developers' mail
# address (the package's maintainer). Both are made up, as the deployment settings are
# (docs/settings.md); a release replaces them with the maker's own.
set(CUPCAKE_APPSTREAM_ID org.example.cupcake_bakery)
set(CUPCAKE_CONTACT_MAIL cupcake-bakery@example.org)

# Files of the build folder's data folders that are the build system's own, not the game's.
set(CUPCAKE_BUILD_FILES PATTERN CMakeFiles EXCLUDE PATTERN CMakeLists.txt EXCLUDE PATTERN Makefile EXCLUDE
    PATTERN "*.cmake" EXCLUDE PATTERN "*.so" EXCLUDE)

# A recipe module: its library, and whatever its data folder in the build holds (clip
# libraries, art, sounds).
function(install_recipe_module name)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/../../engine")
  install(TARGETS ${name} LIBRARY DESTINATION ${CUPCAKE_INSTALL_MODULE_DIR}/recipes/${name} COMPONENT game)
  install(DIRECTORY ${GAME_ROOT}/recipes/${name}/ DESTINATION ${CUPCAKE_INSTALL_DATA_DIR}/recipes/${name}
          COMPONENT game ${CUPCAKE_BUILD_FILES})
endfunction()

# The executable, the engine, the shell's data and the font (called once the targets exist).
function(install_game)
  # bin/ and games/ are both one folder below the prefix, so one run path serves both.
  set_target_properties(cupcake PROPERTIES INSTALL_RPATH "$ORIGIN/../${CUPCAKE_INSTALL_ENGINE_DIR}")
  install(TARGETS cupcake RUNTIME DESTINATION bin COMPONENT launcher)
  install(TARGETS cupcake RUNTIME DESTINATION games COMPONENT games_launcher EXCLUDE_FROM_ALL)
  install(TARGETS platform LIBRARY DESTINATION ${CUPCAKE_INSTALL_ENGINE_DIR} COMPONENT game)
  install(DIRECTORY ${GAME_ROOT}/assets DESTINATION ${CUPCAKE_INSTALL_DATA_DIR} COMPONENT game
          ${CUPCAKE_BUILD_FILES})
  install(DIRECTORY ${GAME_ROOT}/fonts DESTINATION ${CUPCAKE_INSTALL_DATA_DIR} COMPONENT fonts)
  # The desktop entry and the icons: the PNGs rendered at build time and the art itself.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CUPCAKE_APP_NAME}.desktop DESTINATION share/applications
          COMPONENT game)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons COMPONENT game)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
          RENAME ${CUPCAKE_APP_NAME}.svg COMPONENT game)
endfunction()
