"""Printing from the parents' corner: the chosen page, blank for crayons or as coloured, or all six,
each filling its sheet of the CUPS-PDF printer at the printer's own resolution; and the saved
pictures of A4 at 300 dpi."""
import subprocess
import time

from cups_pdf import PdfPrinter
from harness import PAGE_FILES, Game, _parse_ppm
from picture_files import colour_page
from test_parents import press, start_parents
import dialog_steps as ds

PRINT = 210
WHITE = (255, 255, 255)


def print_from_menu(game, printer, window, item, name):
    """Presses Print, takes the item-th choice of its menu and OK in the print dialog."""
    printer.acquire()
    press(game, window, PRINT)
    time.sleep(0.5)  # the menu under the button
    game.key(*(["Down"] * item), "Return")
    game.wait_for(game.message_boxes, timeout=15, what="the print dialog")
    started = time.monotonic()
    game.press_dialog_button(game.message_boxes()[0], 1)
    pdf = printer.wait_for_pdf(name)
    return pdf, time.monotonic() - started


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def sheet(pdf, page=1):
    """One printed sheet at the printer's own 300 dpi."""
    data = subprocess.run(["pdftoppm", "-r", "300", "-f", str(page), "-l", str(page), "-singlefile",
                           str(pdf)], check=True, capture_output=True, timeout=120).stdout
    return _parse_ppm(data)


def inked_box(printed):
    """Where the sheet is not white: left, top, right, bottom, sampled every 4 pixels."""
    xs, ys = [], []
    for y in range(0, printed.height, 4):
        for x in range(0, printed.width, 4):
            if printed.pixel(x, y) != WHITE:
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def test_a_page_prints_filling_the_sheet_blank_or_coloured_and_all_six_print():
    with PdfPrinter() as printer, Game() as game:
        second = game.folder / PAGE_FILES[1]
        second.write_bytes(colour_page(second.read_bytes(), 40, 200))
        window = start_parents(game)
        # The coloured page chosen (its thumbnail), then printed blank and as coloured.
        from parents_screen import PLACES, client_origin
        origin = client_origin(window)
        game.click(origin[0] + PLACES["THUMB_1_LEFT"] + 50, origin[1] + PLACES["THUMB_1_TOP"] + 30)
        blank, seconds = print_from_menu(game, printer, window, 1, "parents-blank")
        assert seconds < 30, seconds
        assert pages_of(blank) == 1
        printed = sheet(blank)
        assert (printed.width, printed.height) == (2480, 3509), "A4 at 300 dpi"
        # For crayons: black outlines on white, inside the page's place on the sheet, the page
        # turned a quarter turn to fill the sheet less a thin margin (3 mm, 35 pixels).
        left, top, right, bottom = inked_box(printed)
        assert 35 <= left and right <= 2444 and 35 <= top and bottom <= 3473, (left, right)
        colours = {printed.pixel(x, y) for x in range(left, right, 37) for y in range(top, bottom, 41)}
        assert all(max(c) - min(c) < 12 for c in colours), "for crayons: black on white"

        # As coloured: the page's rows 40 to 199 are red across the page, which on the sheet runs
        # from its top margin to its bottom one.
        coloured, _ = print_from_menu(game, printer, window, 2, "parents-coloured")
        printed = sheet(coloured)
        left, top, right, bottom = inked_box(printed)
        assert 30 <= top <= 45 and 3465 <= bottom <= 3480, (top, bottom)
        assert printed.pixel(41 + 120 * 5, 1750)[0] > 200 > printed.pixel(41 + 120 * 5, 1750)[1]

        six, _ = print_from_menu(game, printer, window, 3, "parents-all-six")
        assert pages_of(six) == 6
        assert printer.last_title.startswith("Pigmentia_for_parents"), printer.last_title
        game.wait_for(lambda: game.parents_window().enabled, what="the window to be enabled")
