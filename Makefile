# Pigmora: `make run` starts the game, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CTEST_ARGS ?=

.PHONY: run test build deps configure bench clean clang-build web test-asan soak soak-asan verify-levels format-check format assets-check

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game's program: the tests and benchmarks are built by `make test` and `make build`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target pigmora
	@$(BUILD_DIR)/bin/pigmora $(ARGS)

test: build web
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)
	@$(MAKE) --no-print-directory clang-build format-check

# Clang builds every target (not run): unoptimised and without debug information, to stay quick.
CLANG_BUILD_DIR ?= build-clang
clang-build: deps
	@cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" >/dev/null
	@cmake --build $(CLANG_BUILD_DIR) -j $(JOBS)

# Every tracked C++ file in the .clang-format style; `make format` applies it.
format-check:
	@bash scripts/check-format.sh

format:
	@bash scripts/check-format.sh --fix

# Every generated asset is what its script writes, byte for byte.
assets-check:
	@PYTHONDONTWRITEBYTECODE=1 python3 -m tools.check_assets --jobs $(JOBS)

bench: build
	@$(BUILD_DIR)/bin/pigmora-bench

# Every shipped level solved and won by its own hint, two levels at a time.
verify-levels: build
	@bash scripts/verify-levels.sh $(BUILD_DIR)/bin/pigmora-levels

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder;
# the first report stops the test that made it.
ASAN_BUILD_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 LSAN_OPTIONS=report_objects=1

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIGMORA_SANITIZE=ON >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	@cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# The game under seeded random input for a long run (pigmora-soak); soak-asan runs it from the
# sanitizer build, where memory growth is not judged but any report ends the run.
SOAK_FRAMES ?= 200000
SOAK_SEED ?= 1
SOAK_ARGS = --input-seed $(SOAK_SEED) --frames $(SOAK_FRAMES) --headless --language en

soak: build
	@rm -rf $(BUILD_DIR)/soak && mkdir -p $(BUILD_DIR)/soak
	@$(BUILD_DIR)/bin/pigmora-soak $(SOAK_ARGS) --data-dir $(BUILD_DIR)/soak/data \
		--events-log $(BUILD_DIR)/soak/events.jsonl --log $(BUILD_DIR)/soak/game.log

soak-asan: deps
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIGMORA_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS) --target pigmora-soak
	@rm -rf $(ASAN_BUILD_DIR)/soak && mkdir -p $(ASAN_BUILD_DIR)/soak
	@$(SANITIZER_ENV) $(ASAN_BUILD_DIR)/bin/pigmora-soak $(SOAK_ARGS) --data-dir $(ASAN_BUILD_DIR)/soak/data \
		--events-log $(ASAN_BUILD_DIR)/soak/events.jsonl --log $(ASAN_BUILD_DIR)/soak/game.log

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(CLANG_BUILD_DIR)

# The browser build: build-web/index.html with its .js, .wasm and .data (README, "Play in a
# browser / on a phone"). The libraries are built once into a cache outside the clone.
WEB_BUILD_DIR ?= build-web
web:
	@prefix=$$(JOBS=$(JOBS) bash scripts/install-web-deps.sh | tail -1) && . scripts/web-env.sh && \
	  emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPIGMORA_WEB_DEPS=$$prefix >/dev/null && \
	  cmake --build $(WEB_BUILD_DIR) -j $(JOBS)
