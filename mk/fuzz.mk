# Fuzzing with clang's libFuzzer: `make fuzz` builds every target of fuzz/ in a tree of
# its own and runs each for FUZZ_SECONDS (default 300) from the seeds in fuzz/corpus/;
# `make test` runs each for 30 s. What a run finds new stays in the build tree, and a
# crashing input is saved there as crash-<target>-*.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_TARGETS := dib bmp ico cur jpeg wav
FUZZ_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp

.PHONY: fuzz fuzz-build test-fuzz

fuzz-build: deps
	$(call sub_build,$(FUZZ_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DKAVIX_FUZZ=ON $(GAME_ONLY),$(FUZZ_TARGETS:%=%_fuzz))

# Each target in turn; the first that finds a fault stops the run and shows its report.
define run_fuzzers
	set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  log=$(FUZZ_BUILD)/fuzz-$$t.log; \
	  $(FUZZ_ENV) $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(1) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crash-$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	    > $$log 2>&1 || { tail -n 60 $$log; echo "fuzz: $$t found a fault"; exit 1; }; \
	  echo "fuzz: $$t $(1) s, $$(grep -o 'number_of_executed_units: [0-9]*' $$log) , nothing found"; \
	done
endef

fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_SECONDS))

test-fuzz: fuzz-build
	$(call run_fuzzers,30)

TEST_STEPS += test-fuzz
