// The page around the app: picks the edition, keeps the data folder in
// IndexedDB, keeps a second tab off the same store, registers the service
// worker, feeds the hidden input element and the back button to the app, and
// defines window.quizDriver.
'use strict';
(function () {
  // The build writes the editions in (cmake/Editions.cmake); the first is
  // the default.
  const EDITIONS = '@QUIZ_WEB_EDITIONS@'.split(' ');
  const DATA = '/data';
  const SHOT = '/tmp/quiz-driver-shot.png';
  const params = new URLSearchParams(location.search);
  let edition = params.get('edition') || EDITIONS[0];
  if (!EDITIONS.includes(edition)) {
    console.warn('Unknown edition "' + edition + '"; showing ' + EDITIONS[0] + '.');
    edition = EDITIONS[0];
  }
  // Tests set this before the page loads: the app's options, and files to
  // write before it starts.
  const setup = window.quizTestSetup || {};
  const statusLine = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const keyboard = document.getElementById('keyboard');
  document.querySelector('link[rel=manifest]').href = 'manifest-' + edition + '.webmanifest';
  document.querySelector('link[rel=icon]').href = 'icon-' + edition + '-192.png';

  let markStarted;
  const started = new Promise((resolve) => { markStarted = resolve; });
  let markStopped;
  const stopped = new Promise((resolve) => { markStopped = resolve; });

  // --- the data folder in IndexedDB -------------------------------------
  // One sync at a time; a request during a sync runs one more after it, so
  // the last committed write is always saved.
  let syncRunning = null;
  let syncWanted = false;
  let syncTimer = 0;
  function syncStore() {
    if (syncRunning) {
      syncWanted = true;
      return syncRunning;
    }
    syncRunning = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.warn('Could not save the data folder: ' + error);
        resolve();
      });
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

  // --- the app's wake-ups and page hooks --------------------------------
  let wakeTimer = 0;
  const wake = () => { if (Module.calledRun) Module._host_wake(); };

  window.Module = {
    canvas: canvas,
    arguments: setup.args || ['--resources', '/assets/' + edition],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    preRun: [function () {
      ENV.SDL_VIDEODRIVER = 'emscripten';
      ENV.XDG_DATA_HOME = DATA;
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
      addRunDependency('quiz-data-folder');
      FS.syncfs(true, (error) => {
        if (error) console.warn('Could not load the data folder: ' + error + '; starting clean.');
        writeTestFiles();
        removeRunDependency('quiz-data-folder');
      });
    }],
    onRuntimeInitialized: function () {
      statusLine.textContent = unguardedNote;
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
  function loadScripts(names) {
    return names.reduce((previous, name) => previous.then(() => new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + name));
      document.body.appendChild(script);
    })), Promise.resolve());
  }
  function start() {
    statusLine.textContent = 'Laden...';
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    loadScripts(['fonts.data.js', edition + '.data.js', 'quiz-app.js']).catch((error) => {
      statusLine.textContent = 'De app kan niet laden: ' + error.message;
    });
  }
  // One tab at a time on the store: a second tab waits, says so, and starts
  // when the first one closes (and has saved everything).
  if (navigator.locks) {
    navigator.locks.request('quiz-app-store', { ifAvailable: true }, (lock) => {
      if (lock) {
        start();
        return stopped;
      }
      statusLine.textContent = 'De app is al open in een ander tabblad. ' +
                               'Sluit dat tabblad om hier verder te gaan.';
      return navigator.locks.request('quiz-app-store', () => {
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

  if ('serviceWorker' in navigator && !setup.noServiceWorker)
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('No offline copy: ' + error.message);
    });
})();
