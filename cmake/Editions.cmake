# The editions, read from content/AppNames.def, the file the app's names
# table is made of, so that the build knows the same editions as the app:
#   QUIZ_EDITIONS        asset folders and --edition values ("talma-one"),
#                        derived as content::FolderName derives them;
#   QUIZ_EDITION_TITLES  the names shown for them ("TALMA ONE").
set(editions_file ${PROJECT_SOURCE_DIR}/content/AppNames.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${editions_file})
file(STRINGS ${editions_file} editions_lines)
set(QUIZ_EDITIONS)
set(QUIZ_EDITION_TITLES)
foreach(line IN LISTS editions_lines)
  if(line MATCHES "^QUIZ_EDITION\\(([A-Z][A-Z0-9_]*)\\)$")
    string(TOLOWER ${CMAKE_MATCH_1} folder)
    string(REPLACE "_" "-" folder ${folder})
    string(REPLACE "_" " " title ${CMAKE_MATCH_1})
    list(APPEND QUIZ_EDITIONS ${folder})
    list(APPEND QUIZ_EDITION_TITLES ${title})
  elseif(NOT line MATCHES "^[ \t]*(//.*)?$")
    # A line the compiler would read but this loop would not: stop rather
    # than build without that edition.
    message(FATAL_ERROR "${editions_file}: not an edition line: ${line}")
  endif()
endforeach()
if(NOT QUIZ_EDITIONS)
  message(FATAL_ERROR "${editions_file} names no edition")
endif()
