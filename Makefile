# make run       installs what is missing, builds, starts Quiltmark
# make test      installs what is missing, builds, runs every test
# make install   builds and installs into PREFIX (default /usr/local)
# make package   builds a Debian package (build/quiltmark_*.deb)
# make sanitize  the same with clang, AddressSanitizer and
#                UndefinedBehaviorSanitizer, then every fuzz target once over
#                its kept inputs (what CI runs after make test)
# make fuzz      fuzzes every target FUZZ_SECONDS long (default 60) in the
#                sanitizer build; failures land in build-asan/fuzz-findings

BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# ON makes any compiler warning fail the build (.ci/run sets it; off for
# everyone else, so that a newer compiler's new warnings do not stop make run).
QUILTMARK_WARNINGS_AS_ERRORS ?= OFF

# Any sanitizer report fails the program that meets it. Leaks inside the
# system's libraries are listed, each with its reason, in tests/lsan.supp.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test install package bench clean sanitize-configure sanitize fuzz

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUILTMARK_WARNINGS_AS_ERRORS=$(QUILTMARK_WARNINGS_AS_ERRORS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/quiltmark

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# DESTDIR, when set, is put in front of PREFIX, as for any `make install`.
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack

bench: build
	$(BUILD_DIR)/bin/render_benchmark
	$(BUILD_DIR)/bin/preview_benchmark
	$(BUILD_DIR)/bin/figure_preview_benchmark

# -O1 with line tables only: reports with file and line, while compiling and
# running faster than a full debug build.
sanitize-configure: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=None \
		"-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DQUILTMARK_SANITIZE=ON \
		-DQUILTMARK_BUILD_FUZZERS=ON -DQUILTMARK_BUILD_BENCHMARKS=OFF \
		-DQUILTMARK_WARNINGS_AS_ERRORS=$(QUILTMARK_WARNINGS_AS_ERRORS) >/dev/null

sanitize: sanitize-configure
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)
	$(SANITIZE_ENV) fuzz/run replay $(SANITIZE_DIR)

fuzz: sanitize-configure
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target fuzz_pat_library fuzz_free_line_file \
		fuzz_coordinate_list fuzz_render fuzz_numbers fuzz_dxf_drawing fuzz_svg_drawing
	$(SANITIZE_ENV) fuzz/run explore $(SANITIZE_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
