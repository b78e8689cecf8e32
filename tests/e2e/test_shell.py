"""The program's window, the single-instance guard and a clean shutdown."""
from harness import LAYOUT, MAIN_CLASS, MAIN_TITLE, Game

SCREEN = (0, 0, LAYOUT["SCREEN_WIDTH"], LAYOUT["SCREEN_HEIGHT"])

WM_CLOSE = 0x0010
WM_SYSCOMMAND = 0x0112
SC_MINIMIZE = 0xF020


def test_starts_into_one_full_screen_window_and_closes_cleanly():
    with Game() as game:
        mode_before = game.display_mode()
        game.start()
        main = game.main_window()
        assert (main.cls, main.title) == (MAIN_CLASS, MAIN_TITLE), main
        assert (main.x, main.y, main.width, main.height) == SCREEN, main
        game.post(main.hwnd, WM_CLOSE)
        assert game.through_ending_screen() == 0
        assert game.display_mode() == mode_before
        assert not (game.folder / "log.txt").exists()


def test_second_copy_raises_the_first_and_leaves_no_window():
    with Game() as game:
        game.start()
        first = game.main_window()
        game.post(first.hwnd, WM_SYSCOMMAND, SC_MINIMIZE)
        game.wait_for(lambda: game.main_window().iconic, what="the window to minimise")

        second = game.launch()
        assert game.wait_exit(timeout=30, process=second) == 0
        mains = [w for w in game.windows() if w.cls == MAIN_CLASS]
        assert len(mains) == 1 and mains[0].hwnd == first.hwnd, mains
        game.wait_for(lambda: not game.main_window().iconic, what="the first copy to be restored")
        assert game.process.poll() is None
        assert not (game.folder / "log.txt").exists()


def test_runs_on_without_directdraw():
    with Game(dll_overrides="ddraw=") as game:
        game.start()
        main = game.main_window()
        assert (main.x, main.y, main.width, main.height) == SCREEN, main
        game.start_colouring()
        assert game.process.poll() is None
