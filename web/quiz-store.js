// The edition's data folder (/data/quiz-app/<edition>) kept in IndexedDB, in
// a database of its own named after the folder. Its entries have the form
// emscripten's IDBFS gives them (key: the full path; value: {timestamp: Date,
// mode, contents}), but loading and saving are done here, so that damage
// stays local:
// - only keys inside the folder are read: nothing from elsewhere ever lands
//   in the app's files;
// - an entry that cannot be read is left where it is and never deleted; once
//   the app writes a file of that name it is moved aside, not written over;
// - a file where a folder belongs is set aside as "<name>.damaged-<stamp>";
// - a missing object store, or a database deleted under the page, is made
//   again, and everything in the folder is written anew;
// - a save writes what changed and deletes only what this page loaded or
//   wrote and the app has since removed.
// Before editions had databases of their own they all shared one ("/data");
// an edition's entries there are moved into its own database once.
'use strict';
window.QuizStore = function (edition) {
  const ROOT = '/data/quiz-app/' + edition;
  const FILES = 'FILE_DATA';
  const SHARED = '/data';
  const idb = window.indexedDB;
  // emscripten's file system, once the app's script has made it.
  let FS = null;

  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('transaction aborted'));
    });
  }
  function stamp() {
    return new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+/, '');
  }
  function inside(key) {
    if (typeof key !== 'string') return false;
    if (key === ROOT) return true;
    if (!key.startsWith(ROOT + '/')) return false;
    return key.slice(ROOT.length + 1).split('/').every((part) => part && part !== '.' && part !== '..');
  }
  // A new name for what must not be written over; the edition's folder
  // keeps what is set aside of it.
  const asides = new Set();
  function asideName(path) {
    const base = (path === ROOT ? ROOT + '/' + edition : path) + '.damaged-' + stamp();
    let name = base;
    for (let n = 2; localKind(name) || known.has(name) || unreadable.has(name) || asides.has(name); ++n)
      name = base + '-' + n;
    asides.add(name);
    return name;
  }
  function validDate(value) {
    return value instanceof Date && !isNaN(value.getTime());
  }

  // --- the database -------------------------------------------------------
  let database = null;
  // True when the database or its object store was made anew since the
  // last save: everything is written again.
  let fresh = false;

  function open(name, version, upgrade) {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = version ? idb.open(name, version) : idb.open(name);
      } catch (error) {
        reject(error);
        return;
      }
      request.onupgradeneeded = (event) => upgrade(request.result, event);
      request.onsuccess = () => resolve(request.result);
      request.onerror = (event) => {
        event.preventDefault();
        reject(request.error);
      };
    });
  }
  function makeFiles(db) {
    if (db.objectStoreNames.contains(FILES)) return;
    db.createObjectStore(FILES).createIndex('timestamp', 'timestamp', { unique: false });
    fresh = true;
  }
  function keep(db) {
    // Another tab or a script that deletes or upgrades the database waits
    // for this connection: let it go, and open again at the next save.
    db.onversionchange = () => {
      db.close();
      if (database === db) database = null;
    };
    db.onclose = () => { if (database === db) database = null; };
    database = db;
    return db;
  }
  function ownDatabase() {
    if (database) return Promise.resolve(database);
    return open(ROOT, 0, makeFiles).then((db) => {
      if (db.objectStoreNames.contains(FILES)) return keep(db);
      // The object store was deleted: a new version makes it again.
      console.warn('The data folder\'s object store was missing; it is made again.');
      const version = db.version + 1;
      db.close();
      return open(ROOT, version, makeFiles).then(keep);
    });
  }

  // Every key of `db`, then the value of each key that `wanted` takes, in one
  // transaction: [key, value, read] (read false where the value could not
  // be had). One bad entry spoils nothing else.
  function readAll(db, wanted) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction([FILES], 'readonly');
      const files = transaction.objectStore(FILES);
      const entries = [];
      const keys = files.getAllKeys();
      keys.onsuccess = () => {
        for (const key of keys.result.filter(wanted)) {
          const entry = [key, undefined, false];
          entries.push(entry);
          const get = files.get(key);
          get.onsuccess = () => {
            entry[1] = get.result;
            entry[2] = true;
          };
          get.onerror = (event) => event.preventDefault();
        }
        const outside = keys.result.length - entries.length;
        if (outside && db.name === ROOT)
          console.warn('Ignored ' + outside + ' stored entries outside ' + ROOT + '.');
      };
      transaction.oncomplete = () => resolve(entries);
      transaction.onabort = () => reject(transaction.error || new Error('transaction aborted'));
    });
  }
  function shape(value) {
    if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return null;
    if (FS.isDir(value.mode)) return { dir: true, mode: value.mode };
    if (!FS.isFile(value.mode)) return null;
    const contents = value.contents;
    let bytes = null;
    if (contents instanceof Uint8Array) bytes = contents;
    else if (ArrayBuffer.isView(contents))
      bytes = new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    else if (contents instanceof ArrayBuffer) bytes = new Uint8Array(contents);
    else if (Array.isArray(contents) && contents.every((b) => Number.isInteger(b) && b >= 0 && b < 256))
      bytes = Uint8Array.from(contents);
    return bytes ? { dir: false, mode: value.mode, bytes: bytes } : null;
  }

  // --- what the page knows of the database ----------------------------------
  // Per key saved or loaded: the file's time and size, and whether a later
  // write could share that time (then it is written again).
  let known = new Map();
  // Keys that could not be read, with their value where there was one.
  const unreadable = new Map();

  function localKind(path) {
    try {
      const node = FS.lstat(path);
      return FS.isDir(node.mode) ? 'dir' : FS.isFile(node.mode) ? 'file' : 'other';
    } catch (error) {
      return null;
    }
  }
  // Makes `path` a folder, setting aside whatever file is in its way.
  function folder(path) {
    const kind = localKind(path);
    if (kind === 'dir') return;
    if (kind) {
      const aside = asideName(path);
      console.warn('The stored ' + path + ' is not a folder; it is kept as ' + aside + '.');
      FS.rename(path, aside);
    }
    FS.mkdir(path);
  }
  function folders(path) {
    let at = ROOT;
    for (const part of path.slice(ROOT.length + 1).split('/').slice(0, -1)) {
      at += '/' + part;
      folder(at);
    }
  }

  function loadEntries(entries) {
    FS.mkdirTree(ROOT);
    let bad = 0;
    entries.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    for (const [key, value, read] of entries) {
      const entry = read ? shape(value) : null;
      if (!entry) {
        unreadable.set(key, read ? value : undefined);
        ++bad;
        continue;
      }
      // A time that is no date is not trusted: the entry is written again.
      const dated = validDate(value.timestamp);
      const time = dated ? value.timestamp.getTime() : Date.now();
      try {
        if (key === ROOT && !entry.dir) {
          // The edition's folder stored as a file: the folder stays, and
          // the file is kept inside it.
          const aside = asideName(ROOT);
          console.warn('The stored ' + ROOT + ' is not a folder; it is kept as ' + aside + '.');
          FS.writeFile(aside, entry.bytes);
          continue;
        }
        folders(key);
        if (entry.dir) {
          folder(key);
        } else if (localKind(key) === 'dir') {
          unreadable.set(key, value);
          ++bad;
          continue;
        } else {
          FS.writeFile(key, entry.bytes);
        }
        FS.chmod(key, entry.mode);
        FS.utime(key, time, time);
        if (dated) known.set(key, { time: time, size: entry.dir ? 0 : entry.bytes.length, sure: true });
      } catch (error) {
        unreadable.set(key, value);
        ++bad;
      }
    }
    if (bad) console.warn(bad + ' stored entries of ' + ROOT + ' could not be read; they are kept.');
  }

  // --- the shared database of earlier versions -------------------------------
  function sharedEntries() {
    // Opened only if it is there: an upgrade from nothing is undone.
    return open(SHARED, 0, (db, event) => { event.target.transaction.abort(); })
      .then((db) => {
        if (!db.objectStoreNames.contains(FILES)) {
          db.close();
          return null;
        }
        return readAll(db, inside).then((entries) => ({ db: db, entries: entries }),
                                        (error) => { db.close(); throw error; });
      }, (error) => {
        if (error && error.name === 'AbortError') return null;
        throw error;
      });
  }
  function moveShared(own) {
    return sharedEntries().then((shared) => {
      if (!shared) return;
      const entries = shared.entries.filter((entry) => entry[2]);
      if (entries.length < shared.entries.length)
        console.warn('Some shared stored entries of ' + ROOT + ' could not be read; they stay.');
      if (!entries.length) {
        shared.db.close();
        return;
      }
      // Only what the edition's own database lacks: a move cut short is
      // finished at the next start, never over newer entries.
      return new Promise((resolve, reject) => {
        const transaction = own.transaction([FILES], 'readwrite');
        const files = transaction.objectStore(FILES);
        const keys = files.getAllKeys();
        keys.onsuccess = () => {
          const have = new Set(keys.result);
          for (const [key, value] of entries) if (!have.has(key)) files.put(value, key);
        };
        transaction.oncomplete = () => resolve();
        transaction.onabort = () => reject(transaction.error || new Error('transaction aborted'));
      }).then(() => {
        const away = shared.db.transaction([FILES], 'readwrite');
        for (const [key] of entries) away.objectStore(FILES).delete(key);
        return finished(away);
      }).then(() => {
        console.log('Moved ' + entries.length + ' stored entries of ' + ROOT +
                    ' into its own database.');
      }).finally(() => shared.db.close());
    });
  }
  // A tab of an earlier version holds the shared lock while it runs; the
  // move waits for it to close (`waiting` says so).
  function withSharedLock(work, waiting) {
    if (!navigator.locks) return work();
    return navigator.locks.request('quiz-app-store', { ifAvailable: true }, (lock) => {
      if (lock) return work();
      waiting();
      return navigator.locks.request('quiz-app-store', work);
    });
  }

  // --- loading and saving ---------------------------------------------------
  // Loads the folder before the app starts; resolves in any case (what cannot
  // be loaded is logged and left where it is).
  function load(fileSystem, waiting) {
    FS = fileSystem;
    return ownDatabase().then((db) => {
      return sharedEntries().then((shared) => {
        const some = shared && shared.entries.length;
        if (shared) shared.db.close();
        if (some) return withSharedLock(() => moveShared(db), waiting || (() => {}));
      }).catch((error) => {
        console.warn('Could not move the shared stored entries of ' + ROOT + ': ' + error);
      }).then(() => readAll(db, inside));
    }).then(loadEntries, (error) => {
      FS.mkdirTree(ROOT);
      console.warn('Could not load the data folder: ' + error + '; it is saved from now on.');
    }).then(() => { fresh = false; });
  }

  // Every folder and file inside the folder (other nodes cannot be stored).
  function localEntries() {
    const entries = new Map();
    if (localKind(ROOT) !== 'dir') return entries;
    const check = [ROOT];
    while (check.length) {
      const path = check.pop();
      const kind = localKind(path);
      if (kind !== 'dir' && kind !== 'file') continue;
      const node = FS.lstat(path);
      entries.set(path, { dir: kind === 'dir', mode: node.mode, time: node.mtime.getTime(),
                          size: kind === 'dir' ? 0 : node.size });
      if (kind === 'dir')
        for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') check.push(path + '/' + name);
    }
    return entries;
  }

  // Saves what changed since the last save; rejects when it could not.
  function save() {
    return ownDatabase().then((db) => {
      if (fresh) {
        known = new Map();
        fresh = false;
      }
      const readAt = Date.now();
      const local = localEntries();
      const puts = [];
      for (const [path, entry] of local) {
        const was = known.get(path);
        if (!was || !was.sure || was.time !== entry.time || was.size !== entry.size)
          puts.push([path, entry]);
      }
      // No folder at all is no reason to delete what it held.
      const gone = local.size ? [...known.keys()].filter((path) => !local.has(path)) : [];
      if (!puts.length && !gone.length) return;
      const transaction = db.transaction([FILES], 'readwrite');
      const files = transaction.objectStore(FILES);
      const moved = [];
      const saved = finished(transaction);
      try {
        for (const [path, entry] of puts) {
          if (unreadable.has(path)) {
            const value = unreadable.get(path);
            if (value !== undefined) files.put(value, asideName(path));
            moved.push(path);
          }
          const value = { timestamp: new Date(entry.time), mode: entry.mode };
          if (!entry.dir) value.contents = FS.readFile(path);
          files.put(value, path);
        }
        for (const path of gone) files.delete(path);
      } catch (error) {
        // All or nothing: half a save could pair a new file with an old copy.
        saved.catch(() => {});
        try {
          transaction.abort();
        } catch (finished) {
          // already over
        }
        throw error;
      }
      return saved.then(() => {
        for (const [path, entry] of puts)
          known.set(path, { time: entry.time, size: entry.size, sure: entry.time < readAt });
        for (const path of gone) known.delete(path);
        for (const path of moved) unreadable.delete(path);
      });
    }).catch((error) => {
      // Opened again at the next save, and repaired where it must be.
      if (database) database.close();
      database = null;
      throw error;
    });
  }

  return { root: ROOT, load: load, save: save };
};
