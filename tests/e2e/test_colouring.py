"""Colouring as a child does it: clicks that fill regions, Clear, and a page turn in between."""
import struct
import tempfile
import time
from collections import deque
from contextlib import ExitStack
from pathlib import Path

from harness import IDC_CLEAR, IDC_PAGEDOWN, IDC_PAGEUP, IDC_SWATCH0, PAGE_FILES, Game, read_only
from picture_files import PAGE_H, PAGE_LEFT, PAGE_TOP, PAGE_W, page_indices

LEFT, TOP = PAGE_LEFT, PAGE_TOP
WM_COMMAND, WM_ENDSESSION, IDOK = 0x0111, 0x0016, 1
FIRST_PAGE = PAGE_FILES[0]


def coloured_page(data, index, blank):
    """An eight-bit page file made from a pristine one: all its paper painted `index`, and the
    page-blank flag set or not."""
    rows = [[index if c == 225 else c for c in row] for row in page_indices(data)]
    header = bytearray(data[:54])
    struct.pack_into("<IHHI", header, 2, 304678, 1 if blank else 0, 0, 1078)
    struct.pack_into("<HIII", header, 28, 8, 0, 303600, 0)
    struct.pack_into("<I", header, 46, 0)
    table = b"".join(bytes((128, 255 - i, i, 0)) for i in range(256))
    table = bytes(4) + table[4:225 * 4] + bytes((239, 239, 239, 0)) + table[226 * 4:]
    return bytes(header) + table + b"".join(bytes(row) for row in reversed(rows))


def regions(rows):
    """The page's four-connected regions of non-outline pixels, largest first."""
    seen = [[False] * PAGE_W for _ in range(PAGE_H)]
    found = []
    for y0 in range(PAGE_H):
        for x0 in range(PAGE_W):
            if seen[y0][x0] or rows[y0][x0] == 0:
                continue
            region, todo = [], deque([(x0, y0)])
            seen[y0][x0] = True
            while todo:
                x, y = todo.popleft()
                region.append((x, y))
                for nx, ny in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
                    if 0 <= nx < PAGE_W and 0 <= ny < PAGE_H and not seen[ny][nx] \
                            and rows[ny][nx] != 0:
                        seen[ny][nx] = True
                        todo.append((nx, ny))
            found.append(region)
    return sorted(found, key=len, reverse=True)


def inner_point(region):
    """A pixel of the region whose eight neighbours all belong to it too."""
    members = set(region)
    for x, y in region[len(region) // 2:] + region:
        if all((x + dx, y + dy) in members for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return x, y
    return region[0]


def page_of(shot):
    return [[shot.pixel(LEFT + x, TOP + y) for x in range(PAGE_W)] for y in range(PAGE_H)]


def settled(game, name=None):
    """The screen once the page has stopped changing (a fill or wipe has ended)."""
    last = page_of(game.screenshot())
    while True:
        time.sleep(0.7)
        shot = game.screenshot(name)
        now = page_of(shot)
        if now == last:
            return shot, now
        last = now


def button(game, command):
    for id_, x, y, w, h in game.child_buttons():
        if id_ == command:
            return x + w // 2, y + h // 2
    raise AssertionError(f"no button {command}")


def test_click_fills_its_region_and_clicks_and_keys_during_the_fill_do_nothing():
    with Game() as game:
        game.start_colouring()
        rows = page_indices((game.folder / FIRST_PAGE).read_bytes())
        big, other = regions(rows)[0], regions(rows)[1]
        _, before = settled(game, "before")
        paper = before[big[0][1]][big[0][0]]
        outline = next(before[y][x] for y in range(PAGE_H) for x in range(PAGE_W)
                       if rows[y][x] == 0)

        # Off the page and on an outline: nothing changes.
        ox, oy = next((x, y) for y in range(100, PAGE_H) for x in range(100, PAGE_W)
                      if rows[y][x] == 0)
        for x, y in ((LEFT - 1, 300), (300, TOP - 1), (LEFT + ox, TOP + oy)):
            game.click(x, y)
        _, now = settled(game)
        assert now == before

        bx, by = inner_point(big)
        cx, cy = inner_point(other)
        game.click(LEFT + bx, TOP + by)
        game.click(LEFT + cx, TOP + cy)  # while the big region fills
        game.key("c")                    # the Clear shortcut, likewise
        _, after = settled(game, "after")

        colour = after[by][bx]
        assert colour not in (paper, outline)
        big_set = set(big)
        assert all(after[y][x] == colour for x, y in big)
        assert all(after[y][x] == outline for y in range(PAGE_H) for x in range(PAGE_W)
                   if rows[y][x] == 0)
        changed = [(x, y) for y in range(PAGE_H) for x in range(PAGE_W)
                   if after[y][x] != before[y][x] and (x, y) not in big_set]
        assert not changed, changed[:10]


def test_clear_brings_back_the_paper_and_a_blank_page_is_not_cleared():
    with Game() as game:
        pristine = (game.folder / FIRST_PAGE).read_bytes()
        rows = page_indices(pristine)
        (game.folder / FIRST_PAGE).write_bytes(coloured_page(pristine, 50, blank=False))
        game.start_colouring()
        _, coloured = settled(game, "coloured")

        game.click(*button(game, IDC_CLEAR))
        _, wiped = settled(game, "wiped")
        paint = {coloured[y][x] for y in range(PAGE_H) for x in range(PAGE_W) if rows[y][x]}
        paper = {wiped[y][x] for y in range(PAGE_H) for x in range(PAGE_W) if rows[y][x]}
        outlines = {wiped[y][x] for y in range(PAGE_H) for x in range(PAGE_W) if not rows[y][x]}
        assert len(paper) == 1 and paper != paint, (paper, paint)
        assert len(outlines) == 1 and outlines.isdisjoint(paper), outlines

        game.click(*button(game, IDC_CLEAR))
        _, again = settled(game)
        assert again == wiped

    # A page stored blank is not wiped, whatever it shows.
    with Game() as game:
        (game.folder / FIRST_PAGE).write_bytes(coloured_page(pristine, 50, blank=True))
        game.start_colouring()
        _, before = settled(game)
        game.click(*button(game, IDC_CLEAR))
        _, after = settled(game, "blank-not-cleared")
        assert after == before


CANNOT_KEEP = "Pigmentia cannot keep the colouring in this folder"


def test_a_filled_region_keeps_its_colour_through_a_page_turn_and_back():
    # In a folder the pages cannot be saved in, the colouring stays for the rest of the run, and
    # the first page turn that cannot save says so, once.
    for writable in (True, False):
        with Game() as game, ExitStack() as folder_state:
            page = game.folder / FIRST_PAGE
            stored = page.read_bytes()
            game.start_colouring()
            if not writable:
                folder_state.enter_context(read_only(game.folder))
            rows = page_indices(stored)
            region = regions(rows)[2]
            x, y = inner_point(region)
            game.click(LEFT + x, TOP + y)
            _, filled = settled(game, f"filled-{writable}")
            boxes = []
            for turn in range(2):
                game.click(*button(game, IDC_PAGEDOWN))
                boxes += answer_boxes(game, 3)
                _, turned = settled(game, f"next-page-{writable}")
                assert turned != filled
                game.click(*button(game, IDC_PAGEUP))
                boxes += answer_boxes(game, 1)
                _, back = settled(game, f"back-{writable}")
                assert back == filled, (writable, turn)
            if writable:
                assert boxes == [] and page.read_bytes() != stored
            else:
                assert len(boxes) == 1 and any(CANNOT_KEEP in t for t in boxes[0]), boxes
                game.key("alt+F4")
                assert game.through_ending_screen() == 0
                assert page.read_bytes() == stored


def answer_boxes(game, seconds):
    """The texts of the message boxes that come within that many seconds, each answered with OK."""
    seen = []
    deadline = time.monotonic() + seconds
    while True:
        for box in game.message_boxes():
            seen.append(box.texts)
            game.screenshot(f"box-{len(seen)}")
            game.post(box.hwnd, WM_COMMAND, IDOK)
            game.wait_for(lambda: all(w.hwnd != box.hwnd for w in game.message_boxes()),
                          what="the box to close")
        if time.monotonic() > deadline:
            return seen
        time.sleep(0.2)


def test_after_an_end_session_that_did_not_end_the_program_every_way_out_still_saves():
    with Game() as game:
        page = game.folder / FIRST_PAGE
        rows = page_indices(page.read_bytes())
        first, second = (inner_point(region) for region in regions(rows)[:2])

        def stored(x, y):
            data = page.read_bytes()
            return page_indices(data)[y][x] if len(data) == 304678 else None

        game.start_colouring()
        main = game.main_window().hwnd
        game.post(main, WM_ENDSESSION, 1)
        game.wait_for(lambda: stored(*first) == 225, what="the end-session save")

        game.click(LEFT + first[0], TOP + first[1])
        settled(game)
        game.post(main, WM_ENDSESSION, 1)
        game.wait_for(lambda: stored(*first) not in (None, 225), what="a second end-session save")

        game.click(*button(game, IDC_SWATCH0 + 5))
        game.click(LEFT + second[0], TOP + second[1])
        settled(game, "closing")
        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        assert stored(*second) not in (None, 225, stored(*first))
        assert stored(*first) not in (None, 225)


def test_a_fill_plays_its_sound():
    # ALSA's file plug-in gives Wine a sound device that records what it plays.
    with tempfile.TemporaryDirectory() as tmp:
        capture = Path(tmp) / "played.raw"
        config = Path(tmp) / "asound.conf"
        config.write_text('pcm.sink { type null }\n'
                          f'pcm.!default {{ type file; slave.pcm "sink"; file "{capture}"; '
                          'format "raw" }\n')
        with Game(env={"ALSA_CONFIG_PATH": str(config)}) as game:
            game.start_colouring()
            rows = page_indices((game.folder / FIRST_PAGE).read_bytes())
            silent_before = loudest_sample(capture)
            x, y = inner_point(regions(rows)[0])
            game.click(LEFT + x, TOP + y)
            settled(game)
            time.sleep(1)
            assert silent_before < 64 <= loudest_sample(capture), (silent_before,
                                                                   loudest_sample(capture))


def loudest_sample(capture):
    """The largest 16-bit sample recorded so far, 0 when nothing was played."""
    if not capture.exists():
        return 0
    data = capture.read_bytes()
    samples = struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])
    return max((abs(v) for v in samples), default=0)
