// Our JS library for the browser build: the canvas, its events, cursors, Web Audio,
// canvas text and links. The C++ side calls the kavix_web_* functions (web_bridge.h) and
// is called back through its kavix_* entries.
mergeInto(LibraryManager.library, {
  $KavixPage: {
    canvas: null,       // the game's canvas, looked up on first use: the form may set a
                        // cursor while it is being made, before the loop opens the page
    context2d: null,
    customCursor: null, // {rgba, width, height, hotX, hotY} of the registered cursor
    width: 0,           // the playfield's size in its own pixels
    height: 0,
    cssScale: 1,        // CSS pixels a playfield pixel
    view: {left: 0, top: 0, width: 0, height: 0},  // the safe area, in CSS pixels
    factor: 1,          // device pixels a playfield pixel, each way
    frame: null,        // at a factor above 1: the playfield at its own size, off the page
    frameContext: null,
    owner: null,        // the pointer that holds the game's press, null when none does
    held: 0,            // the owner's buttons down, as bits
    // What has been put on the canvas, for the test hook: the puts, their pixels, and the
    // frames blown up at once above factor 1.
    presented: {calls: 0, pixels: 0, blowUps: 0},
    links: [],          // the links handed to the browser, for the test hook

    element: function() {
      if (!KavixPage.canvas) KavixPage.canvas = document.getElementById('playfield');
      return KavixPage.canvas;
    },

    // A point of a pointer event in CSS pixels from the canvas' top-left corner.
    at: function(event) {
      var box = KavixPage.canvas.getBoundingClientRect();
      return [event.clientX - box.left, event.clientY - box.top];
    },

    // A pointer event's button and its bit among the buttons held, as the page numbers them.
    buttonBits: [1, 4, 2, 8, 16],

    // A finger or a pen on the glass: it is over the playfield only while it touches.
    onGlass: function(event) { return event.pointerType === 'touch' || event.pointerType === 'pen'; },

    // A press or a release of one of the owner's buttons: a mouse sends the first press
    // and the last release as pointerdown and pointerup, the others as moves.
    button: function(event) {
      var bit = KavixPage.buttonBits[event.button];
      if (bit === undefined) return;
      KavixPage.held = event.buttons;
      var p = KavixPage.at(event);
      if (event.buttons & bit) {
        _kavix_pointer_down(event.button, p[0], p[1]);
      } else {
        // The browser lets a finger's page make sound on its release.
        KavixSound.gesture();
        _kavix_pointer_up(event.button, p[0], p[1]);
      }
    },

    // The owner lets go: the press is over, and a finger that left the glass hovers over
    // nothing, so no hover frame or hint stays behind it.
    release: function(event) {
      if (event.buttons === 0) KavixPage.owner = null;
      if (KavixPage.owner === null && KavixPage.onGlass(event)) _kavix_pointer_leave();
    },

    listen: function() {
      var canvas = KavixPage.canvas;
      // One pointer at a time plays: the mouse, or the first finger down. A second finger
      // while one is down does nothing, as a second mouse would.
      canvas.addEventListener('pointerdown', function(event) {
        KavixSound.gesture();
        // No text selection, no mouse events after it, no dragging of the canvas; the
        // focus stays with the game.
        event.preventDefault();
        if (KavixPage.owner !== null && KavixPage.owner !== event.pointerId) return;
        canvas.focus();
        KavixPage.owner = event.pointerId;
        // The canvas holds the pointer while it is down, as the desktop's capture does:
        // moves and the release come to it wherever the pointer goes.
        canvas.setPointerCapture(event.pointerId);
        if (KavixPage.onGlass(event)) {
          // A finger arrives where it touches: the game sees it move there first.
          var p = KavixPage.at(event);
          _kavix_pointer_move(p[0], p[1]);
        }
        KavixPage.button(event);
      });
      canvas.addEventListener('pointermove', function(event) {
        if (KavixPage.owner !== null && KavixPage.owner !== event.pointerId) return;
        if (KavixPage.owner === null && KavixPage.onGlass(event)) return;
        var p = KavixPage.at(event);
        _kavix_pointer_move(p[0], p[1]);
        if (event.button >= 0 && KavixPage.owner !== null) {
          KavixPage.button(event);
          KavixPage.release(event);
        }
      });
      canvas.addEventListener('pointerup', function(event) {
        if (KavixPage.owner !== event.pointerId) return;
        KavixPage.button(event);
        KavixPage.release(event);
      });
      // The browser took the pointer away (the system's own gesture, a dialog): the press
      // ends off the playfield, so nothing is clicked.
      canvas.addEventListener('pointercancel', function(event) {
        if (KavixPage.owner !== event.pointerId) return;
        KavixPage.owner = null;
        KavixPage.buttonBits.forEach(function(bit, button) {
          if (KavixPage.held & bit) _kavix_pointer_up(button, -1e6, -1e6);
        });
        KavixPage.held = 0;
        _kavix_pointer_leave();
      });
      canvas.addEventListener('pointerleave', function(event) {
        if (KavixPage.owner === null || KavixPage.owner === event.pointerId) _kavix_pointer_leave();
      });
      ['contextmenu', 'selectstart', 'dragstart'].forEach(function(name) {
        canvas.addEventListener(name, function(event) { event.preventDefault(); });
      });
      canvas.addEventListener('keydown', function(event) {
        KavixSound.gesture();
        // Tab walks the displays and stays in the game; every other key keeps its
        // meaning for the browser (reload, close, zoom).
        var tab = event.key === 'Tab';
        if (tab) event.preventDefault();
        _kavix_key_down(tab ? 1 : 0, event.shiftKey ? 1 : 0);
      });
      canvas.addEventListener('focus', function() { _kavix_focus(1); });
      canvas.addEventListener('blur', function() { _kavix_focus(0); });
    },

    // The screen now; again at a new density (another screen, the page zoomed) or a new
    // size of the view (a resize, a phone turned). The view is what lies inside the
    // screen's safe area: the page's padding holds the notch's and the corners' insets.
    measureScreen: function() {
      var style = getComputedStyle(document.body);
      var side = function(name) { return parseFloat(style.getPropertyValue('padding-' + name)) || 0; };
      var view = {left: side('left'), top: side('top')};
      view.width = window.innerWidth - view.left - side('right');
      view.height = window.innerHeight - view.top - side('bottom');
      KavixPage.view = view;
      return {ratio: window.devicePixelRatio || 1, width: view.width, height: view.height};
    },
    reportScreen: function() {
      var now = KavixPage.measureScreen();
      _kavix_screen(now.ratio, now.width, now.height);
      KavixPage.applyCursor(KavixPage.shownKind);
    },
    watchDensity: function() {
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        KavixPage.reportScreen();
        KavixPage.watchDensity();
      }, {once: true});
    },

    // The canvases' pixels are kept in memory, not on the GPU (willReadFrequently): the
    // game puts a few small rectangles many times a second, each of which a GPU canvas
    // takes as an upload of its own, and WebKit's GPU canvas, written this way between
    // its frames, stops its page process on one of its own assertions.
    contextOf: function(canvas) {
      return canvas.getContext('2d', {alpha: false, willReadFrequently: true});
    },

    context: function() {
      if (!KavixPage.context2d) {
        KavixPage.context2d = KavixPage.contextOf(KavixPage.element());
        KavixPage.context2d.imageSmoothingEnabled = false;
      }
      return KavixPage.context2d;
    },

    // A view of the heap, not a copy: the canvas reads the pixels where the game left
    // them. The game packs each rectangle at the same place, and most come in a few
    // sizes, so one ImageData a size serves every beat; a grown heap (the old buffer
    // gone) or a new place makes it again.
    images: {},
    imageCount: 0,
    imageAt: function(rgba, w, h) {
      var key = w * 65536 + h;
      var image = KavixPage.images[key];
      if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba) {
        if (!image && ++KavixPage.imageCount > 64) {
          KavixPage.images = {};
          KavixPage.imageCount = 1;
        }
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
        KavixPage.images[key] = image;
      }
      return image;
    },

    // Above factor 1, the frame's rectangles are put on the frame off the page as they
    // come and blown up onto the canvas together once the frame is done (the game's beat
    // has returned): puts and blow-ups taking turns make the browser finish each blow-up
    // before the next put.
    blowUps: [],
    queueBlowUp: function(x, y, w, h) {
      if (KavixPage.blowUps.length === 0) queueMicrotask(KavixPage.blowUp);
      KavixPage.blowUps.push([x, y, w, h]);
    },
    blowUp: function() {
      var queued = KavixPage.blowUps;
      KavixPage.blowUps = [];
      var f = KavixPage.factor;
      if (f === 1 || !KavixPage.frame || queued.length === 0) return;  // a new size drew it all
      var g = KavixPage.context();
      for (var i = 0; i < queued.length; i++) {
        var r = queued[i];
        g.drawImage(KavixPage.frame, r[0], r[1], r[2], r[3], r[0] * f, r[1] * f, r[2] * f, r[3] * f);
      }
      KavixPage.presented.blowUps++;
    },

    // The canvas' own pixels are the screen's: factor x factor of them a playfield pixel,
    // shown at one CSS pixel per devicePixelRatio of them, so the browser copies them to
    // the screen one for one and every playfield pixel is a whole square at any density.
    // At factor 1 the game puts its pixels on the canvas itself; above, it puts them on
    // the playfield-sized frame, which is blown up onto the canvas where it changed.
    showAt: function(factor, ratio) {
      var canvas = KavixPage.element();
      var width = KavixPage.width, height = KavixPage.height;
      var grain = KavixPage.grain(ratio);
      // The playfield in the top left corner, the canvas a few black device pixels larger
      // where that rounds it up to whole grains.
      var across = Math.ceil(width * factor / grain.device), down = Math.ceil(height * factor / grain.device);
      if (factor !== KavixPage.factor || canvas.width !== across * grain.device ||
          canvas.height !== down * grain.device) {
        if (factor > 1 && !KavixPage.frame) {
          KavixPage.frame = document.createElement('canvas');
          KavixPage.frame.width = width;
          KavixPage.frame.height = height;
          KavixPage.frameContext = KavixPage.contextOf(KavixPage.frame);
          KavixPage.frameContext.drawImage(canvas, 0, 0);
        }
        // At factor 1 the canvas itself holds the frame: copied aside over the resize.
        var shown = KavixPage.frame;
        if (!shown) {
          shown = document.createElement('canvas');
          shown.width = width;
          shown.height = height;
          shown.getContext('2d').drawImage(canvas, 0, 0);
        }
        // A new size clears the canvas and resets its context.
        canvas.width = across * grain.device;
        canvas.height = down * grain.device;
        KavixPage.context2d = null;
        var g = KavixPage.context();
        g.fillStyle = '#000';
        g.fillRect(0, 0, canvas.width, canvas.height);
        g.drawImage(shown, 0, 0, width, height, 0, 0, width * factor, height * factor);
        KavixPage.blowUps = [];
        if (factor === 1) {
          KavixPage.frame = null;
          KavixPage.frameContext = null;
        }
        KavixPage.factor = factor;
      }
      KavixPage.cssScale = factor / ratio;
      // Centred in the view, on whole grains from the page's corner.
      var view = KavixPage.view;
      var place = function(start, room, grains) {
        return Math.max(0, Math.floor((start + (room - grains * grain.css) / 2) / grain.css)) * grain.css + 'px';
      };
      var style = canvas.style;
      style.left = place(view.left, view.width, across);
      style.top = place(view.top, view.height, down);
      style.width = across * grain.css + 'px';
      style.height = down * grain.css + 'px';
    },

    // The grain of the screen: the fewest whole CSS pixels that are a whole number of
    // device pixels (1 CSS pixel, 3 device pixels at density 3; 4 and 5 at 1.25). A canvas
    // whose size or place falls between whole CSS pixels is shifted or filtered by up to
    // a device pixel as the page is composed, so it is sized and placed in whole grains.
    grain: function(ratio) {
      for (var css = 1; css <= 64; css++) {
        var device = css * ratio;
        if (Math.abs(device - Math.round(device)) < 1e-4) return {device: Math.round(device), css: css};
      }
      return {device: Math.max(1, Math.round(ratio)), css: 1};
    },

    // The custom cursor at the canvas' scale, as a PNG with its hot spot.
    customCss: function() {
      var c = KavixPage.customCursor;
      var ratio = window.devicePixelRatio || 1;
      var factor = Math.max(1, Math.round(KavixPage.cssScale * ratio));
      var image = document.createElement('canvas');
      image.width = c.width;
      image.height = c.height;
      image.getContext('2d').putImageData(new ImageData(c.rgba, c.width, c.height), 0, 0);
      var scaled = document.createElement('canvas');
      scaled.width = c.width * factor;
      scaled.height = c.height * factor;
      var g = scaled.getContext('2d');
      g.imageSmoothingEnabled = false;
      g.drawImage(image, 0, 0, scaled.width, scaled.height);
      var url = scaled.toDataURL('image/png');
      var hotX = Math.floor(c.hotX * KavixPage.cssScale);
      var hotY = Math.floor(c.hotY * KavixPage.cssScale);
      var spot = ' ' + hotX + ' ' + hotY + ', default';
      return {css: 'image-set(url(' + url + ') ' + (factor / KavixPage.cssScale) + 'x)' + spot,
              plain: 'url(' + url + ')' + spot};
    },

    shownKind: 0,
    applyCursor: function(kind) {
      KavixPage.shownKind = kind;
      var css = kind === 1 ? 'pointer' : 'default';
      var style = KavixPage.element().style;
      if (kind === 2 && KavixPage.customCursor) {
        // image-set gives the cursor its size in device pixels; a browser without it
        // takes the plain image.
        var set = KavixPage.customCss();
        style.cursor = set.css;
        if (style.cursor === '' || style.cursor.indexOf('image-set') < 0) style.cursor = '-webkit-' + set.css;
        if (style.cursor.indexOf('image-set') < 0) style.cursor = set.plain;
        return;
      }
      style.cursor = css;
    },
  },

  $KavixSound: {
    context: null,
    voice: null,       // the source playing now
    request: 0,        // the newest Play; older ones still fetching are dropped
    pending: null,     // what Play asked for before the page had a gesture
    defaultBytes: null,
    defaultBuffer: null,
    decoded: {},       // url -> {tag, buffer}: the file's identity and its decoded sound
    log: [],           // what started, for the page's test hook
    quietMs: 5000,     // as the desktops' device, the context sleeps after this much silence
    quiet: null,       // the timer that puts it to sleep
    asleep: false,     // suspended by us, until the next sound
    sleeps: 0,         // how often it went to sleep, for the test hook

    // The first press or key: the browser now lets the page make sound. A sound asked
    // for before it (the start-up sound) plays now, unless a newer one replaced it.
    gesture: function() {
      if (!window.kavixGestured) {
        window.kavixGestured = true;
        window.dispatchEvent(new Event('kavix-first-gesture'));
      }
      if (KavixSound.context) {
        // A context the browser held back until a gesture goes now; one asleep for quiet
        // wakes for its next sound only.
        if (KavixSound.context.state === 'suspended' && !KavixSound.asleep) KavixSound.context.resume();
        return;
      }
      var AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      KavixSound.context = new AudioContextClass();
      var pending = KavixSound.pending;
      KavixSound.pending = null;
      if (pending !== null) KavixSound.play(pending);
      else KavixSound.quietFromNow();
    },

    // Silence from now on: the context sleeps unless a sound comes within quietMs, so the
    // browser's audio thread and its sound device stop playing silence.
    quietFromNow: function() {
      clearTimeout(KavixSound.quiet);
      KavixSound.quiet = setTimeout(function() {
        KavixSound.quiet = null;
        if (KavixSound.context.state !== 'running') return;
        KavixSound.asleep = true;
        KavixSound.sleeps++;
        KavixSound.context.suspend();
      }, KavixSound.quietMs);
    },

    // The context running, for a sound to start from its beginning: a sleeping one is
    // woken first, since a voice started on it would start its clock late.
    awake: function() {
      clearTimeout(KavixSound.quiet);
      KavixSound.quiet = null;
      var context = KavixSound.context;
      if (!KavixSound.asleep && context.state === 'running') return Promise.resolve();
      KavixSound.asleep = false;
      return context.resume();
    },

    // The file's bytes, or null when it is missing, a folder, or larger than the bound.
    fetchBytes: function(url) {
      var bound = _kavix_sound_size_bound();
      return fetch(url, {cache: 'no-cache'}).then(function(response) {
        // A folder of that name comes back redirected to its listing, never as a file.
        if (!response.ok || response.redirected) return null;
        var length = Number(response.headers.get('Content-Length'));
        if (length > bound) return null;
        var tag = (response.headers.get('ETag') || '') + '|' + (response.headers.get('Last-Modified') || '');
        var reader = response.body.getReader();
        var parts = [];
        var total = 0;
        function next() {
          return reader.read().then(function(step) {
            if (step.done) {
              var bytes = new Uint8Array(total);
              var at = 0;
              parts.forEach(function(part) { bytes.set(part, at); at += part.length; });
              return {bytes: bytes, tag: tag + '|' + total};
            }
            total += step.value.length;
            if (total > bound) { reader.cancel(); return null; }
            parts.push(step.value);
            return next();
          });
        }
        return next();
      }).catch(function() { return null; });
    },

    acceptable: function(bytes) {
      var at = _malloc(bytes.length || 1);
      if (!at) return false;
      HEAPU8.set(bytes, at);
      var ok = _kavix_sound_acceptable(at, bytes.length) !== 0;
      _free(at);
      return ok;
    },

    decode: function(bytes) {
      // decodeAudioData takes the buffer for itself: hand it a copy.
      return KavixSound.context.decodeAudioData(bytes.slice().buffer);
    },

    defaultSound: function() {
      if (!KavixSound.defaultBuffer) {
        KavixSound.defaultBuffer = KavixSound.decode(KavixSound.defaultBytes);
      }
      return KavixSound.defaultBuffer;
    },

    // why, for the default: 'refused' by the WAV check, or 'undecodable' by the browser.
    start: function(number, url, buffer, fallback, why) {
      if (number !== KavixSound.request) return;  // a newer sound came meanwhile
      var context = KavixSound.context;
      if (KavixSound.voice) {
        try { KavixSound.voice.stop(); } catch (e) {}
      }
      var voice = context.createBufferSource();
      voice.buffer = buffer;
      voice.connect(context.destination);
      var entry = {url: url, fallback: fallback, why: why, duration: buffer.duration, startedAt: context.currentTime,
                   state: context.state, ended: false};
      voice.onended = function() {
        entry.ended = true;
        entry.endedAt = context.currentTime;
        if (KavixSound.voice === voice) KavixSound.quietFromNow();
      };
      voice.start();
      KavixSound.voice = voice;
      KavixSound.log.push(entry);
      if (KavixSound.log.length > 32) KavixSound.log.shift();
    },

    play: function(url) {
      if (!KavixSound.context) { KavixSound.pending = url; return; }
      var number = ++KavixSound.request;
      function fallBack(why) {
        KavixSound.defaultSound().then(function(buffer) {
          return KavixSound.awake().then(function() { KavixSound.start(number, url, buffer, true, why); });
        }, function() {});
      }
      KavixSound.fetchBytes(url).then(function(got) {
        if (number !== KavixSound.request) return;
        if (!got || !KavixSound.acceptable(got.bytes)) return fallBack('refused');
        var known = KavixSound.decoded[url];
        var buffer = known && known.tag === got.tag ? known.buffer : KavixSound.decode(got.bytes);
        KavixSound.decoded[url] = {tag: got.tag, buffer: buffer};
        buffer.then(function(decoded) {
          return KavixSound.awake().then(function() { KavixSound.start(number, url, decoded, false); });
        }, function() { fallBack('undecodable'); });
      });
    },
  },

  $KavixText: {
    canvas: null,
    mask: null,
    drawn: [],  // the latest texts drawn and when, for the page's test hook

    context: function() {
      if (!KavixText.canvas) KavixText.canvas = document.createElement('canvas');
      return KavixText.canvas.getContext('2d', {willReadFrequently: true});
    },

    // The mask's box for text in font: the font's ascent and descent high, and as wide
    // as the advance, or further where a glyph hangs out past it.
    box: function(g, font, string) {
      g.font = font;
      var m = g.measureText(string);
      var ascent = Math.ceil(m.fontBoundingBoxAscent);
      return {width: Math.ceil(Math.max(m.width, m.actualBoundingBoxRight)),
              height: ascent + Math.ceil(m.fontBoundingBoxDescent), ascent: ascent};
    },
  },

  kavix_web_has_focus__deps: ['$KavixPage'],
  kavix_web_has_focus: function() {
    return document.activeElement === KavixPage.element() && document.hasFocus() ? 1 : 0;
  },

  kavix_web_open__deps: ['$KavixPage', '$KavixSound', '$KavixText'],
  kavix_web_open: function(width, height, title) {
    var canvas = KavixPage.element();
    canvas.width = KavixPage.width = width;
    canvas.height = KavixPage.height = height;
    document.title = UTF8ToString(title);
    KavixPage.listen();
    canvas.focus();
    // The page's test hook: what the game has drawn and played, read by the browser tests.
    window.kavix = {
      ready: true,
      audio: function() {
        var context = KavixSound.context;
        return {state: context ? context.state : 'none', time: context ? context.currentTime : 0,
                played: KavixSound.log.slice(), sleeps: KavixSound.sleeps};
      },
      texts: function() { return KavixText.drawn.map(function(d) { return d.text; }); },
      textsAt: function() { return KavixText.drawn.slice(); },
      presented: function() { return Object.assign({}, KavixPage.presented); },
      factor: function() { return KavixPage.factor; },
      // The playfield at its own size, as the game put it.
      playfield: function() {
        var source = KavixPage.frame || canvas;
        return source.getContext('2d').getImageData(0, 0, KavixPage.width, KavixPage.height);
      },
      hint: function() { return canvas.title; },
      cursor: function() { return canvas.style.cursor; },
      links: function() { return KavixPage.links.slice(); },
      // A sound asked for as the game asks, through the page's own fetch, check and decode.
      play: function(url) { KavixSound.play(url); },
    };
  },

  kavix_web_scale_setting: function(text, size) {
    var setting = new URLSearchParams(window.location.search).get('scale') || '';
    stringToUTF8(setting, text, size);
  },

  kavix_web_watch_screen__deps: ['$KavixPage'],
  kavix_web_watch_screen: function(screen) {
    window.addEventListener('resize', KavixPage.reportScreen);
    KavixPage.watchDensity();
    var now = KavixPage.measureScreen();
    HEAPF64[screen >> 3] = now.ratio;
    HEAPF64[(screen >> 3) + 1] = now.width;
    HEAPF64[(screen >> 3) + 2] = now.height;
  },

  kavix_web_scale__deps: ['$KavixPage'],
  kavix_web_scale: function(factor, devicePixelRatio) {
    KavixPage.showAt(factor, devicePixelRatio);
  },

  kavix_web_present__deps: ['$KavixPage'],
  kavix_web_present: function(rgba, x, y, w, h) {
    var image = KavixPage.imageAt(rgba, w, h);
    var f = KavixPage.factor;
    if (f === 1) {
      KavixPage.context().putImageData(image, x, y);
    } else {
      KavixPage.frameContext.putImageData(image, x, y);
      KavixPage.queueBlowUp(x, y, w, h);
    }
    KavixPage.presented.calls++;
    KavixPage.presented.pixels += w * h;
    if (KavixPage.presented.calls === 1) window.dispatchEvent(new Event('kavix-first-frame'));
  },

  kavix_web_register_cursor__deps: ['$KavixPage'],
  kavix_web_register_cursor: function(rgba, width, height, hotX, hotY) {
    KavixPage.customCursor = {rgba: new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4)),
                              width: width, height: height, hotX: hotX, hotY: hotY};
  },

  kavix_web_show_cursor__deps: ['$KavixPage'],
  kavix_web_show_cursor: function(kind) { KavixPage.applyCursor(kind); },

  kavix_web_sound_init__deps: ['$KavixSound'],
  kavix_web_sound_init: function(wav, size) { KavixSound.defaultBytes = HEAPU8.slice(wav, wav + size); },

  kavix_web_play__deps: ['$KavixSound'],
  kavix_web_play: function(path) {
    // The file system's root is the page's folder: "/Sound/2.wav" lies beside the page.
    var url = new URL(UTF8ToString(path).replace(/^\/+/, ''), document.baseURI).href;
    KavixSound.play(url);
  },

  kavix_web_open_link__deps: ['$KavixPage'],
  kavix_web_open_link: function(link) {
    var text = UTF8ToString(link);
    KavixPage.links.push(text);
    // As a followed link: the browser hands mailto: to the mail program and the page stays.
    var a = document.createElement('a');
    a.href = text;
    a.rel = 'noopener';
    a.click();
  },

  kavix_web_hint__deps: ['$KavixPage'],
  kavix_web_hint: function(text) { KavixPage.element().title = UTF8ToString(text); },

  kavix_web_measure__deps: ['$KavixText'],
  kavix_web_measure: function(cssFont, text, extent) {
    var font = UTF8ToString(cssFont);
    var string = UTF8ToString(text);
    // A face not yet loaded would be measured in some other font: say so, and load it
    // for the texts to come.
    if (!document.fonts.check(font, string)) {
      document.fonts.load(font, string).catch(function() {});
      return 0;
    }
    var box = KavixText.box(KavixText.context(), font, string);
    HEAP32[extent >> 2] = box.width;
    HEAP32[(extent >> 2) + 1] = box.height;
    return 1;
  },

  kavix_web_text__deps: ['$KavixText'],
  kavix_web_text: function(cssFont, text, metrics) {
    var font = UTF8ToString(cssFont);
    var string = UTF8ToString(text);
    KavixText.drawn.push({text: string, at: performance.now()});
    if (KavixText.drawn.length > 64) KavixText.drawn.shift();
    var box = KavixText.box(KavixText.context(), font, string);
    HEAP32[metrics >> 2] = 0;
    HEAP32[(metrics >> 2) + 1] = 0;
    HEAP32[(metrics >> 2) + 2] = 0;
    KavixText.mask = null;
    if (box.width <= 0 || box.height <= 0) return;
    var canvas = KavixText.canvas;
    canvas.width = box.width;
    canvas.height = box.height;
    // Resizing the canvas resets its state: the font is set again.
    var g = KavixText.context();
    g.clearRect(0, 0, box.width, box.height);
    g.font = font;
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    g.fillText(string, 0, box.ascent);
    var pixels = g.getImageData(0, 0, box.width, box.height).data;
    var mask = new Uint8Array(box.width * box.height);
    for (var i = 0; i < mask.length; i++) mask[i] = pixels[i * 4 + 3];
    KavixText.mask = mask;
    HEAP32[metrics >> 2] = box.width;
    HEAP32[(metrics >> 2) + 1] = box.height;
    HEAP32[(metrics >> 2) + 2] = box.ascent;
  },

  kavix_web_text_mask__deps: ['$KavixText'],
  kavix_web_text_mask: function(coverage) {
    if (KavixText.mask) HEAPU8.set(KavixText.mask, coverage);
  },
});
