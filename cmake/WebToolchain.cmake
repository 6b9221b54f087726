# Compile settings every target of the browser build shares. The libraries
# under QUIZ_WEB_PREFIX are built by `tools/setup web` from Debian's sources.
set(QUIZ_WEB_PREFIX "" CACHE PATH "Where tools/setup web installed the browser build's libraries")
if(QUIZ_WEB_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH ${QUIZ_WEB_PREFIX})
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QUIZ_WEB_PREFIX})
endif()
# The content tables and stores report bad input through exceptions, here
# WebAssembly's own: emscripten's JavaScript exceptions route every
# call that may unwind through a JavaScript wrapper, which cost the first
# screen and every frame a third of their time and the download 300 kB.
# Emscripten's libc++ comes built for them (its "-except" libraries).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Sized for the download: a phone on a slow line waits for every byte, while
# the frames spend their time in SDL's blitters (built apart, at -O3).
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
