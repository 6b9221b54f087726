# The browser build's output in QUIZ_WEB_OUTPUT (tools/setup web: build/web):
# index.html and its script, quiz-app.js and .wasm, one data package per
# edition and one for the fonts, the icons, manifests and the service worker.
set(QUIZ_WEB_OUTPUT "${PROJECT_BINARY_DIR}/web" CACHE PATH "Where the browser build's files go")
set(web_src ${PROJECT_SOURCE_DIR}/web)
# Through web/pack_files.py, which drops the packager's reminder to build
# with -sFORCE_FILESYSTEM (done below).
set(file_packager ${web_src}/pack_files.py ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set_target_properties(quiz-app PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUIZ_WEB_OUTPUT})
target_link_options(quiz-app PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_host_wake','_host_driver_run','_host_driver_exit_code','_host_text','_host_key','_host_activate']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','UTF8ToString']")

set(web_outputs)
# Each edition's resources at /assets/<edition>, the page passes --resources.
foreach(edition IN LISTS QUIZ_EDITIONS)
  file(GLOB_RECURSE edition_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${edition}/*)
  add_custom_command(
    OUTPUT ${QUIZ_WEB_OUTPUT}/${edition}.data ${QUIZ_WEB_OUTPUT}/${edition}.data.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_WEB_OUTPUT}
    COMMAND ${Python3_EXECUTABLE} ${file_packager} ${QUIZ_WEB_OUTPUT}/${edition}.data
            --preload ${PROJECT_SOURCE_DIR}/assets/${edition}@/assets/${edition}
            --js-output=${QUIZ_WEB_OUTPUT}/${edition}.data.js
    DEPENDS ${edition_files}
    COMMENT "Packing the ${edition} edition for the browser"
    VERBATIM)
  list(APPEND web_outputs ${QUIZ_WEB_OUTPUT}/${edition}.data ${QUIZ_WEB_OUTPUT}/${edition}.data.js)
endforeach()

# The fonts where the app looks for them on Debian.
set(font_dir /usr/share/fonts/truetype/dejavu)
set(font_files ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf)
set(font_args)
foreach(font IN LISTS font_files)
  list(APPEND font_args ${font}@${font})
endforeach()
add_custom_command(
  OUTPUT ${QUIZ_WEB_OUTPUT}/fonts.data ${QUIZ_WEB_OUTPUT}/fonts.data.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_WEB_OUTPUT}
  COMMAND ${Python3_EXECUTABLE} ${file_packager} ${QUIZ_WEB_OUTPUT}/fonts.data
          --preload ${font_args} --js-output=${QUIZ_WEB_OUTPUT}/fonts.data.js
  DEPENDS ${font_files}
  COMMENT "Packing the fonts for the browser"
  VERBATIM)
list(APPEND web_outputs ${QUIZ_WEB_OUTPUT}/fonts.data ${QUIZ_WEB_OUTPUT}/fonts.data.js)

# The page, its script and the manifests and icons of every edition. The
# page's script gets the list of editions written in.
file(GLOB page_files CONFIGURE_DEPENDS ${web_src}/*.html ${web_src}/*.js ${web_src}/*.css)
list(FILTER page_files EXCLUDE REGEX "/(sw|quiz-page)\\.js$")
list(JOIN QUIZ_EDITIONS " " QUIZ_WEB_EDITIONS)
configure_file(${web_src}/quiz-page.js ${PROJECT_BINARY_DIR}/web-page/quiz-page.js @ONLY)
list(APPEND page_files ${PROJECT_BINARY_DIR}/web-page/quiz-page.js)
set(page_outputs)
foreach(file IN LISTS page_files)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${QUIZ_WEB_OUTPUT}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${QUIZ_WEB_OUTPUT}/${name}
                     DEPENDS ${file} VERBATIM)
  list(APPEND page_outputs ${QUIZ_WEB_OUTPUT}/${name})
endforeach()
set(icon_args)
set(icon_files)
foreach(edition title IN ZIP_LISTS QUIZ_EDITIONS QUIZ_EDITION_TITLES)
  list(APPEND icon_args "${edition}=${title}")
  list(APPEND icon_files ${PROJECT_SOURCE_DIR}/assets/${edition}/Icons/${edition}.png)
endforeach()
add_custom_command(
  OUTPUT ${QUIZ_WEB_OUTPUT}/icons.stamp
  COMMAND ${Python3_EXECUTABLE} ${web_src}/make_icons.py ${PROJECT_SOURCE_DIR}/assets ${QUIZ_WEB_OUTPUT}
          ${icon_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUIZ_WEB_OUTPUT}/icons.stamp
  DEPENDS ${web_src}/make_icons.py ${PROJECT_SOURCE_DIR}/tools/pngfile.py ${icon_files}
  VERBATIM)
list(APPEND web_outputs ${page_outputs} ${QUIZ_WEB_OUTPUT}/icons.stamp)

# The service worker last: it lists every file above with a version made of
# their contents, so a new build replaces the cache it serves from.
add_custom_target(web_files ALL DEPENDS ${web_outputs})
add_custom_target(web_service_worker ALL
  COMMAND ${Python3_EXECUTABLE} ${web_src}/make_service_worker.py ${web_src}/sw.js ${QUIZ_WEB_OUTPUT}
  COMMENT "Writing the service worker"
  VERBATIM)
add_dependencies(web_service_worker web_files quiz-app)
