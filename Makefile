# make run      installs what is missing, builds, starts Quiltmark
# make test     installs what is missing, builds, runs every test
# make install  builds and installs into PREFIX (default /usr/local)
# make package  builds a Debian package (build/quiltmark_*.deb)

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test install package bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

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

clean:
	rm -rf $(BUILD_DIR)
