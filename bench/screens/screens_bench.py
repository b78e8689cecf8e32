"""The screens as the child sees them, timed from outside: Pigmentia runs under Wine in a virtual
display of its own while screenwatch reads the whole screen about once a millisecond (each reading
takes a fraction of a millisecond, so times are good to about 1 ms) and gives the input.

Prints, each from RUNS runs in one go (these machines are noisy, so medians):
- start-up: process start to the painted intro, against a minimal full-screen window started the
  same way, in pairs; the ratio is the median of the pairs' ratios;
- the start command (Enter) to the finished colouring screen, and the screens seen on the way;
- a page key to the new page, and whether and for how long its button showed pressed;
- a click on the page to the first changed pixel.
It is a benchmark, not a test: it checks nothing.
"""
import os
import signal
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from harness import BUILD, Game  # noqa: E402
from picture_files import read_bmp  # noqa: E402
from screen_states import half_drawn_changes  # noqa: E402

RUNS = int(os.environ.get("SCREENS_BENCH_RUNS", "10"))
MINIMAL = BUILD / "bench" / "screens" / "minimal_window.exe"
DOWN_BUTTON = (480, 543)
PAGE_POINT = (120, 90)  # paper near the first page's top-left corner
SWATCHES = [(12 + 22, 84 + 51 * s + 22) for s in range(1, 9)]  # the middles of swatches 1..8


def launch_time(game, exe):
    """Process start to the last change before the screen keeps still for 500 ms; the program is
    ended again afterwards."""
    watch = game.watch("--spawn", "--quiet", 500, "--timeout", 20000, command=("wine", exe))
    os.kill(watch.pid, signal.SIGKILL)
    time.sleep(0.7)  # until its window has gone and its name is free again
    return watch.last_ms()


def start_up(game):
    (game.folder / MINIMAL.name).write_bytes(MINIMAL.read_bytes())
    launch_time(game, "Pigmentia.exe")  # the first start in a fresh prefix sets Wine up
    pairs = []
    for _ in range(RUNS):
        minimal = launch_time(game, MINIMAL.name)
        pigmentia = launch_time(game, "Pigmentia.exe")
        pairs.append((pigmentia, minimal))
    ratio = statistics.median(p / m for p, m in pairs)
    print(f"start-up to the painted intro: {statistics.median(p for p, _ in pairs):.0f} ms, "
          f"minimal window {statistics.median(m for _, m in pairs):.0f} ms; "
          f"ratio {ratio:.2f} (median of {RUNS} pairs)")


def start_command(game):
    times, states, half = [], [], 0
    for run in range(RUNS):
        watch = game.watch("--spawn", "--quiet", 500, command=("wine", "Pigmentia.exe"))
        time.sleep(0.3)
        key = game.watch("--key", "Return", "--quiet", 500, frames=True)
        times.append(key.last_ms())
        states.append(len(key.changes))
        half += len(half_drawn_changes(key)) > 0
        if run < RUNS - 1:
            os.kill(watch.pid, signal.SIGKILL)
            time.sleep(0.7)
    print(f"start command to the finished colouring screen: {statistics.median(times):.0f} ms "
          f"(median of {RUNS}; {min(times):.0f} to {max(times):.0f}); screen states on the way "
          f"{statistics.median(states):.0f} (median; {min(states)} to {max(states)}); "
          f"runs with a half-drawn screen: {half}")


def page_key(game):
    pressed = read_bmp("DownBtnDn")
    times, shown = [], []
    for _ in range(RUNS):
        watch = game.watch("--key", "Next", "--quiet", 500, frames=True)
        times.append(watch.last_ms())
        seen = [n for n in range(len(watch.changes)) if watch.frame(n).shows(pressed, *DOWN_BUTTON)]
        if seen:
            after = seen[-1] + 1
            end = watch.changes[after][0] if after < len(watch.changes) else watch.last_ms()
            shown.append(end - watch.changes[seen[0]][0])
    duration = f", for {statistics.median(shown):.0f} ms (median)" if shown else ""
    print(f"page key to the new page: {statistics.median(times):.0f} ms (median of {RUNS}); "
          f"pressed face seen in {len(shown)} of {RUNS}{duration}")


def page_click(game):
    times = []
    for run in range(RUNS):
        game.watch("--click", *SWATCHES[run % len(SWATCHES)], "--quiet", 300, "--timeout", 3000)
        watch = game.watch("--click", *PAGE_POINT, "--quiet", 100, "--timeout", 1000)
        times.append(watch.changes[0][0] if watch.changes else float("nan"))
        game.watch("--quiet", 500, "--timeout", 20000)  # until the fill has ended
    print(f"click on the page to the first changed pixel: {statistics.median(times):.0f} ms "
          f"(median of {RUNS}; {min(times):.0f} to {max(times):.0f})")


def main():
    with Game() as game:
        start_up(game)
        start_command(game)  # leaves the last run on the colouring screen
        page_click(game)
        page_key(game)
        reading = game.watch("--quiet", 200).ms_per_reading
        print(f"screenwatch: one reading of the screen every {reading:.2f} ms")


if __name__ == "__main__":
    main()
