# The browser build: `make web` builds the static folder $(WEB_BUILD)/site with Debian's
# emscripten, `make web-serve` serves it on 127.0.0.1 for a player, `make web-zip` packs it
# for a host that takes a zip, and test-web runs the page (tests/web) in Chromium, Firefox
# ESR and WebKitGTK against the desktop's title screen.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
WEB_ZIP ?= $(WEB_BUILD)/kavix-$(VERSION)-web.zip
# The suite's files run this many at a time: one engine each where the cores allow.
WEB_TEST_JOBS ?= $(shell n=$$(nproc); if [ $$n -ge 6 ]; then echo 3; elif [ $$n -ge 4 ]; then echo 2; else echo 1; fi)

.PHONY: web web-serve web-zip test-web web-test-modules

# emscripten's node step needs Debian's acorn; the default, frozen cache is kept (a cache
# of our own would have to be filled from the network).
web: export NODE_PATH = /usr/share/nodejs
web: deps
	$(call sub_build,$(WEB_BUILD),-DCMAKE_BUILD_TYPE=Release $(GAME_ONLY),,emcmake)

web-serve: web
	node scripts/serve_web.mjs $(WEB_BUILD)/site $(WEB_PORT)

# The folder's files at the zip's top (index.html where a host looks for it), in one
# order and dated as the last commit, so the same build packs the same zip.
web-zip: web
	rm -f $(WEB_ZIP)
	cd $(WEB_BUILD)/site && find . -type f | sed 's|^\./||' | LC_ALL=C sort > ../site-files.txt && \
	  cmake -E tar cf $(abspath $(WEB_ZIP)) --format=zip --mtime="$$(TZ=UTC git log -1 --date=format-local:"%Y-%m-%d %H:%M:%S" --format="%cd UTC")" --files-from=../site-files.txt

# The browser tests' node modules, as their lock file pins them. puppeteer-core drives
# Debian's Chromium and Firefox ESR; it downloads no browser of its own. WebKit is driven
# by our own WebDriver client (tests/web/webdriver.mjs).
web-test-modules:
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund

test-web: web web-zip build web-test-modules
	cd tests/web && KAVIX_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site KAVIX_WEB_ZIP=$(abspath $(WEB_ZIP)) \
	  KAVIX_REFERENCE_FRAME_TOOL=$(CURDIR)/$(BUILD)/tests/web_reference_frame \
	  KAVIX_SOUND_LENGTH_FILES_TOOL=$(CURDIR)/$(BUILD)/tests/web_sound_length_files \
	  node --test --test-concurrency=$(WEB_TEST_JOBS) suite/

TEST_STEPS += test-web

# The browser's benchmark: each engine's CPU with a game running beside its floor page.
.PHONY: bench-web
bench-web: web web-test-modules
	node bench/web/run.mjs $(WEB_BUILD)/site
