# The web edition's data, made by this (native) build: pictures without a
# PNG decoder and every line of text rasterised by the desktop's own fonts.
# scripts/prepare-web.sh builds the target `zelpha_web_data` and hands the
# folder to the WebAssembly build in build-web/.
file(GLOB WEB_TEXT_SOURCES CONFIGURE_DEPENDS
  src/shell/*.cpp src/flow/*.cpp src/dive/*.cpp src/display/*.cpp src/story/*.cpp
  src/closing/*.cpp src/platform/dialog/*.h src/platform/dialog/*.cpp src/platform/loop/*.cpp src/platform/web/*.cpp src/platform/web/page/*.cpp)
file(GLOB WEB_MUSIC CONFIGURE_DEPENDS tools/music/*.txt)
# The data files' formats: written here, read by the web builds, tested natively.
file(GLOB WEB_DATA_SOURCES CONFIGURE_DEPENDS src/platform/web/data/*.cpp)
add_library(zelpha_web_files STATIC ${WEB_DATA_SOURCES})
target_link_libraries(zelpha_web_files PUBLIC zelpha_game)
add_executable(make-web-data EXCLUDE_FROM_ALL tools/web/make_web_data.cpp)
target_link_libraries(make-web-data PRIVATE zelpha_web_files zelpha_headless ${CMAKE_DL_LIBS})
set(WEB_DATA_DIR ${CMAKE_BINARY_DIR}/web-data)
add_custom_command(OUTPUT ${WEB_DATA_DIR}/text.bin
  COMMAND make-web-data ${WEB_DATA_DIR} ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/tools/music ${WEB_TEXT_SOURCES}
  DEPENDS make-web-data ${WEB_TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/assets ${WEB_MUSIC}
  COMMENT "Making the web edition's pictures and text table")
add_custom_target(zelpha_web_data DEPENDS ${WEB_DATA_DIR}/text.bin)
