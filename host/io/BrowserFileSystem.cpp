// The browser's file system for the app's data: emscripten's in-memory file
// system, whose data folder the page mirrors into IndexedDB. Only built for
// the browser.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "host/io/SingleProcessFileSystem.h"

namespace {

// The page persists the data folder soon after: once the current call into
// the app has returned, so a write is saved whole, never half done.
EM_JS(void, HostScheduleStoreSync, (), {
    if (Module.hostScheduleSync) Module.hostScheduleSync();
});

}  // namespace

namespace host {

FileSystem& FileSystem::Real() {
    static SingleProcessFileSystem browser(OperatingSystemFileSystem(),
                                           [] { HostScheduleStoreSync(); });
    return browser;
}

}  // namespace host

#endif
