"""The Debian package tools/make-deb makes: what lintian and appstreamcli say of it, what it holds,
and the package installed for real with apt, started, and removed again."""
import fcntl
import os
import shutil
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

from harness import ASSETS, EXE, PAGE_FILES, PROGRAM_FILES, Skip
from releases import (ICON_SIZES, RELEASE_TOOLS, ROOT, check_icons, check_manual_pages,
                      check_native_tools, deb_name, first_start_without_display, version)

PACKAGED = sorted([
    "usr/games/pigmentia", "usr/bin/pagetool", "usr/bin/midicheck",
    "usr/lib/pigmentia/wine-prefix", *(f"usr/lib/pigmentia/{name}" for name in PROGRAM_FILES),
    "usr/share/applications/pigmentia.desktop",
    "usr/share/metainfo/org.pigmentia.Pigmentia.metainfo.xml",
    *(f"usr/share/icons/hicolor/{s}x{s}/apps/pigmentia.png" for s in ICON_SIZES),
    "usr/share/icons/hicolor/scalable/apps/pigmentia.svg",
    "usr/share/man/man6/pigmentia.6.gz", "usr/share/man/man1/pagetool.1.gz",
    "usr/share/man/man1/midicheck.1.gz", "usr/share/doc/pigmentia/copyright",
    "usr/share/doc/pigmentia/changelog.Debian.gz", "usr/share/lintian/overrides/pigmentia"])
# Other users of apt on this machine (tools/setup, another test run) wait for this lock, and dpkg
# holds its own.
APT_LOCK = Path("/var/lock/pigmentia-tests-apt.lock")
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=600", "-y", "-q"]


def make_deb(out):
    out.mkdir(exist_ok=True)
    subprocess.run([ROOT / "tools/make-deb", EXE, ASSETS, RELEASE_TOOLS, out], check=True,
                   timeout=120)
    return out / deb_name()


def control(deb):
    fields = subprocess.run(["dpkg-deb", "-f", deb], capture_output=True, text=True,
                            check=True).stdout
    return dict(line.split(": ", 1) for line in fields.splitlines() if not line.startswith(" "))


def test_the_package_passes_lintian_and_holds_what_an_install_holds():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        deb = make_deb(tmp / "dist")
        print(f"{deb.name}: {deb.stat().st_size} bytes")
        # Every warning is mended or overridden with its reason (packaging/debian).
        checked = subprocess.run(["lintian", "--fail-on", "error,warning", "--pedantic",
                                  "--display-info", deb], capture_output=True, text=True)
        print(checked.stdout)
        assert checked.returncode == 0, checked.stdout + checked.stderr

        fields = control(deb)
        assert (fields["Package"], fields["Version"], fields["Section"]) == (
            "pigmentia", f"{version()}-1", "games")
        depends = [d.split(" ")[0] for d in fields["Depends"].split(", ")]
        assert {"wine", "wine32", "libc6", "librsvg2-2"} <= set(depends), depends
        assert fields["Recommends"].split(", ")[:2] == ["fluidsynth", "fluid-soundfont-gm"]

        listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True,
                                 text=True, check=True).stdout.splitlines()
        assert all(" root/root " in line for line in listing)
        files = sorted(line.split()[-1][2:] for line in listing if not line.startswith("d"))
        assert files == PACKAGED

        unpacked = tmp / "unpacked"
        subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
        usr = unpacked / "usr"
        entry = usr / "share/applications/pigmentia.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True)
        assert 'Exec="/usr/games/pigmentia"' in entry.read_text().splitlines()
        subprocess.run(["appstreamcli", "validate", "--no-net",
                        usr / "share/metainfo/org.pigmentia.Pigmentia.metainfo.xml"], check=True)
        check_icons(usr / "share/icons/hicolor")
        check_manual_pages(usr / "share/man", ".gz")
        check_native_tools(usr / "bin")
        copyright = (usr / "share/doc/pigmentia/copyright").read_text()
        assert copyright.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
        assert "\nLicense: Expat\n Permission is hereby granted" in copyright


@contextmanager
def apt_lock():
    APT_LOCK.parent.mkdir(parents=True, exist_ok=True)
    with APT_LOCK.open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def package_status(package):
    """dpkg's status of the package ("install ok installed", ...), "" when dpkg has none."""
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True,
                            text=True).stdout
    return "" if status.endswith(" not-installed") else status


def apt_plan(*args):
    """What apt would install and remove for `args`, without doing it."""
    plan = subprocess.run(["apt-get", "-s", "-q", *args], capture_output=True, text=True,
                          check=True, env=dict(os.environ, LC_ALL="C")).stdout.splitlines()
    return ([line.split()[1] for line in plan if line.startswith("Inst ")],
            [line.split()[1] for line in plan if line.startswith("Remv ")])


def test_the_package_installs_with_apt_starts_and_apt_remove_leaves_the_players_folder():
    if os.geteuid() != 0:
        raise Skip("installing a package needs root (CI runs the tests as root)")
    if not shutil.which("apt-get"):
        raise Skip("no apt on this machine")
    with tempfile.TemporaryDirectory() as tmp, apt_lock():
        tmp = Path(tmp)
        if package_status("pigmentia"):
            raise Skip("a pigmentia package is installed here already; the test leaves it be")
        os.chmod(tmp, 0o755)  # apt reads a local package as its own unprivileged user
        deb = make_deb(tmp / "dist")
        install = ["install", "--no-install-recommends", str(deb)]
        # Every dependency is there already: apt adds the package alone and removes nothing.
        assert apt_plan(*install) == (["pigmentia"], [])
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        try:
            subprocess.run(APT + install, check=True, env=env, stdout=subprocess.DEVNULL,
                           timeout=600)
            assert subprocess.run(["man", "-w", "pigmentia"], capture_output=True, text=True,
                                  check=True).stdout == "/usr/share/man/man6/pigmentia.6.gz\n"
            entry = Path("/usr/share/applications/pigmentia.desktop")
            assert 'Exec="/usr/games/pigmentia"' in entry.read_text().splitlines()
            check_icons(Path("/usr/share/icons/hicolor"))
            assert shutil.which("pagetool", path="/usr/bin") == "/usr/bin/pagetool"
            done = subprocess.run(["pagetool", "--version"], capture_output=True, text=True,
                                  env=dict(os.environ, PATH="/usr/bin:/bin"), check=True)
            assert done.stdout == f"pagetool (Pigmentia) {version()}\n"

            # The launcher as a player starts it: a fresh folder of their own, the intro shown.
            player_env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
            player_env.update(XDG_DATA_HOME=str(tmp / "data"), XDG_CACHE_HOME=str(tmp / "cache"),
                              HOME=str(tmp))
            player = first_start_without_display("/usr/games/pigmentia", player_env)
            kept = sorted(p.name for p in player.iterdir())

            subprocess.run(APT + ["remove", "pigmentia"], check=True, env=env,
                           stdout=subprocess.DEVNULL, timeout=600)
            assert package_status("pigmentia") == ""
            for path in PACKAGED:
                assert not (Path("/") / path).exists(), path
            assert not Path("/usr/lib/pigmentia").exists()
            assert sorted(p.name for p in player.iterdir()) == kept
            assert (player / PAGE_FILES[0]).read_bytes() == \
                (ASSETS / "pages" / PAGE_FILES[0]).read_bytes()
        finally:  # the machine as it was, whatever happened
            if package_status("pigmentia"):
                subprocess.run(APT + ["purge", "pigmentia"], env=env, stdout=subprocess.DEVNULL,
                               timeout=600)
