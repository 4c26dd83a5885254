# The sanitizer build: `make asan` builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own folder and runs every suite that does not time
# the game (the sanitizers slow it several times over); the suites include a simulated
# hour of the headless soak and the real-window soak.
ASAN_BUILD ?= build-asan
# The end-to-end tests that measure the game's pace against the clock, as their suite
# names them.
ASAN_TIMED_TESTS := ^(WholeGame|Stall|Desktop)\.
# SDL's Wayland backend keeps memory to the end of the process that the leak checker
# cannot tell from SDL's own allocations on our behalf, so the Wayland suites (sway's and
# the players' desktops') run with every check but that one.
ASAN_WAYLAND_TESTS := ^(OnWayland|Desktops/OnPlayersDesktop)
# A small quarantine for freed memory, so that a long run's memory can level off.
ASAN_COMMON := quarantine_size_mb=16:abort_on_error=1:strict_string_checks=1
SANITIZER_ENV := UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

.PHONY: asan asan-build test-asan

asan-build: deps
	$(call sub_build,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVIX_SANITIZE=ON -DKAVIX_BUILD_BENCH=OFF)

asan: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ASAN_OPTIONS=detect_leaks=1:$(ASAN_COMMON) \
	  ctest --output-on-failure -j $(JOBS) -E '$(ASAN_TIMED_TESTS)|$(ASAN_WAYLAND_TESTS)'
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ASAN_OPTIONS=detect_leaks=0:$(ASAN_COMMON) \
	  ctest --output-on-failure -j $(JOBS) -R '$(ASAN_WAYLAND_TESTS)'

test-asan: asan

TEST_STEPS += test-asan
