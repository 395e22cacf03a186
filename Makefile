# Thin wrappers over the CMake presets. `make test PRESET=sanitize` builds and tests in build/sanitize.
PRESET ?= release
BUILD := build/$(PRESET)
CTEST := ctest --test-dir $(BUILD) --parallel $(shell nproc) --output-on-failure --no-tests=error

.PHONY: run test monkey bench screenshots lint format setup configure clean

run: configure
	cmake --build $(BUILD) --target skarvel Content
	$(BUILD)/skarvel $(ARGS)

test: configure
	cmake --build $(BUILD)
	$(CTEST)

SEEDS ?= 10
MINUTES ?= 15
monkey: configure
	cmake --build $(BUILD) --target JourneysTests
	for seed in $$(seq $(SEEDS)); do SKARVEL_MONKEY=$${seed}x$(MINUTES) $(CTEST) --tests-regex '^MonkeyPlays\.' || exit; done

bench: configure
	cmake --build $(BUILD) --target Benchmarks Content
	bash -o pipefail -c '$(BUILD)/Benchmarks | tee build/bench.txt'

screenshots: configure
	cmake --build $(BUILD)
	SKARVEL_SCREENSHOTS=$(CURDIR)/build/screenshots $(CTEST) --tests-regex 'Screenshots\.'

lint: setup
	scripts/lint.sh

format: setup
	scripts/lint.sh --fix

setup:
	@scripts/setup.sh

configure: $(BUILD)/build.ninja
	@test -e compile_commands.json || ln -sf $(BUILD)/compile_commands.json .

# Once this exists, Ninja reconfigures by itself.
$(BUILD)/build.ninja: | setup
	cmake --preset $(PRESET)

clean:
	rm -rf build compile_commands.json
