"""The Windows releases made by tools/make-dist: the installer, installed, upgraded and uninstalled
in a Wine prefix of its own, and its pages as a parent clicks through them; the zip, unpacked and
started; and two builds of one commit, which give the same bytes."""
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import time
import zipfile
from pathlib import Path

from harness import ASSETS, BUILD, EXE, PAGE_FILES, PARENTS_EXE, Game, read_only
from picture_files import read_bmp
from releases import (PROGRAM_FILES, RELEASE_TOOLS, ROOT, carries_icon_and_version,
                      check_stripped_exe, colour_a_region, make_dist, private_user_folders,
                      read_shortcut, registry_values, shows_colour, shows_intro, unix_path,
                      user_folder, version)
from test_languages import texts

START_MENU = "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pigmentia.lnk"
DESKTOP = "Desktop/Pigmentia.lnk"
PROGRAMS_MENU = "AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
IDYES, IDNO = 6, 7


def installer_game(locale=None):
    """A game session with nothing in its folder, in the locale if given; Wine makes no menu
    entries of the shortcuts."""
    env = {"LC_ALL": locale, "LOCPATH": str(compiled_locale(locale))} if locale else None
    return Game(exe=False, pages=False, song=False, dll_overrides="winemenubuilder.exe=d",
                env=env)


def compiled_locale(locale):
    """A folder for LOCPATH with the locale compiled, as a system that speaks it has it: without
    it Wine takes the language from LC_ALL all the same, but names files in ASCII, and a file
    name in the language (a shortcut's) cannot be made."""
    folder = BUILD / "e2e-locales"
    if not (folder / locale).exists():  # made whole under a name of its own, then put in place
        folder.mkdir(exist_ok=True)
        name, charmap = locale.split(".")
        made = folder / f"{locale}.{os.getpid()}"
        subprocess.run(["localedef", "-i", name, "-f", charmap, made], check=True)
        try:
            made.rename(folder / locale)
        except OSError:  # another test made it meanwhile
            shutil.rmtree(made)
    return folder


def run_setup(game, setup, *args):
    started = time.monotonic()
    rc, _ = game.wine(setup, "/S", *args)
    assert rc == 0
    return time.monotonic() - started


def wait_uninstalled(game, folder):
    """The uninstaller copies itself away and runs from there, so its first process ends at once."""
    game.wait_for(lambda: not (folder / "Uninstall.exe").exists(), timeout=30,
                  what="the uninstaller to finish")
    game.wait_for(lambda: registry_values(game) is None, timeout=10, what="the registry entry")


def parents_menu(language="en"):
    """The parents' program's Start-menu shortcut, named in the installer's language."""
    return f"{PROGRAMS_MENU}/{texts(language)['desktop:parents']}.lnk"


def parents_shortcuts(game):
    """Every shortcut to the parents' program in the Start menu, by name."""
    menu = user_folder(game.prefix) / PROGRAMS_MENU
    return sorted(p.name for p in menu.glob("*.lnk") if p.name != "Pigmentia.lnk")


def check_installed(game, folder, language="en"):
    """The files, the shortcuts (the parents' one in the installer's language, alone) and the
    Apps entry of an install in `folder` (beside which the program may have written its print
    layout)."""
    assert sorted(p.name for p in folder.iterdir() if p.name != "printer.dta") == \
        sorted(PROGRAM_FILES + ["Uninstall.exe"])
    check_stripped_exe(folder / "Pigmentia.exe", EXE)
    assert carries_icon_and_version(folder / "Uninstall.exe")
    values = registry_values(game)
    windows_folder = values["InstallLocation"][1]
    assert unix_path(game.prefix, windows_folder) == folder
    exe = windows_folder + "\\Pigmentia.exe"
    for link in (START_MENU, DESKTOP):
        assert read_shortcut(user_folder(game.prefix) / link) == (exe, windows_folder, exe), link
    check_stripped_exe(folder / "PigmentiaParents.exe", PARENTS_EXE)
    parents = windows_folder + "\\PigmentiaParents.exe"
    assert read_shortcut(user_folder(game.prefix) / parents_menu(language)) == (
        parents, windows_folder, parents)
    assert parents_shortcuts(game) == [Path(parents_menu(language)).name]
    uninstaller = f'"{windows_folder}\\Uninstall.exe"'
    size_kb = sum(p.stat().st_size for p in folder.iterdir()) // 1024
    assert values == {
        "DisplayName": ("REG_SZ", "Pigmentia"), "DisplayVersion": ("REG_SZ", version()),
        "Publisher": ("REG_SZ", "The Pigmentia developers"),
        "DisplayIcon": ("REG_SZ", exe + ",0"), "InstallLocation": ("REG_SZ", windows_folder),
        "UninstallString": ("REG_SZ", uninstaller),
        "QuietUninstallString": ("REG_SZ", uninstaller + " /S"),
        "EstimatedSize": ("REG_DWORD", hex(size_kb)), "NoModify": ("REG_DWORD", "0x1"),
        "NoRepair": ("REG_DWORD", "0x1")}, values
    return windows_folder


def check_removed(game, folder, kept):
    assert sorted(p.name for p in folder.iterdir()) == sorted(kept)
    for link in (START_MENU, DESKTOP):
        assert not (user_folder(game.prefix) / link).exists(), link
    assert parents_shortcuts(game) == []


def test_setup_installs_upgrades_without_touching_the_colouring_and_uninstalls_keeping_it():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        assert carries_icon_and_version(setup)
        print(f"installer: {setup.stat().st_size} bytes")
        with installer_game() as game:
            private_user_folders(game.prefix)
            seconds = run_setup(game, setup)
            print(f"silent install: {seconds:.2f} s")
            folder = user_folder(game.prefix) / "AppData/Local/Programs/Pigmentia"
            windows_folder = check_installed(game, folder)

            # Started from its shortcut's working folder, it shows the intro; a region coloured
            # there is saved into the installed page file when the program ends.
            game.folder = unix_path(game.prefix, windows_folder)
            game.start()
            shows_intro(game)
            game.start_colouring()
            point, colour = colour_a_region(game)
            game.key("alt+F4")
            assert game.through_ending_screen() == 0
            page = folder / PAGE_FILES[0]
            coloured = page.read_bytes()
            assert coloured != (ASSETS / "pages" / PAGE_FILES[0]).read_bytes()

            # An upgrade replaces the program and the song, never a page that is there.
            (folder / "Pigmentia.exe").write_bytes(b"an earlier program")
            (folder / "tinto2.mid").write_bytes(b"an earlier song")
            (folder / PAGE_FILES[1]).unlink()
            print(f"silent upgrade: {run_setup(game, setup):.2f} s")
            check_installed(game, folder)
            assert (folder / "tinto2.mid").read_bytes() == (ASSETS / "tinto2.mid").read_bytes()
            assert page.read_bytes() == coloured
            assert (folder / PAGE_FILES[1]).read_bytes() == \
                (ASSETS / "pages" / PAGE_FILES[1]).read_bytes()
            game.process = None
            game.start_colouring()
            shows_colour(game, point, colour)
            game.key("alt+F4")
            assert game.through_ending_screen() == 0

            # The quiet uninstall keeps the pages (and the print layout when there is one).
            rc, _ = game.wine(folder / "Uninstall.exe", "/S")
            assert rc == 0
            wait_uninstalled(game, folder)
            kept = PAGE_FILES + (["printer.dta"] if (folder / "printer.dta").exists() else [])
            check_removed(game, folder, kept)
            assert page.read_bytes() == coloured


def test_silent_setup_in_german_and_russian_installs_and_uninstalls_as_in_english():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        for locale in ("de_DE.UTF-8", "ru_RU.UTF-8"):
            language = locale[:2]
            with installer_game(locale) as game:
                private_user_folders(game.prefix)
                # An install in English was there before: the upgrade names the parents'
                # shortcut in the user's language and leaves no shortcut of the old name.
                run_setup(game, setup)
                folder = user_folder(game.prefix) / "AppData/Local/Programs/Pigmentia"
                menu = user_folder(game.prefix) / PROGRAMS_MENU
                ours, english = (menu / Path(parents_menu(language)).name,
                                 menu / Path(parents_menu()).name)
                ours.rename(english)
                assert parents_shortcuts(game) == [english.name]
                run_setup(game, setup)
                check_installed(game, folder, language)
                # The uninstaller finds it under any name: here the English one again.
                ours.rename(english)
                rc, _ = game.wine(folder / "Uninstall.exe", "/S")
                assert rc == 0, locale
                wait_uninstalled(game, folder)
                check_removed(game, folder, PAGE_FILES)


def one_line(text):
    return " ".join(text.split())


def window_showing(game, text):
    """A visible dialog window whose title or one of whose controls shows `text` (line breaks
    read as spaces)."""
    return game.wait_for(lambda: next((w for w in game.message_boxes()
                                       if any(one_line(text) in one_line(t)
                                              for t in [w.title, *w.texts])), None),
                         timeout=30, what=f"a window showing {text!r}")


def uninstall_answering(game, folder, answer):
    """Runs the uninstaller with its pages: Uninstall, then the question about the coloured pages,
    answered No with Return (its default button) or Yes with its button, then Close."""
    game.wine("start", "/unix", folder / "Uninstall.exe")
    game.press_dialog_button(window_showing(game, "Uninstall"), 1)
    question = window_showing(game, "coloured pages")
    if answer == IDNO:
        game.click(question.x + question.width // 2, question.y + 30)  # the box takes the keys
        game.key("Return")
    else:
        game.press_dialog_button(question, answer)
    game.wait_for(lambda: not (folder / "Uninstall.exe").exists(), timeout=30,
                  what="the uninstall to finish")

    def closed():
        for window in game.message_boxes():
            game.press_dialog_button(window, 1)  # Close, once the uninstaller has finished
        return not game.message_boxes()
    game.wait_for(closed, timeout=30, what="the uninstaller to end", interval=0.5)


def test_setup_into_a_chosen_folder_upgrades_there_and_the_uninstaller_asks_about_the_pages():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        with installer_game() as game:
            private_user_folders(game.prefix)
            folder = game.prefix / "drive_c" / "Kids" / "Pigmentia"
            run_setup(game, setup, "/D=C:\\Kids\\Pigmentia")
            assert check_installed(game, folder) == "C:\\Kids\\Pigmentia"
            run_setup(game, setup)  # an upgrade finds the chosen folder
            check_installed(game, folder)
            assert not (user_folder(game.prefix) / "AppData/Local/Programs/Pigmentia").exists()
            (folder / "printer.dta").write_bytes(bytes(4))
            kept = folder / "Kept" / "ALLOSAUR 2026-12-21 1530.PG2"
            kept.parent.mkdir()
            kept.write_bytes(bytes(8))

            # Asked, the default answer keeps the pages, the kept ones and the print layout...
            uninstall_answering(game, folder, IDNO)
            check_removed(game, folder, PAGE_FILES + ["printer.dta", "Kept"])
            assert kept.exists()
            assert registry_values(game) is None
            # ... and Yes takes them and the folder too.
            run_setup(game, setup, "/D=C:\\Kids\\Pigmentia")
            uninstall_answering(game, folder, IDYES)
            assert not folder.exists()


def test_setup_and_uninstaller_change_nothing_where_they_cannot_finish():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        with installer_game() as game:
            private_user_folders(game.prefix)
            # While Pigmentia runs, neither an upgrade nor the uninstaller (run in place, so that
            # its exit status is its own) changes anything.
            run_setup(game, setup)
            folder = user_folder(game.prefix) / "AppData/Local/Programs/Pigmentia"
            windows_folder = check_installed(game, folder)
            game.folder = folder
            game.start_colouring()
            before = {p.name: (p.stat().st_mtime_ns, p.read_bytes()) for p in folder.iterdir()}
            for command in ([setup, "/S"],
                            [folder / "Uninstall.exe", "/S", f"_?={windows_folder}"]):
                rc, _ = game.wine(*command)
                assert rc != 0, command
                assert {p.name: (p.stat().st_mtime_ns, p.read_bytes())
                        for p in folder.iterdir()} == before, command
                assert check_installed(game, folder) == windows_folder
            assert game.main_window()
            game.key("alt+F4")
            assert game.through_ending_screen() == 0

        with installer_game() as game:
            private_user_folders(game.prefix)
            # A folder the installer cannot write: a non-zero exit status and nothing registered.
            locked = game.prefix / "drive_c/Locked"
            locked.mkdir()
            with read_only(locked):
                rc, _ = game.wine(setup, "/S", "/D=C:\\Locked")
            assert rc != 0
            assert list(locked.iterdir()) == []
            assert registry_values(game) is None
            for link in (START_MENU, DESKTOP):
                assert not (user_folder(game.prefix) / link).exists(), link


def find_picture(shot, picture, area):
    """The screen point where `picture` shows whole inside area (x0, y0, x1, y1), or None."""
    samples = [(x, y) for y in range(5, picture.height, 37) for x in range(3, picture.width, 29)]
    x0, y0, x1, y1 = area
    for top in range(y0, y1):
        for left in range(x0, x1):
            if all(shot.pixel(left + x, top + y) == picture.pixel(x, y) for x, y in samples):
                return left, top
    return None


NSIS_LANGUAGES = Path("/usr/share/nsis/Contrib/Language files")


def nsis_words(language):
    """The titles of the installer's pages in NSIS's own words for the language."""
    table = (NSIS_LANGUAGES / f"{language}.nsh").read_text(encoding="utf-8-sig")
    words = {}
    for name in ("WELCOME_INFO_TITLE", "LICENSE_TITLE", "DIRECTORY_TITLE", "COMPONENTS_TITLE",
                 "FINISH_INFO_TITLE"):
        text = re.search(rf'MUI_TEXT_{name} "(.*)"', table).group(1)
        words[name] = text.replace("$(^NameDA)", "Pigmentia").replace("$\\r$\\n", " ")
    return words


def click_through_setup(setup, locale, language, nsis_language):
    """Runs the installer in the locale and clicks through its pages, each of which must show its
    title in NSIS's words for the language, ours where it has them, and the book's picture on the
    first and the last; the ticked box on the last starts the program in its folder."""
    picture = read_bmp("Wizard", "installer")
    assert (picture.width, picture.height) == (164, 314)
    nsis, ours = nsis_words(nsis_language), texts(language)
    with installer_game(locale) as game:
        private_user_folders(game.prefix)
        folder = user_folder(game.prefix) / "AppData/Local/Programs/Pigmentia"
        subprocess.Popen(["wine", setup], cwd=game.tmp, env=game.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # (the page's title, its screenshot's name, whether it shows the picture, a text of ours
        # it shows)
        pages = [(nsis["WELCOME_INFO_TITLE"], "welcome", True,
                  ours["installer:welcome"].replace("\\n", " ")),
                 (nsis["LICENSE_TITLE"], "licence", False, None),
                 (nsis["DIRECTORY_TITLE"], None, False, None),
                 (nsis["COMPONENTS_TITLE"], None, False, None),
                 (nsis["FINISH_INFO_TITLE"], "finish", True, ours["installer:start"])]
        for title, shot_name, pictured, text in pages:
            window = window_showing(game, title)
            time.sleep(0.5)  # the page painted
            shot = game.screenshot(shot_name and f"setup-{shot_name}-{language}")
            area = (window.x, window.y, window.x + 24, window.y + 48)
            assert (find_picture(shot, picture, area) is not None) == pictured, title
            if text:
                assert any(one_line(text) in one_line(t) for t in window.texts), (text, window)
            # Next, I Agree, Next, Install, Finish: the page's default button.
            game.press_dialog_button(window, 1)

        # The intro, then the colouring screen, whose start writes the print layout there.
        game.folder = folder
        shows_intro(game)
        game.key("Return")
        game.wait_for(lambda: (folder / "printer.dta").exists(), timeout=20,
                      what="the print layout in the install folder")


def test_interactive_setup_shows_its_pages_with_the_books_picture_and_starts_pigmentia():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        click_through_setup(setup, None, "en", "English")


def test_interactive_setup_speaks_german_and_russian_where_the_user_does():
    with tempfile.TemporaryDirectory() as tmp:
        setup, _, _ = make_dist(Path(tmp))
        # Austria's German is German: Windows falls back to the language of another country.
        click_through_setup(setup, "de_AT.UTF-8", "de", "German")
        click_through_setup(setup, "ru_RU.UTF-8", "ru", "Russian")


def test_zip_holds_the_program_folder_and_starts_from_it_unpacked():
    with tempfile.TemporaryDirectory() as tmp:
        _, archive, _ = make_dist(Path(tmp))
        with zipfile.ZipFile(archive) as z:
            names = z.namelist()
            assert names == sorted(names)
            assert names == sorted(f"Pigmentia/{n}" for n in PROGRAM_FILES + ["LICENSE",
                                                                            "README.txt"])
            # The generator's README in every language, as UTF-8 with a byte order mark and
            # CRLF line ends, the version filled in.
            readme = z.read("Pigmentia/README.txt")
            assert readme.startswith(f"\ufeffPigmentia {version()}\r\n".encode())
            assert readme == (ASSETS / "README.txt").read_bytes().replace(
                b"@VERSION@", version().encode()).replace(b"\n", b"\r\n")
            assert "PigmentiaParents.exe, beside Pigmentia.exe, is for you" in readme.decode()
            assert z.read("Pigmentia/LICENSE") == (ROOT / "LICENSE").read_bytes().replace(
                b"\n", b"\r\n")
            for name in PAGE_FILES:
                assert z.read(f"Pigmentia/{name}") == (ASSETS / "pages" / name).read_bytes()
            with Game(exe=False, pages=False, song=False) as game:
                z.extractall(game.tmp / "unpacked")
                game.folder = game.tmp / "unpacked" / "Pigmentia"
                check_stripped_exe(game.folder / "Pigmentia.exe", EXE)
                check_stripped_exe(game.folder / "PigmentiaParents.exe", PARENTS_EXE)
                game.start()
                shows_intro(game)


def digests(*paths):
    return [hashlib.sha256(p.read_bytes()).hexdigest() for p in paths]


def release_tools_flags():
    """The compiler and linker flags the release tree of the native tools was configured with."""
    cache = (RELEASE_TOOLS / "CMakeCache.txt").read_text()
    return [f"-D{name}={re.search(f'^{name}:[A-Z]+=(.*)$', cache, re.M).group(1)}"
            for name in ("CMAKE_C_FLAGS", "CMAKE_CXX_FLAGS", "CMAKE_EXE_LINKER_FLAGS")]


def test_two_builds_of_one_commit_give_the_same_program_zip_installer_and_debian_package():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        # A second build from scratch: the generator's output made again, the program and the
        # native tools compiled in trees of their own (side by side), at another time and place
        # and with another umask.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        assetgen = ASSETS.parent / "tools" / "assetgen" / "assetgen"
        subprocess.run([assetgen, tmp / "assets"], env=env, check=True, stdout=subprocess.DEVNULL)
        (tmp / "assets" / "assets.stamp").touch()
        subprocess.run(["cmake", "-S", ROOT, "-B", tmp / "win", "-DCMAKE_BUILD_TYPE=Release",
                        f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/mingw-i686.cmake",
                        f"-DPIGMENTIA_ASSET_DIR={tmp}/assets"], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "-S", ROOT, "-B", tmp / "release", "-DCMAKE_BUILD_TYPE=Release",
                        "-DPIGMENTIA_SANITIZE=OFF", *release_tools_flags()], check=True,
                       stdout=subprocess.DEVNULL)
        builds = [subprocess.Popen(["cmake", "--build", tmp / tree, "--target", *targets, "-j",
                                    "2"], stdout=subprocess.DEVNULL)
                  for tree, targets in (("win", ["Pigmentia", "PigmentiaParents"]),
                                        ("release", ["pagetool", "midicheck"]))]
        assert [build.wait(timeout=240) for build in builds] == [0, 0]
        second_exe = tmp / "win" / "Pigmentia.exe"
        second_parents = tmp / "win" / "parents" / "PigmentiaParents.exe"

        first = make_dist(tmp / "first")
        second = make_dist(tmp / "second", second_exe, tmp / "assets", tmp / "release",
                           umask=0o077)
        print("first build: ", *digests(EXE, PARENTS_EXE, *first))
        print("second build:", *digests(second_exe, second_parents, *second))
        assert digests(EXE, PARENTS_EXE, *first) == digests(second_exe, second_parents, *second)
