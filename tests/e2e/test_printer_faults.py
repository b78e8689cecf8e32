"""Printing when a parent's printer fails: the CUPS server stopped while the print dialog is
open, the printer disabled, no printer at all. Each time the program neither hangs nor crashes,
the child's page stays as it is on the screen and in its file, and the next print to a working
printer comes out."""
import time

import pytest

from harness import Game
from cups_pdf import PdfPrinter
from picture_files import page_indices
from test_colouring import FIRST_PAGE, LEFT, TOP, inner_point, regions, settled
from test_printing import check_printed_page, print_page, render
import dialog_steps as ds


def colour_a_region(game, which=1):
    """Fills a region of the first page as the child does; the settled screen and its page."""
    rows = page_indices((game.folder / FIRST_PAGE).read_bytes())
    x, y = inner_point(regions(rows)[which])
    game.click(LEFT + x, TOP + y)
    return settled(game, f"coloured-{which}")


def press_print_and_ok(game, while_the_dialog_is_up=lambda: None):
    game.key("p")
    # The print dialog, or the system's message that there is no printer over the print dialog
    # it has not shown.
    dialog = game.wait_for(lambda: ds.dialogs(game), timeout=20, what="the print dialog")[0]
    time.sleep(0.3)
    while_the_dialog_is_up()
    game.press_dialog_button(dialog, 1)  # OK


def check_the_job_ended_and_the_page_stayed(game, screen, page_file):
    """The program is back, the page as it was; then the child colours on: the screen after it."""
    ds.wait_dialogs(game, 0, "the print job to end")
    game.wait_for(lambda: game.main_window() and game.main_window().enabled, timeout=20,
                  what="the main window to be enabled again")
    assert game.process.poll() is None, "the program ended"
    _, now = settled(game, "after-the-fault")
    assert now == screen, "the page on the screen changed"
    assert (game.folder / FIRST_PAGE).read_bytes() == page_file
    # The child can go on colouring.
    shot, coloured = colour_a_region(game, 2)
    assert coloured != screen
    return shot, coloured


def nothing(*_):
    pass


def disable_and_hold(printer):
    printer.disable()
    printer.acquire()


def server_back(game, printer, first, later, screen):
    printer.start_server()
    check_printed_page(later, render(print_page(game, printer, "server-back")), 0)


def printer_enabled(game, printer, first, later, screen):
    # The job waited for the printer; it comes out once the printer is enabled, and so does the
    # next one.
    time.sleep(2)
    assert len(printer.jobs()) == 1 and not printer._new_pdfs(), printer.jobs()
    printer.enable()
    check_printed_page(first, render(printer.wait_for_pdf("held-job")), 0)
    check_printed_page(later, render(print_page(game, printer, "next-job")), 0)


def printer_added(game, printer, first, later, screen):
    assert printer.jobs() == []
    game.key("q")
    game.wait_for(lambda: [w for w in ds.dialogs(game) if w.height == 600], timeout=20,
                  what="the ending screen")
    game.click(*ds.ENDING_OK_BUTTON)
    assert game.wait_exit() == 0
    # Wine learns of the printers of the system when a session starts, so the parent's new printer
    # shows in the next run; the colouring saved at the end is printed.
    printer.add_printer()
    game.start()
    game.start_colouring()
    shot, again = settled(game, "next-run")
    assert again == screen
    check_printed_page(shot, render(print_page(game, printer, "new-printer")), 0)


# Each fault: what is done to the printer before the program starts, before the child prints and
# while the print dialog is open, and how printing comes back.
FAULTS = [
    pytest.param(nothing, nothing, PdfPrinter.stop_server, server_back,
                 id="cups_stopped_while_the_print_dialog_is_open"),
    pytest.param(nothing, disable_and_hold, nothing, printer_enabled,
                 id="a_disabled_printer_keeps_the_job_until_it_is_enabled"),
    pytest.param(PdfPrinter.remove_printer, nothing, nothing, printer_added,
                 id="no_printer_at_all_then_one_added"),
]


@pytest.mark.parametrize("before_start, before_print, while_dialog, comes_back", FAULTS)
def test_printer_fault(before_start, before_print, while_dialog, comes_back):
    with PdfPrinter() as printer:
        before_start(printer)
        with Game() as game:
            game.start_colouring()
            first, screen = colour_a_region(game)
            page_file = (game.folder / FIRST_PAGE).read_bytes()
            before_print(printer)
            press_print_and_ok(game, lambda: while_dialog(printer))
            later, screen = check_the_job_ended_and_the_page_stayed(game, screen, page_file)
            comes_back(game, printer, first, later, screen)
