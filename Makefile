# The two commands: `make run` builds and plays the game, `make test` builds and runs
# every test. Both first install whatever Debian packages are missing.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

run: build
	./$(BUILD)/kavix

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	./scripts/deps.sh

bench: build
	./bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
