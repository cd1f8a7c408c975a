# `cpack -G DEB` in the build folder makes zelpha_<version>_<arch>.deb from
# the install rules. The version is the project's, set once in CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelpha)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZELPHA maintainers <maintainers@users.noreply.c-seed-bec97718.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: dive from a fishing boat to a treasure chest")
set(CPACK_PACKAGE_DESCRIPTION
"A small arcade game for a desktop window, with all of its texts in Japanese.
A fishing boat's captain dives to a treasure chest on the sea bed while his
sidekick comments from the boat. Mash Space to swim and Return to rise, keep
an eye on stamina and oxygen, come up for air, and dodge bombs, an octopus,
a crab, a jellyfish, kelp, a shark, a submarine and its torpedo for about
500 metres. The keyboard or a gamepad plays it; story scenes come before and
after the dive.

The package also holds zelpha-replay, which plays the same game without a
window from a script of commands, for recording and replaying games.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries; the fonts are opened by name through
# fontconfig, which nothing in the binaries tells dpkg-shlibdeps about.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic, fontconfig")

include(CPack)
