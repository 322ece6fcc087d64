'use strict';
// The page around the game's canvas: the data folder on IndexedDB, audio after the first touch,
// the back gesture, the hidden tab, photos, links and the goodbye screen.
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  if (params.get('fit') === 'letterbox') document.body.classList.add('letterbox');

  // Long presses, pinches and pulls belong to the game, not to the page.
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) {
    canvas.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener('touchmove', (e) => {
    if (e.target === canvas || e.touches.length > 1) e.preventDefault();
  }, { passive: false });

  let syncing = false;
  let syncAgain = false;
  function syncData() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('velvetmeadow: saving to IndexedDB failed:', err);
      if (syncAgain) {
        syncAgain = false;
        syncData();
      }
    });
  }

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  let hidden = document.hidden;
  function audioOutput(on) {
    const ctx = audioContext();
    if (!ctx) return;
    if (on) ctx.resume().catch(() => {});
    else ctx.suspend().catch(() => {});
  }

  // Browsers keep audio off until a touch. The game is told before it sees the touch, so the
  // first sound it asks for after it is heard.
  let guarded = false;
  function firstTouch() {
    if (Module._vm_web_audio_unlocked) Module._vm_web_audio_unlocked();
    const ctx = audioContext();
    if (ctx && ctx.state !== 'running' && !hidden) ctx.resume().catch(() => {});
    // An entry pushed after a touch is one the back gesture stops at.
    if (!guarded) {
      guarded = true;
      history.pushState({ velvetmeadow: true }, '');
    }
  }
  // Some browsers (iOS) allow audio only from the end of a touch: both ends count.
  for (const type of ['pointerdown', 'touchstart', 'mousedown', 'keydown', 'pointerup', 'touchend', 'click']) {
    window.addEventListener(type, firstTouch, { capture: true, passive: true });
  }
  // The back gesture / button is the device back key; the page stays.
  window.addEventListener('popstate', () => {
    if (Module._vm_web_back) Module._vm_web_back();
    history.pushState({ velvetmeadow: true }, '');
  });

  document.addEventListener('visibilitychange', () => {
    hidden = document.hidden;
    if (Module._vm_web_visibility) Module._vm_web_visibility(hidden ? 0 : 1);
  });

  function offerPhoto(path, name) {
    const file = new File([FS.readFile(path)], name, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch((e) => {
        if (e.name !== 'AbortError') download(file);
      });
    } else {
      download(file);
    }
  }
  function download(file) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // The grown-ups' check has been passed in the game's own overlay.
  function openLink(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  // A page cannot close itself: the game's "yes, leave" ends here.
  function goodbye() {
    audioOutput(false);
    canvas.hidden = true;
    document.getElementById('goodbye').hidden = false;
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  window.Module = {
    canvas,
    vmPage: { syncData, offerPhoto, openLink, goodbye, audioOutput },
    // The settings and the gallery live on IndexedDB; the game starts once they are read.
    preRun: [() => {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('idbfs');
      FS.syncfs(true, (err) => {
        if (err) console.warn('velvetmeadow: reading IndexedDB failed; starting afresh:', err);
        Module.removeRunDependency('idbfs');
      });
    }],
    print: (text) => console.log(text),
    // The game's own messages are not page errors.
    printErr: (text) => console.warn(text),
  };

  if ('serviceWorker' in navigator && params.get('sw') !== '0') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('velvetmeadow: no offline play:', e));
  }
})();
