# The browser build's output in QUIZ_WEB_OUTPUT (tools/setup web: build/web):
# index.html and its script, quiz-app.js and .wasm, one data package per
# edition (with its hyphenation patterns) and one for the fonts (each also gzipped), the icons, manifests and
# the service worker.
set(QUIZ_WEB_OUTPUT "${PROJECT_BINARY_DIR}/web" CACHE PATH "Where the browser build's files go")
set(web_src ${PROJECT_SOURCE_DIR}/web)
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set_target_properties(quiz-app PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUIZ_WEB_OUTPUT})
target_link_options(quiz-app PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=['_main','_host_wake','_host_driver_run','_host_driver_exit_code','_host_text','_host_key','_host_activate','_host_store_persisted']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString']")

set(web_outputs)
# Each edition's resources at /assets/<edition>, the page passes --resources,
# with the hyphenation patterns of its languages where the app looks for them
# on Debian (host::Hyphenation), copies of Debian's hyphen-* files.
set(hyphen_dir /usr/share/hyphen)
foreach(edition IN LISTS QUIZ_EDITIONS)
  file(GLOB_RECURSE edition_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${edition}/*)
  set(edition_hyphen ${PROJECT_BINARY_DIR}/web-hyphen/${edition})
  set(hyphen_files)
  set(themes_csv ${PROJECT_SOURCE_DIR}/assets/${edition}/Database/Themes.csv)
  set(subject_languages ${PROJECT_SOURCE_DIR}/content/SubjectLanguages.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${themes_csv} ${subject_languages}
               ${web_src}/edition_languages.py)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${web_src}/edition_languages.py ${themes_csv} ${subject_languages}
    OUTPUT_VARIABLE edition_languages OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" edition_languages "${edition_languages}")
  foreach(language IN LISTS edition_languages)
    configure_file(${hyphen_dir}/hyph_${language}.dic ${edition_hyphen}/hyph_${language}.dic
                   COPYONLY)
    list(APPEND hyphen_files ${edition_hyphen}/hyph_${language}.dic)
  endforeach()
  add_custom_command(
    OUTPUT ${QUIZ_WEB_OUTPUT}/${edition}.data ${QUIZ_WEB_OUTPUT}/${edition}.data.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_WEB_OUTPUT}
    COMMAND ${Python3_EXECUTABLE} ${web_src}/pack_data.py ${QUIZ_WEB_OUTPUT}/${edition}.data
            ${PROJECT_SOURCE_DIR}/assets/${edition}@/assets/${edition}
            ${edition_hyphen}@${hyphen_dir}
    DEPENDS ${edition_files} ${hyphen_files} ${web_src}/pack_data.py ${web_src}/compress.py
    COMMENT "Packing the ${edition} edition for the browser"
    VERBATIM)
  list(APPEND web_outputs ${QUIZ_WEB_OUTPUT}/${edition}.data ${QUIZ_WEB_OUTPUT}/${edition}.data.gz)
endforeach()

# The fonts where the app looks for them on Debian, cut down to what the
# editions and the app's own texts show (plus what a pupil may type); the
# build fails where content needs a character the fonts lack. The subsetter
# is Debian's fonttools, run by the Python it was installed for.
set(font_dir /usr/share/fonts/truetype/dejavu)
set(font_files ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf)
find_program(QUIZ_PYFTSUBSET pyftsubset REQUIRED)
file(STRINGS ${QUIZ_PYFTSUBSET} font_python LIMIT_COUNT 1)
string(REGEX REPLACE "^#! *" "" font_python "${font_python}")
separate_arguments(font_python UNIX_COMMAND "${font_python}")
set(font_text_dirs ${PROJECT_SOURCE_DIR}/assets)
foreach(folder IN ITEMS app screens ui host quiz content storage)
  list(APPEND font_text_dirs ${PROJECT_SOURCE_DIR}/${folder})
endforeach()
set(font_text_files)
foreach(folder IN LISTS font_text_dirs)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${folder}/*.csv ${folder}/*.json ${folder}/*.txt
       ${folder}/*.cpp ${folder}/*.h ${folder}/*.def)
  list(APPEND font_text_files ${texts})
endforeach()
set(font_subset_dir ${PROJECT_BINARY_DIR}/web-fonts)
add_custom_command(
  OUTPUT ${QUIZ_WEB_OUTPUT}/fonts.data ${QUIZ_WEB_OUTPUT}/fonts.data.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_WEB_OUTPUT}
  COMMAND ${font_python} ${web_src}/subset_fonts.py ${font_subset_dir} --fonts ${font_files}
          --text ${font_text_dirs}
  COMMAND ${Python3_EXECUTABLE} ${web_src}/pack_data.py ${QUIZ_WEB_OUTPUT}/fonts.data
          ${font_subset_dir}@${font_dir}
  DEPENDS ${font_files} ${font_text_files} ${web_src}/subset_fonts.py ${web_src}/pack_data.py
          ${web_src}/compress.py
  COMMENT "Cutting the fonts down to the characters the app shows"
  VERBATIM)
list(APPEND web_outputs ${QUIZ_WEB_OUTPUT}/fonts.data ${QUIZ_WEB_OUTPUT}/fonts.data.gz)

# The app's script and wasm with their gzip copies.
add_custom_command(
  OUTPUT ${QUIZ_WEB_OUTPUT}/quiz-app.js.gz ${QUIZ_WEB_OUTPUT}/quiz-app.wasm.gz
  COMMAND ${Python3_EXECUTABLE} ${web_src}/compress.py ${QUIZ_WEB_OUTPUT}/quiz-app.js
          ${QUIZ_WEB_OUTPUT}/quiz-app.wasm
  DEPENDS quiz-app ${web_src}/compress.py
  VERBATIM)
list(APPEND web_outputs ${QUIZ_WEB_OUTPUT}/quiz-app.js.gz ${QUIZ_WEB_OUTPUT}/quiz-app.wasm.gz)

# The page, its script and the manifests and icons of every edition. The
# page's script gets the list of editions written in.
file(GLOB page_files CONFIGURE_DEPENDS ${web_src}/*.html ${web_src}/*.js ${web_src}/*.css)
list(FILTER page_files EXCLUDE REGEX "/(sw\\.js|index\\.html)$")
list(JOIN QUIZ_EDITIONS " " QUIZ_WEB_EDITIONS)
configure_file(${web_src}/index.html ${PROJECT_BINARY_DIR}/web-page/index.html @ONLY)
list(APPEND page_files ${PROJECT_BINARY_DIR}/web-page/index.html)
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

# The floor page the first screen is measured against (bench/web).
add_subdirectory(${PROJECT_SOURCE_DIR}/bench/web/floor ${PROJECT_BINARY_DIR}/floor)
