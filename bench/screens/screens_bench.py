"""The screens as the child sees them, timed from outside: Pigmentia runs under Wine in a virtual
display of its own while screenwatch reads the whole screen about once a millisecond (each reading
takes a fraction of a millisecond, so times are good to about 1 ms) and gives the input.

Prints, each from RUNS runs in one go (these machines are noisy, so medians):
- start-up: process start to the painted intro, against a minimal full-screen window started the
  same way, in pairs; the ratio is the median of the pairs' ratios;
- the start command (Enter) to the finished colouring screen, and the screens seen on the way;
- a page key to the new page, and whether and for how long its button showed pressed;
- a click on the page to the first changed pixel;
- the processor time (user and system, from /proc) that a long fill costs and that the program
  costs while it waits with its song playing (there is no MIDI device here, but the sequencer's
  1 ms multimedia timer runs all the same), against the minimal window with the program's 50 ms
  timer and, apart, with the sequencer's timer as well. Wine's server works for the program too
  (every message call is a round trip), so its share is printed beside the program's.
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
PAGE_POINT = (120, 90)  # paper near the first page's top-left corner: its largest region, 97,027 px
IDLE_SECONDS = 3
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
    watch = None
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
    return watch.pid  # the last run's program, left on the colouring screen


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


def cpu_seconds(pid):
    """The user and system time a process has used so far, in seconds."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wineserver_pid(game):
    """The Wine server of the game's own prefix (other people's Wine runs on this machine too)."""
    wanted = f"WINEPREFIX={game.prefix}".encode()
    for proc in Path("/proc").iterdir():
        try:
            if (proc.name.isdigit() and (proc / "comm").read_text().startswith("wineserver")
                    and wanted in (proc / "environ").read_bytes().split(b"\0")):
                return int(proc.name)
        except OSError:  # a process that has ended meanwhile, or someone else's
            continue
    raise RuntimeError("the game's wineserver is not running")


def idle_cost(pids, seconds=IDLE_SECONDS):
    """Each process's share of one core while nothing is done to the program."""
    before = [cpu_seconds(pid) for pid in pids]
    time.sleep(seconds)
    return [(cpu_seconds(pid) - b) / seconds for pid, b in zip(pids, before)]


def shares(costs):
    return ", ".join(f"{name} {100 * cost:.1f} %" for name, cost in costs)


def fill_cost(game, pids, idle):
    """Shares of a core over long fills: from the click to the fill's last change on the screen;
    the quiet time screenwatch waits after it is counted at the idle rate and taken off."""
    runs, seconds = [], []
    for run in range(RUNS):
        game.watch("--click", *SWATCHES[run % len(SWATCHES)], "--quiet", 300, "--timeout", 3000)
        before, start = [cpu_seconds(pid) for pid in pids], time.monotonic()
        watch = game.watch("--click", *PAGE_POINT, "--quiet", 300, "--timeout", 20000)
        wall, fill = time.monotonic() - start, watch.last_ms() / 1000
        runs.append([(cpu_seconds(pid) - b - rate * (wall - fill)) / fill
                     for pid, b, rate in zip(pids, before, idle)])
        seconds.append(fill)
    return [statistics.median(r[i] for r in runs) for i in range(len(pids))], seconds


def program_costs(game, pid):
    """The program on the colouring screen of the first page, its song playing: there is no MIDI
    device here, but the sequencer's timer runs all the same."""
    # screenwatch started "wine Pigmentia.exe", which becomes the program by exec: the same pid.
    if b"Pigmentia.exe" not in Path(f"/proc/{pid}/cmdline").read_bytes():
        raise RuntimeError(f"process {pid} is not the program")
    server = wineserver_pid(game)
    idle = idle_cost([pid, server])
    fill, seconds = fill_cost(game, [pid, server], idle)
    print(f"processor, the colouring screen waiting, the song playing: "
          f"{shares(zip(('program', 'server'), idle))} of a core ({IDLE_SECONDS} s)")
    print(f"processor, a fill of the first page's largest region, 97,027 pixels "
          f"({statistics.median(seconds):.2f} s, median of {RUNS}): "
          f"{shares(zip(('program', 'server'), fill))} of a core")


def minimal_costs(game):
    server = wineserver_pid(game)
    for arguments, what in (("timer", "the 50 ms timer"),
                            ("timer music", "the 50 ms timer and the 1 ms multimedia timer")):
        watch = game.watch("--spawn", "--quiet", 500,
                           command=("wine", MINIMAL.name, *arguments.split()))
        cost = idle_cost([watch.pid, server])
        print(f"processor, the minimal window with {what}: "
              f"{shares(zip(('program', 'server'), cost))} of a core ({IDLE_SECONDS} s)")
        os.kill(watch.pid, signal.SIGKILL)
        time.sleep(0.7)


def main():
    with Game() as game:
        start_up(game)
        pid = start_command(game)  # leaves the last run on the colouring screen
        page_click(game)
        program_costs(game, pid)
        page_key(game)
        os.kill(pid, signal.SIGKILL)
        time.sleep(0.7)
        minimal_costs(game)
        reading = game.watch("--quiet", 200).ms_per_reading
        print(f"screenwatch: one reading of the screen every {reading:.2f} ms")


if __name__ == "__main__":
    main()
