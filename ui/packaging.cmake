# Installation of the program with its desktop entry, icon and AppStream metainfo, and the
# Debian package that CPack builds from the same install rules.
include(GNUInstallDirs)

set(VETROLAN_APP_ID cz.vetrolan.vetrolan)

install(TARGETS vetrolan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
    install(FILES ${VETROLAN_RESOURCE_DIR}/${VETROLAN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VETROLAN_RESOURCE_DIR}/${VETROLAN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${VETROLAN_RESOURCE_DIR}/vetrolan.xpm
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${VETROLAN_APP_ID}.xpm)
endif()

set(CPACK_PACKAGE_NAME vetrolan)
set(CPACK_PACKAGE_VENDOR "Vetrolan")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aerodux: air duct sizing calculator (Czech interface)")
set(CPACK_PACKAGE_CONTACT "Vetrolan maintainers <maintainers@vetrolan.invalid>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Liberation Sans stands in for the layout's face; DejaVu Sans is its fallback.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Components of other parts of the tree (tests, benchmarks) are not packaged.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
