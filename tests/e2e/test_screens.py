"""The intro screen, its start button, and the colouring screen's frame, page, title and buttons."""
import time

from harness import (BUTTONS, IDC_CLEAR, IDC_GROUP0, IDC_INFO, IDC_PAGEDOWN, IDC_PAGEUP, IDC_PRINT,
                     IDC_QUIT, IDC_START, IDC_SWATCH0, LAYOUT, Game, button)
from picture_files import page_indices, page_mismatches, read_bmp
from screen_states import START_BUTTON as START_BUTTON_RECT, half_drawn_changes

# The buttons where they belong, written out here on purpose: the program's layout table, the faces
# the generator cuts at its places and the layout file the other tests read all come from one
# table, and this copy is what catches a wrong number in it.
START_BUTTON = (IDC_START, 344, 420, 96, 46)
COMMANDS = [(IDC_QUIT, 12, 12, 96, 45), (IDC_PRINT, 318, 12, 79, 45), (IDC_CLEAR, 403, 12, 79, 45),
            (IDC_INFO, 692, 12, 96, 45), (IDC_PAGEUP, 267, 543, 53, 45),
            (IDC_PAGEDOWN, 480, 543, 53, 45)]
TABS = [(IDC_GROUP0 + g, x, 12, 45, 45)
        for g, x in enumerate([114, 165, 216, 267, 488, 539, 590, 641])]
SWATCHES = ([(IDC_SWATCH0 + s, 12, 84 + 51 * s, 45, 45) for s in range(10)]
            + [(IDC_SWATCH0 + 10 + i, x, 543, 45, 45)
               for i, x in enumerate([62, 114, 165, 216, 539, 590, 641, 692, 743])]
            + [(IDC_SWATCH0 + 19 + i, 743, 492 - 51 * i, 45, 45) for i in range(9)])


def test_intro_shows_its_start_button_and_enter_or_space_starts():
    for key in ("Return", "space"):
        with Game() as game:
            game.start()
            assert game.wait_for_start_button() == START_BUTTON
            time.sleep(0.5)
            shot = game.screenshot(f"intro-{key}")
            dots, frame = read_bmp("DotPattern"), read_bmp("IntroBackGrd")
            picture, ok = read_bmp("IntroScr"), read_bmp("OKButtonUp")
            assert shot.pixel(3, 5) == dots.pixel(3, 5)
            assert shot.pixel(216 + 3, 120 + 3) == frame.pixel(3, 3)
            assert shot.pixel(230 + 100, 134 + 100) == picture.pixel(100, 100)
            assert shot.pixel(344 + 48, 420 + 23) == ok.pixel(48, 23)

            game.key(key)
            game.wait_for(lambda: len(game.child_buttons()) == 42, timeout=20,
                          what="the colouring screen's buttons")
            assert START_BUTTON not in game.child_buttons()


def test_colouring_screen_shows_frame_page_title_and_the_42_buttons():
    with Game() as game:
        game.start_colouring()
        assert game.child_buttons() == COMMANDS + TABS + SWATCHES
        assert BUTTONS == [START_BUTTON] + COMMANDS + TABS + SWATCHES, "the layout file"
        shot = game.screenshot("colouring")
        frame_tb, frame_lr = read_bmp("TopBottomBorder"), read_bmp("LeftRightBorder")
        titles = read_bmp("Titles")
        # Frame pixels where no button covers them.
        for (x, y), want in [((5, 5), frame_tb.pixel(5, 5)), ((400, 65), frame_tb.pixel(400, 65)),
                             ((400, 535), frame_tb.pixel(400, 75)),
                             ((5, 300), frame_lr.pixel(5, 230)),
                             ((795, 300), frame_lr.pixel(135, 230))]:
            assert shot.pixel(x, y) == want, (x, y)
        page = page_indices((game.folder / "ALLOSAUR.PG2").read_bytes())
        assert page_mismatches(shot, page) == 0
        # The first page's title is strip 2: rows 20..29 of the titles.
        left, top = LAYOUT["TITLE_LEFT"], LAYOUT["TITLE_TOP"]
        wrong = sum(shot.pixel(left + x, top + y) != titles.pixel(x, 20 + y)
                    for y in range(LAYOUT["TITLE_HEIGHT"]) for x in range(LAYOUT["TITLE_WIDTH"]))
        assert wrong == 0


def test_start_command_goes_from_the_intro_straight_to_the_finished_colouring_screen():
    # Every screen that reaches the display is read, about once a millisecond: the pressed and the
    # released start button may show, then the colouring screen whole, never a screen between.
    with Game() as game:
        game.start()
        assert game.wait_for_start_button() == START_BUTTON
        time.sleep(0.5)
        # A machine busy with other work may pause the program for long: wait 2 s of stillness.
        watch = game.watch("--key", "Return", "--quiet", 2000, "--timeout", 30000, frames=True)
        assert len(game.child_buttons()) == 42
        finished = watch.frame(len(watch.changes) - 1)
        assert not finished.same_outside(watch.frame(-1), START_BUTTON_RECT), watch.changes
        for name, control_id in [("QuitBtn", IDC_QUIT), ("DownBtn", IDC_PAGEDOWN)]:
            assert finished.shows(read_bmp(name), *button(control_id)[:2]), name
        assert half_drawn_changes(watch) == [], watch.changes
        # Pressed, released, finished; a little room for a face drawn twice.
        assert len(watch.changes) <= 5, watch.changes
