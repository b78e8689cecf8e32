"""The screens as the child sees them, timed from outside: Pigmentia runs under Wine in a virtual
display of its own while screenwatch reads the whole screen about once a millisecond (each reading
takes a fraction of a millisecond, so times are good to about 1 ms) and gives the input.

Prints, each from RUNS runs in one go (these machines are noisy, so medians):
- start-up: process start to the painted intro, against a minimal full-screen window and against
  the floor program (the calls the book needs before its first screen, and no more), started the
  same way in turns; each ratio is the median of the runs' ratios;
- the start command (Enter): from the released start face to the finished colouring screen, and
  the screens seen on the way;
- a page key to the new page, and whether and for how long its button showed pressed;
- a click on the page to the first changed pixel;
- the processor time (user and system, from /proc) that a long fill costs and that the program
  costs while it waits with its song playing (there is no MIDI device here, but the sequencer's
  1 ms multimedia timer runs all the same), against the minimal window with the program's 50 ms
  timer and, apart, with the sequencer's timer as well. Wine's server works for the program too
  (every message call is a round trip), so its share is printed beside the program's.
Wine's desktop process ends about a second after the last program; one Wine process without a
window is kept running throughout, so that every start finds the desktop there, as the first does.
SCREENS_BENCH_BASELINE may name another build of Pigmentia.exe (an earlier one, say): its start-up
and start command are then measured in the same turns and printed beside the program's.
It is a benchmark, not a test: it checks nothing.
"""
import collections
import os
import signal
import statistics
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from harness import BUILD, Game  # noqa: E402
from picture_files import PAGE_LEFT, PAGE_TOP, page_indices, read_bmp  # noqa: E402
from screen_states import half_drawn_changes  # noqa: E402

RUNS = int(os.environ.get("SCREENS_BENCH_RUNS", "10"))
BASELINE = os.environ.get("SCREENS_BENCH_BASELINE")
MINIMAL = BUILD / "bench" / "screens" / "minimal_window.exe"
FLOOR = BUILD / "bench" / "screens" / "floor_window.exe"
START_UP_TARGETS = {"floor program": 0.9, "minimal window": 1.35}  # the most the program may take
START_COMMAND_TARGET_MS = 40
START_BUTTON = (344, 420)
DOWN_BUTTON = (480, 543)
IDLE_SECONDS = 3
SWATCHES = [(12 + 22, 84 + 51 * s + 22) for s in range(1, 9)]  # the middles of swatches 1..8


def largest_region(rows, paper=225):
    """The largest four-neighbour region of paper on a page: its size and the screen point of a
    pixel in it (the middle of its longest row)."""
    height, width = len(rows), len(rows[0])
    seen = [[False] * width for _ in range(height)]
    best = (0, None)
    for y0 in range(height):
        for x0 in range(width):
            if seen[y0][x0] or rows[y0][x0] != paper:
                continue
            seen[y0][x0], stack, runs = True, [(x0, y0)], collections.defaultdict(list)
            while stack:
                x, y = stack.pop()
                runs[y].append(x)
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < width and 0 <= ny < height and not seen[ny][nx] \
                            and rows[ny][nx] == paper:
                        seen[ny][nx] = True
                        stack.append((nx, ny))
            size = sum(len(xs) for xs in runs.values())
            if size > best[0]:
                y, xs = max(runs.items(), key=lambda item: len(item[1]))
                xs.sort()
                best = (size, (PAGE_LEFT + xs[len(xs) // 2], PAGE_TOP + y))
    return best


def spread(values, unit=""):
    """Median, min and max: milliseconds whole, ratios (no unit) to two places."""
    digits = 0 if unit else 2
    return (f"{statistics.median(values):.{digits}f}{unit} (min {min(values):.{digits}f}, "
            f"max {max(values):.{digits}f})")


def end_program(pid):
    """Kills a started program and waits until its process has gone, and with it its name."""
    os.kill(pid, signal.SIGKILL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            if Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0] == "Z":
                break
        except OSError:
            break
        time.sleep(0.02)
    time.sleep(0.1)


@contextmanager
def desktop_kept(game):
    """A Wine process without a window for as long as the benchmark runs: Wine's desktop process
    then stays, rather than ending a second after each program and starting with the next."""
    keeper = subprocess.Popen(["wine", "cmd", "/c", "pause"], cwd=game.folder, env=game.env,
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        yield
    finally:
        keeper.kill()
        keeper.wait()


def launch_time(game, exe):
    """Process start to the last change before the screen keeps still for 500 ms; the program is
    ended again afterwards."""
    watch = game.watch("--spawn", "--quiet", 500, "--timeout", 20000, command=("wine", exe))
    end_program(watch.pid)
    return watch.last_ms()


def programs(game):
    """The programs measured: this build's, and the baseline's when one is named."""
    names = ["Pigmentia.exe"]
    if BASELINE:
        (game.folder / "Baseline.exe").write_bytes(Path(BASELINE).read_bytes())
        names.append("Baseline.exe")
    return names


def start_up(game):
    for yardstick in (MINIMAL, FLOOR):
        (game.folder / yardstick.name).write_bytes(yardstick.read_bytes())
    names = programs(game)
    launch_time(game, "Pigmentia.exe")  # the first start in a fresh prefix sets Wine up
    times = collections.defaultdict(list)
    for _ in range(RUNS):
        for exe in (MINIMAL.name, *names, FLOOR.name):
            times[exe].append(launch_time(game, exe))
    print(f"start-up to the painted intro, {RUNS} runs in turns: minimal window "
          f"{spread(times[MINIMAL.name], ' ms')}, floor program {spread(times[FLOOR.name], ' ms')}")
    for exe in names:
        print(f"  {exe}: {spread(times[exe], ' ms')}")
        for yardstick, name in ((FLOOR.name, "floor program"), (MINIMAL.name, "minimal window")):
            ratios = [p / y for p, y in zip(times[exe], times[yardstick])]
            print(f"    ratio to the {name} {spread(ratios)}; target at most "
                  f"{START_UP_TARGETS[name]:.2f}")


def released_start_face(watch, released, pressed):
    """The change after which the start button, pressed before, shows its released face again."""
    was_pressed = False
    for n in range(len(watch.changes)):
        frame = watch.frame(n)
        if frame.shows(pressed, *START_BUTTON):
            was_pressed = True
        elif was_pressed and frame.shows(released, *START_BUTTON):
            return n
    return None


def start_command_once(game, exe):
    """One start command on a freshly started program: the milliseconds from the released start
    face to the finished colouring screen (None if the face was not seen), the screen states and
    whether one was half drawn; the program is left running."""
    program = game.watch("--spawn", "--quiet", 500, command=("wine", exe))
    time.sleep(0.3)
    key = game.watch("--key", "Return", "--quiet", 500, frames=True)
    n = released_start_face(key, read_bmp("OKButtonUp"), read_bmp("OKButtonDown"))
    after = key.last_ms() - key.changes[n][0] if n is not None else None
    return program.pid, after, len(key.changes), bool(half_drawn_changes(key))


def start_command(game):
    names = programs(game)
    results = collections.defaultdict(list)
    pid = None
    for run in range(RUNS):
        for exe in reversed(names):  # this build's last: its final run stays for what follows
            pid, *result = start_command_once(game, exe)
            results[exe].append(result)
            if run < RUNS - 1 or exe != names[0]:
                end_program(pid)
    for exe in names:
        after = [a for a, _, _ in results[exe] if a is not None]
        states = [s for _, s, _ in results[exe]]
        shown = f"{spread(after, ' ms')}" if after else "never seen"
        print(f"start command, {exe}: released start face to the finished colouring screen "
              f"{shown}, target at most {START_COMMAND_TARGET_MS} ms (released face seen in "
              f"{len(after)} of {RUNS}); screen states on the way {statistics.median(states):.0f} "
              f"(min {min(states)}, max {max(states)}); runs with a half-drawn screen: "
              f"{sum(h for _, _, h in results[exe])}")
    return pid  # this build's last run, left on the colouring screen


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


def page_click(game, point):
    times = []
    for run in range(RUNS):
        game.watch("--click", *SWATCHES[run % len(SWATCHES)], "--quiet", 300, "--timeout", 3000)
        watch = game.watch("--click", *point, "--quiet", 100, "--timeout", 1000)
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


def fill_cost(game, pids, idle, point):
    """Shares of a core over long fills: from the click to the fill's last change on the screen;
    the quiet time screenwatch waits after it is counted at the idle rate and taken off."""
    runs, seconds = [], []
    for run in range(RUNS):
        game.watch("--click", *SWATCHES[run % len(SWATCHES)], "--quiet", 300, "--timeout", 3000)
        before, start = [cpu_seconds(pid) for pid in pids], time.monotonic()
        watch = game.watch("--click", *point, "--quiet", 300, "--timeout", 20000)
        wall, fill = time.monotonic() - start, watch.last_ms() / 1000
        runs.append([(cpu_seconds(pid) - b - rate * (wall - fill)) / fill
                     for pid, b, rate in zip(pids, before, idle)])
        seconds.append(fill)
    return [statistics.median(r[i] for r in runs) for i in range(len(pids))], seconds


def program_costs(game, pid, region):
    """The program on the colouring screen of the first page, its song playing: there is no MIDI
    device here, but the sequencer's timer runs all the same."""
    # screenwatch started "wine Pigmentia.exe", which becomes the program by exec: the same pid.
    if b"Pigmentia.exe" not in Path(f"/proc/{pid}/cmdline").read_bytes():
        raise RuntimeError(f"process {pid} is not the program")
    server = wineserver_pid(game)
    idle = idle_cost([pid, server])
    fill, seconds = fill_cost(game, [pid, server], idle, region[1])
    print(f"processor, the colouring screen waiting, the song playing: "
          f"{shares(zip(('program', 'server'), idle))} of a core ({IDLE_SECONDS} s)")
    print(f"processor, a fill of the first page's largest region, {region[0]:,} pixels "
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
        end_program(watch.pid)


def main():
    with Game() as game, desktop_kept(game):
        region = largest_region(page_indices((game.folder / "ALLOSAUR.PG2").read_bytes()))
        start_up(game)
        pid = start_command(game)  # leaves the last run on the colouring screen of the first page
        page_click(game, region[1])
        program_costs(game, pid, region)
        page_key(game)
        end_program(pid)
        minimal_costs(game)
        reading = game.watch("--quiet", 200).ms_per_reading
        print(f"screenwatch: one reading of the screen every {reading:.2f} ms")


if __name__ == "__main__":
    main()
