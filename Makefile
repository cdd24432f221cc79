# The two commands a newcomer needs:
#   make run    build the program and start it on the dictionary in data/
#   make test   build with the sanitizers and run every test
# Both first install whatever build packages the machine lacks.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test build bench bench-cli deps deps-test deps-bench clean

deps:
	@bash scripts/install-deps.sh run

deps-test:
	@bash scripts/install-deps.sh test

deps-bench:
	@bash scripts/install-deps.sh bench

build: deps
	@cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@cd data && ../$(RELEASE_DIR)/korvantelix

test: deps-test
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps-test
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS) --target korvantelix_bench
	@build/bench/korvantelix_bench

# korvantelix-cli of this tree against version 1.0.0 and an empty static C
# program, whole processes side by side (hyperfine).
bench-cli: deps-bench
	@JOBS=$(JOBS) bash bench/cli_bench.sh

clean:
	rm -rf build
