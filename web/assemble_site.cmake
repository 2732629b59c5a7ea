# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site folder: the page, its ES modules and style sheet, the module and its .wasm,
# the formula drawings, the fonts, the layout description, the manifest, the icons and the
# service worker, whose cache list and version name every file with its content.
#   cmake -DSITE=... -DSOURCES=... -DRESOURCES=... -DMODULE=... -DLAYOUT=... -DFONTS=... -P
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/pictures)
file(GLOB pages ${SOURCES}/*.html ${SOURCES}/*.js ${SOURCES}/*.css ${SOURCES}/*.webmanifest)
file(COPY ${pages} DESTINATION ${SITE})
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
file(COPY ${MODULE} ${module_dir}/${module_name}.wasm DESTINATION ${SITE})
file(GLOB formulas ${RESOURCES}/formula_*.svg)
file(COPY ${formulas} DESTINATION ${SITE}/pictures)
file(COPY ${RESOURCES}/vetrolan.svg DESTINATION ${SITE})
file(COPY ${FONTS}/LiberationSans-Regular.ttf ${FONTS}/LiberationSerif-Italic.ttf
     DESTINATION ${SITE}/fonts)
# The installed app's icons, rendered from the drawing.
foreach(size 192 512)
    execute_process(COMMAND rsvg-convert -w ${size} -h ${size} -o ${SITE}/icon-${size}.png
                            ${RESOURCES}/vetrolan.svg COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(LAYOUT)
    file(COPY_FILE ${LAYOUT} ${SITE}/layout.json)
endif()

# The service worker caches exactly these files; a change of any of them is a new version.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(list "")
set(contents "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND list "  \"./${file}\",\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SOURCES}/service_worker.js.in worker)
string(REPLACE "@SITE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@SITE_FILES@" "${list}  \"./\"," worker "${worker}")
file(WRITE ${SITE}/service_worker.js "${worker}")
