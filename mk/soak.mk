# The long soak: `make soak` plays SOAK_HOURS (default 24) simulated hours of the headless
# game with random input, checking the game's invariants after every beat and printing
# the memory in use each hour. The test suite plays one hour, in every build.
SOAK_HOURS ?= 24

.PHONY: soak

soak: build
	./$(BUILD)/kavix_soak --hours $(SOAK_HOURS)
