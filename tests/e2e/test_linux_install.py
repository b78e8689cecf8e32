"""Pigmentia installed on Linux: `make install` puts the launcher (packaging/pigmentia), the program
with its pristine pages and song, pagetool and midicheck, the menu entry, its icons, the AppStream
data and the manual pages under a prefix (and DESTDIR); the launcher plays
in the player's own folder with a 32-bit Wine prefix of its own, keeps Wine's messages in a log
there, and starts a synthesiser for the music when nothing else would play it."""
import os
import random
import shutil
import signal
import stat
import subprocess
import tempfile
import time
from pathlib import Path

from harness import (ASSETS, BUILD, EXE, PAGE_FILES, PARENTS_EXE, PROGRAM_FILES, Game, Skip,
                     _parse_ppm)
from picture_files import read_bmp
from test_parents import SAVE_PICTURE, WM_CLOSE, press
from releases import (ICON_SIZES, ROOT, check_icons, check_manual_pages, check_native_tools,
                      check_stripped_exe, colour_a_region, first_start_without_display,
                      shows_colour, shows_intro, user_folder, version)

INSTALLED = ["bin/pigmentia", "bin/pagetool", "bin/midicheck", "lib/pigmentia/wine-prefix",
             *(f"lib/pigmentia/{name}" for name in PROGRAM_FILES),
             "share/applications/pigmentia.desktop",
             "share/metainfo/org.pigmentia.Pigmentia.metainfo.xml",
             *(f"share/icons/hicolor/{s}x{s}/apps/pigmentia.png" for s in ICON_SIZES),
             "share/icons/hicolor/scalable/apps/pigmentia.svg",
             "share/man/man6/pigmentia.6", "share/man/man1/pagetool.1",
             "share/man/man1/midicheck.1"]
STAND_INS = ["wine", "wineboot", "wineserver", "aconnect", "fluidsynth"]
SOUNDFONT = "/usr/share/sounds/sf2/default-GM.sf2"


def make(target, prefix, destdir=None):
    subprocess.run(["make", "--no-print-directory", "-C", ROOT, target, f"PREFIX={prefix}",
                    f"BUILD={BUILD.parent}", "JOBS=2",
                    *([f"DESTDIR={destdir}"] if destdir else [])],
                   check=True, stdout=subprocess.DEVNULL, timeout=600)


def files_under(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if not p.is_dir())


def launch(prefix, env, output):
    return subprocess.Popen([prefix / "bin/pigmentia"], env=env, stdout=output,
                            stderr=subprocess.STDOUT)


def shows_parents_window(shot):
    """Whether the parents' window's wood, above its pages and between their titles and the big
    view, is on the screen, somewhere near its top left corner (where its frame puts it)."""
    back = read_bmp("ParentsBack", "parents")
    points = [(x, y) for x in range(20, 780, 61) for y in (2, 5, 109)]
    return any(all(shot.pixel(dx + x, dy + y) == back.pixel(x, y) for x, y in points)
               for dx in range(0, 11) for dy in range(0, 41))


def test_make_install_then_the_launcher_plays_in_the_players_folder_and_uninstall_removes_it():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        # Staged for /usr: every file lands under DESTDIR.
        destdir, data = tmp / "root", tmp / "data"
        prefix = destdir / "usr"
        make("install", "/usr", destdir)
        assert files_under(destdir) == sorted(f"usr/{name}" for name in INSTALLED)
        assert os.stat(prefix / "bin/pigmentia").st_mode & stat.S_IXUSR
        entry = prefix / "share/applications/pigmentia.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True)
        assert 'Exec="/usr/bin/pigmentia"' in entry.read_text().splitlines()
        assert 'Exec="/usr/bin/pigmentia" --parents' in entry.read_text().splitlines()
        subprocess.run(["appstreamcli", "validate", "--no-net",
                        prefix / "share/metainfo/org.pigmentia.Pigmentia.metainfo.xml"],
                       check=True, stdout=subprocess.DEVNULL)
        check_icons(prefix / "share/icons/hicolor")
        check_manual_pages(prefix / "share/man")
        check_native_tools(prefix / "bin")
        check_stripped_exe(prefix / "lib/pigmentia/Pigmentia.exe", EXE)
        check_stripped_exe(prefix / "lib/pigmentia/PigmentiaParents.exe", PARENTS_EXE)

        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env.update(XDG_DATA_HOME=str(data), XDG_CACHE_HOME=str(tmp / "cache"), HOME=str(tmp))
        # --help and --version answer and start nothing; an unknown option is refused.
        for args, status, stdout, stderr in [
                (["--version"], 0, f"pigmentia {version()}\n", ""),
                (["--help"], 0, "Usage: pigmentia [--parents | --help | --version]\n", ""),
                (["--parent"], 2, "",
                 "pigmentia: unknown option '--parent' (try 'pigmentia --help')\n")]:
            done = subprocess.run([prefix / "bin/pigmentia", *args], env=env,
                                  capture_output=True, text=True, timeout=30)
            assert (done.returncode, done.stderr) == (status, stderr), args
            assert done.stdout.startswith(stdout) and (stdout or not done.stdout), done.stdout
        assert not data.exists()

        # The desktop keeps its pictures in a folder of another name, not made yet.
        (tmp / ".config").mkdir()
        (tmp / ".config/user-dirs.dirs").write_text('XDG_PICTURES_DIR="$HOME/Bilder"\n')
        player = first_start_without_display(prefix / "bin/pigmentia", env)
        # Wine's Pictures leads there.
        assert os.readlink(user_folder(player / "wineprefix") / "Pictures") == str(tmp / "Bilder")

        # The parents' program, in the same folder and prefix: its window on the screenshot.
        parents = subprocess.run([prefix / "bin/pigmentia", "--parents"], env=env,
                                 capture_output=True, text=True, timeout=240, check=True)
        assert parents.stdout.splitlines()[0] == (
            "No display ($DISPLAY is unset): running PigmentiaParents in a virtual display for a "
            "few seconds.")
        shot = _parse_ppm(subprocess.run(["convert", tmp / "cache/pigmentia/screenshot.png",
                                          "-depth", "8", "ppm:-"],
                                         capture_output=True, check=True).stdout)
        assert shows_parents_window(shot)

        # With a display: a region coloured in one run is still coloured in the next, and the
        # terminal hears nothing of either.
        output = tmp / "output"
        with Game(exe=False, pages=False, song=False, prefix=player / "wineprefix",
                  env={"XDG_DATA_HOME": str(data), "HOME": str(tmp)}) as game, \
                output.open("w") as output_file:
            game.folder = player
            game.process = launch(prefix, game.env, output_file)
            shows_intro(game)
            game.start_colouring()
            point, colour = colour_a_region(game)
            game.key("alt+F4")
            assert game.through_ending_screen() == 0
            coloured = (player / PAGE_FILES[0]).read_bytes()
            assert coloured != (ASSETS / "pages" / PAGE_FILES[0]).read_bytes()

            game.process = launch(prefix, game.env, output_file)
            game.start_colouring()
            shows_colour(game, point, colour)
            game.key("alt+F4")
            assert game.through_ending_screen() == 0

            # The parents' program saves a page as a picture in the desktop's pictures folder,
            # and says where it is as the Linux desktop names it.
            game.process = subprocess.Popen([prefix / "bin/pigmentia", "--parents"],
                                            env=game.env, stdout=output_file,
                                            stderr=subprocess.STDOUT)
            window = game.wait_for(game.parents_window, timeout=30, what="the parents' window")
            press(game, window, SAVE_PICTURE)
            game.wait_for(game.message_boxes, timeout=15, what="the file dialog")
            game.key("Return")
            picture = tmp / "Bilder" / f"Allosaurus {time.strftime('%Y-%m-%d')}.png"
            game.wait_for(picture.exists, timeout=10, what="the saved picture")
            game.wait_for(lambda: f"Saved as {picture}" in game.parents_window().texts,
                          timeout=10, what="the words naming the picture's path")
            game.post(window.hwnd, WM_CLOSE)
            game.wait_exit()
        assert output.read_text() == ""

        make("uninstall", "/usr", destdir)
        assert list(destdir.iterdir()) == []
        assert (player / PAGE_FILES[0]).read_bytes() == coloured


def stand_ins(tmp):
    """A folder with every command of /usr/bin but those the launcher's decisions depend on, and
    one per case for the stand-ins: they log what they are asked into tmp/log."""
    base = tmp / "bin"
    base.mkdir()
    for entry in Path("/usr/bin").iterdir():
        if entry.name not in STAND_INS:
            (base / entry.name).symlink_to(entry)
    return base


STAND_IN_SCRIPTS = {
    # Wine chatters on both streams, as it does without a sound card; STATE/wine-status is the
    # program's exit status.
    "wine": """echo "wine $PWD $* synth=$([ -e "$STATE/port" ] && echo on || echo off)" >>"$LOG"
echo "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'" >&2
echo "0024:fixme:winediag:LdrInitializeThunk wine-staging"
exit "$(cat "$STATE/wine-status" 2>/dev/null || echo 0)"
""",
    # The prefix remembers the architecture it was made for.
    "wineboot": 'mkdir -p "$WINEPREFIX" && echo "${WINEARCH:-default}" >"$WINEPREFIX/arch"',
    "wineserver": "true",
    # STATE/sequencer: "missing" (no sequencer), "through" (only Midi Through) or "synth".
    "aconnect": """case $(cat "$STATE/sequencer") in
  missing) echo "can't open sequencer" >&2; exit 1 ;;
  synth) echo "client 20: 'USB Synth' [type=kernel]"; echo "    0 'USB Synth MIDI 1'" ;;
esac
echo "client 14: 'Midi Through' [type=kernel]"
echo "    0 'Midi Through Port-0'"
[ -e "$STATE/port" ] && echo "client 128: 'FLUID Synth ($(cat "$STATE/port"))' [type=user]"
true""",
    # STATE/fluidsynth: "works" or "fails".
    "fluidsynth": """echo "fluidsynth $*" >>"$LOG"
[ "$(cat "$STATE/fluidsynth")" = works ] || exit 1
stop() { rm -f "$STATE/port"; echo "fluidsynth stopped" >>"$LOG"; exit 0; }
trap stop TERM
echo $$ >"$STATE/port"
while read -r _; do :; done
stop""",
}


def launcher_install(tmp, content):
    """The launcher and the wine-prefix script installed under tmp/usr as `make install` puts
    them, beside program files of the given content; the prefix and the program's folder."""
    prefix = tmp / "usr"
    program = prefix / "lib/pigmentia"
    program.mkdir(parents=True)
    (prefix / "bin").mkdir()
    shutil.copy(ROOT / "packaging/pigmentia", prefix / "bin/pigmentia")
    shutil.copy(ROOT / "tools/wine-prefix", program / "wine-prefix")
    for name in PAGE_FILES + ["tinto2.mid", "Pigmentia.exe"]:
        (program / name).write_bytes(content(name))
    return prefix, program


def stand_in_commands(bin_dir, scripts):
    bin_dir.mkdir(parents=True)
    for name, text in scripts.items():
        (bin_dir / name).write_text("#!/bin/bash\n" + text + "\n")
        (bin_dir / name).chmod(0o755)


def test_launcher_needs_wine_and_starts_fluidsynth_only_when_nothing_else_would_play():
    # (case, commands present, sequencer, fluidsynth, sound font present, expected log)
    started = [f"fluidsynth -m alsa_seq -g 1.8 {SOUNDFONT}", "wine {} synth=on",
               "fluidsynth stopped"]
    silent = ["wine {} synth=off"]
    cases = [
        ("only Midi Through", STAND_INS, "through", "works", True, started),
        ("no sequencer", STAND_INS, "missing", "works", True, silent),
        ("a synthesiser already there", STAND_INS, "synth", "works", True, silent),
        ("no fluidsynth", ["wine", "wineboot", "wineserver", "aconnect"], "through", "works",
         True, silent),
        ("no aconnect", ["wine", "wineboot", "wineserver", "fluidsynth"], "through", "works",
         True, silent),
        ("no sound font", STAND_INS, "through", "works", False, silent),
        ("fluidsynth fails", STAND_INS, "through", "fails", True,
         [f"fluidsynth -m alsa_seq -g 1.8 {SOUNDFONT}", "wine {} synth=off"]),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        base = stand_ins(tmp)
        prefix, program = launcher_install(tmp, lambda name: b"pristine " + name.encode())

        for case, present, sequencer, fluidsynth, font, expected in cases:
            case_dir = tmp / case.replace(" ", "-")
            bin_dir, state, data = case_dir / "bin", case_dir / "state", case_dir / "data"
            state.mkdir(parents=True)
            (state / "sequencer").write_text(sequencer)
            (state / "fluidsynth").write_text(fluidsynth)
            stand_in_commands(bin_dir, {name: STAND_IN_SCRIPTS[name] for name in present})
            log = case_dir / "log"
            log.touch()
            env = dict(PATH=f"{bin_dir}:{base}", HOME=str(case_dir), DISPLAY=":99",
                       XDG_DATA_HOME=str(data), STATE=str(state), LOG=str(log),
                       PIGMENTIA_SOUNDFONT=SOUNDFONT if font else str(tmp / "missing.sf2"))
            done = subprocess.run([prefix / "bin/pigmentia"], env=env, capture_output=True,
                                  text=True, timeout=30)
            assert done.returncode == 0, (case, done.stderr)
            player = data / "pigmentia"
            assert done.stdout == "" and done.stderr == \
                f"Preparing Wine in {player}/wineprefix (once, about ten seconds)...\n", case
            assert "ALSA lib" in (player / "wine.log").read_text()
            want = [line.format(f"{player} {program}/Pigmentia.exe") for line in expected]
            deadline = time.monotonic() + 5  # the synthesiser ends after the program
            while log.read_text().splitlines() != want and time.monotonic() < deadline:
                time.sleep(0.1)
            assert log.read_text().splitlines() == want, case
            assert (player / PAGE_FILES[0]).read_bytes() == f"pristine {PAGE_FILES[0]}".encode()
            assert (player / "wineprefix/arch").read_text() == "win32\n"

        # A 32-bit prefix is kept; the 64-bit one of an earlier launcher is made again, 32-bit.
        # A program that ends with an error gets one line naming the log.
        case_dir = tmp / "only-Midi-Through"
        player = case_dir / "data/pigmentia"
        env = dict(PATH=f"{case_dir / 'bin'}:{base}", HOME=str(case_dir), DISPLAY=":99",
                   XDG_DATA_HOME=str(case_dir / "data"), STATE=str(case_dir / "state"),
                   LOG=str(case_dir / "log"), PIGMENTIA_SOUNDFONT=str(tmp / "missing.sf2"))
        windows = player / "wineprefix/drive_c/windows"
        for old, status, arch in [("system32", 0, "kept"), ("syswow64", 3, "win32\n")]:
            (player / "wineprefix").mkdir(exist_ok=True)
            (player / "wineprefix/arch").write_text("kept")
            (windows / old).mkdir(parents=True)
            (case_dir / "state/wine-status").write_text(str(status))
            done = subprocess.run([prefix / "bin/pigmentia"], env=env, capture_output=True,
                                  text=True, timeout=30)
            assert (player / "wineprefix/arch").read_text() == arch, old
            assert (done.returncode, done.stdout) == (status, ""), old
            assert done.stderr.splitlines()[-1:] == ([] if status == 0 else [
                f"pigmentia: Pigmentia ended with exit status 3; Wine's messages are in "
                f"{player}/wine.log"]), done.stderr
        assert not windows.exists()

        # Without Wine, or without a home: one line that says what is missing, and nothing made.
        for path, home, says in [(str(base), {"HOME": str(tmp)}, "wine32:i386"),
                                 (f"{case_dir / 'bin'}:{base}", {}, "neither HOME nor")]:
            env = dict(PATH=path, **home, XDG_DATA_HOME=str(tmp / "no-wine"))
            if not home:
                del env["XDG_DATA_HOME"]
            done = subprocess.run([prefix / "bin/pigmentia"], env=env, capture_output=True,
                                  text=True, timeout=30)
            assert done.returncode == 1, done
            assert len(done.stderr.splitlines()) == 1 and says in done.stderr, done.stderr
            assert not (tmp / "no-wine").exists()


# A slow disk: the copy goes out in pieces of 4 KB, a few milliseconds apart.
SLOW_CP = """src=$1 dst=$2
[ -d "$dst" ] && dst=$dst/${src##*/}
: >"$dst"
size=$(stat -c %s "$src")
for ((piece = 0; piece * 4096 < size; piece++)); do
  dd if="$src" of="$dst" bs=4096 skip=$piece seek=$piece count=1 conv=notrunc status=none
  sleep 0.003
done"""


def test_a_first_start_killed_at_any_moment_or_made_twice_at_once_leaves_every_file_whole():
    pristine = {name: (ASSETS / "pages" / name).read_bytes() for name in PAGE_FILES}
    pristine["tinto2.mid"] = (ASSETS / "tinto2.mid").read_bytes()
    rng = random.Random(19)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        base = stand_ins(tmp)
        prefix, _ = launcher_install(tmp, lambda name: pristine.get(name, b"program"))
        bin_dir, state = tmp / "bin-case", tmp / "state"
        state.mkdir()
        (state / "sequencer").write_text("synth")
        # A wineboot that takes a while, as the real one does, and says each time it ran.
        slow_wineboot = 'echo wineboot >>"$LOG"; sleep 0.3; ' + STAND_IN_SCRIPTS["wineboot"]
        stand_in_commands(bin_dir, {**STAND_IN_SCRIPTS, "wineboot": slow_wineboot,
                                    "cp": SLOW_CP})
        log = tmp / "log"

        def start(data):
            env = dict(PATH=f"{bin_dir}:{base}", HOME=str(tmp), DISPLAY=":99",
                       XDG_DATA_HOME=str(data), STATE=str(state), LOG=str(log))
            return subprocess.Popen([prefix / "bin/pigmentia"], env=env, start_new_session=True,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

        # Killed at a random moment of the first start (its copying takes about half a second
        # on this disk), then started again: every page and the song as they came.
        killed_in_copy = 0
        for kill in range(50):
            data = tmp / f"killed-{kill}"
            first = start(data)
            time.sleep(rng.uniform(0, 0.8))
            os.killpg(first.pid, signal.SIGKILL)
            first.wait(timeout=10)
            player = data / "pigmentia"
            killed_in_copy += any(player.glob("*.part"))
            again = start(data)
            assert again.wait(timeout=60) == 0, (kill, again.stderr.read())
            for name, data_bytes in pristine.items():
                assert (player / name).read_bytes() == data_bytes, (kill, name)
            assert not list(player.glob("*.part")), kill
        assert killed_in_copy >= 10, killed_in_copy

        # Two first starts at once: both play, the prefix is made once.
        log.write_text("")
        both = [start(tmp / "twice") for _ in range(2)]
        assert [p.wait(timeout=60) for p in both] == [0, 0], [p.stderr.read() for p in both]
        player = tmp / "twice/pigmentia"
        assert log.read_text().count("wineboot") == 1, log.read_text()
        assert (player / "wineprefix/user.reg").read_text().count('"renderer"="no3d"') == 1
        for name, data_bytes in pristine.items():
            assert (player / name).read_bytes() == data_bytes, name


def test_fluidsynth_the_launcher_starts_is_on_the_sequencer_while_the_program_runs():
    if not Path("/dev/snd/seq").exists():
        raise Skip("no ALSA sequencer on this machine (/dev/snd/seq)")
    if not (shutil.which("fluidsynth") and Path(SOUNDFONT).exists()):
        raise Skip("fluidsynth or the General MIDI sound font is not installed")
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        prefix = tmp / "usr"
        make("install", prefix)
        # A stand-in wine lists the sequencer's outputs while "the program" runs.
        bin_dir = tmp / "bin"
        bin_dir.mkdir()
        (bin_dir / "wine").write_text('#!/bin/bash\naconnect -o >"$LOG"\n')
        (bin_dir / "wine").chmod(0o755)
        for name in ("wineboot", "wineserver"):
            (bin_dir / name).write_text('#!/bin/bash\nmkdir -p "$WINEPREFIX"\n')
            (bin_dir / name).chmod(0o755)
        before = subprocess.run(["aconnect", "-o"], capture_output=True, text=True).stdout
        if "FLUID Synth" in before or len(before.split("client ")) > 2:
            raise Skip("a synthesiser is already on the sequencer")
        log = tmp / "log"
        env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}", DISPLAY=":99",
                   XDG_DATA_HOME=str(tmp / "data"), LOG=str(log))
        subprocess.run([prefix / "bin/pigmentia"], env=env, check=True, timeout=60)
        assert "FLUID Synth" in log.read_text()
        time.sleep(1)
        after = subprocess.run(["aconnect", "-o"], capture_output=True, text=True).stdout
        assert "FLUID Synth" not in after
