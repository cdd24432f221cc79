# The two commands a newcomer needs:
#   make run    build the program and start it on the dictionary in data/
#   make test   build with the sanitizers and run every test
# and to put it on the machine:
#   make install [PREFIX=/usr/local] [DESTDIR=...], make uninstall, make deb
# and for developers: make bench, make fuzz (every fuzz target for
# FUZZ_SECONDS, default 60, all at once).
# Each first installs whatever build packages the machine lacks.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
RELEASE_DIR := build/release
TEST_DIR := build/test
DEB_DIR := build/deb
# Only what helps: no "Entering directory" lines, and the build's own
# lines only when it fails.
MAKEFLAGS += --no-print-directory
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF
# $(call quiet_build,DIR[,--target NAME]); the log lives outside the build
# tree so that a build run through sudo leaves nothing there owned by root.
quiet_build = log=$$(mktemp) && { cmake --build $(1) -j $(JOBS) $(2) >$$log 2>&1 || { cat $$log; rm -f $$log; exit 1; }; } && rm -f $$log

FUZZ_SECONDS ?= 60

.PHONY: run test build bench bench-cli bench-screen fuzz install uninstall deb deps deps-deb deps-test deps-bench deps-fuzz clean

deps:
	@bash scripts/install-deps.sh run

deps-deb:
	@bash scripts/install-deps.sh deb

deps-test:
	@bash scripts/install-deps.sh test

deps-fuzz:
	@bash scripts/install-deps.sh fuzz

deps-bench:
	@bash scripts/install-deps.sh bench

build: deps
	@cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR))

# The program has said on stderr whatever went wrong; make adds nothing.
run: deps
	@cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR),--target korvantelix)
	@cd data && ../$(RELEASE_DIR)/korvantelix || true

# Configures only a tree that was never configured, so that
# "make build && sudo make install" rebuilds nothing and leaves the tree yours.
install: deps
	@test -f $(RELEASE_DIR)/CMakeCache.txt || cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR))
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(RELEASE_DIR)/install_manifest.txt -P cmake/uninstall.cmake

# The package is built with Debian's hardening flags and lands in build/.
deb: deps-deb
	@flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$$1"; }; \
	  cmake -S . -B $(DEB_DIR) $(RELEASE_CONFIG) \
	    -DCMAKE_CXX_FLAGS="$$(flags CPPFLAGS) $$(flags CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(flags LDFLAGS)" >/dev/null
	@$(call quiet_build,$(DEB_DIR))
	@cd $(DEB_DIR) && { cpack -G DEB -B $(CURDIR)/build >cpack.log 2>&1 || { cat cpack.log; exit 1; }; }
	@echo "Built $$(ls build/korvantelix_*.deb); install it with: sudo apt-get install ./$$(ls build/korvantelix_*.deb)"

test: deps-test
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# Google Benchmark of the engine, this tree's and 1.0.0's, REPETITIONS each
# (default 7): the medians side by side.
bench: deps-bench
	@JOBS=$(JOBS) bash bench/engine_bench.sh

fuzz: deps-fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash fuzz/run.sh

# korvantelix-cli of this tree against version 1.0.0 and an empty static C
# program, whole processes side by side (hyperfine).
bench-cli: deps-bench
	@JOBS=$(JOBS) bash bench/cli_bench.sh

# The full-screen program through a pseudo-terminal, as a person meets it,
# beside the commit before it drew once per key wait and a minimal curses
# program.
bench-screen: deps-bench
	@JOBS=$(JOBS) bash bench/screen_bench.sh

clean:
	rm -rf build
