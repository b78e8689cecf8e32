"""Drives Pigmentia.exe as a child would, under Wine in a virtual display of its own.

Each Game gets a fresh temporary game folder (the exe, the six pristine pages and the song), its
own Wine prefix (hard links into the build tree's prefix, with private registry files), its own
Xvfb (800x600x24 unless the test asks for a bigger screen) and its own wineserver, and leaves
nothing running when it ends.

    with Game() as game:
        (game.folder / "ALLOSAUR.PG2").unlink()   # prepare files before starting
        game.start()                               # waits for the main window
        game.key("Return")
        shot = game.screenshot("intro")            # saved under build/e2e-artifacts/<test>/
        assert shot.pixel(100, 100) == (239, 239, 239)
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(os.environ.get("PIGMENTIA_BUILD", "build/win")).resolve()
EXE = Path(os.environ.get("PIGMENTIA_EXE", BUILD / "Pigmentia.exe"))
PARENTS_EXE = Path(os.environ.get("PIGMENTIA_PARENTS_EXE",
                                  BUILD / "parents" / "PigmentiaParents.exe"))
WINTOOL = Path(os.environ.get("PIGMENTIA_WINTOOL", BUILD / "e2e_wintool.exe"))
PAGETOOL = Path(os.environ.get("PIGMENTIA_PAGETOOL", BUILD / "tools" / "pagetool" / "pagetool.exe"))
ASSETS = Path(os.environ.get("PIGMENTIA_ASSETS", BUILD.parent / "host" / "assets"))
SCREENWATCH = Path(os.environ.get("PIGMENTIA_SCREENWATCH",
                                  ASSETS.parent / "tools" / "screenwatch" / "screenwatch"))
TEMPLATE_PREFIX = BUILD / "wineprefix"
ARTIFACTS = BUILD / "e2e-artifacts"

# The files of the program's folder (the programs, the song, the six pages in the book's order), as
# the asset generator lists them from the program's own names.
PROGRAM_FILES = (ASSETS / "program-files.txt").read_text().split()
PAGE_FILES = [name for name in PROGRAM_FILES if name.endswith(".PG2")]


def _read_command_ids():
    """The command ids of the buttons, by their names in the program (src/base/CommandIds.h)."""
    text = (Path(__file__).resolve().parents[2] / "src" / "base" / "CommandIds.h").read_text()
    return {name: int(value) for name, value in re.findall(r"\b(IDC_\w+) = (\d+)", text)}


IDS = _read_command_ids()
IDC_QUIT, IDC_PRINT, IDC_CLEAR, IDC_INFO = (IDS[n] for n in ("IDC_QUIT", "IDC_PRINT", "IDC_CLEAR",
                                                             "IDC_INFO"))
IDC_PAGEUP, IDC_PAGEDOWN, IDC_START = IDS["IDC_PAGEUP"], IDS["IDC_PAGEDOWN"], IDS["IDC_START"]
IDC_GROUP0, IDC_SWATCH0 = IDS["IDC_GROUP0"], IDS["IDC_SWATCH0"]


def _read_layout():
    """The screen layout the program is built with, as "NAME value" lines that the asset generator
    writes from the program's own layout: screen, page and title strip, and each button as
    "BUTTON_id x y width height", in the order the program makes them."""
    layout = {}
    for line in (ASSETS / "screen-layout.txt").read_text().splitlines():
        name, *values = line.split()
        layout[name] = int(values[0]) if len(values) == 1 else tuple(int(v) for v in values)
    return layout


LAYOUT = _read_layout()
# (id, x, y, width, height) of every button: the start button, the six commands, the eight
# colour-group tabs and the 28 swatches.
BUTTONS = [(int(name[7:]), *rect) for name, rect in LAYOUT.items() if name.startswith("BUTTON_")]


def button(control_id):
    """(x, y, width, height) of the button with that control id."""
    return LAYOUT[f"BUTTON_{control_id}"]

SKIP_EXIT_CODE = 77  # ctest reports a test that ends with it as skipped


class Skip(Exception):
    """Raised by a test that cannot run on this machine, with the reason."""


@contextmanager
def read_only(folder):
    """The folder, read-only for every program while the block runs: for root, whom file modes do
    not stop, a read-only bind mount of the folder on itself; for anyone else, its mode. Raises
    Skip where neither makes a write there fail."""
    folder = Path(folder)
    mounted = os.geteuid() == 0
    if mounted:
        made = subprocess.run(f"mount --bind '{folder}' '{folder}' && "
                              f"mount -o remount,ro,bind '{folder}' '{folder}'", shell=True,
                              capture_output=True, text=True)
        if made.returncode != 0:
            subprocess.run(["umount", "-l", str(folder)], stderr=subprocess.DEVNULL)
            raise Skip(f"a read-only folder needs a bind mount here: {made.stderr.strip()}")
    else:
        mode = folder.stat().st_mode
        folder.chmod(0o555)
    try:
        probe = folder / "probe.tmp"
        try:
            probe.write_bytes(b"")
        except OSError:
            pass
        else:
            probe.unlink()
            raise Skip(f"{folder} stays writable for this user")
        yield folder
    finally:
        if mounted:
            # Lazily: Wine may still hold the exe of the folder open.
            subprocess.run(["umount", "-l", str(folder)], check=True)
        else:
            folder.chmod(mode)


MAIN_CLASS = "ZAZOZUDA2"
PARENTS_CLASS = "PigmentiaParents"
MAIN_TITLE = "Pigmentia 2"


class Shot:
    """A screenshot: RGB pixels of the whole screen."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def count(self, x0, y0, x1, y1, colour):
        """How many pixels of the rectangle [x0,x1) x [y0,y1) have exactly this colour."""
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if self.pixel(x, y) == colour)

    def save(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        ppm = path.with_suffix(".ppm")
        ppm.write_bytes(b"P6 %d %d 255\n" % (self.width, self.height) + self.data)
        subprocess.run(["convert", str(ppm), str(path.with_suffix(".png"))], check=True)
        ppm.unlink()
        return path.with_suffix(".png")


class Watch:
    """What screenwatch saw: every change of the screen after the input, in order, as (ms since
    the input, changed pixels, (x0, y0, x1, y1)), the frames (the screen after each change) when
    asked for, and the started program's process id for a launch."""

    def __init__(self, output, frames_dir):
        self.changes, self.pid, self.ms_per_reading = [], None, 0.0
        for line in output.splitlines():
            f = line.split()
            if f[0] == "change":
                self.changes.append((float(f[1]), int(f[2]), tuple(int(v) for v in f[3:7])))
            elif f[0] == "pid":
                self.pid = int(f[1])
            elif f[0] == "end":
                self.ms_per_reading = float(f[2])
        self.frames_dir = frames_dir

    def frame(self, n):
        """The screen after change n (0 = the first; -1 = before the input)."""
        return Frame((self.frames_dir / f"{n + 1:04d}.raw").read_bytes())

    def last_ms(self):
        return self.changes[-1][0] if self.changes else None


class Frame:
    """One 800x600 screen as screenwatch stores it (four bytes a pixel: blue, green, red, unused)."""
    WIDTH, HEIGHT = 800, 600

    def __init__(self, data):
        self.data = data

    def pixel(self, x, y):
        i = (y * self.WIDTH + x) * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def same_outside(self, other, rect):
        """Whether both screens agree everywhere outside rect = (x, y, width, height)."""
        x, y, w, h = rect
        row = self.WIDTH * 4
        for top in range(self.HEIGHT):
            a, b = self.data[top * row:(top + 1) * row], other.data[top * row:(top + 1) * row]
            if y <= top < y + h:
                if a[:x * 4] != b[:x * 4] or a[(x + w) * 4:] != b[(x + w) * 4:]:
                    return False
            elif a != b:
                return False
        return True

    def shows(self, picture, x, y):
        """Whether the picture (picture_files.Picture) is on the screen with its corner at (x, y)."""
        return all(self.pixel(x + px, y + py) == picture.pixel(px, py)
                   for py in range(picture.height) for px in range(picture.width))


class Window:
    """A top-level window as the program's Wine session sees it."""

    def __init__(self, fields):
        self.hwnd = int(fields[0])
        self.cls, self.title = fields[1], fields[2]
        self.x, self.y, self.width, self.height = (int(v) for v in fields[3:7])
        self.visible, self.enabled, self.iconic = (fields[i] == "1" for i in (7, 8, 9))
        self.pid = int(fields[10])
        self.texts = [t.split("=", 1)[1] for t in fields[11:] if "=" in t]

    def __repr__(self):
        return (f"Window({self.cls!r}, {self.title!r}, {self.x},{self.y} {self.width}x"
                f"{self.height}, visible={self.visible}, enabled={self.enabled}, texts={self.texts})")


def _parse_ppm(data):
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        parts.append(data[start:pos])
    assert parts[0] == b"P6", parts
    width, height = int(parts[1]), int(parts[2])
    return Shot(width, height, data[pos + 1:pos + 1 + width * height * 3])


class Game:
    def __init__(self, pages=True, song=True, dll_overrides="", env=None, exe=True, prefix=None,
                 screen=(800, 600)):
        self.exe, self.pages, self.song = exe, pages, song
        self.screen = screen  # the virtual display's size: the program cannot change it
        self.given_prefix = prefix  # an existing Wine prefix to use instead of a private copy
        self.extra_env = env or {}
        self.dll_overrides = dll_overrides  # e.g. "ddraw=" to run without DirectDraw
        self.process = None
        self.parents = None  # PigmentiaParents.exe, once started
        self.test_name = os.environ.get("PIGMENTIA_TEST", "e2e")

    # -- set-up and tear-down -------------------------------------------------------------------

    def __enter__(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="pigmentia-e2e-"))
        self.folder = self.tmp / "game"
        self.folder.mkdir()
        if self.exe:
            shutil.copy(EXE, self.folder / "Pigmentia.exe")
            shutil.copy(PARENTS_EXE, self.folder / "PigmentiaParents.exe")
        if self.pages:
            for name in PAGE_FILES:
                shutil.copy(ASSETS / "pages" / name, self.folder / name)
        if self.song:
            shutil.copy(ASSETS / "tinto2.mid", self.folder / "tinto2.mid")
        if self.given_prefix:
            self.prefix = Path(self.given_prefix)
        else:
            self.prefix = self.tmp / "prefix"
            self._copy_prefix()
        self._start_xvfb()
        self.env = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                        WINEDLLOVERRIDES=";".join(filter(None, ["mscoree,mshtml=", self.dll_overrides])),
                        DISPLAY=self.display, **self.extra_env)
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None:
            try:
                self.screenshot("failure")
                (ARTIFACTS / self.test_name / "windows.txt").write_text(
                    "\n".join(repr(w) for w in self.windows()))
            except Exception:  # the failure itself matters more than its picture
                pass
        if self.process and self.process.poll() is None:
            self.process.kill()
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        for process in (self.process, self.parents):
            if process:
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        self.xvfb.send_signal(signal.SIGTERM)
        self.xvfb.wait(timeout=10)
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def _copy_prefix(self):
        # The prefix is large (the system DLLs); hard links make a private one in milliseconds.
        # Wine rewrites the registry files, so those are real copies.
        # The tiers run side by side: a Wine unit test may make or remove a temporary folder in
        # the template while it is copied, which fails the copy; it is then made again.
        for attempt in range(5):
            if subprocess.run(["cp", "-al", str(TEMPLATE_PREFIX), str(self.prefix)],
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            shutil.rmtree(self.prefix, ignore_errors=True)
            time.sleep(0.2)
        else:
            raise RuntimeError(f"cannot copy the Wine prefix {TEMPLATE_PREFIX}")
        for reg in self.prefix.glob("*.reg"):
            reg.unlink()
            shutil.copy2(TEMPLATE_PREFIX / reg.name, reg)

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % self.screen,
             "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()

    # -- the program ----------------------------------------------------------------------------

    def start(self, wait=True):
        """Starts Pigmentia.exe in the game folder; waits for its main window to show."""
        self.process = self.launch()
        if wait:
            self.wait_for(lambda: self.main_window(), timeout=30, what="the main window")
        return self.process

    def launch(self):
        """Starts one more copy of the program (the first is `start`)."""
        return subprocess.Popen(["wine", "Pigmentia.exe"], cwd=self.folder, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_parents(self):
        """Starts PigmentiaParents.exe in the game folder; waits for its window and returns it."""
        self.parents = subprocess.Popen(["wine", "PigmentiaParents.exe"], cwd=self.folder,
                                        env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        return self.wait_for(self.parents_window, timeout=30, what="the parents' window")

    def parents_window(self):
        for w in self.windows():
            if w.cls == PARENTS_CLASS and w.visible:
                return w
        return None

    def wait_exit(self, timeout=20, process=None):
        return (process or self.process).wait(timeout=timeout)

    def through_ending_screen(self, timeout=20):
        """Presses the ending screen's OK button until the program has ended; its exit code."""
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            boxes = self.message_boxes()
            if boxes:
                # The ending screen's OK button, 96x46 at (354,544) of the screen, which covers
                # the book wherever that sits.
                self.click(boxes[0].x + 402, boxes[0].y + 567)
            time.sleep(0.3)
        return self.wait_exit(timeout=10)

    # -- what is on the screen ------------------------------------------------------------------

    def wine(self, *args, cwd=None, stderr=subprocess.DEVNULL, timeout=60):
        """Runs a Windows program in the program's Wine session, waits for it and returns its
        exit code and what it printed. The output goes through a file: Wine's own background
        processes inherit a pipe and would keep it open long after the program has ended."""
        with tempfile.TemporaryFile(dir=self.tmp) as out:
            done = subprocess.run(["wine", *map(str, args)], env=self.env, stdout=out, cwd=cwd,
                                  stderr=stderr, timeout=timeout)
            out.seek(0)
            return done.returncode, out.read().decode(errors="replace")

    def wintool(self, *args):
        """Runs the window helper in the program's Wine session and returns what it printed."""
        return self.wine(WINTOOL, *args)[1]

    def pagetool(self, *args):
        """Runs the page tool in the game folder, in the program's Wine session, as a parent on
        Windows would; its exit status and what it printed."""
        rc, out = self.wine(PAGETOOL, *args, cwd=self.folder, stderr=subprocess.STDOUT,
                            timeout=120)
        return rc, out.replace("\r\n", "\n")

    def windows(self):
        out = self.wintool("list")
        return [Window(line.split("\t")) for line in out.splitlines() if line.count("\t") >= 10]

    def main_window(self):
        for w in self.windows():
            if w.cls == MAIN_CLASS and w.visible:
                return w
        return None

    def message_boxes(self):
        """Visible dialog-class windows (message boxes and the program's own dialogs)."""
        return [w for w in self.windows() if w.cls == "#32770" and w.visible]

    def display_mode(self):
        return self.wintool("mode").strip()

    def screenshot(self, name=None):
        # 8 bits a channel: without -depth, import writes 16-bit samples on a 24-bit display.
        data = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth",
                               "8", "ppm:-"], capture_output=True, check=True, timeout=30).stdout
        shot = _parse_ppm(data)
        if name:
            shot.save(ARTIFACTS / self.test_name / f"{name}.png")
        return shot

    def wait_for(self, predicate, timeout=10, what="the condition", interval=0.1):
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {timeout} s waiting for {what}")
            time.sleep(interval)

    def wait_for_pixel(self, x, y, colour, timeout=10):
        return self.wait_for(lambda: self.screenshot().pixel(x, y) == tuple(colour), timeout,
                             f"pixel ({x},{y}) to become {colour}")

    def watch(self, *options, frames=False, command=()):
        """Runs screenwatch on the program's display with the options (for example "--key",
        "Return"), keeping the frames when asked, and returns what it saw as a Watch."""
        frames_dir = Path(tempfile.mkdtemp(prefix="frames-", dir=self.tmp)) if frames else None
        args = [str(SCREENWATCH), *map(str, options)]
        if frames_dir:
            args += ["--frames", str(frames_dir)]
        if command:
            args += ["--", *map(str, command)]
        out = subprocess.run(args, env=self.env, cwd=self.folder, capture_output=True, check=True,
                             timeout=120).stdout.decode()
        return Watch(out, frames_dir)

    # -- input ----------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=30)

    def key(self, *keys):
        self.xdotool("key", "--delay", "50", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "50", text)

    def move(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", x, y, "click", button)

    def post(self, hwnd, message, wparam=0, lparam=0):
        self.wintool("post", hwnd, message, wparam, lparam)

    # -- the intro ------------------------------------------------------------------------------

    def start_colouring(self):
        """Starts the program and leaves the intro: returns once the colouring screen is up."""
        if not self.process:
            self.start()
        self.wait_for_start_button()
        self.key("Return")
        self.wait_for(lambda: len(self.child_buttons()) >= 42, timeout=20,
                      what="the colouring screen's buttons")
        time.sleep(0.5)

    def wait_for_start_button(self, timeout=20):
        """Waits until the intro shows its start button; the button as (id, x, y, width,
        height)."""
        return self.wait_for(
            lambda: next((b for b in self.child_buttons() if b[0] == IDC_START), None),
            timeout=timeout, what="the start button")

    def child_buttons(self, window=None):
        """The visible buttons of a window (by default the main window) as (id, x, y, width,
        height) in screen pixels, in creation order."""
        window = window or self.main_window()
        if not window:
            return []
        buttons = []
        for line in self.wintool("children", window.hwnd).splitlines():
            f = line.split("\t")
            if len(f) >= 7 and f[1].lower() == "button" and f[6] == "1":
                buttons.append(tuple(int(v) for v in (f[0], f[2], f[3], f[4], f[5])))
        return buttons

    def press_dialog_button(self, window, control_id):
        """Clicks the middle of a dialog's button, found by its control id."""
        for cid, x, y, width, height in self.child_buttons(window):
            if cid == control_id:
                self.click(x + width // 2, y + height // 2)
                return
        raise AssertionError(f"no button {control_id} in {window}")
