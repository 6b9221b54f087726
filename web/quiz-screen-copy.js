// A copy of the screen for screen readers and read-aloud software: one real
// element per item the app describes (a heading, a text, a button, the
// answer field, a picture), placed over the canvas where the item is drawn,
// see-through, so that a reader's focus matches the drawing. Pressing a
// copied button is a tap on the drawn one. What the app announces goes to a
// polite live region.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const copy = document.getElementById('screen-copy');
  const live = document.getElementById('announcer');
  const keyboard = document.getElementById('keyboard');
  let shown = new Map();  // key -> element, of the copy on the page now
  let lastAnnounced = '';

  function place(element, rect, scale) {
    element.style.left = rect[0] * scale + 'px';
    element.style.top = rect[1] * scale + 'px';
    element.style.width = Math.max(1, rect[2] * scale) + 'px';
    element.style.height = Math.max(1, rect[3] * scale) + 'px';
  }

  function make(item) {
    let element;
    if (item.role === 'heading') {
      element = document.createElement('h1');
    } else if (item.role === 'button') {
      element = document.createElement('button');
      element.type = 'button';
      element.tabIndex = -1;  // the keyboard goes through the app's own focus
      // The app acts on the keys itself (the page's listeners get them too):
      // the button's own Enter or Space would press it a second time, and
      // Tab would take the focus where the app's ring is not.
      element.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ' || event.key === 'Tab') event.preventDefault();
      });
      element.addEventListener('keyup', (event) => {
        if (event.key === ' ') event.preventDefault();
      });
      element.addEventListener('click', () => {
        const id = Number(element.dataset.id);
        if (Module.calledRun && element.getAttribute('aria-disabled') !== 'true')
          Module._host_activate(id);
      });
    } else if (item.role === 'picture') {
      element = document.createElement('div');
      element.setAttribute('role', 'img');
    } else {
      element = document.createElement('p');
    }
    element.className = 'copied';
    return element;
  }

  function announce(texts) {
    if (!texts.length) return;
    const text = texts.join(' ');
    // The same words again are a new announcement too.
    live.textContent = text === lastAnnounced ? text + '\u00a0' : text;
    lastAnnounced = live.textContent;
  }

  window.quizScreenCopy = function (json) {
    const screen = JSON.parse(json);
    const scale = canvas.clientWidth / Math.max(1, screen.size[0]);
    const next = new Map();
    let field = null;
    let ringed = null;
    for (const item of screen.items) {
      if (item.role === 'field') {
        field = item;
        continue;
      }
      let key = item.role + '|' + item.text;
      while (next.has(key)) key += '|';
      const element = shown.get(key) || make(item);
      if (item.role === 'picture') element.setAttribute('aria-label', item.text);
      else if (element.textContent !== item.text) element.textContent = item.text;
      if (item.role === 'button') {
        element.dataset.id = item.id;
        element.setAttribute('aria-disabled', item.disabled ? 'true' : 'false');
      }
      place(element, item.rect, scale);
      copy.appendChild(element);  // in reading order
      next.set(key, element);
      if (item.role === 'button' && item.focused) ringed = element;
    }
    for (const [key, element] of shown) if (!next.has(key)) element.remove();
    shown = next;
    // The answer field is the real input the phone keyboard uses.
    if (field) {
      keyboard.removeAttribute('aria-hidden');
      keyboard.setAttribute('aria-label', field.text || 'Antwoord');
      keyboard.tabIndex = -1;
      place(keyboard, field.rect, scale);
      keyboard.style.position = 'fixed';
    } else {
      keyboard.setAttribute('aria-hidden', 'true');
      keyboard.removeAttribute('aria-label');
    }
    // The page's focus follows the app's ring, so that a screen reader
    // says what a Tab or an arrow reached; never away from anything but the
    // page itself or the copy (the answer field keeps it while typing).
    const active = document.activeElement;
    if (ringed && active !== ringed &&
        (!active || active === document.body || active === canvas || copy.contains(active)))
      ringed.focus({ preventScroll: true });
    announce(screen.announce || []);
  };
})();
