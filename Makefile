# The two commands: `make run` builds the game alone and plays it, `make test` builds
# everything and runs every test; `make check` is the quick loop, every suite but the
# end-to-end ones. Each first installs whatever Debian packages it needs that are missing.
# Each further kind of test (other builds, other platforms, packaging) lives in its own
# file in mk/ and adds its step to TEST_STEPS; `make test` runs them all, in order.
BUILD ?= build
GAME_BUILD ?= build-game
JOBS ?= $(shell nproc)
VERSION := $(shell sed -n 's/^ProductVersion=//p' assets/art/version.txt | tr -d '\r')
# The game without its tests, benchmarks and generator: only the game's own libraries.
GAME_ONLY := -DBUILD_TESTING=OFF -DKAVIX_BUILD_BENCH=OFF -DKAVIX_BUILD_TOOLS=OFF

# How every build here is configured and built, each in a folder of its own:
#   $(call sub_build,FOLDER,CONFIGURE OPTIONS[,TARGETS[,CONFIGURE WRAPPER]])
# The wrapper (emcmake) runs only the configure; without targets everything is built.
define sub_build
$(4) cmake -S . -B $(1) $(2)
cmake --build $(1) -j $(JOBS) $(if $(3),--target $(3))
endef

.PHONY: run game test test-native check build deps deps-game bench clean

TEST_STEPS := test-native

run: game
	./$(GAME_BUILD)/kavix

# The game's executable and its Sound folder, nothing else.
game: deps-game
	$(call sub_build,$(GAME_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo $(GAME_ONLY),kavix)

build: deps
	$(call sub_build,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)

test-native: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

deps:
	./scripts/deps.sh all

deps-game:
	./scripts/deps.sh game

bench: build
	./bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-*

include $(wildcard mk/*.mk)

# After the includes, so every step they add is in the list.
test: $(TEST_STEPS)
