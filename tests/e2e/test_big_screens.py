"""The book on a screen whose size the program cannot change: in the middle of it, every screen
of it there, clicks landing where they are drawn, the rest of the screen one dark colour."""
import dialog_steps as ds
from harness import Game, LAYOUT
from picture_files import page_indices
from test_colouring import FIRST_PAGE, inner_point, regions, settled

BOOK_W, BOOK_H = LAYOUT["SCREEN_WIDTH"], LAYOUT["SCREEN_HEIGHT"]
BACKDROP_CLASS = "ZAZOZUDA2Backdrop"


def backdrop_colour(shot, book):
    """The one colour the screen shows outside the book (None where it shows several)."""
    x0, y0 = book
    points = [(x, y) for x, y in ds.grid(0, 0, shot.width, shot.height, 37)
              if not (x0 <= x < x0 + BOOK_W and y0 <= y < y0 + BOOK_H)]
    points += [(x0 - 1, y0 - 1), (x0 + BOOK_W, y0 + BOOK_H), (x0 - 1, y0 + BOOK_H // 2),
               (x0 + BOOK_W, y0 + BOOK_H // 2), (x0 + BOOK_W // 2, y0 - 1)]
    colours = {shot.pixel(x, y) for x, y in points}
    return colours.pop() if len(colours) == 1 else None


def assert_shows(shot, picture, at, points):
    if isinstance(picture, str):
        picture = ds.Picture(picture)
    unlike = ds.points_unlike_picture(shot, picture, at, points)
    assert not unlike, (picture, [(p, shot.pixel(at[0] + p[0], at[1] + p[1])) for p in unlike[:5]])


def test_on_a_bigger_screen_every_screen_of_the_book_sits_in_the_middle():
    for width, height in ((1920, 1080), (1280, 1024)):
        with Game(screen=(width, height)) as game:
            game.start()
            x0, y0 = (width - BOOK_W) // 2, (height - BOOK_H) // 2
            main = game.main_window()
            assert (main.x, main.y, main.width, main.height) == (x0, y0, BOOK_W, BOOK_H), main

            game.wait_for_start_button()
            shot = game.screenshot(f"intro-{width}")
            assert_shows(shot, "IntroScr", (x0 + 230, y0 + 134), ds.grid(0, 0, 332, 212, 9))
            dark = backdrop_colour(shot, (x0, y0))
            assert dark and sum(dark) < 150, dark

            game.start_colouring()
            shot = game.screenshot(f"colouring-{width}")
            # The frame's four corners, from the frame's own bitmap.
            corners = [(0, 0), (BOOK_W - 1, 0)]
            assert_shows(shot, "TopBottomBorder", (x0, y0), corners)
            assert_shows(shot, "TopBottomBorder", (x0, y0 + BOOK_H - 140),
                         [(0, 139), (BOOK_W - 1, 139)])
            assert backdrop_colour(shot, (x0, y0)) == dark

            # A click fills the region drawn under it, and nothing else.
            rows = page_indices((game.folder / FIRST_PAGE).read_bytes())
            big = regions(rows)[1]
            _, before = settled(game)
            bx, by = inner_point(big)
            left, top = x0 + LAYOUT["PAGE_LEFT"], y0 + LAYOUT["PAGE_TOP"]
            game.click(left + bx, top + by)
            game.wait_for(lambda: game.screenshot().pixel(left + bx, top + by) != before[by][bx],
                          timeout=20, what="the region to fill")
            shot, _ = settled(game, f"filled-{width}")
            for x, y in big[::97]:
                assert shot.pixel(left + x, top + y) == shot.pixel(left + bx, top + by), (x, y)

            options = ds.open_options(game)
            game.screenshot(f"options-{width}")
            assert (options.x, options.y, options.width, options.height) == (
                x0 + ds.DIALOG_X, y0 + ds.DIALOG_Y, 360, 360), options
            game.key("Escape")
            ds.wait_dialogs(game, 0, "Escape to close the options")

            game.key("q")
            ending = game.wait_for(lambda: [w for w in ds.dialogs(game) if w.height == BOOK_H],
                                   timeout=20, what="the ending screen")[0]
            assert (ending.x, ending.y, ending.width, ending.height) == (x0, y0, BOOK_W, BOOK_H)
            shot = game.screenshot(f"ending-{width}")
            assert_shows(shot, ds.ending_picture(), (x0, y0), ds.grid(0, 0, BOOK_W, 500, 23) +
                         [(BOOK_W - 1, y) for y in range(0, BOOK_H, 11)])
            assert game.through_ending_screen() == 0


def test_on_an_800x600_screen_the_book_covers_it_and_has_no_backdrop():
    with Game() as game:
        game.start_colouring()
        main = game.main_window()
        assert (main.x, main.y, main.width, main.height) == (0, 0, BOOK_W, BOOK_H)
        assert not [w for w in game.windows() if w.cls == BACKDROP_CLASS]
