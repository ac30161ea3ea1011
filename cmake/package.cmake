# The Debian package (cpack -G DEB, or scripts/package.sh): the "game" install component and the
# executable in games/ laid out under /usr, stripped. The bundled font is left out; the package depends on the distribution's font package
# instead, which installs the same files where the engine looks when its own copy is missing
# (CUPCAKE_SYSTEM_FONT_DIR). The shared-library dependencies are computed by dpkg-shlibdeps from
# the executable, the engine and the recipe modules; tests/install/debian_package.sh checks them,
# and that lintian, Debian's package checker, reports no error and no warning.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${CUPCAKE_APP_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Cupcake Bakery developers")
set(CPACK_PACKAGE_CONTACT "Cupcake Bakery developers <${CUPCAKE_CONTACT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cupcake-baking game for young children")
# Lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A child picks one of three recipes and shops for the ingredients, bakes the\ncupcakes and decorates them. Every action is a tap, a drag or a swipe,\nanswered with animation, sound effects and spoken praise; no reading is\nneeded.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine is the package's own library: dpkg-shlibdeps finds it here, not in another package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-sil-andika)
# The game component and the executable in games/, as one package named after the game.
set(CPACK_COMPONENTS_ALL game games_launcher)
# Debian ships binaries without their symbols (a quarter of the size).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
