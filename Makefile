# Plumbrook: `make run` and `make test` set up a fresh Debian 12 machine, build and go.

# Debian packages the build, the asset generator, the tests and the window need.
PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
            libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev \
            libcairo2-dev libespeak-ng-dev espeak-ng-data libmp3lame-dev libimagequant-dev libpng-dev \
            libebur128-dev \
            nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-comic-neue xvfb xauth

JOBS ?= $(shell nproc)

.PHONY: run test deps build build-dev build-asan test-dev test-asan test-fuzz bench fuzz soak clean

run: deps build
	./build/release/plumbrook

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: deps test-dev test-asan test-fuzz

test-dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Optimised and without -Werror: some compiler warnings only appear at -O3 and are not
# ours to fail on here (the dev build keeps them as errors).
bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/plumbrook_bench
	./build/bench/plumbrook --headless --monkey 60 --tour

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# The fuzz targets built with clang and run once over their corpora, so they cannot rot.
test-fuzz: fuzz
	for t in layout plist settings; do \
	  ./build/fuzz/fuzz/$${t}_fuzz -runs=0 -close_fd_mask=2 fuzz/corpus/$$t || exit 1; \
	done

# The monkey for an hour of simulated time in every scene, under the sanitizers
# (SOAK_SECONDS to change the span); a table a scene.
SOAK_SECONDS ?= 3600
soak: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	tools/soak.sh build/asan/plumbrook $(SOAK_SECONDS) $(JOBS)

# Installs what is missing: with apt-get as root, otherwise prints the line to run.
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Missing Debian packages. Run:"; \
	    echo "  sudo apt-get install -y $$(echo $$missing)"; \
	    exit 1; \
	  fi; \
	fi

clean:
	rm -rf build
