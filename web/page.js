// The page's side of the game (linked in front of the compiled game): the saves folder on IndexedDB,
// the first touch (fullscreen, landscape, sound), the portrait screen and the notices.
(function () {
  var SAVES = "/save";
  var RETRY_MS = 5000;
  var page = {
    copying: false,
    again: false,
    refused: false,
    retry: 0,
    // Copies the saves folder out to IndexedDB; one copy at a time, the latest wish is never lost.
    copySaves: function () {
      if (page.copying) { page.again = true; return; }
      page.copying = true;
      FS.syncfs(false, function (err) {
        page.copying = false;
        if (err) page.storageRefused(err);
        else page.storageWorks();
        if (page.again) { page.again = false; page.copySaves(); }
      });
    },
    // Private mode or a full quota: the game plays on, says so once, and tries again now and then.
    storageRefused: function (err) {
      if (!page.refused) {
        page.refused = true;
        console.warn("saves: the browser refuses to store them (" + err + "); the game goes on and tries again");
        page.notice("This browser is not keeping your progress right now; the game tries again.");
      }
      if (!page.retry) page.retry = setTimeout(function () { page.retry = 0; page.copySaves(); }, RETRY_MS);
    },
    storageWorks: function () {
      if (!page.refused) return;
      page.refused = false;
      console.log("saves: the browser keeps them again");
      page.notice("");
    },
    notice: function (text) {
      var n = document.getElementById("notice");
      if (!n) return;
      n.textContent = text;
      n.hidden = !text;
    },
    ready: function () {
      var l = document.getElementById("loading");
      if (l) l.classList.add("done");
      page.firstFrameAt = performance.now();
      document.dispatchEvent(new Event("driftwood-first-frame"));
    },
    fault: function (text) {
      var p = document.getElementById("progress");
      if (p) p.textContent = text;
    },
    portrait: function () { return window.innerHeight > window.innerWidth; },
    scene: -1, // the build index of the scene that plays (the game sets it)
  };
  Module.dwPage = page;

  // The saves folder comes in from IndexedDB before the game starts.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.LIBTHAI_DICTDIR = "/usr/share/libthai";
    FS.mkdir(SAVES);
    try {
      FS.mount(IDBFS, {}, SAVES);
    } catch (e) {
      page.storageRefused(e);
      return;
    }
    addRunDependency("saves");
    FS.syncfs(true, function (err) {
      if (err) page.storageRefused(err);
      removeRunDependency("saves");
    });
  });
  Module.arguments = Module.arguments || ["--data-dir", SAVES];

  // A page hidden or left may be killed next: the last frame's saves go out at once.
  function leaving() { if (document.visibilityState === "hidden") page.copySaves(); }
  document.addEventListener("visibilitychange", leaving);
  window.addEventListener("pagehide", function () { page.copySaves(); });

  // Browsers give fullscreen, the orientation lock and sound only to a user's gesture.
  function firstTouch() {
    window.removeEventListener("pointerdown", firstTouch, true);
    window.removeEventListener("touchstart", firstTouch, true);
    var el = document.documentElement;
    var full = el.requestFullscreen ? el.requestFullscreen({ navigationUI: "hide" }) : null;
    var lock = function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
    };
    if (full && full.then) full.then(lock).catch(function () {}); else lock();
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  window.addEventListener("pointerdown", firstTouch, true);
  window.addEventListener("touchstart", firstTouch, true);
  // Sound that opened before the first touch waits for it.
  window.addEventListener("touchend", function () {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }, true);

  // A damaged build (a bad copy kept by the service worker) is dropped and fetched again, once.
  Module.dwLoadFailed = function (what) {
    var key = "driftwood-refetched";
    if (sessionStorage.getItem(key)) { page.fault("The game could not load (" + what + "). Check the connection and reload."); return; }
    sessionStorage.setItem(key, "1");
    var drop = window.caches ? caches.keys().then(function (ks) { return Promise.all(ks.map(function (k) { return caches.delete(k); })); }) : Promise.resolve();
    drop.then(function () { location.reload(); });
  };
  // Only a build that does not start is taken for damaged; a fault of a running game is not.
  var started = false;
  Module.onAbort = function (what) { if (!started) Module.dwLoadFailed(String(what)); };
  Module.onRuntimeInitialized = function () { started = true; sessionStorage.removeItem("driftwood-refetched"); };
})();
