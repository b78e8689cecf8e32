"""The song in the game folder: broken, hostile or very short songs never stop the program.

Wine here has no MIDI output device, so nothing is heard; the sequencer still loads, plays and
restarts the song on the program's own threads.
"""
import struct
import time

from harness import Game


def header(fmt, tracks, division):
    return b"MThd" + struct.pack(">IHHH", 6, fmt, tracks, division)


def track(data, length=None):
    return b"MTrk" + struct.pack(">I", len(data) if length is None else length) + bytes(data)


END = [0x00, 0xFF, 0x2F, 0x00]

HOSTILE_SONGS = {
    "garbage": b"MThd\xff\xff\xff\xff" + bytes(range(256)) * 4,
    "track longer than the file": header(0, 1, 96) + track(END, length=0x7FFFFFF0),
    "many tracks promised": header(1, 0x7FFF, 96) + track(END),
    "no tracks": header(1, 0, 96),
    "odd tempo and an End of Track cut short":
        header(1, 1, 96) + track([0x00, 0xFF, 0x51, 0x01, 0x07, 0x10, 0x90, 0x40, 0x40,
                                  0x00, 0xFF, 0x2F]),
    "division 0": header(1, 1, 0) + track([0x00, 0x90, 0x40, 0x40, 0x10] + END[1:]),
}


def quit_through_ending_screen(game):
    """Quit by its key, which closes the music first; then OK on the ending screen."""
    game.key("q")
    return game.through_ending_screen()


def runs_undisturbed(game, seconds):
    """The program keeps running for that long, shows no message and keeps its window."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        assert game.process.poll() is None, "the program ended"
        assert not game.message_boxes(), game.message_boxes()
        time.sleep(0.5)
    assert game.main_window()


def test_broken_and_hostile_songs_are_passed_over_silently():
    for name, song in HOSTILE_SONGS.items():
        with Game(song=False) as game:
            (game.folder / "tinto2.mid").write_bytes(song)
            game.start_colouring()
            runs_undisturbed(game, 2)
            assert quit_through_ending_screen(game) == 0, name


# Two tracks ending 30 ms after the start: the song ends and is loaded again all the time while
# the child colours.
def test_song_that_ends_every_few_milliseconds_restarts_without_stopping_the_program():
    song = header(1, 2, 500) + track([0x00, 0x90, 0x40, 0x40, 30, 0xFF, 0x2F, 0x00]) + \
        track([30, 0xFF, 0x2F, 0x00])
    with Game(song=False) as game:
        (game.folder / "tinto2.mid").write_bytes(song)
        game.start_colouring()
        game.key("Next")
        runs_undisturbed(game, 4)
        assert quit_through_ending_screen(game) == 0
