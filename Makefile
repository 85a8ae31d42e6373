# The two commands of the README: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test sanitize-test run format clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET) --output-on-failure
	$(MAKE) sanitize-test

# The core and its tests under ASan + UBSan, then each fuzz target for a bounded time.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --output-on-failure
	tools/run-fuzzers.sh build/sanitize/fuzz $(FUZZ_SECONDS)

run: build
	@printf '2,1,5\n1,3,10' > $(BUILD_DIR)/sample.txt
	@echo "Sample system: 2x + y = 5, x + 3y = 10"
	$(BUILD_DIR)/src/cli/tavrix-cli det $(BUILD_DIR)/sample.txt

format:
	cmake --build --preset $(PRESET) --target format

clean:
	rm -rf build
