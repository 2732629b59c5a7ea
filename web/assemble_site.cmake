# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site folder: the page, its one script (the page's modules and the core's glue
# bundled), the style sheet, the module's .wasm, the formula drawings, the fonts, the layout
# description, the manifest, the icon and the service worker, whose cache list and version
# name every file with its content. The page names every other file of its first frame in
# <link rel="preload">, so that the browser fetches them side by side with the script; the
# whole site, gzipped, must stay under SIZE_LIMIT_KIB (as web/CMakeLists.txt sets it), as a
# server sends it.
#   cmake -DSITE=... -DSOURCES=... -DRESOURCES=... -DMODULE=... -DLAYOUT=... -DFONTS=... -P
# FONTS is the folder of the WOFF2 fonts that the build cuts to the site's characters.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/pictures)
file(GLOB pages ${SOURCES}/*.html ${SOURCES}/*.js ${SOURCES}/*.css ${SOURCES}/*.webmanifest)
file(COPY ${pages} DESTINATION ${SITE})
# The page's texts, one catalogue per language.
file(COPY ${SOURCES}/lang DESTINATION ${SITE} FILES_MATCHING PATTERN "*.json")
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
file(COPY ${MODULE} ${module_dir}/${module_name}.wasm DESTINATION ${SITE})
file(GLOB formulas ${RESOURCES}/formula_*.svg)
file(COPY ${formulas} DESTINATION ${SITE}/pictures)
file(COPY ${RESOURCES}/vetrolan.svg DESTINATION ${SITE})
file(COPY ${FONTS}/LiberationSans-Regular.woff2 ${FONTS}/LiberationSerif-Italic.woff2
     DESTINATION ${SITE}/fonts)
# The installed app's icon for the systems that want a picture of pixels, rendered from the
# drawing, in a palette of 256 colours with alpha (pngquant: no channel more than 1 % off, a
# third of the bytes). Larger sizes come from the drawing itself, which the manifest names
# first for any size: a 512 px picture would add 6 KiB to every visit.
if(NOT PNGQUANT)
    find_program(PNGQUANT pngquant REQUIRED)
endif()
foreach(size 192)
    execute_process(COMMAND rsvg-convert -w ${size} -h ${size} -o ${SITE}/icon-${size}.png
                            ${RESOURCES}/vetrolan.svg COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${PNGQUANT} --force --strip --speed 1 --ext .png
                            ${SITE}/icon-${size}.png COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The layout in Czech as layout.json, and beside it, for each other language that the layout's
# build wrote (vetrolan-layout.<code>.json), what that language changes in it (layout.<code>.json,
# layout_overrides.py); the page's head names those languages, and a page in any other language
# shows the Czech layout.
set(layout_languages "")
if(LAYOUT)
    file(COPY_FILE ${LAYOUT} ${SITE}/layout.json)
    get_filename_component(layout_dir ${LAYOUT} DIRECTORY)
    get_filename_component(layout_name ${LAYOUT} NAME_WLE)
    file(GLOB translated_layouts ${layout_dir}/${layout_name}.*.json)
    foreach(translated IN LISTS translated_layouts)
        get_filename_component(file_name ${translated} NAME)
        string(REGEX REPLACE "^${layout_name}\\.(.+)\\.json$" "\\1" code ${file_name})
        execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/layout_overrides.py ${LAYOUT} ${translated}
                                ${SITE}/layout.${code}.json COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND layout_languages ${code})
    endforeach()
endif()

# The JSON files without the blanks between their tokens.
file(GLOB json_files ${SITE}/*.json ${SITE}/lang/*.json ${SITE}/*.webmanifest)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/compact_json.py ${json_files}
                COMMAND_ERROR_IS_FATAL ANY)

# The scripts as the browser gets them: the page's modules and the core's glue bundled into
# one module, app.js, and minified (esbuild), so that the browser fetches one script instead
# of thirteen, each waiting for the one that imports it, and gzip reads them as one text.
if(NOT ESBUILD)
    find_program(ESBUILD esbuild REQUIRED)
endif()
execute_process(COMMAND ${ESBUILD} ${SITE}/app.js --bundle --format=esm --minify
                        --log-level=warning --outfile=${SITE}.app.js
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB scripts ${SITE}/*.js ${SITE}/*.mjs)
file(REMOVE ${scripts})
file(RENAME ${SITE}.app.js ${SITE}/app.js)
execute_process(COMMAND ${ESBUILD} ${SITE}/style.css --minify --log-level=warning
                        --outfile=${SITE}/style.css --allow-overwrite COMMAND_ERROR_IS_FATAL ANY)

# The first frame's files, fetched as soon as the page's head is read: the core's .wasm, the
# layout, the formula drawings and the fonts (the page's head loads its one module itself).
set(preloads "")
file(GLOB fetched RELATIVE ${SITE} ${SITE}/*.wasm ${SITE}/layout.json ${SITE}/pictures/*.svg)
list(SORT fetched)
foreach(file IN LISTS fetched)
    string(APPEND preloads "<link rel=\"preload\" href=\"${file}\" as=\"fetch\" crossorigin>\n")
endforeach()
file(GLOB fonts RELATIVE ${SITE} ${SITE}/fonts/*.woff2)
foreach(font IN LISTS fonts)
    string(APPEND preloads
           "<link rel=\"preload\" href=\"${font}\" as=\"font\" type=\"font/woff2\" crossorigin>\n")
endforeach()
file(READ ${SITE}/index.html page)
list(JOIN layout_languages " " layout_languages)
string(REPLACE "<meta name=\"layout-languages\" content=\"\">"
       "<meta name=\"layout-languages\" content=\"${layout_languages}\">" page "${page}")
string(FIND "${page}" "<script type=\"module\"" script)
if(script EQUAL -1)
    message(FATAL_ERROR "index.html loads no module")
endif()
string(SUBSTRING "${page}" 0 ${script} head)
string(SUBSTRING "${page}" ${script} -1 rest)
file(WRITE ${SITE}/index.html "${head}${preloads}${rest}")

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
execute_process(COMMAND ${ESBUILD} ${SITE}/service_worker.js --minify --log-level=warning
                        --outfile=${SITE}/service_worker.js --allow-overwrite
                COMMAND_ERROR_IS_FATAL ANY)

# The site as a server sends it gzipped, each file at gzip's best level.
if(NOT SIZE_LIMIT_KIB)
    set(SIZE_LIMIT_KIB 150)
endif()
file(GLOB_RECURSE files ${SITE}/*)
set(gzipped 0)
foreach(file IN LISTS files)
    set(packed ${SITE}.size-check.gz)
    file(ARCHIVE_CREATE OUTPUT ${packed} PATHS ${file} FORMAT raw COMPRESSION GZip
         COMPRESSION_LEVEL 9)
    file(SIZE ${packed} size)
    math(EXPR gzipped "${gzipped} + ${size}")
endforeach()
file(REMOVE ${SITE}.size-check.gz)
math(EXPR limit "${SIZE_LIMIT_KIB} * 1024")
if(gzipped GREATER limit)
    message(FATAL_ERROR "The site is ${gzipped} bytes gzipped, above ${SIZE_LIMIT_KIB} KiB")
endif()
message(STATUS "The site: ${gzipped} bytes gzipped (at most ${SIZE_LIMIT_KIB} KiB)")
