# The two commands of the README: `make run` and `make test`; `make bench` runs the benchmarks.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

FUZZ_SECONDS ?= 20
# The tests of one build run side by side, one a core this make may use.
TEST_JOBS ?= $(shell nproc)

.PHONY: all deps configure build test lint web run-web web-test bench-web debug-test emulated-test sanitize-test cross-test cross-identity elementary-table elementary-proof bench run package format clean

CROSS_PRESETS := arm64 windows i386 wasm
IDENTITY_COUNT ?= 10000

all: build

deps:
	@tools/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET) -j$(TEST_JOBS) --output-on-failure
	$(MAKE) lint
	$(MAKE) web-test
	$(MAKE) debug-test
	$(MAKE) emulated-test
	$(MAKE) sanitize-test
	$(MAKE) cross-test

# clang-tidy on every source file of src/ that the build compiles.
lint: configure
	tools/run-lint.sh $(BUILD_DIR)

# The unoptimised build with Tavrix's and the standard library's assertions on.
debug-test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug -j$(TEST_JOBS) --output-on-failure

# The core, tavrix-cli, the core tests and every transcript once more on the
# binary128 emulation of Extended, the one the binary128 targets use.
emulated-test: deps
	cmake --preset emulated
	cmake --build --preset emulated
	ctest --preset emulated -j$(TEST_JOBS) --output-on-failure

# The core and its tests under ASan + UBSan, then each fuzz target for a bounded time.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j$(TEST_JOBS) --output-on-failure
	tools/run-fuzzers.sh build/sanitize/fuzz $(FUZZ_SECONDS)

# Each cross target built and its core tests and transcripts run under its
# emulator (qemu-aarch64, wine, qemu-i386, node for WebAssembly), then the
# identity check against the optimised native build.
cross-test: $(addprefix cross-test-,$(CROSS_PRESETS))
	$(MAKE) cross-identity

cross-test-%: deps elementary-table
	cmake --preset $*
	cmake --build --preset $*
	ctest --preset $* --output-on-failure

# The table of arguments and MPFR's correctly rounded sin, cos, arctan, 2^x and ln
# that every cross target checks its own results against, bit for bit.
elementary-table: deps
	cmake --preset release
	cmake --build --preset release --target tavrix_elementary_proof
	build/release/tests/tavrix_elementary_proof --count 3000 --table build/elementary-table.txt

# The long proof against MPFR, never part of `make test`: ELEMENTARY_COUNT random
# arguments for each function (10^8 by default: hours), besides the hard cases.
ELEMENTARY_COUNT ?= 100000000
elementary-proof: deps
	cmake --preset release
	cmake --build --preset release --target tavrix_elementary_proof
	nice build/release/tests/tavrix_elementary_proof --count $(ELEMENTARY_COUNT)

# The same random systems and expressions (IDENTITY_COUNT of them, from a fixed
# seed) natively and on every cross target: the printed text must match byte for byte.
cross-identity: deps
	cmake --preset release
	cmake --build --preset release --target tavrix-cli tavrix_identity_driver
	tools/cross-identity.py --count $(IDENTITY_COUNT) --report build/cross-identity.txt build/release \
		$(foreach p,$(CROSS_PRESETS),$(p)=build/$(p))

# The benchmarks on the optimised build; never part of `make test`. The last
# lines are the figures, each a ratio of medians against its floor.
bench: deps
	cmake --preset release
	cmake --build --preset release
	tools/run-bench.sh build/release
	$(MAKE) bench-web

# The browser page's figures in headless Chromium (bench/web/page-bench.mjs).
bench-web: web
	node bench/web/page-bench.mjs build/web build/wasm/web build/release/bench/tavrix_bench_task

# The browser page in build/web/: the core's two WebAssembly modules (the wasm
# preset), then the page around it (TypeScript, Vite) from the locked npm packages.
WEB_PORT ?= 8017
web/node_modules/.installed: web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	touch $@

web: deps web/node_modules/.installed
	cmake --preset wasm
	cmake --build --preset wasm --target tavrix_web tavrix_web_full
	cd web && TAVRIX_MODULE_DIR=../build/wasm/web npm run build

# Serves build/web/ on 127.0.0.1 and prints the address.
run-web: web
	node web/tools/serve.mjs build/web $(WEB_PORT)

# The page in Debian's headless Chromium, its results compared byte for byte
# with the optimised native tavrix-cli; screenshots and PDFs in build/web-test/.
web-test: web
	cmake --preset release
	cmake --build --preset release --target tavrix-cli
	cd web && node tests/run.mjs --cli ../build/release/src/cli/tavrix-cli --out ../build/web-test

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ "$$QT_QPA_PLATFORM" != offscreen ]; then \
		echo "make run: no display to open the Tavrix window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2; \
		echo "Run it from a desktop session, or try the console program: $(BUILD_DIR)/src/cli/tavrix-cli --help" >&2; \
		exit 1; \
	fi
	$(BUILD_DIR)/src/app/Tavrix

# The Debian package of both programs, written to $(BUILD_DIR)/tavrix_VERSION_ARCH.deb;
# `make test` builds it once more and checks it with lintian (tools/check-package.sh).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	cmake --build --preset $(PRESET) --target format

clean:
	rm -rf build
