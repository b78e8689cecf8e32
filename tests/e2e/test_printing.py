"""Printing the page on the CUPS-PDF printer, in each of the three layouts, and cancelling."""
import subprocess
import time

from harness import Game, _parse_ppm
from picture_files import PAGE_H, PAGE_LEFT, PAGE_TOP, PAGE_W
from cups_pdf import PdfPrinter
import dialog_steps as ds

PAGE_X, PAGE_Y = PAGE_LEFT, PAGE_TOP
PAPER_ON_SCREEN = (239, 239, 239)
WHITE, DARK = (255, 255, 255), 150

# The PDF printer's printable area is 2479x3508 pixels (A4 at 300 dpi). Where each layout puts
# the framed picture on it: (x, y, width, height), the frame in source pixels, the picture size.
LAYOUTS = {
    0: ((318, 438, 1843, 2631), 4, (468, 668)),
    1: ((319, 438, 1840, 2630), 3, (466, 666)),
    2: ((307, 422, 1864, 2664), 3, (466, 666)),  # each source pixel a 4x4 block
}


def render(pdf):
    """The printed page at the printer's own 300 dpi."""
    pages = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True).stdout
    assert "Pages:           1" in pages, pages
    data = subprocess.run(["pdftoppm", "-r", "300", "-singlefile", str(pdf)], check=True,
                          capture_output=True, timeout=120).stdout
    subprocess.run(["pdftoppm", "-r", "50", "-png", "-singlefile", str(pdf),
                    str(pdf.with_suffix(""))], check=True, timeout=120)
    return _parse_ppm(data)


def uniform_screen_points(shot):
    """Page points whose 3x3 neighbourhood on the screen has one colour, with that colour."""
    points = []
    for y in range(2, PAGE_H - 2, 5):
        for x in range(2, PAGE_W - 2, 5):
            c = shot.pixel(PAGE_X + x, PAGE_Y + y)
            if all(shot.pixel(PAGE_X + x + dx, PAGE_Y + y + dy) == c
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                points.append((x, y, c))
    return points


def check_printed_page(screen, printed, layout):
    (x0, y0, w, h), frame, (pw, ph) = LAYOUTS[layout]
    assert (printed.width, printed.height) == (2480, 3509), "A4 at 300 dpi"

    def at(sx, sy):  # a point of the framed picture, in source pixels, on the printed page
        return printed.pixel(x0 + int(sx * w / pw), y0 + int(sy * h / ph))

    # Around the picture the sheet stays white; the frame is black all round.
    for t in (0.1, 0.3, 0.5, 0.7, 0.9):
        for p in ((x0 - 4, y0 + int(t * h)), (x0 + w + 3, y0 + int(t * h)),
                  (x0 + int(t * w), y0 - 4), (x0 + int(t * w), y0 + h + 3)):
            assert printed.pixel(*p) == WHITE, (layout, p, printed.pixel(*p))
        for s in ((frame / 2, t * ph), (pw - frame / 2, t * ph), (t * pw, frame / 2),
                  (t * pw, ph - frame / 2)):
            assert sum(at(*s)) < DARK, (layout, s, at(*s))

    # Inside, the page turned a quarter turn counter-clockwise: screen (x, y) shows at column y
    # and row 659 - x of the turned page, so the screen's top-right corner is top-left.
    wrong = {"outline": [0, 0], "paper": [0, 0]}
    for x, y, c in uniform_screen_points(screen):
        got = at(frame + y + 0.5, frame + PAGE_W - 1 - x + 0.5)
        kind = "paper" if c == PAPER_ON_SCREEN else "outline" if sum(c) < DARK else None
        if kind:
            wrong[kind][0] += 1
            wrong[kind][1] += got != (WHITE if kind == "paper" else got) or (
                kind == "outline" and sum(got) >= DARK)
    for kind, (total, bad) in wrong.items():
        assert total > 50 and bad <= total * 0.03, (layout, kind, total, bad)


def print_page(game, printer, name):
    printer.acquire()
    game.key("p")
    ds.wait_dialogs(game, 1, "the print dialog")
    # Click OK rather than rely on where the print dialog puts the keyboard focus.
    game.press_dialog_button(game.message_boxes()[0], 1)
    pdf = printer.wait_for_pdf(name)
    ds.wait_dialogs(game, 0, "the print job to end")
    return pdf


def test_each_layout_prints_the_turned_page_framed_where_its_formulas_put_it():
    with PdfPrinter() as printer, Game() as game:
        game.start_colouring()
        screen = game.screenshot("page")
        for layout in (0, 1, 2):
            if layout:
                ds.choose_layout(game, layout)
            pdf = print_page(game, printer, f"layout{layout}")
            check_printed_page(screen, render(pdf), layout)
            # The print queue names the job in the string table's words.
            assert printer.last_title.startswith("Pigmentia__Printing"), printer.last_title
        assert len(printer.jobs()) == 3
        game.wait_for(lambda: game.main_window().enabled, what="the window to be enabled")


def test_cancel_in_the_print_dialog_prints_nothing():
    with PdfPrinter() as printer, Game() as game:
        game.start_colouring()
        printer.acquire()
        game.key("p")
        ds.wait_dialogs(game, 1, "the print dialog")
        game.key("Escape")
        ds.wait_dialogs(game, 0, "the print dialog to close")
        time.sleep(3)
        assert printer.jobs() == []
        printer.release()
        assert game.main_window().enabled
