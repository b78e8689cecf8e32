"""The options, about and printing-options dialogs, and the ending screen, as a child meets them."""
from harness import IDC_GROUP0, IDC_PAGEDOWN, IDC_SWATCH0, Game
import dialog_steps as ds

WM_COMMAND = 0x0111


def assert_drawn_from(shot, pictures, skip):
    """Every sampled point of the dialog shows the topmost of its pictures there."""
    wrong = []
    for x, y in ds.grid(4, 4, 356, 356, 16):
        if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in skip):
            continue
        for name, (px, py) in reversed(pictures):
            picture = ds.Picture(name)
            if px <= x < px + picture.width and py <= y < py + picture.height:
                if shot.pixel(ds.DIALOG_X + x, ds.DIALOG_Y + y) != picture.pixel(x - px, y - py):
                    wrong.append((name, x, y))
                break
    assert not wrong, wrong[:10]


def test_info_opens_the_options_dialog_whose_children_close_on_escape():
    with Game() as game:
        game.start_colouring()
        before = game.screenshot("colouring")
        main = game.main_window()

        options = ds.open_options(game)
        assert (options.x, options.y, options.width, options.height) == (220, 120, 360, 360)
        assert not game.main_window().enabled
        shot = game.screenshot("options")
        rects = ds.controls(game, options)
        buttons = []
        for id, face in ((110, "AboutUp"), (111, "PrintOptUp"), (1, "DoneBtnUp")):
            x, y, w, h = rects[id]
            buttons.append((x - ds.DIALOG_X, y - ds.DIALOG_Y, x - ds.DIALOG_X + w,
                            y - ds.DIALOG_Y + h))
            # The face is drawn at the button's corner, clipped to the button.
            assert not ds.points_unlike_picture(shot, ds.Picture(face), (x, y),
                                          ds.grid(2, 2, w - 2, h - 2, 6)), face
        assert_drawn_from(shot, [("IntroBackGrd", (0, 0))], skip=buttons)
        # The board's rounded corners let the colouring screen show round them.
        for x, y in ((0, 0), (359, 0), (0, 359), (359, 359), (2, 1), (1, 2)):
            point = (ds.DIALOG_X + x, ds.DIALOG_Y + y)
            assert shot.pixel(*point) == before.pixel(*point), (x, y, shot.pixel(*point))

        # Commands reaching the main window meanwhile change neither page nor colour.
        for command in (IDC_PAGEDOWN, IDC_GROUP0 + 3, IDC_SWATCH0 + 5):
            game.post(main.hwnd, WM_COMMAND, command)

        panel = [("IntroBackGrd", (0, 0)), ("AboutTextFrame", (18, 20))]
        for button, extra in ((ds.ABOUT_BUTTON, []),
                              (ds.PRINT_OPTIONS_BUTTON, [("PrintOptions", (54, 82))])):
            game.click(*button)
            child = ds.wait_dialogs(game, 2, "a dialog over the options")[0]
            assert (child.x, child.y, child.width, child.height) == (220, 120, 360, 360)
            # Texts and radio buttons draw over the pictures; elsewhere the pictures show.
            skip = [(x - child.x, y - child.y, x - child.x + w, y - child.y + h)
                    for x, y, w, h in ds.controls(game, child).values()]
            assert_drawn_from(game.screenshot("child"), panel + extra, skip)
            game.key("Escape")
            ds.wait_dialogs(game, 1, "Escape to close it and leave the options up")

        game.key("Escape")
        ds.wait_dialogs(game, 0, "Escape to close the options")
        game.wait_for(lambda: game.main_window().enabled, what="the main window to be enabled")
        after = game.screenshot("after")
        differ = [(x, y) for x, y in ds.grid(0, 0, 800, 600, 7) if after.pixel(x, y) !=
                  before.pixel(x, y)]
        assert not differ, f"the screen changed at {differ[:10]}"


def test_quit_shows_the_ending_screen_which_only_its_ok_button_ends():
    with Game() as game:
        game.start_colouring()
        game.key("q")
        ending = game.wait_for(lambda: [w for w in ds.dialogs(game) if w.height == 600],
                               timeout=20, what="the ending screen")[0]
        # The ending dialog covers the whole screen, also where its table units, converted at
        # Wine's base units of 9 across, come to 799 pixels.
        assert (ending.x, ending.y, ending.width, ending.height) == (0, 0, 800, 600)
        game.key("Escape")
        ds.wait_dialogs(game, 1, "the ending screen to stay")
        shot = game.screenshot("ending")
        x, y, w, h = ds.controls(game, ending)[1]
        unlike = ds.points_unlike_picture(shot, ds.Picture("QuitBtnUpEnd"), (x, y),
                                          ds.grid(2, 2, w - 2, h - 2, 6))
        assert not unlike, unlike[:10]
        points = [p for p in ds.grid(4, 4, 800, 600, 20) + [(799, y) for y in range(0, 600, 7)]
                  if not (x <= p[0] < x + w and y <= p[1] < y + h)]
        unlike = ds.points_unlike_picture(shot, ds.ending_picture(), (0, 0), points)
        assert not unlike, [(p, shot.pixel(*p)) for p in unlike[:5]]
        assert game.process.poll() is None
        game.click(*ds.ENDING_OK_BUTTON)
        assert game.wait_exit() == 0
