# korvantelix: `make help` lists the targets, `make` alone is `make build`.
# Each target that builds first installs whatever build packages the machine
# lacks.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
RELEASE_DIR := build/release
TEST_DIR := build/test
DEB_DIR := build/deb
# Only what helps: no "Entering directory" lines, and the build's own
# lines only when it fails.
MAKEFLAGS += --no-print-directory
# Under CI (CI=true) every compiler warning is an error; elsewhere a newer
# compiler's new warning never stops a build, and make test counts them.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_WERROR=$(WERROR)
TEST_CONFIG := -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF -DKV_WERROR=$(WERROR)
# $(call quiet_build,DIR[,--target NAME]): silent, or the compiler's own
# lines when it fails.
quiet_build = bash scripts/quiet-build.sh $(1) -j $(JOBS) $(2)

FUZZ_SECONDS ?= 60

.DEFAULT_GOAL := build
.PHONY: help run test build lint bench bench-cli bench-screen fuzz fuzz-coverage install uninstall deb deps deps-deb deps-test deps-bench deps-fuzz deps-lint clean

# Each target's line in `make help` is the text after its "## ".
help: ## this list
	@echo "make TARGET, where TARGET is one of (make alone: make build):"
	@awk -F ':.*## ' '/^[a-z-]+:.*## / {printf "  %-14s%s\n", $$1, $$2}' $(firstword $(MAKEFILE_LIST))

build: deps ## builds korvantelix and korvantelix-cli in build/release
	@echo "Building $(RELEASE_DIR)/korvantelix and $(RELEASE_DIR)/korvantelix-cli"
	@cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR))

# The program has said on stderr whatever went wrong; make adds nothing.
run: deps ## builds build/release/korvantelix and starts it in data/
	@echo "Building $(RELEASE_DIR)/korvantelix, then starting it in data/"
	@cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR),--target korvantelix)
	@cd data && ../$(RELEASE_DIR)/korvantelix || true

test: deps-test ## builds build/release and build/test (sanitizers), runs all tests
	@RELEASE_CONFIG="$(RELEASE_CONFIG)" TEST_CONFIG="$(TEST_CONFIG)" bash scripts/make-test.sh $(RELEASE_DIR) $(TEST_DIR) $(JOBS)

# The format check first: it takes a second, clang-tidy minutes.
lint: deps-lint ## clang-format and clang-tidy over every C++ file, no finding
	@bash scripts/check-format.sh
	@JOBS=$(JOBS) bash scripts/check-tidy.sh

# Configures only a tree that was never configured, so that
# "make build && sudo make install" rebuilds nothing and leaves the tree yours.
install: deps ## installs build/release into PREFIX (/usr/local), DESTDIR too
	@test -f $(RELEASE_DIR)/CMakeCache.txt || cmake -S . -B $(RELEASE_DIR) $(RELEASE_CONFIG) >/dev/null
	@$(call quiet_build,$(RELEASE_DIR))
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"

uninstall: ## takes away what make install put there
	@DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(RELEASE_DIR)/install_manifest.txt -P cmake/uninstall.cmake

# The package is built with Debian's hardening flags and lands in build/.
deb: deps-deb ## builds the Debian package build/korvantelix_<version>_<arch>.deb
	@flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$$1"; }; \
	  cmake -S . -B $(DEB_DIR) $(RELEASE_CONFIG) \
	    -DCMAKE_CXX_FLAGS="$$(flags CPPFLAGS) $$(flags CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(flags LDFLAGS)" >/dev/null
	@$(call quiet_build,$(DEB_DIR))
	@cd $(DEB_DIR) && { cpack -G DEB -B $(CURDIR)/build >cpack.log 2>&1 || { cat cpack.log; exit 1; }; }
	@deb=$$(ls -t build/korvantelix_*.deb | head -1); \
	  if [ "$$(id -u)" = 0 ]; then as=; else as="sudo "; fi; \
	  echo "Built $$deb; install it with: $${as}apt-get install ./$$deb"

bench: deps-bench ## Google Benchmark of the engine beside 1.0.0's, medians of 7
	@JOBS=$(JOBS) bash bench/engine_bench.sh

# korvantelix-cli of this tree against version 1.0.0 and an empty static C
# program, whole processes side by side (hyperfine).
bench-cli: deps-bench ## korvantelix-cli processes against version 1.0.0
	@JOBS=$(JOBS) bash bench/cli_bench.sh

# The full-screen program through a pseudo-terminal, as a person meets it,
# beside the commit before it drew once per key wait and a minimal curses
# program.
bench-screen: deps-bench ## the full-screen program through a pseudo-terminal
	@JOBS=$(JOBS) bash bench/screen_bench.sh

fuzz: deps-fuzz ## every fuzz target at once for FUZZ_SECONDS (60), with clang
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) WERROR=$(WERROR) bash fuzz/run.sh

# The page: build/web/ opens from file:// as it is, or from any static host.
.PHONY: web web-serve bench-web deps-web
WEB_PORT ?= 8000
web: deps ## builds the page into build/web (open build/web/index.html)
	@echo "Building the page into build/web"
	@JOBS=$(JOBS) bash scripts/build-web.sh build/web-build build/web
	@echo "Open build/web/index.html in a browser, or serve it: make web-serve"

web-serve: web ## serves build/web on 127.0.0.1, port WEB_PORT (8000)
	@echo "The page: http://127.0.0.1:$(WEB_PORT)/  (Ctrl-C stops the server)"
	@cd build/web && exec python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

bench-web: deps-web ## the page's figures in headless chromium, medians
	@JOBS=$(JOBS) bash scripts/build-web.sh build/web-build build/web
	@bash scripts/web-node-modules.sh build/web-test
	@NODE_PATH=build/web-test/node_modules node bench/web_bench.js build/web

# Which functions of src/ each fuzz target runs on its corpus (the seeds and
# what make fuzz found), and whether those its comment names are among them.
fuzz-coverage: deps-fuzz ## the functions each fuzz target reaches (clang coverage)
	@JOBS=$(JOBS) bash fuzz/coverage.sh

clean: ## removes build/
	rm -rf build

deps: ## installs what building the programs needs, when it is missing
	@bash scripts/install-deps.sh run

deps-deb: ## the same, and what make deb needs
	@bash scripts/install-deps.sh deb

deps-test: ## the same, and what the tests and make bench need
	@bash scripts/install-deps.sh test

deps-fuzz: ## the same as deps-test, and clang with libFuzzer and llvm-cov
	@bash scripts/install-deps.sh fuzz

deps-bench: ## the same as deps-test, and what make bench-cli needs
	@bash scripts/install-deps.sh bench

deps-web: ## emscripten, chromium and npm, for the page and its tests
	@bash scripts/install-deps.sh web
deps-lint: ## the same as deps-test, and clang-tidy and clang-format
	@bash scripts/install-deps.sh lint
