# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
HOST   = $(BUILD)/host
WIN    = $(BUILD)/win
FUZZ   = $(BUILD)/fuzz
GAME   = $(BUILD)/game
PLAYER_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/pigmentia

.PHONY: all setup build run test fuzz bench screenshot clean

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
	@rm -rf $(GAME) && mkdir -p $(GAME)
	@cp $(WIN)/Pigmentia.exe $(HOST)/assets/pages/*.PG2 $(HOST)/assets/tinto2.mid $(GAME)/
	@echo "staged $(GAME)"

test: build
	cd $(HOST) && ctest --output-on-failure -j $(JOBS)
	cd $(WIN) && ctest --output-on-failure -j $(JOBS)

# Starts the program from the player's own folder; the first run copies the pristine pages and the
# song there, later runs keep the child's colouring.
run: build
	@tools/run-game $(GAME) "$(PLAYER_DIR)" $(WIN)/wineprefix

# libFuzzer needs clang: a tree of its own, every source instrumented for coverage.
$(FUZZ)/CMakeCache.txt:
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

fuzz: setup $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz-midi
	tools/run-fuzz $(FUZZ) $(wildcard $(HOST)/assets/tinto2.mid)

bench: build
	tools/run-bench $(HOST) $(WIN)

# Refreshes the README's picture of the colouring screen.
screenshot: build
	tools/wine-fixture.sh start $(WIN)
	tools/screenshot $(WIN) docs/colouring-screen.png; rc=$$?; tools/wine-fixture.sh stop $(WIN); exit $$rc

clean:
	rm -rf $(BUILD)
