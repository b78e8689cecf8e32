"""Turning the pages of the book, keeping the child's colouring, and missing page files."""
import struct
import time

from harness import PAGE_FILES, Game
from picture_files import colour_page, page_indices, page_mismatches

WM_COMMAND, IDOK = 0x0111, 1

MISSING = "The file {} is missing."
NOT_A_PAGE = "This is not a Pigmentia page."
UNUSABLE = "All of the Pigmentia pages are missing or damaged. The program is unusable."


def shows_page(game, rows):
    return game.wait_for(lambda: page_mismatches(game.screenshot(), rows) == 0, timeout=10,
                         what="the page to show")


def test_page_keys_walk_the_book_with_wrap_around():
    with Game() as game:
        pages = [page_indices((game.folder / name).read_bytes()) for name in PAGE_FILES]
        game.start_colouring()
        shows_page(game, pages[0])
        expected = 0
        for key, step in [("Next", 1), ("Down", 1), ("Next", 1), ("Down", 1), ("Next", 1),
                          ("Down", 1), ("Up", -1), ("Prior", -1), ("Up", -1)]:
            game.key(key)
            expected = (expected + step) % 6
            shows_page(game, pages[expected])
        game.screenshot("page-3")


def test_coloured_page_is_shown_and_kept_through_page_turns_close_and_restart():
    with Game() as game:
        second = game.folder / PAGE_FILES[1]
        coloured = colour_page(second.read_bytes(), 20, 120)
        # Its colour table zeroed, as a damage may leave it: the pixels say what the page shows.
        coloured = coloured[:54] + bytes(1024) + coloured[1078:]
        second.write_bytes(coloured)
        third = game.folder / PAGE_FILES[2]
        third_pristine = page_indices(third.read_bytes())

        game.start_colouring()
        game.key("Down")
        shows_page(game, page_indices(coloured))
        game.screenshot("coloured")
        game.key("Up")
        shows_page(game, page_indices((game.folder / PAGE_FILES[0]).read_bytes()))
        assert (game.folder / PAGE_FILES[0]).stat().st_size == 304678
        game.key("Down", "Down")
        shows_page(game, third_pristine)
        # Saved as it was, but for its colour table: the book's palette, as on every save.
        saved, first = second.read_bytes(), (game.folder / PAGE_FILES[0]).read_bytes()
        assert saved[:54] == coloured[:54] and saved[1078:] == coloured[1078:]
        rgb = [i for i in range(54, 1078) if (i - 54) % 4 != 3]
        assert [saved[i] for i in rgb] == [first[i] for i in rgb]

        # Closed without Quit, on a page still pristine in its file: it is saved all the same.
        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        assert third.stat().st_size == 304678
        assert page_indices(third.read_bytes()) == third_pristine
        assert not list(game.folder.glob("*.tmp"))

        game.process = None
        game.start_colouring()
        game.key("Down")
        shows_page(game, page_indices(coloured))


def answer_boxes(game, done):
    """The texts of the message boxes that come until done(), each answered with OK."""
    seen = []
    deadline = time.monotonic() + 60
    while not done() and time.monotonic() < deadline:
        boxes = game.message_boxes()
        if boxes:
            seen.append(boxes[0].texts)
            game.post(boxes[0].hwnd, WM_COMMAND, IDOK)
            game.wait_for(lambda: all(w.hwnd != boxes[0].hwnd for w in game.message_boxes()),
                          what="the box to close")
        time.sleep(0.2)
    return seen


def test_missing_first_page_is_reported_once_and_the_book_opens_on_the_second():
    with Game() as game:
        (game.folder / PAGE_FILES[0]).unlink()
        game.start()
        game.wait_for_start_button()
        game.key("Return")
        second = page_indices((game.folder / PAGE_FILES[1]).read_bytes())
        seen = answer_boxes(game, lambda: page_mismatches(game.screenshot(), second) == 0)
        time.sleep(1)
        assert not game.message_boxes()
        assert len(seen) == 1 and MISSING.format("ALLOSAUR.PG2") in seen[0], seen
        game.screenshot("second-page")


def test_all_pages_missing_gives_six_boxes_then_the_book_unusable_and_a_clean_exit():
    with Game(pages=False) as game:
        game.start()
        game.wait_for_start_button()
        game.key("Return")
        seen = answer_boxes(game, lambda: game.process.poll() is not None)
        texts = [next((t for t in box if "Pigmentia" in t or "missing" in t), box) for box in seen]
        assert texts == [MISSING.format(name) for name in PAGE_FILES] + [UNUSABLE], seen
        assert game.wait_exit(timeout=20) == 0


def damaged(data, offset, fmt, value):
    data = bytearray(data)
    struct.pack_into(fmt, data, offset, value)
    return bytes(data)


def test_pages_whose_headers_contradict_their_files_are_refused_and_kept_as_they_are():
    with Game() as game:
        files = [game.folder / name for name in PAGE_FILES]
        faults = [
            damaged(files[0].read_bytes(), 26, "<H", 0),  # no planes
            damaged(colour_page(files[1].read_bytes(), 20, 120), 10, "<I", 0),  # pixels at 0
            damaged(colour_page(files[2].read_bytes(), 20, 120), 28, "<H", 1),  # read as one-bit
        ]
        for file, data in zip(files, faults):
            file.write_bytes(data)
        fourth = page_indices(files[3].read_bytes())

        game.start()
        game.wait_for_start_button()
        game.key("Return")
        seen = answer_boxes(game, lambda: page_mismatches(game.screenshot(), fourth) == 0)
        assert [NOT_A_PAGE in texts for texts in seen] == [True] * 3, seen
        game.screenshot("fourth-page")

        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        assert [file.read_bytes() for file in files[:3]] == faults
        assert files[3].stat().st_size == 304678
