# Installing like a Linux game: the program, its assets, a menu entry with full-screen and kiosk
# actions, icons in the hicolor theme, AppStream metadata and a man page; `cpack` makes a .deb.

include(GNUInstallDirs)
set(VM_APP_ID example.velvetmeadow.VelvetMeadow)

install(TARGETS velvetmeadow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS velvetmeadow-desktop LIBRARY DESTINATION lib/velvetmeadow)   # where the program looks for it
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velvetmeadow/assets)
install(FILES dist/${VM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(dist/${VM_APP_ID}.metainfo.xml.in ${VM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(dist/velvetmeadow.6 velvetmeadow.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/velvetmeadow.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is drawn once, as SVG; its PNG sizes are rendered here.
install(FILES art/icon/velvetmeadow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VM_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icons)
  foreach(px 64 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${px}/${VM_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${px}
      COMMAND ${RSVG_CONVERT} -w ${px} -h ${px} ${CMAKE_CURRENT_SOURCE_DIR}/art/icon/velvetmeadow.svg -o ${png}
      DEPENDS art/icon/velvetmeadow.svg VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps)
    list(APPEND icons ${png})
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icons})
else()
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): the PNG icons are not installed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velvetmeadow)
set(CPACK_PACKAGE_VENDOR "The Velvet Meadow developers")
set(CPACK_PACKAGE_CONTACT "The Velvet Meadow developers <developers@velvetmeadow.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's pet-salon game")
set(CPACK_PACKAGE_DESCRIPTION "A kitty is cared for in four activities: hair styling, a spa, room cleaning\nand dress-up. With a kiosk mode, volume control and a grown-ups' check before\nany web page opens.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velvetmeadow.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-user-dirs)
include(CPack)
