# The recipe registry (recipes/recipes.json): RECIPES lists the module names of the recipes the
# game ships, in the table's order, and the engine gets the table's text (platform/recipes.cpp
# parses it), so the build and the game read one table.
set(RECIPE_REGISTRY ${CMAKE_SOURCE_DIR}/recipes/recipes.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RECIPE_REGISTRY})
file(READ ${RECIPE_REGISTRY} RECIPE_REGISTRY_TEXT)
string(JSON _count LENGTH "${RECIPE_REGISTRY_TEXT}" recipes)
set(RECIPES)
math(EXPR _last "${_count} - 1")
foreach(_i RANGE ${_last})
  string(JSON _name GET "${RECIPE_REGISTRY_TEXT}" recipes ${_i} module)
  list(APPEND RECIPES ${_name})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/recipe_registry.inc.in ${CMAKE_BINARY_DIR}/generated/recipe_registry.inc @ONLY)
