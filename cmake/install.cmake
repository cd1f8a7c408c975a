# What an install puts where, in the layout Debian gives games: the programs
# in games/, their pictures and sounds in share/games/zelpha/. The game finds
# that folder from its own executable (src/platform/media/files.cpp), so the
# install works under any prefix.

# The AppStream id, which also names the desktop entry and the metainfo file.
# The project has no web home yet: example.org's names are reserved and can
# never point at anyone else's pages. Change both together when it has one.
set(ZELPHA_APP_ID org.example.zelpha)
set(ZELPHA_WEB https://zelpha.example.org)

include(GNUInstallDirs)
set(ZELPHA_GAMES_DIR games)
set(ZELPHA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/zelpha)
set(ZELPHA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zelpha)

install(TARGETS zelpha zelpha-replay RUNTIME DESTINATION ${ZELPHA_GAMES_DIR})
# The game reads icon.png for its window; the other sizes are the desktop's
# (below) and the web page's.
install(DIRECTORY assets/ DESTINATION ${ZELPHA_DATA_DIR}
        PATTERN "icon[0-9]*.png" EXCLUDE PATTERN "icon-*.png" EXCLUDE)

install(FILES packaging/zelpha.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${ZELPHA_APP_ID}.desktop)
foreach(size 16 24 32 48 64 128 256 512)
  set(icon assets/icon${size}.png)
  if(size EQUAL 32)
    set(icon assets/icon.png)
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zelpha.png)
endforeach()

set(metainfo ${CMAKE_BINARY_DIR}/packaging/${ZELPHA_APP_ID}.metainfo.xml)
configure_file(packaging/zelpha.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go in compressed, the way Debian ships them;
# -n keeps the name and time out, so the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(page zelpha.6 zelpha-replay.6 changelog)
  set(out ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${page} > ${out}
    DEPENDS packaging/${page}
    VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(zelpha_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zelpha.6.gz ${CMAKE_BINARY_DIR}/packaging/zelpha-replay.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${ZELPHA_DOC_DIR})
