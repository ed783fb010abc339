# The commands of README: `make run`, `make check` and `make test`. Each installs what is missing
# first: `make run` what building and running the program need, the others what testing adds as
# well. `make check` is the quick loop: the release build and its suite, nothing else. `make test`
# is what CI runs: that suite, then the real program on an X server typed at faster than its
# prompts appear (`make desktop-test`), the layout of every C++ file, the window's tests again under a
# German locale, the suite with AddressSanitizer and UBSan, every fuzz target at once for FUZZ_SECONDS
# each, the Debian package with a check of its contents, and the mutation check. After the first
# suite every step runs even when an earlier one failed, so one CI run shows every failure; make
# still fails. Each step's time is printed as it ends.
# `make bench` builds and runs the benchmarks.
PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

TEST_STEPS = desktop-test format-check locale-test asan-test fuzz package mutate

.PHONY: setup setup-test build run check test $(TEST_STEPS) bench clean

setup:
	bash scripts/setup.sh

setup-test:
	bash scripts/setup.sh --test

# The program alone: its tests need packages that running it does not.
run: setup
	cmake --preset $(PRESET) -DVELMORA_BUILD_TESTS=OFF
	cmake --build --preset $(PRESET) -j $(JOBS) --target velmora
	./build/$(PRESET)/app/velmora

build: setup-test
	cmake --preset $(PRESET) -DVELMORA_BUILD_TESTS=ON
	cmake --build --preset $(PRESET) -j $(JOBS)

check: build
	ctest --preset $(PRESET) -j $(JOBS) -LE desktop

test:
	@start=$$(date +%s); $(MAKE) --no-print-directory check || exit 1; \
	echo "test: check took $$(($$(date +%s) - start)) s"; \
	failed=; for step in $(TEST_STEPS); do \
	  start=$$(date +%s); $(MAKE) --no-print-directory $$step || failed="$$failed $$step"; \
	  echo "test: $$step took $$(($$(date +%s) - start)) s"; \
	done; \
	if [ -n "$$failed" ]; then echo "test: FAILED:$$failed"; exit 1; fi

# The real program under Xvfb, with openbox and without a window manager, on a small scaled screen,
# typed at from a field book with both cores loaded (label `desktop`, a few minutes).
desktop-test: build
	ctest --preset $(PRESET) -L desktop --output-on-failure

format-check: setup-test
	bash .ci/check-format

# The window's tests (label `window`) with the process started under a locale that writes a
# decimal comma: QApplication takes its locale from the environment. The engine's tests set the
# locale themselves where it matters, so they are not run again.
locale-test: build
	LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --preset $(PRESET) -j $(JOBS) -L window

asan-test: setup-test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: setup-test
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

package: setup-test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	rm -rf build/package
	cpack --preset release
	bash scripts/check-package.sh build/package/velmora_*.deb

# The mutation check: each one-line fault of scripts/mutants.txt, most of them behind run-time
# switches in one scratch build of the tree (build/mutate), twice JOBS mutants at a time, must make
# the tests of its file fail; a mutant whose code has gone is reported as stale.
mutate: setup-test
	JOBS=$(JOBS) bash scripts/mutate.sh

bench: setup-test
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/engine_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	if [ -x build/bench/bench/window_bench ]; then ./build/bench/bench/window_bench; fi
	if [ -x build/bench/app/velmora ]; then bash bench/batch_bench.sh build/bench; fi

clean:
	rm -rf build
