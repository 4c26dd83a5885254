# The browser build: `make web` builds the static folder $(WEB_BUILD)/site with Debian's
# emscripten, `make web-serve` serves it on 127.0.0.1 for a player, and test-web runs the
# page in headless Chromium (tests/web) against the desktop's title screen.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000

.PHONY: web web-serve test-web web-test-modules

# emscripten's node step needs Debian's acorn; the default, frozen cache is kept (a cache
# of our own would have to be filled from the network).
web: export NODE_PATH = /usr/share/nodejs
web: deps
	$(call sub_build,$(WEB_BUILD),-DCMAKE_BUILD_TYPE=Release $(GAME_ONLY),,emcmake)

web-serve: web
	node scripts/serve_web.mjs $(WEB_BUILD)/site $(WEB_PORT)

# The browser tests' node modules, as their lock file pins them. puppeteer-core drives
# Debian's Chromium; it downloads no browser of its own.
web-test-modules:
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund

test-web: web build web-test-modules
	cd tests/web && KAVIX_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site \
	  KAVIX_REFERENCE_FRAME_TOOL=$(CURDIR)/$(BUILD)/tests/web_reference_frame \
	  KAVIX_SOUND_LENGTH_FILES_TOOL=$(CURDIR)/$(BUILD)/tests/web_sound_length_files node --test --test-concurrency=1 suite/

TEST_STEPS += test-web

# The browser's benchmark: Chromium's CPU with a game running beside the floor page.
.PHONY: bench-web
bench-web: web web-test-modules
	node bench/web/run.mjs $(WEB_BUILD)/site
