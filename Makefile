# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
HOST   = $(BUILD)/host
WIN    = $(BUILD)/win
RELEASE = $(BUILD)/release
FUZZ   = $(BUILD)/fuzz
GAME   = $(BUILD)/game
DIST   = $(BUILD)/dist
PREFIX ?= $(HOME)/.local
# What the program needs beside it: the exe, the six pristine pages and the song; and the parents'
# program (tools/program-files lists them once the asset generator has named them).
PROGRAM_FILES = $$(tools/program-files $(WIN) $(HOST)/assets)

.PHONY: all setup build run test dist install uninstall fuzz bench screenshot clean

all: build

setup:
	@tools/setup

# Host tools (asset generator, native tests) first: the Windows build embeds what they generate.
$(HOST)/CMakeCache.txt:
	cmake -S . -B $(HOST) -DCMAKE_BUILD_TYPE=Debug
$(WIN)/CMakeCache.txt:
	cmake -S . -B $(WIN) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DPIGMENTIA_ASSET_DIR=$(abspath $(HOST))/assets

# The page tool and the song checker a parent runs: optimised, without the host tree's sanitizers,
# built as Debian builds its packages (hardened; no build paths in the binaries).
RELEASE_FLAGS = -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security \
  -ffile-prefix-map=$(CURDIR)=.
$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPIGMENTIA_SANITIZE=OFF \
	  -DCMAKE_C_FLAGS="$(RELEASE_FLAGS)" -DCMAKE_CXX_FLAGS="$(RELEASE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now"

build: setup $(HOST)/CMakeCache.txt $(WIN)/CMakeCache.txt $(RELEASE)/CMakeCache.txt
	cmake --build $(HOST) -j $(JOBS)
	cmake --build $(WIN) -j $(JOBS)
	cmake --build $(RELEASE) -j $(JOBS) --target pagetool midicheck
	@mkdir -p $(GAME)
	@cp -u $(PROGRAM_FILES) $(GAME)/
	@echo "staged $(GAME)"

test: build
	cd $(HOST) && ctest --output-on-failure -j $(JOBS)
	cd $(WIN) && ctest --output-on-failure -j $(JOBS)

# Starts the program the way an installed one starts (packaging/pigmentia), from a staged install
# in the build tree: it plays in the player's own folder, which keeps the child's colouring.
run: build
	@$(call install-into,,$(abspath $(BUILD))/linux)
	@$(BUILD)/linux/bin/pigmentia

# The Windows installer, the zip, the Debian package and their checksums in $(DIST).
dist: build
	tools/make-dist $(WIN)/Pigmentia.exe $(HOST)/assets $(RELEASE) $(DIST)

# The launcher, the program with its pristine pages and song, pagetool and midicheck, the menu
# entry, its icons and AppStream data, and the manual pages under DESTDIR/PREFIX
# (`sudo make install PREFIX=/usr/local` after `make build` for every user); tools/install-tree
# lists them. The player's folder with the colouring is the player's: uninstall leaves it.
INSTALL_DIR = $(abspath $(PREFIX))
install-into = tools/install-tree install "$(1)" $(2) bin $(HOST)/assets $(RELEASE) $(PROGRAM_FILES)

install: build
	$(call install-into,$(DESTDIR),$(INSTALL_DIR))

uninstall:
	tools/install-tree uninstall "$(DESTDIR)" $(INSTALL_DIR) bin

# libFuzzer needs clang: a tree of its own, every source instrumented for coverage but the page
# making after a picture's decoding (fuzz/coverage-ignorelist.txt).
$(FUZZ)/CMakeCache.txt:
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
	  -fsanitize-coverage-ignorelist=$(CURDIR)/fuzz/coverage-ignorelist.txt"

fuzz: setup $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz-midi fuzz-page fuzz-picture
	tools/run-fuzz $(FUZZ) $(wildcard $(HOST)/assets)

bench: build
	tools/run-bench $(HOST) $(WIN)

# Refreshes the README's pictures: the six pages of the book and the colouring screen.
screenshot: build
	tools/wine-fixture.sh start $(WIN)
	tools/screenshot $(WIN) docs; rc=$$?; tools/wine-fixture.sh stop $(WIN); exit $$rc

clean:
	rm -rf $(BUILD)
