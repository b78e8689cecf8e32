"""The book speaks the family's language: the locale Wine takes from LC_ALL chooses the words on
the button faces, in the dialogs, on the ending screen and in the messages; a language the book
does not have gets English. The expected words come from the book's text table."""
import time
from pathlib import Path

from harness import ASSETS, LAYOUT, PAGE_FILES, Game, button
import dialog_steps as ds

WM_COMMAND, IDOK = 0x0111, 1
TEXTS = Path(__file__).resolve().parents[2] / "art" / "texts" / "texts.txt"
COMMAND_FACES = {1001: "QuitBtn", 1002: "PrintBtn", 1003: "ClearBtn", 1004: "InfoBtn",
                 1005: "UpBtn", 1006: "DownBtn"}


def texts(language):
    """The table's texts in the language, by key; English where it keeps the English words."""
    table, key = {}, None
    for line in TEXTS.read_text(encoding="utf-8").splitlines():
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1]
        elif key and line and not line.startswith("#"):
            code, text = line.split(" ", 1)
            if code == "en":
                table[key] = text
            elif code == language and text != "~":
                table[key] = text
    return table


def picture(language, name):
    """The generated picture the language shows for `name`: its own, or the English one."""
    own = f"{language}/{name}"
    return ds.Picture(own if (ASSETS / "bmp" / f"{own}.bmp").exists() else name)


def faces_unlike(shot, language):
    """The command buttons whose faces on the screen differ from the language's faces."""
    unlike = []
    for control_id, face in COMMAND_FACES.items():
        x, y, width, height = button(control_id)
        if ds.points_unlike_picture(shot, picture(language, face), (x, y),
                                    ds.grid(0, 0, width, height, 3)):
            unlike.append(face)
    return unlike


def first_box_texts(game):
    game.wait_for(lambda: game.message_boxes(), timeout=20, what="a message box")
    box = game.message_boxes()[0]
    game.post(box.hwnd, WM_COMMAND, IDOK)
    game.wait_for(lambda: all(w.hwnd != box.hwnd for w in game.message_boxes()),
                  what="the box to close")
    return box.texts


def test_german_and_russian_families_read_their_own_words_everywhere():
    for locale, language in (("de_DE.UTF-8", "de"), ("ru_RU.UTF-8", "ru")):
        words = texts(language)
        with Game(env={"LC_ALL": locale}) as game:
            (game.folder / PAGE_FILES[1]).write_bytes(b"BM not a page")
            game.start_colouring()
            shot = game.screenshot(f"colouring-{language}")
            assert faces_unlike(shot, language) == [], language

            options = ds.open_options(game)
            shown = options.texts
            for key in ("IDS_ABOUT", "IDS_PRINTOPTIONS", "IDS_DONE"):
                assert words[key] in shown, (language, key, shown)
            game.screenshot(f"options-{language}")
            game.click(*ds.ABOUT_BUTTON)
            about = ds.wait_dialogs(game, 2, "the about box")[0]
            for key in ("IDS_ARTWORK", "IDS_MUSIC", "IDS_ADDRESS"):
                assert words[key] in about.texts, (language, key, about.texts)
            assert any(words["picture:book-name"] in text for text in about.texts), about.texts
            game.screenshot(f"about-{language}")
            game.key("Escape")
            ds.wait_dialogs(game, 1, "the options dialog again")
            game.key("Escape")
            ds.wait_dialogs(game, 0, "the colouring screen again")
            game.key("Next")  # the second page is damaged
            assert words["IDS_NOTAPAGE"] in first_box_texts(game), language

            game.key("alt+F4")
            ending = ds.wait_dialogs(game, 1, "the ending screen")[0]
            shot = game.screenshot(f"ending-{language}")
            x, y, w, h = ds.controls(game, ending)[IDOK]
            points = [(px, py) for px, py in ds.grid(0, 0, 800, 600, 7)
                      if not (x <= ending.x + px < x + w and y <= ending.y + py < y + h)]
            assert not ds.points_unlike_picture(shot, ds.ending_picture(language), (0, 0),
                                                points, origin=(ending.x, ending.y)), language
            game.press_dialog_button(ending, IDOK)
            assert game.wait_exit(timeout=20) == 0


def test_a_language_the_book_does_not_have_gets_english():
    english = texts("en")
    with Game(env={"LC_ALL": "ja_JP.UTF-8"}) as game:
        game.start_colouring()
        shot = game.screenshot("colouring-ja")
        assert faces_unlike(shot, "en") == []
        options = ds.open_options(game)
        assert english["IDS_DONE"] in options.texts, options.texts
