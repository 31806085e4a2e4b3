// The store's folder /data kept in IndexedDB: database "huefire", one record per file
// (its bytes, keyed by its name) in "files". The page reads every file before the game
// starts; after each save the files that changed (one slot, usually) go to IndexedDB in
// one transaction started at once, in the task of the save. A save is safe from a killed
// browser once that transaction has completed.
//
// At most one write is in flight and one waits; the waiting one reads the folder when it
// starts, so it carries the newest state and an older state never lands after a newer one.
// A write that fails, or has not finished within DEADLINE_MS, counts as failing (the
// game shows its notice) and is tried again; after any failure, or when the database was
// closed under the game (site data cleared: the notice shows at once), the next write puts
// the whole folder back.
var hfStoreDb = (function () {
  var NAME = "huefire", FILES = "files", LEASE = "lease";
  var READ_TRIES = 3, READ_RETRY_MS = 300, DEADLINE_MS = 2000, RETRY_MS = 1000;
  // The phone build's first stores lived in Emscripten's IDBFS database, read once to move in.
  var OLD_NAME = "/data", OLD_FILES = "FILE_DATA", OLD_PREFIX = "/data/";

  var db = null;
  var mirror = {};         // what IndexedDB holds once the write in flight has landed
  var whole = false;       // the next write replaces everything (IndexedDB may not hold the mirror)
  var writing = null;      // the write in flight: { started, tx }
  var waiting = false;     // a write asked for while one is in flight
  var failed = false;      // the latest write failed
  var emptied = false;     // the database was closed under the game: its saves may be gone
  var retry = 0;           // the timer of the retry after a failure
  var stopped = false;     // this tab gave up the store: it writes nothing more
  var folder = null;       // reads the folder: () => { name: Uint8Array }
  var owner = null;        // the lease this tab writes under (no Web Locks), else null
  var onOwnerLost = null;
  var started = 0;         // writes started so far
  var api = {};
  var log = function (line) { console.log("store: " + line); };

  function open(done) {
    if (db) return done(null, db);
    if (typeof indexedDB === "undefined" || !indexedDB) return done(new Error("this browser has no IndexedDB"));
    var request;
    try {
      request = indexedDB.open(NAME, 1);
    } catch (e) {
      return done(e);
    }
    request.onupgradeneeded = function () {
      var d = request.result;
      if (!d.objectStoreNames.contains(FILES)) d.createObjectStore(FILES);
      if (!d.objectStoreNames.contains(LEASE)) d.createObjectStore(LEASE);
    };
    request.onsuccess = function () {
      db = request.result;
      var mine = db;
      // The browser closes it when the site's data is cleared: what it held is gone.
      mine.onclose = function () { if (db === mine) lost("the database was closed (site data cleared?)"); };
      mine.onversionchange = function () { mine.close(); if (db === mine) lost("the database is being replaced"); };
      done(null, db);
    };
    request.onerror = function () { done(request.error || new Error("IndexedDB did not open")); };
  }

  function lost(why) {
    db = null;
    whole = true;
    emptied = true;
    log(why + "; the next write puts every file back");
    schedule();
  }

  function once(done) {
    var called = false;
    return function (error, value) { if (!called) { called = true; done(error, value); } };
  }

  // Every record of `store` in `d` as { key: value }.
  function readStore(d, store, done) {
    done = once(done);
    var tx, files = {};
    try {
      tx = d.transaction(store, "readonly");
      var cursor = tx.objectStore(store).openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (!c) return;
        files[c.key] = c.value;
        c.continue();
      };
    } catch (e) {
      return done(e);
    }
    tx.oncomplete = function () { done(null, files); };
    tx.onerror = tx.onabort = function () { done(tx.error || new Error("the read was aborted")); };
  }

  function plainName(name) {
    return typeof name === "string" && name !== "" && name !== "." && name !== ".." && name.indexOf("/") < 0;
  }

  // The old IDBFS database's files of /data, or {} when there is none (opening it must not create it).
  function readOld(done) {
    done = once(done);
    var request;
    try {
      request = indexedDB.open(OLD_NAME);
    } catch (e) {
      return done(e);
    }
    var none = false;
    request.onupgradeneeded = function () { none = true; request.transaction.abort(); };
    request.onerror = function () { none ? done(null, {}) : done(request.error || new Error("the old store did not open")); };
    request.onsuccess = function () {
      var old = request.result;
      if (!old.objectStoreNames.contains(OLD_FILES)) { old.close(); return done(null, {}); }
      readStore(old, OLD_FILES, function (error, records) {
        old.close();
        if (error) return done(error);
        var files = {};
        Object.keys(records).forEach(function (key) {
          var name = key.slice(OLD_PREFIX.length), entry = records[key];
          if (key.indexOf(OLD_PREFIX) === 0 && plainName(name) && entry && entry.contents instanceof Uint8Array)
            files[name] = entry.contents;
        });
        done(null, files);
      });
    };
  }

  function readOnce(done) {
    open(function (error, d) {
      if (error) return done(error);
      readStore(d, FILES, function (error2, files) {
        if (error2) return done(error2);
        if (Object.keys(files).length > 0) return done(null, { files: files, moved: false });
        readOld(function (error3, old) { done(error3, { files: old, moved: Object.keys(old).length > 0 }); });
      });
    });
  }

  // Reads every file, trying READ_TRIES times. done(error, files): on an error nothing of
  // what could not be read may be written over, so this tab writes nothing this run.
  function readAll(done) {
    var tries = 0;
    (function attempt() {
      readOnce(function (error, result) {
        tries++;
        if (!error) {
          var files = {};
          Object.keys(result.files).forEach(function (name) {
            var bytes = result.files[name];
            if (plainName(name) && bytes instanceof Uint8Array) files[name] = bytes;
            else log("skipped a record that is not a store file: " + String(name));
          });
          // Moved in from the old database: the first write puts it all in the new one.
          if (!result.moved) mirror = Object.assign({}, files);
          return done(null, files);
        }
        if (db) { db.close(); db = null; }
        if (tries < READ_TRIES) return setTimeout(attempt, READ_RETRY_MS);
        stopped = true;
        done(new Error((error && (error.message || error.name)) + ", " + tries + " tries"));
      });
    })();
  }

  function same(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  function schedule() {
    if (retry || stopped) return;
    retry = setTimeout(function () { retry = 0; write(); }, RETRY_MS);
  }

  function finish(ok, files, why) {
    var job = writing;
    writing = null;
    if (api.afterWrite) api.afterWrite({ ok: ok, seq: job.seq, ms: Date.now() - job.started });
    if (ok) {
      mirror = files;
      if (failed || emptied) log("written again" + (whole ? ", every file" : ""));
      whole = false;
      failed = false;
      emptied = false;
    } else {
      whole = true;
      if (!failed) log("not written to IndexedDB: " + why);
      failed = true;
      schedule();
    }
    if (waiting) {
      waiting = false;
      write();
    }
  }

  // Writes what changed in the folder since the mirror; one transaction, started now.
  function write() {
    if (stopped || !folder) return;
    if (writing) { waiting = true; return; }
    var files = folder();
    var puts = Object.keys(files).filter(function (n) { return whole || !same(files[n], mirror[n]); });
    var gone = whole ? [] : Object.keys(mirror).filter(function (n) { return !(n in files); });
    if (!whole && puts.length === 0 && gone.length === 0) return;
    var job = { started: Date.now(), tx: null, seq: ++started };
    writing = job;
    open(function (error, d) {
      if (error) return finish(false, files, error.message || error.name);
      var tx;
      try {
        tx = d.transaction(owner ? [FILES, LEASE] : [FILES], "readwrite");
        var store = tx.objectStore(FILES);
        if (owner) {
          // Every write checks that this tab still owns the store, in the same transaction.
          var lease = tx.objectStore(LEASE).get("owner");
          lease.onsuccess = function () {
            if (lease.result && lease.result.id === owner) return;
            // Gone with the site's data: nobody else holds it, so it is this tab's again.
            if (!lease.result) return tx.objectStore(LEASE).put({ id: owner, since: Date.now() }, "owner");
            stopped = true;
            tx.abort();
            if (onOwnerLost) onOwnerLost();
          };
        }
        if (whole) store.clear();
        puts.forEach(function (n) { store.put(files[n], n); });
        gone.forEach(function (n) { store.delete(n); });
        // Committed now, not once the requests' answers have come back through a busy main
        // thread (a frame can take 100 ms on a phone). Under a lease the check above decides.
        if (!owner && tx.commit) tx.commit();
      } catch (e) {
        if (db === d) db = null;  // a connection that refuses transactions is dropped
        return finish(false, files, e.message || e.name);
      }
      job.tx = tx;
      tx.oncomplete = function () { if (writing === job) finish(true, files); };
      tx.onerror = tx.onabort = function () {
        if (writing === job) finish(false, files, tx.error ? tx.error.name + ": " + tx.error.message : "aborted");
      };
    });
    // A write the browser never answers (storage full) is given up on, and tried again.
    setTimeout(function () {
      if (writing !== job) return;
      log("the write has not finished in " + DEADLINE_MS + " ms");
      try { if (job.tx) job.tx.abort(); } catch (e) {}
      setTimeout(function () { if (writing === job) finish(false, files, "no answer"); }, DEADLINE_MS);
    }, DEADLINE_MS);
  }

  return Object.assign(api, {
    readAll: readAll,
    // folderReader() returns the folder's files; from now on write() copies them out.
    attach: function (folderReader) { folder = folderReader; },
    write: write,
    // The game shows its notice while this is true.
    failing: function () { return failed || (writing !== null && Date.now() - writing.started > DEADLINE_MS); },
    // The database was emptied under the game and is not written back yet.
    emptied: function () { return emptied; },
    // Nothing written is still on its way.
    settled: function () { return writing === null && !waiting; },
    stop: function () { stopped = true; },
    writeUnder: function (id, lostCallback) { owner = id; onOwnerLost = lostCallback; },
    // Writes started so far: a write numbered above the count at a save carries that save.
    writes: function () { return started; },
    open: open,
    LEASE: LEASE,
    afterWrite: null,  // called with { ok, seq, ms } as each write ends (the browser tests listen)
  });
})();
