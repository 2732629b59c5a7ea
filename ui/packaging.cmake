# SPDX-License-Identifier: GPL-3.0-or-later
# Installation of the program with its manual page, desktop entry, icons, AppStream metainfo,
# copyright and changelog. The Debian package is built from debian/ with dpkg-buildpackage,
# which runs these install rules.
include(GNUInstallDirs)

# The component id of the desktop entry, the metainfo and the icons; it stays as it is. The
# tests read it too.
set(VETROLAN_APP_ID cz.vetrolan.vetrolan CACHE INTERNAL "The component id")
set(VETROLAN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/debian)
set(VETROLAN_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS vetrolan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    # A stripped install (cmake --install --strip) also drops the compiler's notes.
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                    --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vetrolan\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")

    find_program(VETROLAN_RSVG_CONVERT rsvg-convert)
    find_program(VETROLAN_GZIP gzip)
    if(NOT VETROLAN_RSVG_CONVERT OR NOT VETROLAN_GZIP)
        message(FATAL_ERROR "Installing needs rsvg-convert and gzip (Debian packages "
                            "librsvg2-bin and gzip; scripts/setup.sh installs them)")
    endif()

    # The PNG icons, each rendered from the one scalable drawing.
    set(icon_svg ${VETROLAN_RESOURCE_DIR}/vetrolan.svg)
    set(icon_pngs)
    foreach(size IN LISTS VETROLAN_ICON_SIZES)
        set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
        set(png ${icon_dir}/${VETROLAN_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
            COMMAND ${VETROLAN_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
                    ${icon_svg}
            DEPENDS ${icon_svg}
            COMMENT "Rendering the ${size} px icon"
            VERBATIM)
        list(APPEND icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    # The icon test looks at the rendered PNGs.
    set(VETROLAN_ICON_PNGS ${icon_pngs} CACHE INTERNAL "The rendered hicolor icons")
    install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${VETROLAN_APP_ID}.svg)

    # The manual pages (English and Czech) and the changelog, compressed as Debian keeps them:
    # most strongly and without a time stamp or name in the header, so that the package is
    # reproducible.
    function(vetrolan_compress source compressed)
        get_filename_component(directory ${compressed} DIRECTORY)
        add_custom_command(OUTPUT ${compressed}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
            COMMAND ${VETROLAN_GZIP} -9nc ${source} > ${compressed}
            DEPENDS ${source}
            COMMENT "Compressing ${source}")
    endfunction()
    set(man_page ${CMAKE_CURRENT_BINARY_DIR}/man/vetrolan.1.gz)
    set(man_page_cs ${CMAKE_CURRENT_BINARY_DIR}/man/cs/vetrolan.1.gz)
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    vetrolan_compress(${PROJECT_SOURCE_DIR}/doc/vetrolan.1 ${man_page})
    vetrolan_compress(${PROJECT_SOURCE_DIR}/doc/vetrolan.cs.1 ${man_page_cs})
    vetrolan_compress(${VETROLAN_PACKAGING_DIR}/changelog ${changelog})
    add_custom_target(vetrolan_install_files ALL DEPENDS ${icon_pngs} ${man_page} ${man_page_cs}
                      ${changelog})

    install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${man_page_cs} DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
    install(FILES ${VETROLAN_RESOURCE_DIR}/${VETROLAN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VETROLAN_RESOURCE_DIR}/${VETROLAN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # Debian keeps these under the package's name, not the project's.
    install(FILES ${VETROLAN_PACKAGING_DIR}/copyright ${changelog}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vetrolan)
endif()
