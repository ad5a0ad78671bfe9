# A thin cover over the presets in CMakePresets.json. Each preset builds in build/<preset>.

PRESET ?= test
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests -name '*.h' -o -name '*.cpp')
MAKEFLAGS += --no-print-directory

configure = cmake --preset $(1) --log-level=WARNING >/dev/null
compile = $(call configure,$(1)) && cmake --build build/$(1) --parallel $(JOBS)

.PHONY: build run test xboard-test bench bench-instructions lint format clean

build:
	@scripts/require g++ cmake
	@$(call compile,release)

# From this directory, where the opening book is.
run: build
	@build/release/zandrel

# PRESET=asan, tsan or clang runs the same tests on another build.
test:
	@scripts/require g++ cmake libgtest-dev $(filter clang,$(PRESET))
	@$(call compile,$(PRESET))
	@ctest --test-dir build/$(PRESET) --parallel $(JOBS) --output-on-failure --no-tests=error

xboard-test: build
	@scripts/require xboard xvfb xauth xfonts-base xfonts-75dpi
	@tests/process/xboard-match build/release/zandrel

bench: build
	@bench/run build/release/zandrel

bench-instructions: build
	@scripts/require valgrind
	@bench/run build/release/zandrel --instructions

lint:
	@scripts/require cmake libgtest-dev clang clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@$(call configure,clang)
	@find src -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/clang --quiet

format:
	@scripts/require clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
