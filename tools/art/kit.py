"""The drawing kit.

A drawing is a Mark, None, or any nesting of lists of them, painted in order. The origin is the centre of the picture and y
points down. Path data takes the absolute commands M, L, H, V, Q, C and Z. Filled shapes get the ink outline and their shade
by themselves; the shade is worked out after every move, turn and flip, so the light always comes from the upper left.
"""

import math
import re
from dataclasses import dataclass, replace

from palette import INK, WELL, WHITE

ROUND = "round"
SIDE = "side"


@dataclass(frozen=True)
class Mark:
    """One painted path. Its stroke is `width` units plus `weight` times the picture's outline width."""

    steps: tuple
    fill: str = None
    stroke: str = None
    width: float = 0
    weight: float = 0
    shade: str = None
    opacity: float = 1
    is_outline: bool = False


@dataclass(frozen=True)
class Picture:
    """A drawing on its canvas, and the name of its file."""

    name: str
    width: int
    height: int
    drawing: object
    outline: float = 4.5


def marks(drawing):
    """The drawing as a flat list."""
    if drawing is None:
        return []
    if isinstance(drawing, Mark):
        return [drawing]
    return [mark for part in drawing for mark in marks(part)]


def _pairs(text):
    numbers = [float(number) for number in text.split()]
    return list(zip(numbers[::2], numbers[1::2], strict=True))


def _parse(data):
    steps = []
    for command, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", data):
        if command in "HV":
            x, y = steps[-1][1][-1]
            steps.append(("L", ((float(text), y) if command == "H" else (x, float(text)),)))
        elif command == "Z":
            steps.append(("Z", ()))
        else:
            points, count = _pairs(text), {"Q": 2, "C": 3}.get(command, 1)
            for i in range(0, len(points), count):
                steps.append(("L" if command == "M" and i else command, tuple(points[i : i + count])))
    return tuple(steps)


def _text(points):
    return " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polar(radius, degrees):
    """The point `radius` from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


# Shapes


def shape(data, fill, shade=ROUND):
    return Mark(_parse(data), fill, INK, weight=1, shade=shade)


def poly(points, fill, shade=SIDE):
    """A polygon from "x y x y ..." or from a list of points."""
    return shape(f"M{points if isinstance(points, str) else _text(points)}Z", fill, shade)


def box(x, y, width, height, fill, r=0, shade=SIDE):
    right, bottom = x + width, y + height
    if not r:
        return poly([(x, y), (right, y), (right, bottom), (x, bottom)], fill, shade)
    return shape(
        f"M{x + r} {y}H{right - r}Q{right} {y} {right} {y + r}V{bottom - r}Q{right} {bottom} {right - r} {bottom}"
        f"H{x + r}Q{x} {bottom} {x} {bottom - r}V{y + r}Q{x} {y} {x + r} {y}Z",
        fill,
        shade,
    )


_UNIT_CIRCLE = shape("M0 -1C.552 -1 1 -.552 1 0C1 .552 .552 1 0 1C-.552 1 -1 .552 -1 0C-1 -.552 -.552 -1 0 -1Z", None)


def oval(x, y, rx, ry, fill, shade=ROUND):
    return replace(_moved(_UNIT_CIRCLE, lambda u, v: (x + u * rx, y + v * ry)), fill=fill, shade=shade)


def disc(x, y, radius, fill, shade=ROUND):
    return oval(x, y, radius, radius, fill, shade)


def blob(points, fill, shade=ROUND):
    """A smooth closed curve through the points."""
    points = _pairs(points) if isinstance(points, str) else points
    data = "M" + _text(points[:1])
    for i, start in enumerate(points):
        before, end, after = points[i - 1], points[(i + 1) % len(points)], points[(i + 2) % len(points)]
        leave = [start[k] + (end[k] - before[k]) / 6 for k in (0, 1)]
        arrive = [end[k] - (after[k] - start[k]) / 6 for k in (0, 1)]
        data += "C" + _text([leave, arrive, end])
    return shape(data + "Z", fill, shade)


def star(x, y, radius, fill, points=5, inner=0.5):
    corners = [polar(radius * (inner if i % 2 else 1), i * 180 / points) for i in range(2 * points)]
    return at(x, y, poly(corners, fill, ROUND))


def line(data, colour=INK, width=None):
    """A stroke; as heavy as an outline unless a width is given."""
    return Mark(_parse(data), stroke=colour, width=width or 0, weight=0 if width else 0.85)


def rod(data, colour, width):
    """A thick stroke with an outline: handles, poles, stems."""
    core = line(data, colour, width)
    return [replace(core, stroke=INK, weight=1.8, is_outline=True), core]


def ring(x, y, radius, colour, width, squash=1):
    """A circle's stroke, without an outline."""
    return replace(oval(x, y, radius, radius * squash, None, None), stroke=colour, width=width, weight=0)


def hoop(x, y, radius, colour, width, squash=1):
    """A circle's stroke, outlined."""
    core = ring(x, y, radius, colour, width, squash)
    return [replace(core, stroke=INK, weight=1.8, is_outline=True), core]


def dot(x, y, radius, colour=INK):
    return flat(disc(x, y, radius, colour))


def dots(points, radius, colour=INK):
    return [dot(x, y, radius, colour) for x, y in _pairs(points)]


def shine(x, y, rx, ry=None, r=-35):
    return at(x, y, flat(oval(0, 0, rx, ry or rx * 0.55, WHITE), 0.45), r=r)


def shadow(x, y, rx, ry=None):
    return flat(oval(x, y, rx, ry or rx * 0.25, WELL), 0.2)


def ball(x, y, radius, fill):
    return [disc(x, y, radius, fill), shine(x - radius * 0.38, y - radius * 0.45, radius * 0.3)]


def glow(x, y, radius, colour):
    return [flat(disc(x, y, radius * share, colour), 0.22) for share in (1, 0.8, 0.6)]


def sparkle(x, y, radius, colour=WHITE):
    return flat(star(x, y, radius, colour, 4, 0.32))


# Changing drawings


def flat(drawing, opacity=1):
    """Without outline or shade."""
    return [
        replace(mark, stroke=None if mark.fill else mark.stroke, shade=None, opacity=mark.opacity * opacity)
        for mark in marks(drawing)
        if not mark.is_outline
    ]


def fine(drawing):
    """With a lighter outline, for small features."""
    return [replace(mark, weight=mark.weight * 0.78) for mark in marks(drawing)]


def recoloured(drawing, change):
    """With every fill passed through `change`."""
    return [replace(mark, fill=mark.fill and change(mark.fill)) for mark in marks(drawing)]


def silhouette(drawing, colour):
    return [
        replace(mark, fill=mark.fill and colour, stroke=mark.stroke and colour, shade=None) for mark in marks(drawing)
    ]


def union(*drawing):
    """Overlapping shapes under one common outline: clouds, tree tops."""
    parts = marks(drawing)
    return [
        [replace(mark, fill=None, shade=None, weight=mark.weight * 2, is_outline=True) for mark in parts],
        [replace(mark, stroke=None) for mark in parts],
    ]


def welded(*rods):
    """Rods that run into each other without an outline between them."""
    return sorted(marks(rods), key=lambda mark: not mark.is_outline)


def _moved(mark, move):
    return replace(mark, steps=tuple((command, tuple(move(x, y) for x, y in points)) for command, points in mark.steps))


def at(x, y, *drawing, s=1, r=0, flip=False, squash=1):
    """Flips, scales by `s`, turns `r` degrees clockwise, then moves. Outlines scale less than shapes, to stay alike."""
    cos, sin = math.cos(math.radians(r)), math.sin(math.radians(r))

    def move(u, v):
        u, v = u * (-s if flip else s), v * s * squash
        return x + u * cos - v * sin, y + u * sin + v * cos

    return [
        replace(_moved(mark, move), width=mark.width * s, weight=mark.weight * s**0.55) for mark in marks(drawing)
    ]


def mirrored(*drawing):
    """The drawing and its reflection in the y axis."""
    return [drawing, at(0, 0, drawing, flip=True)]


def around(count, *drawing, start=0):
    return [at(0, 0, drawing, r=start + i * 360 / count) for i in range(count)]


def scatter(points, *drawing, s=1):
    """A copy at each of "x y x y ...", the far ones first."""
    return [at(x, y, drawing, s=s) for x, y in sorted(_pairs(points), key=lambda point: point[1])]


def _curve_point(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def bounds(drawing):
    """Left, top, right and bottom, without outlines."""
    xs, ys = [], []
    for mark in marks(drawing):
        pen, reach = None, mark.width / 2
        for command, points in mark.steps:
            curved = command in "QC"
            for x, y in [_curve_point([pen, *points], t / 6) for t in range(1, 7)] if curved else points:
                xs += [x - reach, x + reach]
                ys += [y - reach, y + reach]
            pen = points[-1] if points else pen
    return min(xs), min(ys), max(xs), max(ys)


def fit(drawing, size, x=0, y=0):
    """Scaled to fill a square of `size` centred on (x, y)."""
    left, top, right, bottom = bounds(drawing)
    scale = size / max(right - left, bottom - top)
    return at(x - (left + right) / 2 * scale, y - (top + bottom) / 2 * scale, drawing, s=scale)


def stand(drawing, size, x=0, y=0):
    """Fitted to `size` and set down on (x, y) with a shadow."""
    fitted = fit(drawing, size)
    _, _, right, bottom = bounds(fitted)
    return [shadow(x, y, right * 1.05, right * 0.2), at(x, y - bottom, fitted)]


class Catalogue(dict):
    """Drawing functions by name; use an instance as a decorator. A trailing underscore is not part of the name."""

    def __call__(self, function):
        self[function.__name__.rstrip("_")] = function
        return function
