# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
HOST   = $(BUILD)/host
WIN    = $(BUILD)/win
FUZZ   = $(BUILD)/fuzz
GAME   = $(BUILD)/game
DIST   = $(BUILD)/dist
PREFIX ?= $(HOME)/.local
# What the program needs beside it: the exe, the six pristine pages and the song.
PROGRAM_FILES = $(WIN)/Pigmentia.exe $(HOST)/assets/pages/*.PG2 $(HOST)/assets/tinto2.mid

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

build: setup $(HOST)/CMakeCache.txt $(WIN)/CMakeCache.txt
	cmake --build $(HOST) -j $(JOBS)
	cmake --build $(WIN) -j $(JOBS)
	@mkdir -p $(GAME)
	@cp -u $(PROGRAM_FILES) $(GAME)/
	@echo "staged $(GAME)"

test: build
	cd $(HOST) && ctest --output-on-failure -j $(JOBS)
	cd $(WIN) && ctest --output-on-failure -j $(JOBS)

# Starts the program the way an installed one starts (packaging/pigmentia), from a staged install
# in the build tree: it plays in the player's own folder, which keeps the child's colouring.
run: build
	@$(call install-into,$(abspath $(BUILD))/linux)
	@$(BUILD)/linux/bin/pigmentia

# The Windows installer, the zip and their checksums in $(DIST).
dist: build
	tools/make-dist $(WIN)/Pigmentia.exe $(HOST)/assets $(DIST)

# The launcher, the program with its pristine pages and song, the menu entry and its icons under
# PREFIX (`sudo make install PREFIX=/usr/local` after `make build` for every user). The player's
# folder with the colouring is the player's: uninstall leaves it.
INSTALL_DIR = $(abspath $(PREFIX))
ICON_SIZES = 16 32 48
# The version CMake wrote into the Windows build tree from the project's version.
VERSION = $(shell sed -n 's/^PIGMENTIA_VERSION="\(.*\)"$$/\1/p' $(WIN)/version.env)
define install-into
install -d $(1)/bin
sed 's|@VERSION@|$(VERSION)|' packaging/pigmentia >$(1)/bin/pigmentia
chmod 755 $(1)/bin/pigmentia
install -Dm755 tools/wine-prefix $(1)/lib/pigmentia/wine-prefix
install -m644 -t $(1)/lib/pigmentia $(PROGRAM_FILES)
install -d $(1)/share/applications
sed 's|@BINDIR@|$(1)/bin|' packaging/pigmentia.desktop >$(1)/share/applications/pigmentia.desktop
for s in $(ICON_SIZES); do install -Dm644 $(HOST)/assets/icons/pigmentia-$$s.png \
  $(1)/share/icons/hicolor/$${s}x$$s/apps/pigmentia.png; done
endef

install: build
	$(call install-into,$(INSTALL_DIR))

uninstall:
	rm -f $(INSTALL_DIR)/bin/pigmentia $(INSTALL_DIR)/share/applications/pigmentia.desktop \
	  $(foreach s,$(ICON_SIZES),$(INSTALL_DIR)/share/icons/hicolor/$(s)x$(s)/apps/pigmentia.png)
	rm -rf $(INSTALL_DIR)/lib/pigmentia

# libFuzzer needs clang: a tree of its own, every source instrumented for coverage.
$(FUZZ)/CMakeCache.txt:
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

fuzz: setup $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz-midi fuzz-page
	tools/run-fuzz $(FUZZ) $(wildcard $(HOST)/assets)

bench: build
	tools/run-bench $(HOST) $(WIN)

# Refreshes the README's pictures: the six pages of the book and the colouring screen.
screenshot: build
	tools/wine-fixture.sh start $(WIN)
	tools/screenshot $(WIN) docs; rc=$$?; tools/wine-fixture.sh stop $(WIN); exit $$rc

clean:
	rm -rf $(BUILD)
