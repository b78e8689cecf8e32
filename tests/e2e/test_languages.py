"""The book speaks the family's language: the locale Wine takes from LC_ALL chooses the words on
the button faces, in the dialogs, on the ending screen and in the messages, the parents' program's
too; a language the book does not have gets English. The expected words come from the book's text
table."""
import time
from pathlib import Path

from harness import (ASSETS, IDC_CLEAR, IDC_INFO, IDC_PAGEDOWN, IDC_PAGEUP, IDC_PRINT, IDC_QUIT, LAYOUT,
                     PAGE_FILES, Game, button)
import dialog_steps as ds
from test_parents import OWN_PICTURE, KEPT, BACK, choose_in_dialog, press, start_parents

WM_COMMAND, IDOK = 0x0111, 1
TEXTS = Path(__file__).resolve().parents[2] / "art" / "texts" / "texts.txt"
COMMAND_FACES = {IDC_QUIT: "QuitBtn", IDC_PRINT: "PrintBtn", IDC_CLEAR: "ClearBtn",
                 IDC_INFO: "InfoBtn", IDC_PAGEUP: "UpBtn", IDC_PAGEDOWN: "DownBtn"}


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


def title_unlike(shot, language, page):
    """The points of the page's title strip under the page that differ from the language's."""
    height = LAYOUT["TITLE_HEIGHT"]
    row = height * LAYOUT[f"PAGE_TITLE_ROW_{page}"]
    return ds.points_unlike_picture(shot, picture(language, "Titles"),
                                    (LAYOUT["TITLE_LEFT"], LAYOUT["TITLE_TOP"] - row),
                                    ds.grid(0, row, LAYOUT["TITLE_WIDTH"], row + height, 1))


def parents_picture(language, name):
    own = f"{language}/{name}"
    folder = ASSETS / "parents"
    return ds.Picture(own if (folder / f"{own}.bmp").exists() else name, "parents")


PARENTS_FACES = {201: "SavePicture", 202: "SaveAll", 203: "OwnPicture", 204: "OurDrawing",
                 205: "KeptColourings", 206: "Help"}


def parents_faces_unlike(game, window, language):
    """The parents' window's buttons whose faces on the screen differ from the language's."""
    shot = game.screenshot()
    return [PARENTS_FACES[cid] for cid, x, y, width, height in game.child_buttons(window)
            if cid in PARENTS_FACES and ds.points_unlike_picture(
                shot, parents_picture(language, PARENTS_FACES[cid]), (x, y),
                ds.grid(0, 0, width, height, 3))]


def check_parents_words(game, language, words):
    """The parents' program in the language: its title, faces and buttons' names, what it says
    about kept colourings and a picture it cannot read."""
    (game.folder / "broken.png").write_bytes(b"this is no picture")
    window = start_parents(game)
    assert window.title == words["desktop:parents"], (language, window.title)
    game.wait_for(lambda: parents_faces_unlike(game, window, language) == [], timeout=10,
                  what=f"the parents' faces in {language}")
    for key in ("parents:save-picture", "parents:kept", "parents:help"):
        assert words[key] in game.parents_window().texts, (language, key)
    press(game, window, KEPT)
    game.wait_for(lambda: words["parents:nothing-kept"] in game.parents_window().texts,
                  timeout=10, what="the words about kept colourings")
    game.screenshot(f"parents-kept-{language}")
    press(game, window, BACK)
    press(game, window, OWN_PICTURE)
    choose_in_dialog(game, game.folder / "broken.png", wait_closed=False)
    said = words["parents:picture-unreadable"].replace("%s", "broken.png")
    game.wait_for(lambda: any(said in t for b in game.message_boxes() for t in b.texts),
                  timeout=10, what=f"the message about the picture in {language}")
    game.screenshot(f"parents-message-{language}")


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
            assert title_unlike(shot, language, 0) == [], language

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
            check_parents_words(game, language, words)


def test_a_language_the_book_does_not_have_gets_english():
    english = texts("en")
    with Game(env={"LC_ALL": "ja_JP.UTF-8"}) as game:
        game.start_colouring()
        shot = game.screenshot("colouring-ja")
        assert faces_unlike(shot, "en") == []
        options = ds.open_options(game)
        assert english["IDS_DONE"] in options.texts, options.texts
        check_parents_words(game, "en", english)
