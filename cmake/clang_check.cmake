# The clang build compiles the game, the runner, the window's host and the
# tools for real; the tests and the benchmarks only for syntax, which shows
# clang accepts them at a fraction of the cost of building them twice. (The
# web host is compiled by emscripten's clang 14 in its own build.)
file(GLOB CLANG_SYNTAX_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/package/*.cpp ${CMAKE_SOURCE_DIR}/tests/web/*.cpp
  ${CMAKE_SOURCE_DIR}/bench/*.cpp)
add_library(zelpha_clang_syntax OBJECT EXCLUDE_FROM_ALL ${CLANG_SYNTAX_SOURCES})
target_compile_options(zelpha_clang_syntax PRIVATE -fsyntax-only)
target_include_directories(zelpha_clang_syntax PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# For their headers: what tests/CMakeLists.txt links the tests with.
target_link_libraries(zelpha_clang_syntax PRIVATE zelpha_sdl zelpha_headless zelpha_web_files zelpha_sound)
target_compile_definitions(zelpha_clang_syntax PRIVATE
  ZELPHA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZELPHA_BINARY_DIR="${CMAKE_BINARY_DIR}"
  ZELPHA_VERSION="${PROJECT_VERSION}" ZELPHA_APP_ID="${ZELPHA_APP_ID}")
