"""Gathers the interface icons and fits each to its canvas."""

import icons_controls
import icons_state
import icons_war
from kit import Picture, fit

ICONS = icons_state.ICONS | icons_war.ICONS | icons_controls.ICONS


def icon(name):
    """An icon as a drawing 100 units across."""
    return fit(ICONS[name](), 100)


def icon_picture(name, drawing):
    return Picture(name, 128, 128, fit(drawing, 112), 5)


def pictures():
    for name, draw in ICONS.items():
        yield icon_picture(f"icons/{name}", draw())
