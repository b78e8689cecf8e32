"""The print layout kept in "printer.dta" and chosen in the printing-options dialog."""
import os

from harness import Game
import dialog_steps as ds


def checked(game):
    ds.open_print_options(game)
    shot = game.screenshot("print-options")
    return [i for i, dark in enumerate(ds.checked_layouts(shot)) if dark]


def close_both(game, button="Escape"):
    if button == "Escape":
        game.key("Escape")
    else:
        game.click(*ds.OK_BUTTON)
    ds.wait_dialogs(game, 1, "the printing options to close")
    game.key("Escape")
    ds.wait_dialogs(game, 0, "the options to close")


def quit_game(game):
    game.key("q")
    game.wait_for(lambda: [w for w in ds.dialogs(game) if w.height == 600], timeout=20,
                  what="the ending screen")
    game.click(*ds.ENDING_OK_BUTTON)
    assert game.wait_exit() == 0


def test_first_run_creates_the_file_and_the_chosen_layout_lasts_to_the_next_run():
    with Game() as game:
        option_file = game.folder / "printer.dta"
        assert not option_file.exists()
        game.start_colouring()
        assert option_file.read_bytes() == b"\0\0\0\0"
        assert checked(game) == [0]
        game.click(*ds.radio_centre(2))
        close_both(game, "OK")
        assert option_file.read_bytes() == b"\x02\0\0\0"
        quit_game(game)

        game.start()  # the next run, in the same folder
        game.start_colouring()
        assert checked(game) == [2]
        close_both(game)
        assert option_file.read_bytes() == b"\x02\0\0\0"


def test_a_radio_click_then_escape_changes_nothing():
    with Game() as game:
        option_file = game.folder / "printer.dta"
        option_file.write_bytes(b"\x01\0\0\0")
        game.start_colouring()
        assert checked(game) == [1]
        game.click(*ds.radio_centre(0))
        assert [i for i, d in enumerate(ds.checked_layouts(game.screenshot())) if d] == [0]
        close_both(game)
        assert option_file.read_bytes() == b"\x01\0\0\0"
        assert checked(game) == [1], "the layout in memory is unchanged too"
        close_both(game)


def test_a_stored_value_no_button_shows_checks_none_and_ok_writes_it_back():
    with Game() as game:
        option_file = game.folder / "printer.dta"
        option_file.write_bytes(b"\x07\0\0\0tail")
        os.utime(option_file, (1_000_000, 1_000_000))
        game.start_colouring()
        assert checked(game) == []
        close_both(game, "OK")
        assert option_file.read_bytes() == b"\x07\0\0\0tail", "rewritten in place, not shortened"
        assert option_file.stat().st_mtime > 1_000_000, "written again"
