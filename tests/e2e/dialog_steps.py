"""Steps through the program's dialogs as a child does, and the pictures they are drawn from.

Screen positions follow from the dialogs' tables at the usual dialog base units (one table unit
two pixels): the options, about and printing-options dialogs are 360x360 at (220,120), the
ending dialog 800x600 at (0,0).
"""

import struct
import time

from harness import ASSETS, LAYOUT

DIALOG_X, DIALOG_Y = 220, 120

# Centres of the buttons, in screen pixels.
ABOUT_BUTTON = (DIALOG_X + 78 + 104, DIALOG_Y + 70 + 23)
PRINT_OPTIONS_BUTTON = (DIALOG_X + 78 + 104, DIALOG_Y + 136 + 23)
DONE_BUTTON = (DIALOG_X + 78 + 104, DIALOG_Y + 248 + 23)
OK_BUTTON = (DIALOG_X + 128 + 48, DIALOG_Y + 300 + 23)
ENDING_OK_BUTTON = (354 + 48, 544 + 23)
RADIO_TOPS = (106, 140, 174)  # the three 210x24 radio buttons, at dialog x 78


def radio_centre(layout):
    return (DIALOG_X + 78 + 105, DIALOG_Y + RADIO_TOPS[layout] + 12)


class Picture:
    """A bitmap of the asset folder (8- or 24-bit, bottom-up), read as RGB by (x, y) from the top:
    the book's, or in `folder` another program's."""

    def __init__(self, name, folder="bmp"):
        data = (ASSETS / folder / f"{name}.bmp").read_bytes()
        offset, = struct.unpack_from("<I", data, 10)
        header, self.width, self.height, _, bits = struct.unpack_from("<IiiHH", data, 14)
        self.bits, self.data, self.offset = bits, data, offset
        self.palette = 14 + header
        self.stride = (self.width * bits // 8 + 3) & ~3

    def pixel(self, x, y):
        row = self.offset + (self.height - 1 - y) * self.stride
        if self.bits == 8:
            p = self.palette + 4 * self.data[row + x]
        else:
            p = row + 3 * x
        b, g, r = self.data[p:p + 3]
        return (r, g, b)


class Layered:
    """Pictures drawn one over another, as a dialog paints them: the last one that covers a point
    shows there. `over` holds (name, x, y)."""

    def __init__(self, base, *over):
        self.base = Picture(base)
        self.width, self.height = self.base.width, self.base.height
        self.over = [(Picture(name), x, y) for name, x, y in over]

    def pixel(self, x, y):
        for picture, px, py in reversed(self.over):
            if px <= x < px + picture.width and py <= y < py + picture.height:
                return picture.pixel(x - px, y - py)
        return self.base.pixel(x, y)


def ending_picture(language=""):
    """The ending screen as it is painted: its picture, and the words of the language (English
    without one) over it."""
    folder = f"{language}/" if language else ""
    return Layered("EndingScrn",
                   (folder + "EndingTop", LAYOUT["ENDING_WORDS_LEFT"], LAYOUT["ENDING_WORDS_TOP"]),
                   (folder + "EndingBottom", LAYOUT["ENDING_WORDS_LEFT"],
                    LAYOUT["ENDING_WORDS_BOTTOM"]))


def points_unlike_picture(shot, picture, at, points, origin=(0, 0)):
    """Which of the picture's points, drawn at `at` inside a window at `origin`, differ."""
    return [(x, y) for x, y in points
            if shot.pixel(origin[0] + at[0] + x, origin[1] + at[1] + y) != picture.pixel(x, y)]


def grid(x0, y0, x1, y1, step):
    return [(x, y) for y in range(y0, y1, step) for x in range(x0, x1, step)]


def controls(game, dialog):
    """The dialog's controls by id, as screen rectangles (x, y, width, height)."""
    out = {}
    for line in game.wintool("children", dialog.hwnd).splitlines():
        f = line.split("\t")
        if len(f) >= 6:
            out[int(f[0])] = tuple(int(v) for v in f[2:6])
    return out


def dialogs(game, visible=True):
    """The program's dialog windows; with visible=False also those ended but not yet gone."""
    main = game.main_window()
    return [w for w in game.windows() if w.cls == "#32770" and main and w.pid == main.pid and
            (w.visible or not visible)]


def wait_dialogs(game, count, what):
    """Waits until exactly `count` of the program's dialogs are up and settled; returns them,
    topmost first."""
    found, wiggle = [], [0]

    def up():
        every = dialogs(game, visible=False)
        found[:] = [w for w in every if w.visible]
        if len(found) == count == len(every):
            return True
        # Under Wine an ended dialog stays hidden until its loop sees one more message, which is
        # then dropped: a small mouse move (as a child's hand makes) lets it go.
        wiggle[0] ^= 1
        game.move(DIALOG_X + 8 + wiggle[0], DIALOG_Y + 8)
        return False

    game.wait_for(up, timeout=20, what=what)
    time.sleep(0.3)
    return found  # the system lists windows from the top down


def open_options(game):
    game.key("i")
    return wait_dialogs(game, 1, "the options dialog")[0]


def open_print_options(game):
    """From the colouring screen: Info, then Printing Options. Both dialogs are then up."""
    open_options(game)
    game.click(*PRINT_OPTIONS_BUTTON)
    wait_dialogs(game, 2, "the printing-options dialog")


def checked_layouts(shot):
    """The radio buttons showing a check: the dot in the middle of the circle is dark."""
    checked = []
    for layout, top in enumerate(RADIO_TOPS):
        y = DIALOG_Y + top + 12
        dark = sum(1 for x in range(DIALOG_X + 78, DIALOG_X + 78 + 16) for dy in (-1, 0, 1)
                   if sum(shot.pixel(x, y + dy)) < 150)
        checked.append(dark)
    return checked


def choose_layout(game, layout):
    """Chooses a print layout through the dialogs and confirms it; back on the colouring screen."""
    open_print_options(game)
    game.click(*radio_centre(layout))
    time.sleep(0.3)
    game.click(*OK_BUTTON)
    wait_dialogs(game, 1, "the printing-options dialog to close")
    game.click(*DONE_BUTTON)
    wait_dialogs(game, 0, "the options dialog to close")
