"""The parents' corner: the six pages as the child coloured them, pages saved as pictures, an own
picture previewed and made a page, the book's drawing back, and no page changed while the book
is open."""
import hashlib
import os
import re
import shutil
import subprocess
import time
from contextlib import contextmanager
from pathlib import Path

from harness import ASSETS, PAGE_FILES, PARENTS_EXE, Game, Skip
from parents_screen import (PLACES, client_origin, read_png, scaled, shown, thumbnail, view,
                            windows_path)
from picture_files import PAGE_H, PAGE_W, colour_page, page_indices
from releases import private_user_folders, user_folder
from test_colouring import LEFT, TOP, settled
from test_own_pages import INSIDE, PAGE, draw, region_of

TITLES = ["Allosaurus", "Ceratosaurus", "Compsognathus", "Protoceratops", "Zephyrosaurus",
          "Pigmentia"]
SAVE_PICTURE, SAVE_ALL, OWN_PICTURE, OUR_DRAWING, KEPT, USE_PAGE, BRING_BACK, BACK = (
    201, 202, 203, 204, 205, 207, 208, 209)
WM_CLOSE, WM_COMMAND, WM_SYSCOMMAND, SC_RESTORE, IDOK = 0x0010, 0x0111, 0x0112, 0xF120, 1
OUTLINE = (0x3a, 0x24, 0x16)  # the preview's outlines
BOOK_OPEN = "Pigmentia is open. Close it, then try again."


def start_parents(game):
    """Starts the parents' program with the prefix's Pictures a folder of its own (Wine links it
    to the home folder), which the dialogs start in."""
    private_user_folders(game.prefix)
    return game.start_parents()


def press(game, window, command):
    """Clicks a button of the parents' window once it shows (a view posted a moment ago may still
    be coming). The pointer may already be there (the same button pressed again), where a
    synchronous move would wait for a motion that never comes."""
    x, y, width, height = game.wait_for(lambda: next(
        (b[1:] for b in game.child_buttons(window) if b[0] == command), None),
        timeout=10, what=f"the button {command}")
    game.xdotool("mousemove", x + width // 2, y + height // 2, "sleep", "0.1", "click", 1)


def choose_in_dialog(game, path, wait_closed=True):
    """Types a path into the common dialog that has just opened and confirms it."""
    game.wait_for(game.message_boxes, timeout=15, what="the file dialog")
    game.type(windows_path(path))
    game.key("Return")
    if wait_closed:
        game.wait_for(lambda: not game.message_boxes(), timeout=15, what="the dialog to close")


def test_the_pages_show_as_the_tool_shows_them_and_are_saved_as_its_pictures():
    with Game() as game:
        second = game.folder / PAGE_FILES[1]
        second.write_bytes(colour_page(second.read_bytes(), 40, 200))
        (game.folder / PAGE_FILES[3]).write_bytes(b"not a page")
        shown_by_tool = {}
        for page, name in enumerate(PAGE_FILES):
            status, said = game.pagetool("show", name, f"{page}.png")
            if page == 3:
                assert status == 1, said
                continue
            assert status == 0, said
            shown_by_tool[page] = read_png(game.folder / f"{page}.png")
            status, said = game.pagetool("show", name, f"{page}-a4.png", "--paper", "a4")
            assert status == 0, said

        window = start_parents(game)
        origin = client_origin(window)
        shot = game.wait_for(
            lambda: (lambda s: s if thumbnail(s, origin, 0) == scaled(
                shown_by_tool[0], PLACES["THUMB_WIDTH"], PLACES["THUMB_HEIGHT"]) else None)(
                game.screenshot()), timeout=15, what="the first page's thumbnail")
        game.screenshot("parents-window")
        for page, rows in shown_by_tool.items():
            assert thumbnail(shot, origin, page) == scaled(
                rows, PLACES["THUMB_WIDTH"], PLACES["THUMB_HEIGHT"]), page
        # The damaged page shows no picture of its own: it is paper with words on it.
        damaged = thumbnail(shot, origin, 3)
        assert damaged[5][5] == (255, 255, 255)

        # The coloured page, chosen, is the big one.
        game.click(origin[0] + PLACES["THUMB_1_LEFT"] + 50, origin[1] + PLACES["THUMB_1_TOP"] + 30)
        big = scaled(shown_by_tool[1], PLACES["VIEW_WIDTH"], PLACES["VIEW_HEIGHT"])
        game.wait_for(lambda: view(game.screenshot(), origin) == big, timeout=10,
                      what="the coloured page in the big view")

        # Saved as a picture, it is the picture of A4 the page tool makes of it.
        saved = game.tmp / "saved page.png"
        press(game, window, SAVE_PICTURE)
        choose_in_dialog(game, saved)
        game.wait_for(saved.exists, timeout=10, what="the saved picture")
        assert saved.read_bytes() == (game.folder / "1-a4.png").read_bytes()
        assert not list(game.tmp.glob("*.tmp"))
        # The words under the view name the file where the user finds it: its Unix path.
        game.wait_for(lambda: f"Saved as {saved}" in game.parents_window().texts, timeout=10,
                      what="the words naming the picture's path")

        # All six into the folder the dialog offers, the user's Pictures: the damaged page has no
        # picture; the others are named after their titles and the day, and are what the tool
        # makes of them.
        folder = user_folder(game.prefix) / "Pictures"
        press(game, window, SAVE_ALL)
        game.wait_for(game.message_boxes, timeout=15, what="the folder dialog")
        game.key("Return")
        game.wait_for(lambda: len(list(folder.glob("*.png"))) == 5, timeout=10,
                      what="five pictures")
        said = game.wait_for(lambda: next((t for t in game.parents_window().texts
                                            if "were saved in /" in t), None),
                             timeout=10, what="the words naming the folder's path")
        assert Path(said.split(" saved in ", 1)[1]).resolve() == folder.resolve(), said
        day = time.strftime("%Y-%m-%d")
        for page, title in enumerate(TITLES):
            path = folder / f"{title} {day}.png"
            assert path.exists() == (page != 3), path
            if page != 3:
                assert path.read_bytes() == (game.folder / f"{page}-a4.png").read_bytes(), page


def choose_page(game, origin, page):
    game.click(origin[0] + PLACES[f"THUMB_{page}_LEFT"] + 50,
               origin[1] + PLACES[f"THUMB_{page}_TOP"] + 30)


def close_book(game):
    """Ends the book (brought back first, where the parents' window took its place)."""
    book = game.main_window()
    if book.iconic:
        game.post(book.hwnd, WM_SYSCOMMAND, SC_RESTORE)
        game.wait_for(lambda: not game.main_window().iconic, what="the book to come back")
    game.post(book.hwnd, WM_CLOSE)
    assert game.through_ending_screen() == 0
    game.process = None


def test_an_own_picture_is_previewed_made_the_page_and_coloured_in_the_book():
    with Game() as game:
        draw(game.folder / "drawing.png")
        status, said = game.pagetool("make", "drawing.png", "expected.PG2")
        assert status == 0, said
        regions = int(re.match(r"(\d+) regions", said).group(1))
        page = PAGE_FILES.index(PAGE)
        target = game.folder / PAGE
        target.write_bytes(colour_page(target.read_bytes(), 300, 400))
        before = target.read_bytes()

        window = start_parents(game)
        origin = client_origin(window)
        choose_page(game, origin, page)
        press(game, window, OWN_PICTURE)
        choose_in_dialog(game, game.folder / "drawing.png")

        # The preview: one pastel for each region the tool finds, the circle's inside its own.
        def preview():
            rows = view(game.screenshot(), origin)
            colours = {c for row in rows for c in row} - {OUTLINE}
            return rows if len(colours) == regions else None
        rows = game.wait_for(preview, timeout=15, what="the preview")
        game.screenshot("preview")
        inside = rows[INSIDE[1] * 4 // 5][INSIDE[0] * 4 // 5]
        assert inside != OUTLINE and inside != rows[5][5]
        assert (game.folder / PAGE).read_bytes() == before

        # With the book open (full screen, over the parents' window), the page is not changed.
        game.start()
        game.post(window.hwnd, WM_COMMAND, USE_PAGE)
        box = game.wait_for(lambda: next((b for b in game.message_boxes() if BOOK_OPEN in b.texts),
                                         None), timeout=10, what="the refusal")
        game.post(box.hwnd, WM_COMMAND, IDOK)
        game.wait_for(lambda: not game.message_boxes(), timeout=10, what="the refusal to close")
        assert (game.folder / PAGE).read_bytes() == before
        close_book(game)

        press(game, window, USE_PAGE)
        game.wait_for(lambda: (game.folder / PAGE).read_bytes() != before, timeout=10,
                      what="the page to change")
        assert (game.folder / PAGE).read_bytes() == (game.folder / "expected.PG2").read_bytes()
        assert [p.read_bytes() for p in kept(game)] == [before]
        status, said = game.pagetool("check", PAGE, "--at", "%d,%d" % INSIDE)
        reported = int(re.search(r"at \d+,\d+: region \d+, (\d+) px", said).group(1))

        # The book opens it, and a click fills the region the tool reported.
        page_rows = page_indices((game.folder / PAGE).read_bytes())
        game.start_colouring()
        game.key("Next", "Next", "Next", "Next")
        _, shown = settled(game)
        game.click(LEFT + INSIDE[0], TOP + INSIDE[1])
        _, after = settled(game, "filled")
        changed = {(x, y) for y in range(PAGE_H) for x in range(PAGE_W)
                   if after[y][x] != shown[y][x]}
        assert len(changed) == reported
        assert changed == region_of(page_rows, *INSIDE)
        close_book(game)

        # The book's own drawing comes back; the own page, coloured in the book, is kept.
        coloured_own = (game.folder / PAGE).read_bytes()
        press(game, window, OUR_DRAWING)
        pristine = (ASSETS / "pages" / PAGE).read_bytes()
        game.wait_for(lambda: (game.folder / PAGE).read_bytes() == pristine, timeout=10,
                      what="the book's drawing")
        assert sorted(p.read_bytes() for p in kept(game)) == sorted([before, coloured_own])


def kept(game, page=PAGE):
    """The page's kept colourings in the Kept folder, oldest first."""
    return sorted((game.folder / "Kept").glob(page[:-4] + " *.PG2"),
                  key=lambda p: p.stat().st_mtime_ns)


def test_a_kept_colouring_is_brought_back_byte_for_byte():
    with Game() as game:
        page = game.folder / PAGE_FILES[2]
        coloured = colour_page(page.read_bytes(), 100, 250)
        page.write_bytes(coloured)
        window = start_parents(game)
        origin = client_origin(window)
        choose_page(game, origin, 2)

        press(game, window, OUR_DRAWING)
        pristine = (ASSETS / "pages" / PAGE_FILES[2]).read_bytes()
        game.wait_for(lambda: page.read_bytes() == pristine, timeout=10, what="the drawing back")
        [kept_file] = kept(game, PAGE_FILES[2])
        assert kept_file.read_bytes() == coloured

        # The kept colouring is offered as the picture the tool makes of it.
        status, said = game.pagetool("show", kept_file, "kept.png")
        assert status == 0, said
        picture = scaled(read_png(game.folder / "kept.png"), PLACES["KEPT_WIDTH"],
                         PLACES["KEPT_HEIGHT"])
        press(game, window, KEPT)
        game.wait_for(lambda: shown(game.screenshot(), origin, "KEPT_0", PLACES["KEPT_WIDTH"],
                                    PLACES["KEPT_HEIGHT"]) == picture, timeout=10,
                      what="the kept colouring")
        game.click(origin[0] + PLACES["KEPT_0_LEFT"] + 60, origin[1] + PLACES["KEPT_0_TOP"] + 40)
        game.screenshot("kept")
        press(game, window, BRING_BACK)
        game.wait_for(lambda: page.read_bytes() == coloured, timeout=10,
                      what="the colouring to come back")
        # The drawing it replaced held no colouring: nothing more was kept.
        assert kept(game, PAGE_FILES[2]) == [kept_file]
        assert not list(game.folder.glob("*.tmp"))


def test_ten_kept_colourings_all_show_newest_first_and_the_oldest_comes_back():
    with Game() as game:
        page = game.folder / PAGE_FILES[2]
        pristine = page.read_bytes()
        folder = game.folder / "Kept"
        folder.mkdir()
        # Ten kept in one minute, each coloured in a band of its own, the first kept the lowest.
        kept_files = [folder / ("COMPSOGN 2026-12-21 1530" + (f" ({n})" if n > 1 else "") + ".PG2")
                      for n in range(1, 11)]
        for n, path in enumerate(kept_files):
            path.write_bytes(colour_page(pristine, 400 - 40 * n, 440 - 40 * n))
        status, said = game.pagetool("show", kept_files[0], "oldest.png")
        assert status == 0, said
        oldest = scaled(read_png(game.folder / "oldest.png"), PLACES["KEPT_WIDTH"],
                        PLACES["KEPT_HEIGHT"])
        window = start_parents(game)
        origin = client_origin(window)
        choose_page(game, origin, 2)
        press(game, window, KEPT)
        # All ten, the newest first: the oldest is the tenth.
        shot = game.wait_for(lambda: (lambda s: s if shown(
            s, origin, "KEPT_9", PLACES["KEPT_WIDTH"], PLACES["KEPT_HEIGHT"]) == oldest else None)(
            game.screenshot()), timeout=10, what="the oldest kept colouring, tenth")
        pictures = [shown(shot, origin, f"KEPT_{i}", PLACES["KEPT_WIDTH"], PLACES["KEPT_HEIGHT"])
                    for i in range(10)]
        for i, picture in enumerate(pictures):  # the red band where that colouring has it
            band = (440 - 40 * (9 - i) - 20) * PLACES["KEPT_HEIGHT"] // PAGE_H
            assert any(p == (255, 0, 0) for p in picture[band]), i
        assert len({str(p) for p in pictures}) == 10
        game.click(origin[0] + PLACES["KEPT_9_LEFT"] + 40, origin[1] + PLACES["KEPT_9_TOP"] + 30)
        time.sleep(0.5)
        game.screenshot("ten-kept")
        press(game, window, BRING_BACK)
        game.wait_for(lambda: page.read_bytes() == kept_files[0].read_bytes(), timeout=10,
                      what="the oldest colouring to come back")


def folder_state(folder, leaving=()):
    """Every file under the folder but those named, by its path there, with a checksum."""
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file() and p.name not in leaving}


@contextmanager
def small_disk(folder, megabytes):
    """A file system of its own, that small, on the folder while the block runs (a tmpfs: only
    the super-user mounts one)."""
    if os.geteuid() != 0:
        raise Skip("a small disk needs the super-user's mount")
    folder.mkdir()
    made = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={megabytes}m", "tmpfs", folder],
                          capture_output=True, text=True)
    if made.returncode != 0:
        raise Skip(f"no tmpfs here: {made.stderr.strip()}")
    try:
        yield folder
    finally:
        subprocess.run(["umount", "-l", folder], check=True)


def fill_disk(filler, room=0):
    """Fills the disk of the file with it, all but `room` bytes."""
    with open(filler, "wb") as out:
        try:
            while True:
                out.write(bytes(1 << 20))
                out.flush()
        except OSError:
            pass
    os.truncate(filler, max(0, os.path.getsize(filler) - room))


def test_on_a_full_disk_a_change_says_so_and_leaves_the_folder_as_it_was():
    from test_languages import texts  # which takes the parents' buttons from here
    disk_full = texts("en")["parents:disk-full"]
    with Game(exe=False, pages=False, song=False) as game, \
            small_disk(game.tmp / "disk", 16) as disk:
        shutil.copy(PARENTS_EXE, disk / "PigmentiaParents.exe")
        for name in PAGE_FILES:
            shutil.copy(ASSETS / "pages" / name, disk / name)
        game.folder = disk
        page = disk / PAGE_FILES[2]
        page.write_bytes(colour_page(page.read_bytes(), 100, 250))
        (disk / "Kept").mkdir()
        for n in range(1, 11):  # ten kept: a change that went through would drop the oldest
            (disk / "Kept" / f"COMPSOGN 2026-12-21 1530{f' ({n})' if n > 1 else ''}.PG2"
             ).write_bytes(colour_page(page.read_bytes(), 10 * n, 10 * n + 5))
        window = start_parents(game)
        choose_page(game, client_origin(window), 2)
        # Full to the last byte, and with room for the new page (the drawing, 38 KB) but not for
        # keeping the old one (300 KB).
        for room in (0, 100_000):
            fill_disk(disk / "filler", room)
            before = folder_state(disk, {"filler"})
            press(game, window, OUR_DRAWING)
            box = game.wait_for(lambda: next((b for b in game.message_boxes()
                                              if disk_full in b.texts), None), timeout=10,
                                what="the words about the full disk")
            game.screenshot(f"disk-full-{room}")
            game.post(box.hwnd, WM_COMMAND, IDOK)
            game.wait_for(lambda: not game.message_boxes(), timeout=10, what="the box to close")
            assert folder_state(disk, {"filler"}) == before, room
            # The page tool says the same, in its words.
            status, said = game.pagetool("reset", PAGE_FILES[2], PAGE_FILES[0])
            assert (status, said) == (1, f"pagetool: cannot write {PAGE_FILES[2]}: the disk is "
                                         f"full; {PAGE_FILES[2]} is left as it is\n"), said
            assert folder_state(disk, {"filler"}) == before, room
            (disk / "filler").unlink()


def magick(*args):
    subprocess.run(["convert", *map(str, args)], check=True)


def test_pictures_that_make_no_good_page_get_a_message_and_nothing_is_written():
    # File, how it is made, what is said, and where: in a message box that refuses the picture,
    # in one that warns over its preview or tells what was done to it, or under the preview.
    cases = [
        ("broken.png", lambda p: p.write_bytes(b"this is no picture"),
         "broken.png cannot be used: it cannot be read", "refused"),
        ("empty.png", lambda p: p.write_bytes(b""), "empty.png cannot be used: it is empty",
         "refused"),
        ("sky.png", lambda p: magick("-size", "400x300", "xc:#88aaff", p),
         "sky.png has no outlines", "refused"),
        ("photo.png", lambda p: magick("-size", "660x460", "xc:", "-fx",
                                       "0.5+0.4*sin(i/23)*cos(j/17)", p),
         "looks like a photo", "warned"),
        ("cartoon.png", lambda p: magick("-size", "660x460", "xc:#9fcdf5", "-fill", "#58b94c",
                                         "-draw", "rectangle 0,330 660,460", "-fill", "#fae58c",
                                         "-draw", "rectangle 220,200 440,330", "-fill", "#cc2a20",
                                         "-draw", "polygon 200,200 460,200 330,90", p),
         "its outlines were drawn from its colours", "told"),
        ("line.png", lambda p: magick("-size", "660x460", "xc:white", "-fill", "black", "-draw",
                                      "rectangle 200,200 400,204", p),
         "too few parts", "preview"),
        ("grid.png", lambda p: magick("-size", "660x460", "xc:white", "-fill", "none", "-stroke",
                                      "black", "-strokewidth", "2", "-draw",
                                      " ".join(f"line {x},0 {x},460" for x in range(0, 660, 22)),
                                      "-draw",
                                      " ".join(f"line 0,{y} 660,{y}" for y in range(0, 460, 23)),
                                      p),
         "at most 400", "preview"),
    ]
    with Game() as game:
        before = {name: (game.folder / name).read_bytes() for name in PAGE_FILES}
        for name, make, _, _ in cases:
            make(game.folder / name)
        window = start_parents(game)
        for name, _, said, where in cases:
            press(game, window, OWN_PICTURE)
            choose_in_dialog(game, game.folder / name, wait_closed=where == "preview")
            if where == "preview":
                game.wait_for(lambda: said in " ".join(game.parents_window().texts), timeout=15,
                              what=f"the preview's words about {name}")
            else:
                box = game.wait_for(lambda: next(
                    (b for b in game.message_boxes() if any(said in t for t in b.texts)), None),
                    timeout=10, what=f"the message about {name}")
                game.screenshot(f"message-{name[:-4]}")
                game.post(box.hwnd, WM_COMMAND, IDOK)
                game.wait_for(lambda: not game.message_boxes(), timeout=10, what="the box to close")
                if where == "refused":
                    continue
            game.screenshot(f"preview-{name[:-4]}")
            if where == "preview":  # a page that can be used is only warned about or told of
                game.post(window.hwnd, WM_COMMAND, USE_PAGE)
                time.sleep(1)
                assert {n: (game.folder / n).read_bytes() for n in PAGE_FILES} == before, name
            game.post(window.hwnd, WM_COMMAND, BACK)
        assert not list(game.folder.glob("*.tmp"))
