"""Nothing a child does is final: the undo keys take the page back a fill or a wipe and forward
again, Clear keeps the page it wipes in the Kept folder first, ten per page at most, and a Kept
folder that cannot be written never stops the wipe."""
import hashlib
import time
from contextlib import ExitStack

from harness import Game, read_only
from picture_files import PAGE_H, PAGE_W, page_indices
from test_colouring import (FIRST_PAGE, IDC_PAGEDOWN, IDC_PAGEUP, LEFT, TOP, answer_boxes,
                            button, coloured_page, inner_point, regions, settled)
from test_languages import texts

KEPT_PAGE_BYTES = 304678


def wipe(game):
    game.key("c")
    return settled(game, "wiped")


def test_a_wipe_keeps_the_page_it_wipes_and_the_eleventh_drops_the_oldest():
    with Game() as game:
        page = game.folder / FIRST_PAGE
        pristine = page.read_bytes()
        coloured = coloured_page(pristine, 50, blank=False)
        page.write_bytes(coloured)
        # Ten kept already, from long ago; a file of another program stays.
        kept = game.folder / "Kept"
        kept.mkdir()
        old = [kept / f"ALLOSAUR 2020-01-01 00{m:02d}.PG2" for m in range(10)]
        for path in old:
            path.write_bytes(coloured)
        (kept / "notes.txt").write_text("ours")

        game.start_colouring()
        settled(game)
        # The page as the program holds it (in the book's palette): turning away saves it.
        game.click(*button(game, IDC_PAGEDOWN))
        settled(game)
        game.click(*button(game, IDC_PAGEUP))
        settled(game)
        before = page.read_bytes()
        assert len(before) == KEPT_PAGE_BYTES
        _, wiped = wipe(game)
        assert len({wiped[y][x] for y in range(PAGE_H) for x in range(PAGE_W)}) == 2

        pages = sorted(p.name for p in kept.glob("*.PG2"))
        assert len(pages) == 10, pages
        assert not old[0].exists() and all(p.exists() for p in old[1:])
        new = kept / pages[-1]
        assert new.name.startswith("ALLOSAUR 20") and new.name != old[-1].name, pages
        assert new.read_bytes() == before
        assert (kept / "notes.txt").read_text() == "ours"

        # The kept page is one the page tool reads, and lists with the others.
        rc, out = game.pagetool("check", f"Kept\\{new.name}")
        assert rc == 0 and out.startswith("accepted\n"), out
        rc, out = game.pagetool("kept", FIRST_PAGE)
        lines = out.splitlines()
        assert rc == 0 and len(lines) == 10, out
        assert lines[-1].endswith(f"  Kept\\{new.name}") and "% coloured" in lines[-1], out

        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        assert {c for row in page_indices(page.read_bytes()) for c in row} == {0, 225}


def done(game, changed):
    """Waits until a fill or wipe has begun (changed() holds) and has ended (the window takes
    input again)."""
    game.wait_for(lambda: changed() and game.main_window().enabled, timeout=20,
                  what="the fill or wipe to end")
    time.sleep(0.1)


def test_twelve_fills_and_clears_in_a_minute_keep_the_ten_newest_in_their_order():
    """A child filling and clearing again and again: each Clear keeps the page it wipes, and once
    ten are kept the oldest goes, never a newer one, however many come in one minute."""
    with Game() as game:
        page = game.folder / FIRST_PAGE
        points = [inner_point(region) for region in regions(page_indices(page.read_bytes()))[8:20]]
        game.start_colouring()
        paper = settled(game)[0].pixel(LEFT + points[0][0], TOP + points[0][1])

        def shown(x, y):
            return game.screenshot().pixel(LEFT + x, TOP + y)

        # All twelve keeps in one minute: about three seconds each.
        while time.localtime().tm_sec > 25:
            time.sleep(0.5)
        started = time.localtime()
        for x, y in points:
            game.click(LEFT + x, TOP + y)
            done(game, lambda: shown(x, y) != paper)
            game.key("c")
            done(game, lambda: shown(x, y) == paper)
        seconds = time.mktime(time.localtime()) - time.mktime(started)
        print(f"twelve fills and Clears in {seconds:.0f} s")
        assert time.localtime().tm_min == started.tm_min, "the minute ran out: a slow machine"

        rc, out = game.pagetool("kept", FIRST_PAGE)
        assert rc == 0, out
        names = [line.rsplit("Kept\\", 1)[1] for line in out.splitlines()]
        assert len(names) == 10, out
        for name, point in zip(names, points[2:]):
            rows = page_indices((game.folder / "Kept" / name).read_bytes())
            coloured = [p for p in points if rows[p[1]][p[0]] not in (0, 225)]
            assert coloured == [point], (name, coloured, points.index(point))


def test_a_kept_folder_that_cannot_be_written_never_stops_the_wipe_and_is_told_once():
    for case in ("a file where the folder should be", "a read-only folder"):
        with Game() as game, ExitStack() as folder_state:
            page = game.folder / FIRST_PAGE
            page.write_bytes(coloured_page(page.read_bytes(), 50, blank=False))
            kept = game.folder / "Kept"
            if case == "a read-only folder":
                kept.mkdir()
                folder_state.enter_context(read_only(kept))
            else:
                kept.write_bytes(b"in the way")
            before = folder_sums(game.folder)

            game.start_colouring()
            points = [inner_point(region) for region in regions(stored(page))[3:5]]
            _, coloured = settled(game)
            # The first Clear tells that wiped pages are not kept, and wipes; the next one wipes
            # without a word.
            boxes = []
            for n, (x, y) in enumerate(points):
                game.key("c")
                boxes += answer_boxes(game, 3)
                _, wiped = settled(game, f"wiped-{n}")
                assert wiped != coloured, case
                game.click(LEFT + x, TOP + y)
                _, coloured = settled(game)
            assert len(boxes) == 1 and any(NOT_KEPT in t for t in boxes[0]), (case, boxes)
            game.key("alt+F4")
            assert game.through_ending_screen() == 0, case
            after = folder_sums(game.folder)
            after.pop("printer.dta")  # the print layout, written at the start
            assert after.pop(FIRST_PAGE) != before.pop(FIRST_PAGE), case
            assert after == before, case


NOT_KEPT = texts("en")["IDS_CANNOTKEEP"]


def folder_sums(folder):
    """Every file under the folder, by its path there, with its checksum."""
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def fill(game, point):
    game.click(LEFT + point[0], TOP + point[1])
    return settled(game)[1]


def stored(page):
    return page_indices(page.read_bytes())


def test_undo_brings_back_three_regions_after_a_wipe_and_the_page_saves_them():
    with Game() as game:
        page = game.folder / FIRST_PAGE
        rows = stored(page)
        points = [inner_point(region) for region in regions(rows)[3:6]]
        game.start_colouring()
        settled(game)
        for point in points:
            coloured = fill(game, point)
        game.key("c", "ctrl+z")  # the undo comes while the wipe runs: it is thrown away
        _, wiped = settled(game, "wiped")
        assert wiped != coloured
        assert len({wiped[y][x] for x, y in points}) == 1
        game.key("ctrl+z")
        _, undone = settled(game, "undone")
        assert undone == coloured

        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        saved = stored(page)
        assert all(saved[y][x] not in (0, 225) for x, y in points), points
        assert len({saved[y][x] for x, y in points}) == 1  # the one colour chosen


def test_backspace_undoes_a_fill_ctrl_y_redoes_it_and_a_page_turn_starts_afresh():
    with Game() as game:
        rows = stored(game.folder / FIRST_PAGE)
        first, second = (inner_point(region) for region in regions(rows)[3:5])
        game.start_colouring()
        settled(game)
        one = fill(game, first)
        two = fill(game, second)
        assert one != two

        # The step back reaches the screen at once, without the fill's animation: one change.
        watch = game.watch("--key", "BackSpace", "--quiet", 1000)
        print(f"Backspace to the page one fill back: {watch.changes[0][0]:.1f} ms, "
              f"{len(watch.changes)} change(s)")
        assert len(watch.changes) == 1, watch.changes
        assert settled(game, "backspace")[1] == one
        game.key("ctrl+y")
        assert settled(game, "redo")[1] == two
        game.xdotool("keydown", "ctrl")
        watch = game.watch("--key", "z", "--quiet", 1000)
        game.xdotool("keyup", "ctrl")
        print(f"Ctrl+Z to the page one fill back: {watch.changes[0][0]:.1f} ms")
        assert settled(game)[1] == one
        game.key("ctrl+shift+z")
        assert settled(game)[1] == two

        # Back on the page after a turn, there is nothing to undo: the page stays as it was.
        game.click(*button(game, IDC_PAGEDOWN))
        settled(game)
        game.click(*button(game, IDC_PAGEUP))
        assert settled(game)[1] == two
        game.key("BackSpace", "ctrl+z")
        assert settled(game, "after-turn")[1] == two
