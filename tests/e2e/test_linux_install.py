"""Pigmentia installed on Linux: `make install` puts the launcher (packaging/pigmentia), the program
with its pristine pages and song, pagetool and midicheck, the menu entry, its icons, the AppStream
data and the manual pages under a prefix (and DESTDIR); the launcher plays
in the player's own folder with a 32-bit Wine prefix of its own, keeps Wine's messages in a log
there, and starts a synthesiser for the music when nothing else would play it."""
import os
import shutil
import stat
import subprocess
import tempfile
import time
from pathlib import Path

from harness import ASSETS, BUILD, PAGE_FILES, Game, Skip
from releases import (ICON_SIZES, ROOT, check_icons, check_manual_pages, check_native_tools,
                      colour_a_region, first_start_without_display, shows_colour, shows_intro,
                      version)

INSTALLED = ["bin/pigmentia", "bin/pagetool", "bin/midicheck", "lib/pigmentia/wine-prefix",
             "lib/pigmentia/Pigmentia.exe", "lib/pigmentia/tinto2.mid",
             *(f"lib/pigmentia/{name}" for name in PAGE_FILES),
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
        subprocess.run(["appstreamcli", "validate", "--no-net",
                        prefix / "share/metainfo/org.pigmentia.Pigmentia.metainfo.xml"],
                       check=True, stdout=subprocess.DEVNULL)
        check_icons(prefix / "share/icons/hicolor")
        check_manual_pages(prefix / "share/man")
        check_native_tools(prefix / "bin")

        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env.update(XDG_DATA_HOME=str(data), XDG_CACHE_HOME=str(tmp / "cache"), HOME=str(tmp))
        # --help and --version answer and start nothing; an unknown option is refused.
        for args, status, stdout, stderr in [
                (["--version"], 0, f"pigmentia {version()}\n", ""),
                (["--help"], 0, "Usage: pigmentia [--help | --version]\n", ""),
                (["--parent"], 2, "",
                 "pigmentia: unknown option '--parent' (try 'pigmentia --help')\n")]:
            done = subprocess.run([prefix / "bin/pigmentia", *args], env=env,
                                  capture_output=True, text=True, timeout=30)
            assert (done.returncode, done.stderr) == (status, stderr), args
            assert done.stdout.startswith(stdout) and (stdout or not done.stdout), done.stdout
        assert not data.exists()

        player = first_start_without_display(prefix / "bin/pigmentia", env)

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


def test_launcher_needs_wine_and_starts_fluidsynth_only_when_nothing_else_would_play():
    # (case, commands present, sequencer, fluidsynth, sound font present, expected log)
    started = [f"fluidsynth -m alsa_seq {SOUNDFONT}", "wine {} synth=on", "fluidsynth stopped"]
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
         [f"fluidsynth -m alsa_seq {SOUNDFONT}", "wine {} synth=off"]),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        base = stand_ins(tmp)
        prefix = tmp / "usr"
        program = prefix / "lib/pigmentia"
        program.mkdir(parents=True)
        (prefix / "bin").mkdir()
        shutil.copy(ROOT / "packaging/pigmentia", prefix / "bin/pigmentia")
        shutil.copy(ROOT / "tools/wine-prefix", program / "wine-prefix")
        for name in PAGE_FILES + ["tinto2.mid", "Pigmentia.exe"]:
            (program / name).write_bytes(b"pristine " + name.encode())

        for case, present, sequencer, fluidsynth, font, expected in cases:
            case_dir = tmp / case.replace(" ", "-")
            bin_dir, state, data = case_dir / "bin", case_dir / "state", case_dir / "data"
            for d in (bin_dir, state):
                d.mkdir(parents=True)
            (state / "sequencer").write_text(sequencer)
            (state / "fluidsynth").write_text(fluidsynth)
            for name in present:
                script = bin_dir / name
                script.write_text("#!/bin/bash\n" + STAND_IN_SCRIPTS[name] + "\n")
                script.chmod(0o755)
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

        # Without Wine: one line naming the Debian packages, and nothing made.
        env = dict(PATH=str(base), HOME=str(tmp), XDG_DATA_HOME=str(tmp / "no-wine"))
        done = subprocess.run([prefix / "bin/pigmentia"], env=env, capture_output=True,
                              text=True, timeout=30)
        assert done.returncode == 1
        assert len(done.stderr.splitlines()) == 1 and "wine32:i386" in done.stderr
        assert not (tmp / "no-wine").exists()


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
