"""PigmentiaParents.exe on the screen: where its pictures are, and pages as it draws them."""
import subprocess

from harness import ASSETS, _parse_ppm
from picture_files import PAGE_H, PAGE_W

PLACES = {name: int(value) for name, value in
          (line.split() for line in (ASSETS / "parents-layout.txt").read_text().splitlines())}


def client_origin(window):
    """The screen point of the window's client area's top left corner."""
    border = (window.width - PLACES["PARENTS_WIDTH"]) // 2
    return window.x + border, window.y + window.height - PLACES["PARENTS_HEIGHT"] - border


def read_png(path):
    """RGB rows of a picture file, top row first."""
    shot = _parse_ppm(subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"],
                                     capture_output=True, check=True).stdout)
    return [[shot.pixel(x, y) for x in range(shot.width)] for y in range(shot.height)]


def scaled(rows, width, height):
    """The page picture at width x height, each pixel the page pixel nearest its middle."""
    return [[rows[(2 * y + 1) * PAGE_H // (2 * height)][(2 * x + 1) * PAGE_W // (2 * width)]
             for x in range(width)] for y in range(height)]


def shown(shot, origin, place, width, height):
    """The pixels of the screenshot at a place of the window (a PLACES name such as "VIEW")."""
    left, top = origin[0] + PLACES[place + "_LEFT"], origin[1] + PLACES[place + "_TOP"]
    return [[shot.pixel(left + x, top + y) for x in range(width)] for y in range(height)]


def thumbnail(shot, origin, page):
    return shown(shot, origin, f"THUMB_{page}", PLACES["THUMB_WIDTH"], PLACES["THUMB_HEIGHT"])


def view(shot, origin):
    return shown(shot, origin, "VIEW", PLACES["VIEW_WIDTH"], PLACES["VIEW_HEIGHT"])


def windows_path(path):
    """The path as Wine's programs see it, on drive Z:."""
    return "Z:" + str(path).replace("/", "\\")
