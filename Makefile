# The two commands: `make run` builds and plays the game, `make test` builds and runs
# every test. Both first install whatever Debian packages are missing.
# Each further kind of test (other builds, other platforms, packaging) lives in its own
# file in mk/ and adds its step to TEST_STEPS; `make test` runs them all, in order.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test test-native build deps bench clean

TEST_STEPS := test-native

run: build
	./$(BUILD)/kavix

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test-native: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./scripts/deps.sh

bench: build
	./bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-*

include $(wildcard mk/*.mk)

# After the includes, so every step they add is in the list.
test: $(TEST_STEPS)
