"""A parent's own page: a drawing made into a page with the page tool, coloured in the program,
and shown by the tool as the picture the screen showed."""
import re
import subprocess
from collections import deque

from harness import Game, _parse_ppm
from picture_files import PAGE_COLOURS, PAGE_H, PAGE_W, page_indices, page_mismatches
from test_colouring import LEFT, TOP, settled

PAGE = "ZEPHYROS.PG2"  # the fifth page of the book
INSIDE = (220, 230)    # the middle of the circle, in page pixels


def draw(path):
    """A drawing larger than the page: a circle with a break in its outline, a box split in two,
    thin dark-blue lines on cream paper."""
    cream, blue = "#fff8e0", "#202060"
    subprocess.run(["convert", "-size", "900x600", f"xc:{cream}", "-fill", "none",
                    "-stroke", blue, "-strokewidth", "2",
                    "-draw", "circle 300,300 300,130", "-draw", "rectangle 560,150 840,450",
                    "-draw", "line 560,300 840,300",
                    "-stroke", cream, "-strokewidth", "1", "-fill", cream,
                    "-draw", "rectangle 297,120 301,140", str(path)], check=True)


def region_of(rows, x, y):
    seen, todo = {(x, y)}, deque([(x, y)])
    while todo:
        px, py = todo.popleft()
        for nx, ny in ((px - 1, py), (px + 1, py), (px, py - 1), (px, py + 1)):
            if 0 <= nx < PAGE_W and 0 <= ny < PAGE_H and (nx, ny) not in seen \
                    and rows[ny][nx] != 0:
                seen.add((nx, ny))
                todo.append((nx, ny))
    return seen


def test_a_page_made_by_the_tool_fills_one_region_and_shows_as_the_screen_shows_it():
    with Game() as game:
        # Names beyond any ANSI code page, as a parent's own folder may have.
        (game.folder / "恐竜").mkdir()
        draw(game.folder / "恐竜" / "恐竜 絵.png")
        status, said = game.pagetool("make", "恐竜/恐竜 絵.png", PAGE)
        assert status == 0, said
        assert re.search(r"[1-9]\d* gaps? closed", said), said
        status, said = game.pagetool("check", PAGE, "--at", "%d,%d" % INSIDE)
        assert status == 0, said
        reported = int(re.search(r"at \d+,\d+: region \d+, (\d+) px", said).group(1))
        rows = page_indices((game.folder / PAGE).read_bytes())

        game.start_colouring()
        game.key("Next", "Next", "Next", "Next")
        game.wait_for(lambda: page_mismatches(game.screenshot(), rows) == 0, timeout=10,
                      what="the made page to show")
        _, before = settled(game, "made-page")
        assert all(before[y][x] == PAGE_COLOURS[rows[y][x]]
                   for y in range(PAGE_H) for x in range(PAGE_W))

        game.click(LEFT + INSIDE[0], TOP + INSIDE[1])
        _, after = settled(game, "filled")
        changed = {(x, y) for y in range(PAGE_H) for x in range(PAGE_W)
                   if after[y][x] != before[y][x]}
        assert len(changed) == reported, (len(changed), reported)
        assert changed == region_of(rows, *INSIDE)
        assert len({after[y][x] for x, y in changed}) == 1

        # Kept as the program saves it on the way out, and shown by the tool.
        game.key("alt+F4")
        assert game.through_ending_screen() == 0
        status, said = game.pagetool("show", PAGE, "恐竜/見本.png")
        assert status == 0, said
        assert sorted(p.name for p in (game.folder / "恐竜").iterdir()) == ["恐竜 絵.png", "見本.png"]
        ppm = subprocess.run(["convert", str(game.folder / "恐竜" / "見本.png"), "ppm:-"],
                             capture_output=True, check=True).stdout
        shown = _parse_ppm(ppm)
        assert (shown.width, shown.height) == (PAGE_W, PAGE_H)
        wrong = [(x, y) for y in range(PAGE_H) for x in range(PAGE_W)
                 if shown.pixel(x, y) != after[y][x]]
        assert not wrong, wrong[:10]
