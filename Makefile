# Plumbrook: `make run` and `make test` set up a fresh Debian 12 machine, build and go.

# Debian packages the build, the asset generator, the tests and the window need.
PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
            libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev \
            libcairo2-dev libespeak-ng-dev espeak-ng-data libmp3lame-dev libimagequant-dev libpng-dev \
            libebur128-dev librubberband-dev python3-venv \
            nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-comic-neue xvfb xauth x11-utils

# What the web page needs on top (make web, make test-web): Debian's emscripten (its
# optimiser finds node-acorn through NODE_PATH), stb for pictures and fonts, Chromium for
# the browser tests (driven through its DevTools protocol by tools/web/devtools.js: nothing
# to download). Node comes with emscripten.
WEB_PACKAGES := emscripten nodejs node-acorn libstb-dev chromium python3

JOBS ?= $(shell nproc)

.PHONY: run test deps web-deps build build-dev build-asan test-dev test-asan test-tsan test-fuzz test-web web web-serve \
        web-bench bench fuzz soak speech-report clean

run: deps build
	./build/release/plumbrook

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: deps test-dev test-asan test-tsan test-fuzz test-web

test-dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The engine's threaded tests under ThreadSanitizer: the picture decoder's thread, the
# mixer's, functions queued for the main thread, the settings writer. Only the engine,
# the hosts and those three test programs are built (the tsan preset's targets).
test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# Optimised and without -Werror: some compiler warnings only appear at -O3 and are not
# ours to fail on here (the dev build keeps them as errors).
bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/plumbrook_bench
	./build/bench/plumbrook --headless --monkey 60 --tour
	xvfb-run -a -s '-screen 0 1024x1400x24' ./build/bench/bench/plumbrook_window_tour build/bench/assets 10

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

# The web page in build/web: the program built once by emscripten, optimised for size
# (build/web-build), the page around it (platform/web/page) and the asset tree the native
# build generates.
web: deps web-deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target assets plumbrook
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)
	python3 tools/web/package.py --program build/web-build --assets build/dev/assets \
	  --page platform/web/page --runner build/dev/plumbrook --out build/web

# Serves build/web on http://127.0.0.1:8021/ (WEB_PORT to change) for a browser here.
WEB_PORT ?= 8021
web-serve: web
	node tools/web/serve.js build/web $(WEB_PORT)

# The browser tests (tests/web): the page in headless Chromium, beside the headless runner.
# As root the web packages are installed first (so CI runs them); elsewhere they run when
# Chromium and emscripten are there, and say so plainly when they are not.
test-web:
	@if [ "$$(id -u)" = 0 ] || { command -v chromium && command -v emcc; } >/dev/null 2>&1; then \
	  $(MAKE) --no-print-directory web-test-run; \
	else \
	  echo "SKIPPING the browser tests: chromium or emscripten is not installed (as root: make web-deps)."; \
	fi

# One test file at a time: each starts its own Chromium.
.PHONY: web-test-run
web-test-run: web
	cmake --build --preset dev -j $(JOBS) --target plumbrook
	for f in tests/web/*.test.js; do \
	  PLUMBROOK_WEB_DIR=build/web PLUMBROOK_RUNNER=build/dev/plumbrook node --test $$f || exit 1; \
	done

# Frames a second and the time a frame of every scene in the browser (headless Chromium)
# beside the desktop host (a real window under Xvfb) on this machine; bench/web/README.md.
web-bench: web
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS) --target plumbrook_host_bench plumbrook assets
	node bench/web/bench.js build/web build/bench/bench/plumbrook_host_bench \
	  build/bench/assets

# Installs the Debian packages named in $(1) that are missing: as root with apt-get,
# otherwise prints the line to run and stops. $(2) says what they are for.
define install-missing
@missing=$$(for p in $(1); do \
    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
  done); \
if [ -n "$$missing" ]; then \
  if [ "$$(id -u)" = 0 ]; then \
    echo "Installing: $$missing"; \
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
  else \
    echo "Missing Debian packages$(2). Run:"; \
    echo "  sudo apt-get install -y $$(echo $$missing)"; \
    exit 1; \
  fi; \
fi
endef

deps:
	$(call install-missing,$(PACKAGES))

web-deps:
	$(call install-missing,$(WEB_PACKAGES), for the web page)

# How well a listener understands every spoken file (tools/speech): Whisper transcribes
# the dev build's words beside the plain espeak-ng voice saying the same, per group.
# A tool, not a test. Its own virtual environment in build/speech/venv; the model comes
# from the Hugging Face hub (SPEECH_MODEL=openai/whisper-base for the smaller one).
SPEECH_MODEL ?= openai/whisper-small
SPEECH_VENV := build/speech/venv
speech-report: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target assets
	@test -x $(SPEECH_VENV)/bin/python || python3 -m venv $(SPEECH_VENV)
	@$(SPEECH_VENV)/bin/python -c 'import numpy, safetensors, tokenizers, huggingface_hub, soundfile' 2>/dev/null || \
	  $(SPEECH_VENV)/bin/python -m pip install --quiet --disable-pip-version-check \
	    numpy safetensors 'tokenizers<1' huggingface_hub soundfile
	$(SPEECH_VENV)/bin/python tools/speech/speech_report.py build/dev/assets build/dev/assetgen-speech.json \
	  --model $(SPEECH_MODEL) $(SPEECH_ARGS)

clean:
	rm -rf build
