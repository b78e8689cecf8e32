"""The screens seen on the way from the intro to the colouring screen, sorted into those a child
may see and those that are half drawn (for the e2e test and bench/screens)."""

from harness import IDC_START, button

START_BUTTON = button(IDC_START)


def half_drawn_changes(watch):
    """The changes after which the screen was neither the intro (its start button pressed,
    released or gone) nor the finished screen, which is the one after the last change."""
    intro, last = watch.frame(-1), watch.frame(len(watch.changes) - 1)
    return [n for n in range(len(watch.changes) - 1)
            if not (watch.frame(n).same_outside(intro, START_BUTTON)
                    or watch.frame(n).data == last.data)]
