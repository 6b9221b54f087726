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

host::SingleProcessFileSystem& Browser() {
    static host::SingleProcessFileSystem browser(host::OperatingSystemFileSystem(),
                                                 [] { HostScheduleStoreSync(); });
    return browser;
}

}  // namespace

namespace host {

FileSystem& FileSystem::Real() {
    return Browser();
}

}  // namespace host

// The page after each copy of the data folder into IndexedDB: an empty
// `problem` when it went through, else why it did not.
extern "C" EMSCRIPTEN_KEEPALIVE void host_store_persisted(const char* problem) {
    if (problem == nullptr || problem[0] == '\0')
        Browser().SetNotPersisted(std::nullopt);
    else
        Browser().SetNotPersisted(std::string(problem));
}

#endif
