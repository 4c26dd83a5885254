# The sanitizer build: `make asan` builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own folder, runs every suite that does not depend on
# timing (the sanitizers slow the game several times over), then a simulated hour of play.
ASAN_BUILD ?= build-asan
# The end-to-end tests that measure the game's pace against the clock.
ASAN_TIMING_TESTS := ^(WholeGame|Stall)\.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

.PHONY: asan asan-build test-asan

asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVIX_SANITIZE=ON -DKAVIX_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -E '$(ASAN_TIMING_TESTS)'

test-asan: asan

TEST_STEPS += test-asan
