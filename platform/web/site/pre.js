// Runs inside the game's module before main: the store's folder /data lives
// in IndexedDB and is read back before the first scene loads.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("hf-store");
  FS.syncfs(true, function (error) {
    if (error) console.warn("store: not read from IndexedDB: " + error);
    removeRunDependency("hf-store");
  });
});

// Writes /data to IndexedDB. A call during a sync runs again right after it, so
// the last save always lands. hfStoreWriting is true until it has.
Module.hfStoreWriting = false;
Module.hfSyncStore = (function () {
  var busy = false, again = false;
  function run() {
    Module.hfStoreWriting = true;
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn("store: not written to IndexedDB: " + error);
      if (again) { again = false; run(); return; }
      Module.hfStoreWriting = false;
    });
  }
  return run;
})();
