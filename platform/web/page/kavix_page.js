// Before the game starts: the display font loaded (so text has its widths from the first
// frame) and the marker file "im.res" looked for beside the page, then mirrored into the
// file system's root, where the game looks for it.
var Module = {
  preRun: [function() {
    Module.addRunDependency('kavix-page');
    var font = document.fonts.load('bold 11px "Kavix Display"', 'Попадания: 0123456789').catch(function() {});
    // Only a file counts: a folder of that name comes back redirected to its listing.
    // Its content is never used: once the answer says it is there, the rest is not fetched.
    var marker = fetch('im.res', {cache: 'no-cache'}).then(function(response) {
      var found = response.ok && !response.redirected && !response.url.endsWith('/');
      if (found) return response.body.cancel().then(function() { return true; }, function() { return true; });
      return response.arrayBuffer().then(function() { return false; }, function() { return false; });
    }).catch(function() { return false; });
    Promise.all([font, marker]).then(function(got) {
      if (got[1]) Module.FS.writeFile('/im.res', new Uint8Array(0));
      Module.removeRunDependency('kavix-page');
    });
  }],
};

// Once the game shows, the service worker keeps the folder for playing with no network;
// at the player's first press or key it fetches what the first frame did without.
window.addEventListener('kavix-first-frame', function() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('service_worker.js').catch(function() {});
  var later = function() {
    navigator.serviceWorker.ready.then(function(registration) {
      if (registration.active) registration.active.postMessage('later');
    });
  };
  if (window.kavixGestured) later();
  else window.addEventListener('kavix-first-gesture', later, {once: true});
}, {once: true});
