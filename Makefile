# Two commands for a new machine: `make run` and `make test`.
BUILD := build
BUILD_SAN := build-san
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test test-sanitize fuzz build deps bench package pictures clean

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/operazioni

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DOPERAZIONI_SANITIZE=ON -DOPERAZIONI_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_SAN) -j$(JOBS)
	cd $(BUILD_SAN) && ctest --output-on-failure -j$(JOBS)

# The fuzzers of the files read from outside, FUZZ_SECONDS each (build-fuzz/, clang).
FUZZ_SECONDS := 5
fuzz: deps
	fuzz/run $(FUZZ_SECONDS)

bench: build
	bench/run-all

# The Debian package of the program, written into $(BUILD)/.
package: build
	cd $(BUILD) && cpack

# The README's pictures, rendered offscreen from the current screens into docs/pictures/.
pictures: build
	@cmake --build $(BUILD) --target pictures

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-fuzz
