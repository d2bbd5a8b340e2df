"""Turns a Picture into SVG text that the game's rasteriser can draw."""

from kit import ROUND, bounds, marks
from palette import darker

SMALLEST_SHADED = 15


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _gradient(mark, name):
    """The shade is a gradient with a hard stop, since the rasteriser cannot clip. None for shapes too small to show one."""
    left, top, right, bottom = bounds(mark)
    width, height = right - left, bottom - top
    if min(width, height) < SMALLEST_SHADED:
        return None
    edge = 0.9 if mark.shade == ROUND else 0.74
    stops = (
        f'<stop offset="{edge - 0.008:g}" stop-color="{mark.fill}"/>'
        f'<stop offset="{edge + 0.008:g}" stop-color="{darker(mark.fill)}"/>'
    )
    head = f'id="{name}" gradientUnits="userSpaceOnUse"'
    if mark.shade == ROUND:
        matrix = " ".join(map(_number, (width * 0.62, 0, 0, height * 0.63, left + width * 0.35, top + height * 0.37)))
        return (
            f'<radialGradient {head} cx="0" cy="0" r="1" gradientTransform="matrix({matrix})">{stops}</radialGradient>'
        )
    return f'<linearGradient {head} x1="{_number(left)}" y1="0" x2="{_number(right)}" y2="0">{stops}</linearGradient>'


def _element(mark, name, outline):
    gradient = _gradient(mark, name) if mark.shade and mark.fill else None
    data = "".join(
        command + " ".join(_number(value) for point in points for value in point) for command, points in mark.steps
    )
    text = f'<path d="{data}" fill="{f"url(#{name})" if gradient else mark.fill or "none"}"'
    if mark.stroke:
        text += f' stroke="{mark.stroke}" stroke-width="{_number(mark.width + mark.weight * outline)}"'
    if mark.opacity < 1:
        text += f' opacity="{mark.opacity:.2f}"'
    return (gradient or "") + text + "/>"


def render(picture):
    width, height = picture.width, picture.height
    body = "\n".join(_element(mark, f"s{i}", picture.outline) for i, mark in enumerate(marks(picture.drawing)))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f'<g transform="translate({width / 2:g} {height / 2:g})" stroke-linejoin="round" stroke-linecap="round">\n'
        f"{body}\n</g>\n</svg>\n"
    )
