// Runs inside the game's module before main: the store's folder /data is filled from
// IndexedDB (store_db.js) before the first scene loads. When it cannot be read the game
// starts on defaults and saves nothing this run (hfStoreUnread), as the native store
// does with a file it cannot read.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  addRunDependency("hf-store");
  hfStoreDb.readAll(function (error, files) {
    if (error) {
      Module.hfStoreUnread = true;
      console.warn("store: not read from IndexedDB: " + error.message + "; nothing will be saved this run");
    } else {
      Object.keys(files).forEach(function (name) { FS.writeFile("/data/" + name, files[name]); });
      hfStoreDb.attach(function () {
        var now = {};
        FS.readdir("/data").forEach(function (name) {
          if (name !== "." && name !== ".." && FS.isFile(FS.stat("/data/" + name).mode))
            now[name] = FS.readFile("/data/" + name);
        });
        return now;
      });
    }
    removeRunDependency("hf-store");
  });
});

// Called in the task of every save: the changed files start on their way to IndexedDB.
Module.hfSyncStore = function () { hfStoreDb.write(); };

// A hidden page may never come back (a phone closes it in the background): save now.
function hfSaveBeforeLeaving() {
  if (Module.calledRun && Module._hf_web_save_now) Module._hf_web_save_now();
}
document.addEventListener("visibilitychange", function () { if (document.hidden) hfSaveBeforeLeaving(); });
window.addEventListener("pagehide", hfSaveBeforeLeaving);
