"""The browser's data folder in IndexedDB under damage: whatever the database
holds, the app starts, keeps what can be read, and saves again in the same
session; a save the browser refuses shows on the result screen and is made at
the next save; each edition keeps its own store and tab lock; the store of
every edition shared one database before, which is moved over losing
nothing."""

import base64
import json
import time

import browserapp
import cases_quiz
import quizapp
from quizapp import check

SESSION = browserapp.SESSION
ROOT = "/data/quiz-app/norda"
STORE = ROOT + "/preferences.store"
NOT_SAVED = "Je resultaat kon niet worden bewaard."

# IndexedDB as the tests reach it from a page of the app's origin.
IDB = r"""
window.T = {
  open(name, version, upgrade) {
    return new Promise((resolve, reject) => {
      const request = version ? indexedDB.open(name, version) : indexedDB.open(name);
      request.onupgradeneeded = () => upgrade && upgrade(request.result, request.transaction);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
      request.onblocked = () => setTimeout(() => reject(new Error('blocked by an open page')), 5000);
    });
  },
  run(db, mode, work) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(['FILE_DATA'], mode);
      const result = work(transaction.objectStore('FILE_DATA'));
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => reject(transaction.error);
    });
  },
  // Every key and value of a database, values as the test reads them.
  dump(name) {
    return T.open(name).then((db) => {
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return {}; }
      const out = {};
      return T.run(db, 'readonly', (files) => {
        const cursor = files.openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return;
          const v = at.value;
          out[at.key] = {
            time: v && v.timestamp instanceof Date ? 'date' : typeof (v && v.timestamp),
            mode: v && v.mode,
            text: v && v.contents ? new TextDecoder('latin1').decode(v.contents) : null,
            raw: v && v.contents ? null : JSON.stringify(v),
          };
          at.continue();
        };
      }).then(() => { db.close(); return out; });
    });
  },
  // The database that holds `key`, whichever layout the page keeps.
  holding(key) {
    return indexedDB.databases().then((all) => Promise.all(all.map((d) =>
      T.dump(d.name).then((entries) => (key in entries ? d.name : null))))
    ).then((names) => names.find((n) => n) || null);
  },
  put(name, key, value) {
    return T.open(name).then((db) => T.run(db, 'readwrite', (f) => { f.put(value, key); })
      .then(() => db.close()));
  },
  change(name, key, edit) {
    return T.open(name).then((db) => T.run(db, 'readwrite', (f) => {
      const get = f.get(key);
      get.onsuccess = () => f.put(edit(get.result), key);
    }).then(() => db.close()));
  },
  dropFiles(name) {
    return T.open(name).then((db) => {
      const version = db.version + 1;
      db.close();
      return T.open(name, version, (d) => d.deleteObjectStore('FILE_DATA'));
    }).then((db) => db.close());
  },
};
"""


def origin_page(context):
    """A page of the app's origin that runs no app: IndexedDB as it stands."""
    page = context.page()
    page.call("Page.navigate", {"url": SESSION["server"].url + "no-app-here"})
    page.wait_for("document.readyState === 'complete'")
    page.evaluate(IDB)
    return page


def answer_chapter(app, theme="Rekenen", chapter="Breuken"):
    app.click(theme)
    app.click(chapter, settle=30)
    while quizapp.position_of(app.dump()) is not None:
        cases_quiz.answer(app)
    app.send("frames 30")


def results_of(prefs):
    return sorted(k for k in prefs if k.startswith("chapter_") and k.endswith("_result"))


def logged_in(app):
    app.send("frames 30")  # a stored name passes the login on by itself
    return "LoginPanel" not in app.dump()["panels"]


def first_run(edition):
    """Anna's name and one result, saved and the page closed."""
    app = browserapp.BrowserApp(edition)
    app.send("type Anna")
    app.click("Start")
    answer_chapter(app)
    results = results_of(app.prefs())
    check(app.finish() == 0 and results, "the first run stores a result")
    return results


def saves_again(edition, results):
    """A new result saved in this session is there after a restart, beside
    `results` (what had to survive); returns the stored keys."""
    app = browserapp.BrowserApp(edition)
    if not logged_in(app):
        app.send("type Anna")
        app.click("Start")
    answer_chapter(app, "Rekenen", "Procenten")
    check(app.finish() == 0, "the run quits cleanly")
    again = browserapp.BrowserApp(edition)
    check(logged_in(again), "the name is kept")
    stored = results_of(again.prefs())
    again.finish()
    check(len(stored) > len(results) and set(results) <= set(stored),
          "the new result is saved beside %r: %r" % (results, stored))
    return stored


def case_damaged_indexeddb_is_repaired_and_nothing_readable_is_erased():
    # Each damage on a store holding a name and a result, done between two
    # runs in whatever database holds the store.
    damages = {
        # The edition's folder entry stored as a file.
        "folder as a file": ("put", ROOT, "({timestamp: new Date(), mode: 33188, "
                                          "contents: new TextEncoder().encode('in the way')})"),
        # A time that is no Date.
        "time not a date": ("change", STORE, "(v) => Object.assign(v, {timestamp: 'gisteren'})"),
        # The store itself unreadable; its copies are not.
        "unreadable entry": ("put", STORE, "({timestamp: new Date(), mode: 0, note: 'bad'})"),
        # Keys outside the data folder, one of them through "..".
        "keys outside": ("put", "/tmp/planted.txt", "({timestamp: new Date(), mode: 33188, "
                                                     "contents: new Uint8Array([65])})"),
    }
    failed = []
    for name, (how, key, value) in damages.items():
        edition = quizapp.Edition()
        try:
            results = first_run(edition)
            tools = origin_page(edition.context)
            db = tools.evaluate("T.holding(%s)" % json.dumps(STORE))
            check(db, "%s: the store is in IndexedDB" % name)
            if how == "put":
                tools.evaluate("T.put(%s, %s, %s)" % (json.dumps(db), json.dumps(key), value))
            else:
                tools.evaluate("T.change(%s, %s, %s)" % (json.dumps(db), json.dumps(key), value))
            if name == "keys outside":
                tools.evaluate("T.put(%s, %s, {timestamp: new Date(), mode: 33188, contents: "
                               "new Uint8Array([66])})" % (json.dumps(db), json.dumps(ROOT + "/../../../tmp/dotted.txt")))

            app = browserapp.BrowserApp(edition)
            check(logged_in(app), "%s: the name is read" % name)
            if name != "unreadable entry":
                check(results_of(app.prefs()) == results, "%s: the result is read" % name)
            if name == "keys outside":
                planted = app.page.evaluate("['/tmp/planted.txt', '/tmp/dotted.txt']"
                                            ".filter((p) => FS.analyzePath(p).exists)")
                check(planted == [], "%s: nothing lands outside the data folder: %r" % (name, planted))
            app.finish()
            saves_again(edition, results if name != "unreadable entry" else [])

            entries = tools.evaluate("T.holding(%s).then((n) => T.dump(n))" % json.dumps(STORE))
            if name == "folder as a file":
                aside = [k for k, v in entries.items() if v["text"] == "in the way"]
                check(aside and all(k.startswith(ROOT + "/") for k in aside),
                      "%s: the file is kept inside the folder: %r" % (name, aside))
            if name == "time not a date":
                check(entries[STORE]["time"] == "date", "%s: saved with a Date" % name)
            if name == "unreadable entry":
                kept = [k for k, v in entries.items() if v["raw"] and '"note":"bad"' in v["raw"]]
                check(kept, "%s: what could not be read is kept: %r" % (name, sorted(entries)))
        except Exception as error:  # every damage is tried, and every failure named
            said = str(error)
            failed.append(said if said.startswith(name) else "%s: %s" % (name, said))
        finally:
            edition.remove()
    check(not failed, "; ".join(failed))


def case_object_store_deleted_while_the_app_runs_is_made_again_with_everything():
    edition = quizapp.Edition()
    try:
        results = first_run(edition)
        app = browserapp.BrowserApp(edition)
        check(logged_in(app), "the name is read")
        tools = origin_page(edition.context)
        db = tools.evaluate("T.holding(%s)" % json.dumps(STORE))
        # Waits for the app's page to let the database go.
        tools.evaluate("T.dropFiles(%s)" % json.dumps(db), timeout=20)
        answer_chapter(app, "Rekenen", "Procenten")
        check(app.finish() == 0, "the run quits cleanly")
        again = browserapp.BrowserApp(edition)
        check(logged_in(again), "the name is written again")
        stored = results_of(again.prefs())
        again.finish()
        check(len(stored) == 2 and set(results) <= set(stored),
              "the earlier and the new result are written again: %r" % stored)
    finally:
        edition.remove()


REFUSE_WRITES = """
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (...args) {
  const request = put.apply(this, args);
  if (window.refuseWrites) this.transaction.abort();
  return request;
};
"""


def case_a_refused_indexeddb_write_shows_on_the_result_and_is_made_at_the_next_save():
    edition = quizapp.Edition()
    try:
        # The browser refuses the page's writes while told to, as it does
        # when storage is full: the transaction aborts.
        app = browserapp.BrowserApp(edition, before_load=REFUSE_WRITES)
        app.dump()
        app.page.evaluate("window.refuseWrites = true")
        app.send("type Anna")
        app.click("Start")
        answer_chapter(app)
        app.page.evaluate("window.quizStoreSynced()")
        app.send("frames 2")
        texts = app.dump()["texts"]
        check(NOT_SAVED in texts, "the result screen says the result was not kept: %r %r" % (texts, app.page.console[-5:]))

        app.page.evaluate("window.refuseWrites = false")
        app.click("Opnieuw", settle=30)
        while quizapp.position_of(app.dump()) is not None:
            cases_quiz.answer(app)
        app.send("frames 30")
        app.page.evaluate("window.quizStoreSynced()")
        app.send("frames 2")
        check(NOT_SAVED not in app.dump()["texts"], "the next save goes through and says nothing")
        check(app.finish() == 0, "the run quits cleanly")
        again = browserapp.BrowserApp(edition)
        check(logged_in(again), "the name typed while writes were refused is kept")
        check(results_of(again.prefs()), "the result is kept")
        again.finish()
    finally:
        edition.remove()


def case_each_edition_has_its_own_tab_lock():
    context = SESSION["browser"].context()
    try:
        pages = []
        for edition in ("norda", "talma-one"):
            page = context.page()
            page.before_load("window.quizTestSetup = {noServiceWorker: true};")
            page.open(SESSION["server"].url + "index.html?edition=" + edition)
            pages.append(page)
        # The talma-one tab starts while the norda tab runs.
        panels = json.loads(pages[1].evaluate(
            "Promise.race([window.quizDriver('dump'), "
            "new Promise((r) => setTimeout(() => r('{\"panels\": \"waiting\"}'), 10000))])"))["panels"]
        check(panels == ["LoginPanel"], "another edition's tab does not wait: %r" % panels)
        # A second norda tab does.
        third = context.page()
        third.before_load("window.quizTestSetup = {noServiceWorker: true};")
        third.open(SESSION["server"].url + "index.html?edition=norda")
        time.sleep(0.3)
        status = third.evaluate("document.getElementById('status').textContent")
        check("ander tabblad" in status, "a second tab of one edition waits: %r" % status)
    finally:
        context.close()


# Today's layout before the move: one database "/data" (IndexedDB version 21,
# object store FILE_DATA with a "timestamp" index) holding every edition's
# folder, keyed by full path, as emscripten's IDBFS keeps a mount at /data.
SHARED_LAYOUT = r"""
(function (own, entries) {
  return T.open('/data', 21, (db) => {
    db.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
  }).then((db) => T.run(db, 'readwrite', (files) => {
    const dir = (key) => files.put({timestamp: new Date(), mode: 16877}, key);
    dir('/data/quiz-app');
    for (const [key, value] of own) files.put(value, key);
    dir('/data/quiz-app/talma-one');
    files.put({timestamp: new Date(), mode: 33188, contents: entries}, '/data/quiz-app/talma-one/preferences.store');
  }).then(() => db.close()));
})
"""


def case_the_shared_database_of_before_is_moved_to_each_edition_losing_nothing():
    edition = quizapp.Edition()
    try:
        results = first_run(edition)
        tools = origin_page(edition.context)
        # What the edition stores, as the shared database held it.
        own = tools.evaluate(
            "T.open(%s).then((db) => T.run(db, 'readonly', (f) => { const r = []; "
            "const c = f.openCursor(); c.onsuccess = () => { if (c.result) { "
            "r.push([c.result.key, c.result.value]); c.result.continue(); } }; return r; })"
            ".then((r) => { db.close(); return r.map(([k, v]) => [k, {timestamp: v.timestamp.getTime(), "
            "mode: v.mode, contents: v.contents ? btoa(String.fromCharCode(...v.contents)) : null}]); }))"
            % json.dumps(ROOT))
        check(any(k == STORE for k, _ in own), "the edition's own database holds its store: %r" % own)
        store_bytes = next(v["contents"] for k, v in own if k == STORE)
        tools.evaluate(
            "(%s)(%s.map(([k, v]) => [k, Object.assign({timestamp: new Date(v.timestamp), mode: v.mode}, "
            "v.contents ? {contents: Uint8Array.from(atob(v.contents), (c) => c.charCodeAt(0))} : {})]), "
            "Uint8Array.from(atob(%s), (c) => c.charCodeAt(0)))"
            % (SHARED_LAYOUT.strip(), json.dumps(own), json.dumps(store_bytes)))
        tools.evaluate("new Promise((r) => { const d = indexedDB.deleteDatabase(%s); "
                       "d.onsuccess = d.onerror = r; })" % json.dumps(ROOT))

        app = browserapp.BrowserApp(edition)
        check(logged_in(app), "the name is moved over")
        check(results_of(app.prefs()) == results, "and the result")
        app.finish()
        shared = tools.evaluate("T.dump('/data')")
        check(not any(k.startswith(ROOT) for k in shared), "moved out of the shared database: %r" % shared)
        check("/data/quiz-app/talma-one/preferences.store" in shared,
              "another edition's entries stay until it opens: %r" % sorted(shared))
        saves_again(edition, results)

        # The other edition, opened from its address, finds its store.
        page = edition.context.page()
        page.before_load("window.quizTestSetup = {noServiceWorker: true};")
        page.open(SESSION["server"].url + "index.html?edition=talma-one")
        panels = json.loads(page.driver("dump"))["panels"]
        check("LoginPanel" not in panels, "talma-one's moved store has the name: %r" % panels)
        page.close()
        left = sorted(tools.evaluate("T.dump('/data')"))
        check(left == ["/data/quiz-app"], "only the shared folder entry is left: %r" % left)
    finally:
        edition.remove()
