# Compile settings every target of the browser build shares. The libraries
# under QUIZ_WEB_PREFIX are built by `tools/setup web` from Debian's sources.
set(QUIZ_WEB_PREFIX "" CACHE PATH "Where tools/setup web installed the browser build's libraries")
if(QUIZ_WEB_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH ${QUIZ_WEB_PREFIX})
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QUIZ_WEB_PREFIX})
endif()
# The content tables and stores report bad input through exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
