"""The releases as a family gets them: the Windows installer and zip made by tools/make-dist, and
what an installed Pigmentia leaves in a Wine prefix (files, shortcuts, registry entries)."""

import os
import re
import struct
import subprocess
import time
from pathlib import Path

from harness import (ASSETS, BUILD, EXE, IDC_START, IDC_SWATCH0, PAGE_FILES, PROGRAM_FILES,
                     _parse_ppm, button)
from picture_files import page_indices, read_bmp
from test_colouring import LEFT, TOP, inner_point, regions, settled

ROOT = Path(__file__).resolve().parents[2]
RELEASE_TOOLS = BUILD.parent / "release"  # the optimised pagetool and midicheck
# The sizes the generator drew the icon in (tools/assetgen/Icons.cpp), by its files' names.
ICON_SIZES = tuple(sorted(int(p.stem.split("-")[1])
                          for p in (ASSETS / "icons").glob("pigmentia-*.png")))
MANUAL_PAGES = {"man6/pigmentia.6": "pigmentia", "man1/pagetool.1": "pagetool",
                "man1/midicheck.1": "midicheck"}
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pigmentia"
PROGRAM_FILES = sorted(PROGRAM_FILES)
START_BUTTON = (IDC_START, *button(IDC_START))


def version():
    """The version the build tree was configured with, as tools/make-dist reads it."""
    text = (EXE.parent / "version.env").read_text()
    return re.search(r'^PIGMENTIA_VERSION="([^"]+)"$', text, re.M).group(1)


def deb_name():
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                          check=True).stdout.strip()
    return f"pigmentia_{version()}-1_{arch}.deb"


def make_dist(out, exe=EXE, assets=ASSETS, tools=RELEASE_TOOLS, umask=None):
    """Runs tools/make-dist into `out` (with another umask if given); returns the installer's,
    the zip's and the Debian package's paths."""
    subprocess.run([str(ROOT / "tools" / "make-dist"), str(exe), str(assets), str(tools),
                    str(out)], check=True, stdout=subprocess.DEVNULL, timeout=120,
                   preexec_fn=None if umask is None else lambda: os.umask(umask))
    return (out / f"Pigmentia-{version()}-setup.exe", out / f"Pigmentia-{version()}-win32.zip",
            out / deb_name())


def shows_intro(game):
    """Waits for the intro screen with its start button; its screenshot."""
    assert game.wait_for_start_button(timeout=30) == START_BUTTON
    time.sleep(0.5)
    return game.screenshot("intro")


def user_folder(prefix):
    """The Wine user's profile folder, C:\\users\\<name>."""
    users = [p for p in (prefix / "drive_c" / "users").iterdir() if p.name != "Public"]
    assert len(users) == 1, users
    return users[0]


def private_user_folders(prefix):
    """Wine links Desktop, Documents and the like to the Unix home; an installer's desktop
    shortcut would land there. Real folders inside the prefix take their place."""
    for entry in user_folder(prefix).iterdir():
        if entry.is_symlink():
            entry.unlink()
            entry.mkdir()


def unix_path(prefix, windows_path):
    """The Unix path of a C: path in the prefix."""
    assert windows_path[:3].upper() == "C:\\", windows_path
    return prefix / "drive_c" / Path(*windows_path[3:].split("\\"))


def read_shortcut(path):
    """A shell link's target, working folder and icon (the parts of the .lnk format a shortcut
    made by an installer holds: the item id list, the link info and the Unicode strings)."""
    data = path.read_bytes()
    flags, = struct.unpack_from("<I", data, 20)
    has = lambda bit: flags & (1 << bit)  # noqa: E731
    pos = 76
    if has(0):  # HasLinkTargetIDList
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if has(1):  # HasLinkInfo: the local base path
        size, _, _, _, base = struct.unpack_from("<IIIII", data, pos)
        target = data[pos + base:data.index(b"\0", pos + base)].decode("latin-1")
        pos += size
    strings = {}
    for bit, name in ((2, "name"), (3, "relative"), (4, "workdir"), (5, "arguments"), (6, "icon")):
        if has(bit):
            count, = struct.unpack_from("<H", data, pos)
            strings[name] = data[pos + 2:pos + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
            pos += 2 + 2 * count
    return target, strings.get("workdir"), strings.get("icon")


def registry_values(game, key=UNINSTALL_KEY):
    """The values of a registry key as {name: (type, data)}, or None when the key is missing."""
    rc, out = game.wine("reg", "query", key)
    if rc != 0:
        return None
    values = {}
    for line in out.splitlines():
        fields = re.split(r" {4}", line.strip())
        if len(fields) == 3:
            values[fields[0]] = (fields[1], fields[2])
    return values


def carries_icon_and_version(path):
    """The icon's images and the version information are resources of the file: the icon
    images are stored byte for byte as the generator wrote them."""
    data, ico = path.read_bytes(), (ASSETS / "HUEIcon.ico").read_bytes()
    count, = struct.unpack_from("<H", ico, 4)
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        images.append(ico[offset:offset + size])
    return (all(image in data for image in images) and "VS_VERSION_INFO".encode("utf-16-le") in data
            and version().encode("utf-16-le") in data)


def colour_a_region(game):
    """On the colouring screen, fills a region of the first page with the current colour; returns
    the page point clicked and the colour it shows once the fill has ended."""
    rows = page_indices((game.folder / PAGE_FILES[0]).read_bytes())
    x, y = inner_point(regions(rows)[2])
    sx, sy, sw, sh = button(IDC_SWATCH0 + 3)  # the red swatch
    game.click(sx + sw // 2, sy + sh // 2)
    game.click(LEFT + x, TOP + y)
    shot, _ = settled(game, "coloured")
    return (x, y), shot.pixel(LEFT + x, TOP + y)


def shows_colour(game, point, colour):
    x, y = point
    game.wait_for_pixel(LEFT + x, TOP + y, colour, timeout=15)


def check_icons(hicolor):
    """The menu entry's icons in an installed hicolor theme: the generator's PNG at every size
    and its drawing."""
    for size in ICON_SIZES:
        png = (hicolor / f"{size}x{size}/apps/pigmentia.png").read_bytes()
        assert png[:8] == b"\x89PNG\r\n\x1a\n" and png[16:24] == struct.pack(">II", size, size)
        assert png == (ASSETS / f"icons/pigmentia-{size}.png").read_bytes()
    svg = (hicolor / "scalable/apps/pigmentia.svg").read_text()
    assert svg.startswith("<?xml") and 'viewBox="0 0 48 48"' in svg


def check_manual_pages(man, suffix=""):
    """Each manual page (gzipped with suffix .gz) formats without a warning, names its program
    and the version, and lexgrog finds its one-line description."""
    for page, program in MANUAL_PAGES.items():
        path = man / (page + suffix)
        shown = subprocess.run(["man", "--warnings", "-l", path], capture_output=True, text=True,
                               env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        assert shown.returncode == 0 and shown.stderr == "", (page, shown.stderr)
        assert shown.stdout.startswith(program.upper()), shown.stdout[:80]
        assert f"Pigmentia {version()}" in shown.stdout and "@" not in shown.stdout, page
        names = subprocess.run(["lexgrog", path], capture_output=True, text=True)
        assert names.returncode == 0 and f'"{program} - ' in names.stdout, names.stdout


def check_native_tools(bin_dir):
    """pagetool and midicheck as installed: optimised builds without the sanitizers of the test
    tree, stripped, answering --version."""
    for tool in ("pagetool", "midicheck"):
        path = bin_dir / tool
        done = subprocess.run([path, "--version"], capture_output=True, text=True, timeout=10)
        assert (done.returncode, done.stdout) == (0, f"{tool} (Pigmentia) {version()}\n")
        dynamic = subprocess.run(["readelf", "-d", "-S", "-W", path], capture_output=True,
                                 text=True, check=True).stdout
        assert "libasan" not in dynamic and "libubsan" not in dynamic, tool
        assert ".symtab" not in dynamic and "BIND_NOW" in dynamic, tool


def check_stripped_exe(path, built):
    """A shipped Windows program: the built one without its symbols and debug sections, with
    the linker's zero time in its header and its sections aligned in the file as built (on page
    boundaries for Pigmentia.exe, which Wine then maps)."""
    def header(data):  # the sections, the time, the symbols and the file alignment
        coff = struct.unpack_from("<I", data, 0x3C)[0] + 4
        sections, stamp, _, symbols = struct.unpack_from("<2xHIII", data, coff)
        return sections, stamp, symbols, struct.unpack_from("<I", data, coff + 20 + 36)[0]

    data = path.read_bytes()
    sections, stamp, symbols, alignment = header(data)
    assert (stamp, symbols) == (0, 0), path
    assert alignment == header(built.read_bytes())[3], path
    headers = subprocess.run(["i686-w64-mingw32-objdump", "-h", path], capture_output=True,
                             text=True, check=True).stdout
    names = [line.split()[1] for line in headers.splitlines() if re.match(r"\s+\d+ ", line)]
    assert len(names) == sections and ".text" in names and ".rsrc" in names, names
    assert not [n for n in names if n.startswith(".debug")], names
    assert len(data) < built.stat().st_size * 0.9, (path, len(data), built.stat().st_size)


def first_start_without_display(launcher, env):
    """Starts an installed launcher for the first time with no display (env has no DISPLAY, a
    fresh XDG_DATA_HOME and XDG_CACHE_HOME): the player's folder and its 32-bit Wine prefix are
    made, only the launcher's own lines reach the terminal (Wine's and the sound system's are in
    the log), and the screenshot shows the intro. Returns the player's folder."""
    first = subprocess.run([launcher], env=env, capture_output=True, text=True, timeout=240,
                           check=True)
    shot_path = Path(env["XDG_CACHE_HOME"]) / "pigmentia/screenshot.png"
    player = Path(env["XDG_DATA_HOME"]) / "pigmentia"
    assert first.stdout.splitlines() == [
        "No display ($DISPLAY is unset): running Pigmentia in a virtual display for a few "
        "seconds.", f"Screenshot: {shot_path}"]
    assert first.stderr.splitlines() == [
        f"Preparing Wine in {player}/wineprefix (once, about ten seconds)..."]
    shot = _parse_ppm(subprocess.run(["convert", shot_path, "-depth", "8", "ppm:-"],
                                     capture_output=True, check=True).stdout)
    picture, ok = read_bmp("IntroScr"), read_bmp("OKButtonUp")
    assert shot.pixel(230 + 100, 134 + 100) == picture.pixel(100, 100)
    assert shot.pixel(344 + 48, 420 + 23) == ok.pixel(48, 23)
    assert sorted(p.name for p in player.iterdir()) == sorted(PAGE_FILES + [
        "tinto2.mid", "wine.log", "wineprefix"])
    windows = player / "wineprefix/drive_c/windows"
    assert (windows / "system32").is_dir() and not (windows / "syswow64").exists()
    deadline = time.monotonic() + 10
    while wine_processes_in(player) and time.monotonic() < deadline:
        time.sleep(0.2)
    assert not wine_processes_in(player), "Wine's processes of the prefix outlive the launcher"
    return player


def wine_processes_in(folder):
    """The names of the running processes whose Wine prefix lies in the folder."""
    prefix = b"WINEPREFIX=" + str(folder).encode()
    names = []
    for entry in Path("/proc").iterdir():
        try:
            if entry.name.isdigit() and any(
                    v.startswith(prefix) for v in (entry / "environ").read_bytes().split(b"\0")):
                names.append((entry / "comm").read_text().strip())
        except OSError:  # ended meanwhile, or not ours to read
            pass
    return names
