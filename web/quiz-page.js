// The page around the app: picks the edition, keeps the data folder in
// IndexedDB, keeps a second tab off the same store, registers the service
// worker, feeds the hidden input element and the back button to the app, and
// defines window.quizDriver.
'use strict';
(function () {
  // index.html picked the edition and started the downloads (window.quizBoot).
  const boot = window.quizBoot;
  const edition = boot.edition;
  const DATA = '/data';
  const SHOT = '/tmp/quiz-driver-shot.png';
  // Tests set this before the page loads: the app's options, and files to
  // write before it starts.
  const setup = window.quizTestSetup || {};
  const statusLine = document.getElementById('status');
  const progressBar = document.getElementById('progress');
  const canvas = document.getElementById('canvas');
  const keyboard = document.getElementById('keyboard');
  document.querySelector('link[rel=manifest]').href = 'manifest-' + edition + '.webmanifest';
  document.querySelector('link[rel=icon]').href = 'icon-' + edition + '-192.png';

  let markStarted;
  const started = new Promise((resolve) => { markStarted = resolve; });
  let markStopped;
  const stopped = new Promise((resolve) => { markStopped = resolve; });

  // --- the data folder in IndexedDB (quiz-store.js) --------------------------
  const store = window.QuizStore(edition);
  // One sync at a time; a request during a sync runs one more after it, so
  // the last committed write is always saved. The app hears whether it went
  // through: a failed one shows on the result screen until a later save
  // goes through.
  let syncRunning = null;
  let syncWanted = false;
  let syncTimer = 0;
  function tellApp(problem) {
    if (!Module.calledRun) return;
    Module.ccall('host_store_persisted', null, ['string'], [problem]);
    wake();
  }
  function syncStore() {
    if (syncRunning) {
      syncWanted = true;
      return syncRunning;
    }
    syncRunning = store.save().then(() => tellApp(''), (error) => {
      console.warn('Could not save the data folder: ' + error);
      tellApp(String(error && error.message || error) || 'the browser refused the write');
    }).then(() => {
      syncRunning = null;
      if (syncWanted) {
        syncWanted = false;
        return syncStore();
      }
    });
    return syncRunning;
  }
  function storeSynced() {
    if (syncTimer) {
      clearTimeout(syncTimer);
      syncTimer = 0;
      return syncStore();
    }
    return syncRunning || Promise.resolve();
  }

  function writeTestFiles() {
    for (const [path, base64] of Object.entries(setup.files || {})) {
      const parts = path.split('/').filter(Boolean);
      for (let i = 1; i < parts.length; ++i) {
        const folder = '/' + parts.slice(0, i).join('/');
        if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
      }
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      FS.writeFile(path, bytes);
    }
  }

  // --- the data packages (web/pack_data.py) --------------------------------
  // A 4-byte index length, the index ([[path, size], ...]) and the files.
  function mountPackage(buffer) {
    const length = new DataView(buffer).getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
    let offset = 4 + length;
    for (const [path, size] of index) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(buffer, offset, size));
      offset += size;
    }
  }
  function fail(error) {
    progressBar.hidden = true;
    statusLine.textContent = 'De app kan niet laden: ' + error.message;
  }

  // --- the app's wake-ups and page hooks --------------------------------
  let wakeTimer = 0;
  const wake = () => { if (Module.calledRun) Module._host_wake(); };

  window.Module = {
    canvas: canvas,
    arguments: setup.args || ['--resources', '/assets/' + edition],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The wasm index.html compiles as it downloads.
    instantiateWasm: function (imports, receive) {
      boot.compiled.then((module) => WebAssembly.instantiate(module, imports)
        .then((instance) => receive(instance, module)))
        .catch((error) => fail(error));
      return {};
    },
    preRun: [function () {
      addRunDependency('quiz-packages');
      boot.data.then((packages) => {
        packages.forEach(mountPackage);
        removeRunDependency('quiz-packages');
      }, fail);
    }, function () {
      ENV.SDL_VIDEODRIVER = 'emscripten';
      ENV.XDG_DATA_HOME = DATA;
      addRunDependency('quiz-data-folder');
      store.load(FS, waitForOtherTab).then(() => {
        writeTestFiles();
        removeRunDependency('quiz-data-folder');
      });
    }],
    onRuntimeInitialized: function () {
      statusLine.textContent = unguardedNote;
      progressBar.hidden = true;
      // Long enough to be read, then out of the way of the app.
      if (unguardedNote) setTimeout(() => { statusLine.textContent = ''; }, 8000);
      markStarted();
    },
    hostScheduleSync: function () {
      if (!syncTimer) syncTimer = setTimeout(() => { syncTimer = 0; syncStore(); }, 0);
    },
    hostWakeAfter: function (ms) {
      clearTimeout(wakeTimer);
      wakeTimer = setTimeout(wake, ms);
    },
    hostFirstFrame: function () {
      performance.mark('quiz-first-frame');
      // Only now, so that its copy of the files does not compete with the
      // first load and finds them in the HTTP cache.
      if ('serviceWorker' in navigator && !setup.noServiceWorker)
        navigator.serviceWorker.register('sw.js').catch((error) => {
          console.warn('No offline copy: ' + error.message);
        });
    },
    hostStopped: function (code) {
      exitCode = code;
      storeSynced().then(() => markStopped(code));
    },
    hostAskBeforeLeaving: function (on) {
      askBeforeLeaving = on;
    },
    hostTextInput: function (on, x, y, width, height) {
      textInputOn = on;
      if (!on) {
        keyboard.blur();
        return;
      }
      const ratio = window.devicePixelRatio || 1;
      keyboard.style.left = (x / ratio) + 'px';
      keyboard.style.top = (y / ratio) + 'px';
      keyboard.style.width = Math.max(1, width / ratio) + 'px';
      keyboard.style.height = Math.max(1, height / ratio) + 'px';
      keyboard.value = SENTINEL;
      keyboard.focus({ preventScroll: true });
    },
  };
  let exitCode = null;
  let textInputOn = false;
  // While a quiz runs, a reload or a closed tab would lose it: the browser's
  // own prompt asks first.
  let askBeforeLeaving = false;
  window.addEventListener('beforeunload', (event) => {
    if (!askBeforeLeaving) return;
    event.preventDefault();
    event.returnValue = '';
  });
  // Said once the app is up when nothing can keep a second tab off the store.
  let unguardedNote = '';

  // Whatever may change what the app shows wakes its loop.
  for (const type of ['pointerdown', 'pointerup', 'pointermove', 'touchstart', 'touchend',
                      'touchmove', 'mousedown', 'mouseup', 'mousemove', 'wheel']) {
    canvas.addEventListener(type, wake, { passive: true });
  }
  for (const type of ['keydown', 'keyup', 'resize', 'focus', 'blur', 'orientationchange']) {
    window.addEventListener(type, wake, { passive: true });
  }
  document.addEventListener('visibilitychange', () => {
    wake();
    if (document.visibilityState === 'hidden' && window.FS) storeSynced();
  });
  window.addEventListener('pagehide', () => { if (window.FS) storeSynced(); });

  // --- a phone's keyboard through the hidden input element ---------------
  // One character stays in the element, so that erasing on an empty field
  // still reaches the page as an input event.
  const SENTINEL = ' ';
  // A tap on the canvas while a field takes text keeps the element focused
  // (and so the keyboard up), and gives it back its focus from within the
  // tap, which a phone accepts as the user's wish for a keyboard.
  canvas.addEventListener('mousedown', (event) => { if (textInputOn) event.preventDefault(); });
  canvas.addEventListener('pointerup', () => {
    if (textInputOn && document.activeElement !== keyboard) keyboard.focus({ preventScroll: true });
  });
  keyboard.addEventListener('compositionend', (event) => {
    if (event.data && Module.calledRun) Module.ccall('host_text', null, ['string'], [event.data]);
    keyboard.value = SENTINEL;
  });
  keyboard.addEventListener('input', (event) => {
    if (event.isComposing || !Module.calledRun) return;
    if (event.inputType && event.inputType.startsWith('delete')) {
      Module._host_key(1);
    } else if (event.data) {
      Module.ccall('host_text', null, ['string'], [event.data]);
    } else if (event.inputType === 'insertLineBreak') {
      Module._host_key(2);
    }
    keyboard.value = SENTINEL;
  });

  // --- the back button as the app's back key -------------------------------
  // A guard entry in the history: going back lands on it, and the app gets
  // its back key (a running quiz asks first) instead of the page leaving.
  history.replaceState({ quiz: 'base' }, '');
  history.pushState({ quiz: 'guard' }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ quiz: 'guard' }, '');
    if (Module.calledRun) Module._host_key(0);
  });

  // --- the driver ----------------------------------------------------------
  // One command of the --script driver on the running app; resolves to the
  // text it prints (for screenshot, a PNG data URL).
  window.quizDriver = function (line) {
    return started.then(() => {
      const text = String(line).trim();
      const shot = /^screenshot(\s|$)/.test(text);
      const printed = Module.ccall('host_driver_run', 'string', ['string'],
                                   [shot ? 'screenshot ' + SHOT : text]);
      if (!shot || printed.startsWith('error:')) return printed;
      const bytes = FS.readFile(SHOT);
      FS.unlink(SHOT);
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return 'data:image/png;base64,' + btoa(binary);
    });
  };
  // For tests and benchmarks: the data folder saved; the driver's exit code.
  window.quizStoreSynced = () => started.then(storeSynced);
  window.quizStopped = stopped;
  Object.defineProperty(window, 'quizExitCode', { get: () => exitCode });

  // --- start ---------------------------------------------------------------
  function start() {
    if (statusLine.textContent.indexOf('Laden...') !== 0) statusLine.textContent = 'Laden...';
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    boot.script.then((source) => new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load quiz-app.js'));
      document.body.appendChild(script);
    })).catch(fail);
  }
  // One tab at a time on an edition's store: a second tab of that edition
  // waits, says so, and starts when the first one closes (and has saved
  // everything). Each edition keeps its own store, so other editions' tabs
  // do not wait.
  function waitForOtherTab() {
    statusLine.textContent = 'De app is al open in een ander tabblad. ' +
                             'Sluit dat tabblad om hier verder te gaan.';
  }
  const LOCK = 'quiz-app-store-' + edition;
  if (navigator.locks) {
    navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) {
        start();
        return stopped;
      }
      waitForOtherTab();
      return navigator.locks.request(LOCK, () => {
        start();
        return stopped;
      });
    });
  } else {
    // Nothing keeps a second tab off the store: the pupil is told, since two
    // tabs would each save over what the other stored.
    console.warn('No Web Locks in this browser: a second tab is not kept off the store.');
    unguardedNote = 'Let op: deze browser kan niet voorkomen dat de app in twee tabbladen ' +
                    'tegelijk open is. Gebruik hem in \u00e9\u00e9n tabblad, anders kunnen ' +
                    'resultaten verloren gaan.';
    start();
  }
})();
