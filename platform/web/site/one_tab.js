// One tab owns the store: a second one would write over the first one's saves.
// With Web Locks (a secure context) the lock decides and goes with its tab. Without them
// (plain http, e.g. a phone on this machine's network address) the record "owner" in the
// store's database names the owning tab: a tab that finds it names another asks that tab
// over a BroadcastChannel and takes the record only when no answer comes (the owner was
// closed or killed). Every write checks the record in its own transaction, so a tab that
// has lost it (frozen in the background while another took over) stops and writes nothing.
var hfOneTab = (function () {
  // A tab closed or reloaded a moment ago may hold the lock a little longer: wait that long.
  var LOCK = "huefire-store", CHANNEL = "huefire-owner", ANSWER_MS = 1000, ROUNDS = 3, LOCK_WAIT_MS = 3000;

  function newId() {
    return Date.now().toString(36) + "-" + Math.random().toString(36).slice(2);
  }

  // Takes the record if it names nobody or `expected`; done(error, holder): holder is
  // the id now in it (ours when taken).
  function take(id, expected, done) {
    hfStoreDb.open(function (error, d) {
      if (error) return done(error);
      var tx, holder = null;
      try {
        tx = d.transaction(hfStoreDb.LEASE, "readwrite");
        var store = tx.objectStore(hfStoreDb.LEASE);
        var current = store.get("owner");
        current.onsuccess = function () {
          holder = current.result ? current.result.id : null;
          if (holder === null || holder === expected) {
            store.put({ id: id, since: Date.now() }, "owner");
            holder = id;
          }
        };
      } catch (e) {
        return done(e);
      }
      tx.oncomplete = function () { done(null, holder); };
      tx.onerror = tx.onabort = function () { done(tx.error || new Error("the owner record was not written")); };
    });
  }

  // Resolves whether the tab `holder` answers within ANSWER_MS.
  function answers(channel, holder, done) {
    var timer = setTimeout(function () { channel.removeEventListener("message", hear); done(false); }, ANSWER_MS);
    function hear(e) {
      if (!e.data || e.data.here !== holder) return;
      clearTimeout(timer);
      channel.removeEventListener("message", hear);
      done(true);
    }
    channel.addEventListener("message", hear);
    channel.postMessage({ ask: holder });
  }

  function byLease(start, refuse) {
    var id = newId();
    var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(CHANNEL) : null;
    var rounds = 0;
    function owned() {
      if (channel) channel.addEventListener("message", function (e) {
        if (e.data && e.data.ask === id) channel.postMessage({ here: id });
      });
      hfStoreDb.writeUnder(id, function () { refuse("Huefire was opened in another tab; this one has stopped.", true); });
      start();
    }
    (function attempt(expected) {
      take(id, expected, function (error, holder) {
        // Without IndexedDB the game runs and its store says it cannot read.
        if (error) return start();
        if (holder === id) return owned();
        if (!channel || ++rounds > ROUNDS) return refuse("Huefire is already open in another tab.", false);
        answers(channel, holder, function (alive) {
          if (alive) refuse("Huefire is already open in another tab.", false);
          else attempt(holder);
        });
      });
    })(null);
  }

  // Calls start() once this tab owns the store, or refuse(message, wasRunning) if another does.
  function claim(start, refuse) {
    if (navigator.locks && navigator.locks.request && typeof AbortController === "function") {
      var waited = new AbortController();
      var timer = setTimeout(function () { waited.abort(); }, LOCK_WAIT_MS);
      navigator.locks.request(LOCK, { signal: waited.signal }, function () {
        clearTimeout(timer);
        start();
        return new Promise(function () {});  // held while the page lives
      }).catch(function () { refuse("Huefire is already open in another tab.", false); });
    } else {
      byLease(start, refuse);
    }
  }

  return { claim: claim };
})();
