# Install.cmake -- the installed game: programs, pictures, font, menu entry,
# software-centre description, icons and manual pages, in the usual places
# under any prefix.

set(generated ${CMAKE_BINARY_DIR}/install-files)
# Named in the manual page: where an installed game finds its pictures.
set(FUSEFIGHT_DATA_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/fusefight)
configure_file(data/org.fusefight.Fusefight.desktop.in ${generated}/${FUSEFIGHT_APP_ID}.desktop @ONLY)
configure_file(data/org.fusefight.Fusefight.metainfo.xml.in ${generated}/${FUSEFIGHT_APP_ID}.metainfo.xml @ONLY)

# Manual pages are installed compressed, without a time stamp, so that two
# builds give the same bytes.
set(manuals "")
foreach(page fusefight fusefight-sim)
  configure_file(data/${page}.6 ${generated}/${page}.6 @ONLY)
  add_custom_command(
    OUTPUT ${generated}/${page}.6.gz
    COMMAND gzip -9 -n -k -f ${generated}/${page}.6
    DEPENDS ${generated}/${page}.6
    VERBATIM)
  list(APPEND manuals ${generated}/${page}.6.gz)
endforeach()
add_custom_target(fusefight_manuals ALL DEPENDS ${manuals})

install(TARGETS fusefight fusefight-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${FUSEFIGHT_RUN_DIR}/${FUSEFIGHT_IMAGE_FOLDER} ${FUSEFIGHT_RUN_DIR}/${FUSEFIGHT_SOUND_FOLDER}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fusefight)
install(FILES ${generated}/${FUSEFIGHT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${FUSEFIGHT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${FUSEFIGHT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The font is the system's DejaVu Sans, linked rather than copied. The link is
# relative when the font lies under the same prefix, so that the tree can be
# moved as a whole, and absolute otherwise.
install(CODE "
  set(font_folder \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/fusefight\")
  set(font_target \"${FUSEFIGHT_FONT}\")
  cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX \"\${font_target}\" NORMALIZE font_under_prefix)
  if(font_under_prefix)
    file(RELATIVE_PATH font_target \"\${font_folder}\" \"\${font_target}\")
  endif()
  set(font_link \"\$ENV{DESTDIR}\${font_folder}/sans.ttf\")
  message(STATUS \"Installing: \${font_link} -> \${font_target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${font_folder}\")
  file(CREATE_LINK \"\${font_target}\" \"\${font_link}\" SYMBOLIC)
")
