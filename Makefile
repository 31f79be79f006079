# make test  - install what is missing, build with sanitizers and run every test (offscreen); a test
#              that fails is run once more, and one that fails twice is run again alone at the end so
#              that its output closes the log. Tests that passed only on their second run are listed
#              under a heading of their own; a sanitizer report in any run's output fails the run
#              (scripts/run-tests)
# make run   - install what is missing, build and start the program in run/
# make demo  - install what is missing, build, and start the program connected to the instrument
#              simulator in build/demo/ (closing the program ends the simulator)
# make bench - build and run the benchmarks
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RUN_DIR := build/run
DEMO_DIR := build/demo
BENCH_DIR := build/bench

.PHONY: deps test build-test run build-run demo bench clean

deps:
	@bash scripts/install-deps

$(TEST_DIR)/build.ninja:
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON

build-test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && export QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 && \
	  bash $(CURDIR)/scripts/run-tests . $(JOBS)

$(RUN_DIR)/build.ninja:
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS=OFF

build-run: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS) --target qv4820

run: build-run
	mkdir -p run
	cd run && ../$(RUN_DIR)/qv4820 $(ARGS)

# Without ARGS the demo runs with the model switch, so that every log kind of the image shows.
demo: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS) --target qv4820 qvsim
	bash scripts/demo $(RUN_DIR) $(DEMO_DIR) $(if $(ARGS),$(ARGS),-4820)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@# One program per bench/bench_*.cpp; the build folder also holds other bench_* entries.
	@for src in bench/bench_*.cpp; do "$(BENCH_DIR)/bench/$$(basename "$$src" .cpp)" || exit 1; done

clean:
	rm -rf build
