# Package.cmake -- the Debian package: `cpack -G DEB` in a build tree made with
# CMAKE_INSTALL_PREFIX=/usr gives fusefight_<version>_amd64.deb, its
# dependencies worked out from the programs themselves. Debian keeps games'
# programs in /usr/games: the package preset installs them there.

set(FUSEFIGHT_MAINTAINER "Fusefight developers <developers@fusefight.org>")
set(FUSEFIGHT_RELEASE_DATE_RFC2822 "Wed, 16 Dec 2026 12:00:00 +0000")

# What Debian asks of every package beside the programs: the copyright and
# the changelog, compressed and without a time stamp.
set(package_docs ${CMAKE_BINARY_DIR}/package-files)
configure_file(data/copyright.in ${package_docs}/copyright COPYONLY)
configure_file(data/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(
  OUTPUT ${package_docs}/changelog.gz
  COMMAND gzip -9 -n -k -f ${package_docs}/changelog
  DEPENDS ${package_docs}/changelog
  VERBATIM)
add_custom_target(fusefight_package_docs ALL DEPENDS ${package_docs}/changelog.gz)
install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fusefight)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fusefight)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${FUSEFIGHT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arena game of timed bombs for one to four people")
set(CPACK_PACKAGE_DESCRIPTION
    "Four combatants lay timed bombs on a grid of 15 by 15 tiles; blasts break\n\
walls, set off other bombs and leave power-ups behind. People play at one\n\
keyboard or with gamepads against computer combatants, game after game,\n\
keeping the scores.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font the game links to rather than carrying a copy of it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fusefight.org")
include(CPack)
