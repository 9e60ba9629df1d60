# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do all the set-up: `make run` and `make test`.
BUILD_DIR    := build
ASAN_DIR     := build-sanitize
FUZZ_DIR     := build-fuzz
WINDOWS_DIR  := build-windows
WEB_DIR      := build-web
WEB_QT       ?= $(shell scripts/web/qt-prefix.sh)
VERSION      := $(shell sed -n 's/^project.Tessaron VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# What building the program needs, and what the tests need besides.
PACKAGES      := qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools cmake ninja-build g++ fonts-dejavu-core libboost-dev libbenchmark-dev \
                 ccache
TEST_PACKAGES := clang libclang-rt-14-dev \
                 xvfb xauth xdotool imagemagick dbus at-spi2-core python3-pyatspi \
                 appstream desktop-file-utils dpkg-dev file openbox groff-base man-db x11-utils \
                 orca speech-dispatcher poppler-utils lintian
# Windows: the MinGW-w64 cross compiler, Wine to run the result, an MSI
# builder, and the host Qt's tools (moc, rcc) and German texts.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-wine wixl zip dpkg-dev \
                    qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools cmake ninja-build xvfb xauth xdotool imagemagick
# The browser: Debian's emscripten, Boost's headers (the software extended
# type), the host Qt's tools and German texts, brotli for the compressed
# copies; headless Chromium, ImageMagick and poppler for the page's tests.
WEB_PACKAGES := emscripten zip libboost-dev qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools cmake ninja-build brotli \
                chromium imagemagick poppler-utils
# ccache where it is installed: a later build on this machine, also of another
# clone (paths are taken relative to the clone), reuses what was compiled.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
endif
SANITIZE     := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# The sanitizers' reports need file and line, not the variables: line tables
# only, which compile a quarter faster than full debug information. (Not a
# unity build: its batch files name the sources by their absolute paths,
# and the compiler cache would miss them in every other clone.)
SANITIZE_OPT := -O2 -g1 -DNDEBUG
FUZZ_FLAGS   := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The tests run side by side, one on each core (none shares a display; the
# few that share the program's settings file take turns).
TEST_JOBS    := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 300
SOAK_REPAINTS ?= 1000000

.PHONY: run test build configure packages test-packages test-plain test-sanitize test-fuzz test-e2e test-screen-reader \
        test-package \
        package screenshot bench soak fuzz windows windows-installer test-windows windows-packages \
        web serve-web test-web web-packages bench-web web-zip

# The program's own target only, so that the window comes up quickly on a
# fresh clone; the tests and benchmarks are built by `make test`.
run: configure
	cmake --build $(BUILD_DIR) --target tessaron
	./$(BUILD_DIR)/tessaron

# Every test: the normal build, the whole suite again under the address and
# undefined-behaviour sanitizers, a short run of each fuzz target, the real
# window driven under a virtual X server, a lesson heard through the Orca
# screen reader, and the Debian package checked by lintian, installed, started
# and removed.
test: test-plain test-sanitize test-fuzz test-e2e test-screen-reader test-package

test-plain: test-packages build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(TEST_JOBS)

test-sanitize: packages test-packages
	@test -f $(ASAN_DIR)/build.ninja || \
		cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
			-DTESSARON_BENCHMARKS=OFF -DTESSARON_SOAK_REPAINTS=3000 -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
			-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(SANITIZE_OPT)"
	cmake --build $(ASAN_DIR)
	cd $(ASAN_DIR) && env QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) ctest --output-on-failure --parallel $(TEST_JOBS)

test-fuzz: test-packages
	@test -f $(FUZZ_DIR)/build.ninja || \
		CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
			-DTESSARON_FUZZ=ON -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_DIR)
	cd $(FUZZ_DIR) && ctest --output-on-failure

test-e2e: test-packages build
	tests/e2e/run.sh $(BUILD_DIR)

test-screen-reader: test-packages build
	tests/e2e/run_screen_reader.sh $(BUILD_DIR)

test-package: package
	scripts/lint-package.sh $(wildcard $(BUILD_DIR)/tessaron_*.deb)
	scripts/check-package.sh $(wildcard $(BUILD_DIR)/tessaron_*.deb)

build: configure
	cmake --build $(BUILD_DIR)

# A Debian package of what `cmake --install` puts in place.
package: test-packages build
	rm -f $(BUILD_DIR)/tessaron_*.deb
	cmake --build $(BUILD_DIR) --target package

# docs/screenshot.png and the other pictures of the README, taken from the
# real window in a virtual X server.
screenshot: test-packages build
	scripts/screenshot.sh $(BUILD_DIR)/tessaron docs/screenshot.png
	scripts/take-apart-shots.sh $(BUILD_DIR)/tessaron docs 1
	scripts/take-apart-shots.sh $(BUILD_DIR)/tessaron docs 2
	scripts/take-export-shots.sh $(BUILD_DIR)/tessaron docs
	scripts/practice-shots.sh $(BUILD_DIR)/tessaron docs
	scripts/language-shots.sh $(BUILD_DIR)/tessaron docs 1 en tr ar
	scripts/language-shots.sh $(BUILD_DIR)/tessaron docs 2 en tr ar
	scripts/trinomial-shots.sh $(BUILD_DIR)/tessaron docs 1
	scripts/trinomial-shots.sh $(BUILD_DIR)/tessaron docs 2
	tests/e2e/with-accessibility-bus.sh /usr/bin/python3 tests/e2e/test_formula_windows.py $(BUILD_DIR)/tessaron docs 1
	TESSARON_XVFB_SCREEN=2000x1400x24 tests/e2e/with-accessibility-bus.sh \
	    /usr/bin/python3 tests/e2e/test_formula_windows.py $(BUILD_DIR)/tessaron docs 2

# Windows, cross-built here: Qt for Windows is built once into
# ~/.cache/tessaron (about 50 minutes; TESSARON_WINDOWS_QT points elsewhere),
# then the program and a folder that runs as it is, with a portable ZIP.
windows: windows-packages
	scripts/windows/build.sh $(WINDOWS_DIR)

# The MSI for schools, of the same folder.
windows-installer: windows
	scripts/windows/installer.sh $(WINDOWS_DIR) $(VERSION)

# The test suite under Wine.
test-windows: windows-packages configure
	scripts/windows/test.sh $(WINDOWS_DIR) $(VERSION)

# The browser: Qt for the browser is built once into ~/.cache/tessaron
# (about 15 minutes; TESSARON_WEB_QT points elsewhere), then the page into
# build-web/page, with gzip and brotli copies beside its files.
web: web-packages
	scripts/web/build.sh $(WEB_DIR)

# tessaron-web.zip for a school's server: the page, its compressed copies,
# Apache's .htaccess and nginx's location block (see the README).
web-zip: web
	scripts/web/zip.sh $(WEB_DIR)

# The page on http://127.0.0.1:8420/ for a look (Ctrl+C ends it).
serve-web: web
	scripts/web/serve.py $(WEB_DIR)/page 8420

# The page in headless Chromium, and the number code under node.
test-web: web test-packages build
	scripts/web/test.sh $(WEB_DIR) $(BUILD_DIR)

# Download sizes, the first picture's time, the simulation's ticks and
# processor share in the browser.
bench-web: web test-packages build
	scripts/web/test.sh $(WEB_DIR) $(BUILD_DIR) --measure

web-packages:
	@scripts/ensure-packages.sh $(WEB_PACKAGES)

windows-packages:
	@scripts/ensure-packages.sh $(WINDOWS_PACKAGES)

configure: packages
	@test -f $(BUILD_DIR)/build.ninja || \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

packages:
	@scripts/ensure-packages.sh $(PACKAGES)

test-packages:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)

# Speed against its floor, start-up against a bare window, processor share
# of a running simulation against its floor; at scale 1 and at scale 2 (a
# high-density screen), offscreen and on a real (virtual) X server; and
# presentation mode on a 4K projector (3840 x 2160 at scale 2).
bench: test-packages build
	./$(BUILD_DIR)/bench/bench_algebra
	./$(BUILD_DIR)/bench/bench_repaint
	QT_SCALE_FACTOR=2 ./$(BUILD_DIR)/bench/bench_repaint
	QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh ./$(BUILD_DIR)/bench/bench_repaint
	QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 TESSARON_XVFB_SCREEN=2000x1400x24 \
		scripts/with-xvfb.sh ./$(BUILD_DIR)/bench/bench_repaint
	./$(BUILD_DIR)/bench/bench_startup ./$(BUILD_DIR)/bench/startup_program ./$(BUILD_DIR)/bench/startup_bare
	./$(BUILD_DIR)/bench/bench_simulation_cpu
	QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh ./$(BUILD_DIR)/bench/bench_simulation_cpu
	QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 TESSARON_XVFB_SCREEN=2000x1400x24 \
		scripts/with-xvfb.sh ./$(BUILD_DIR)/bench/bench_simulation_cpu
	QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 TESSARON_XVFB_SCREEN=3840x2160x24 \
		scripts/with-xvfb.sh scripts/with-openbox.sh ./$(BUILD_DIR)/bench/bench_simulation_cpu --presentation
	QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 TESSARON_XVFB_SCREEN=2000x1400x24 \
		scripts/with-xvfb.sh ./$(BUILD_DIR)/bench/bench_simulation_cpu --trinomial
	@if [ -f "$(WEB_QT)/lib/cmake/Qt6/qt.toolchain.cmake" ]; then $(MAKE) --no-print-directory bench-web; \
	 else echo "Not measuring the web page: Qt for the browser is not in $(WEB_QT) (make web builds it once)."; fi

soak: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/soak $(SOAK_REPAINTS)

# Each fuzz target for FUZZ_SECONDS; what they find lands in build-fuzz/found_*.
fuzz: test-fuzz
	for name in readnumber formatdecimal readanswer algebra algebratasks; do \
		tests/fuzz/run-fuzzer.sh $(FUZZ_DIR)/tests/fuzz/fuzz_$$name tests/fuzz/corpus/$$name \
			$(FUZZ_DIR)/found_$$name -max_total_time=$(FUZZ_SECONDS) || exit 1; \
	done
