// Our JS library for the browser build: the canvas, its events, cursors, Web Audio,
// canvas text and links. The C++ side calls the kavix_web_* functions (web_bridge.h) and
// is called back through its kavix_* entries.
mergeInto(LibraryManager.library, {
  $KavixPage: {
    canvas: null,       // the game's canvas, looked up on first use: the form may set a
                        // cursor while it is being made, before the loop opens the page
    context2d: null,
    customCursor: null, // {rgba, width, height, hotX, hotY} of the registered cursor
    cssScale: 1,
    held: 0,            // buttons held down on the canvas
    presented: {calls: 0, pixels: 0},  // what has been put on the canvas, for the test hook
    links: [],          // the links handed to the browser, for the test hook

    element: function() {
      if (!KavixPage.canvas) KavixPage.canvas = document.getElementById('playfield');
      return KavixPage.canvas;
    },

    // A point of a mouse event in CSS pixels from the canvas' top-left corner.
    at: function(event) {
      var box = KavixPage.canvas.getBoundingClientRect();
      return [event.clientX - box.left, event.clientY - box.top];
    },

    listen: function() {
      var canvas = KavixPage.canvas;
      canvas.addEventListener('mousedown', function(event) {
        KavixSound.gesture();
        // No text selection or dragging of the canvas; the focus stays with the game.
        event.preventDefault();
        canvas.focus();
        KavixPage.held++;
        var p = KavixPage.at(event);
        _kavix_pointer_down(event.button, p[0], p[1]);
      });
      // While a button is down the page keeps sending moves and the release to the
      // window, wherever the pointer goes: the canvas holds the mouse as the desktop does.
      window.addEventListener('mousemove', function(event) {
        if (KavixPage.held === 0 && event.target !== canvas) return;
        var p = KavixPage.at(event);
        _kavix_pointer_move(p[0], p[1]);
      });
      window.addEventListener('mouseup', function(event) {
        if (KavixPage.held === 0) return;
        KavixPage.held--;
        var p = KavixPage.at(event);
        _kavix_pointer_up(event.button, p[0], p[1]);
      });
      canvas.addEventListener('mouseleave', function() { _kavix_pointer_leave(); });
      canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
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
    // size of the view.
    reportScreen: function() {
      _kavix_screen(window.devicePixelRatio || 1, window.innerWidth, window.innerHeight);
      KavixPage.applyCursor(KavixPage.shownKind);
    },
    watchDensity: function() {
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        KavixPage.reportScreen();
        KavixPage.watchDensity();
      }, {once: true});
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

    // The first press or key: the browser now lets the page make sound. A sound asked
    // for before it (the start-up sound) plays now, unless a newer one replaced it.
    gesture: function() {
      if (KavixSound.context) {
        if (KavixSound.context.state === 'suspended') KavixSound.context.resume();
        return;
      }
      var AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      KavixSound.context = new AudioContextClass();
      var pending = KavixSound.pending;
      KavixSound.pending = null;
      if (pending !== null) KavixSound.play(pending);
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

    start: function(number, url, buffer, fallback) {
      if (number !== KavixSound.request) return;  // a newer sound came meanwhile
      var context = KavixSound.context;
      if (KavixSound.voice) {
        try { KavixSound.voice.stop(); } catch (e) {}
      }
      var voice = context.createBufferSource();
      voice.buffer = buffer;
      voice.connect(context.destination);
      var entry = {url: url, fallback: fallback, duration: buffer.duration, startedAt: context.currentTime,
                   state: context.state, ended: false};
      voice.onended = function() { entry.ended = true; entry.endedAt = context.currentTime; };
      voice.start();
      KavixSound.voice = voice;
      KavixSound.log.push(entry);
      if (KavixSound.log.length > 32) KavixSound.log.shift();
    },

    play: function(url) {
      if (!KavixSound.context) { KavixSound.pending = url; return; }
      var number = ++KavixSound.request;
      function fallBack() {
        KavixSound.defaultSound().then(function(buffer) { KavixSound.start(number, url, buffer, true); },
                                       function() {});
      }
      KavixSound.fetchBytes(url).then(function(got) {
        if (number !== KavixSound.request) return;
        if (!got || !KavixSound.acceptable(got.bytes)) return fallBack();
        var known = KavixSound.decoded[url];
        var buffer = known && known.tag === got.tag ? known.buffer : KavixSound.decode(got.bytes);
        KavixSound.decoded[url] = {tag: got.tag, buffer: buffer};
        buffer.then(function(decoded) { KavixSound.start(number, url, decoded, false); }, fallBack);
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
    canvas.width = width;
    canvas.height = height;
    document.title = UTF8ToString(title);
    KavixPage.listen();
    canvas.focus();
    // The page's test hook: what the game has drawn and played, read by the browser tests.
    window.kavix = {
      ready: true,
      audio: function() {
        var context = KavixSound.context;
        return {state: context ? context.state : 'none', time: context ? context.currentTime : 0,
                played: KavixSound.log.slice()};
      },
      texts: function() { return KavixText.drawn.map(function(d) { return d.text; }); },
      textsAt: function() { return KavixText.drawn.slice(); },
      presented: function() { return Object.assign({}, KavixPage.presented); },
      hint: function() { return canvas.title; },
      cursor: function() { return canvas.style.cursor; },
      links: function() { return KavixPage.links.slice(); },
    };
  },

  kavix_web_scale_setting: function(text, size) {
    var setting = new URLSearchParams(window.location.search).get('scale') || '';
    stringToUTF8(setting, text, size);
  },

  kavix_web_watch_screen__deps: ['$KavixPage'],
  kavix_web_watch_screen: function() {
    window.addEventListener('resize', KavixPage.reportScreen);
    KavixPage.watchDensity();
    KavixPage.reportScreen();
  },

  kavix_web_scale__deps: ['$KavixPage'],
  kavix_web_scale: function(cssScale) {
    var canvas = KavixPage.canvas;
    KavixPage.cssScale = cssScale;
    canvas.style.width = (canvas.width * cssScale) + 'px';
    canvas.style.height = (canvas.height * cssScale) + 'px';
  },

  kavix_web_present__deps: ['$KavixPage'],
  kavix_web_present: function(rgba, x, y, w, h) {
    if (!KavixPage.context2d) KavixPage.context2d = KavixPage.element().getContext('2d', {alpha: false});
    // A view of the heap, not a copy: the canvas reads the pixels where the game left them.
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
    KavixPage.context2d.putImageData(image, x, y);
    KavixPage.presented.calls++;
    KavixPage.presented.pixels += w * h;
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
