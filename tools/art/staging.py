"""Backdrops and casting for the scenes, which are 880 by 400 with the actors' feet at y = 160."""

import random

import heraldry
import scenery
from anatomy import potato
from characters import CAST
from icons import icon
from kit import *
from motifs import bubble, flame, puff
from palette import *

WIDTH, HEIGHT = 880, 400
FEET = 160
EDGE = 436

# The colours of the sky, its glow at the horizon, the hills, the ground, and the sun or moon.
WEATHER = {
    "day": (SKY, "#dbf1f3", LIME, "#8fbb52", "#ffe488"),
    "field": (SKY, "#dbf1f3", LIME, EARTH, "#ffe488"),
    "dusk": ("#f3ae78", "#fbd79a", "#a48a62", "#7d6444", "#fff0c0"),
    "night": ("#303c6b", "#46558c", "#2f5560", "#3c4a58", "#fdf3c8"),
    "storm": ("#7f8b9e", "#a3adba", "#65806a", "#6d6554", None),
    "war": ("#b5493c", "#ee9250", "#6e4440", "#54392f", None),
    "drought": ("#f8dc9a", "#fcecc0", "#e0b872", "#c99a5a", ORANGE),
    "blight": ("#5d4c70", "#8b8a70", "#5a5358", "#463c48", "#cfe38a"),
    "jungle": ("#c4ecd8", "#e2f6dc", "#4fae7a", "#3f9464", "#ffe488"),
}


def _panel(top, fill):
    """From `top` down to the frame's rounded foot."""
    return flat(shape(f"M{-EDGE} {top}H{EDGE}V176Q{EDGE} 196 416 196H-416Q{-EDGE} 196 {-EDGE} 176Z", fill))


def _canvas(fill):
    return box(-EDGE, -196, 2 * EDGE, 392, fill, 20, None)


def outdoors(weather, sun_x=330):
    sky, horizon, hills, ground, light = WEATHER[weather]
    if weather == "night":
        chance = random.Random(4)
        above = [
            sparkle(x + chance.uniform(-20, 20), chance.uniform(-175, -50), chance.uniform(4, 9), PAPER)
            for x in range(-390, 400, 65)
        ]
    else:
        above = scatter(
            "-320 -138 -40 -152 200 -112",
            flat(at(0, 0, puff(mix(sky, WHITE, 0.3 if light is None or weather == "blight" else 0.7)), squash=0.65)),
            s=1.1,
        )
    return [
        flat(_canvas(sky)),
        _panel(-30, mix(sky, horizon, 0.5)),
        _panel(10, horizon),
        light and [glow(sun_x, -122, 62, light), dot(sun_x, -122, 38, light)],
        above,
        flat(
            shape(
                f"M{-EDGE} 20Q-300 -30 -130 36Q60 -26 240 26Q350 -6 {EDGE} 12V130H{-EDGE}Z", mix(hills, horizon, 0.45)
            )
        ),
        flat(shape(f"M{-EDGE} 66Q-260 20 -60 70Q180 24 {EDGE} 62V130H{-EDGE}Z", hills)),
        flat(shape(f"M{-EDGE} 118Q0 84 {EDGE} 118V130H{-EDGE}Z", ground)),
        _panel(126, ground),
    ]


def indoors(wall="#cdb68f", floor=WOOD, view=SKY):
    stones = [
        flat(box(x, y, 54, 22, darker(wall, 0.08), 5))
        for x, y in (
            (-410, -160),
            (-230, -110),
            (-200, 30),
            (-60, -170),
            (120, -130),
            (170, 20),
            (360, 50),
            (-400, 56),
            (350, -176),
        )
    ]
    window = [scenery.door(0, 0, 84, 130, view), line("M0 -130V0M-42 -60H42"), box(-50, -4, 100, 12, darker(wall), 3)]
    return [
        flat(_canvas(wall)),
        stones,
        view and mirrored(at(310, -10, window)),
        _panel(104, floor),
        flat(box(-EDGE, 96, 2 * EDGE, 12, darker(floor, 0.3))),
        line("M-400 138H-180M60 134H330M-120 178H180", darker(floor, 0.14), 3),
    ]


def framed(name, drawing):
    frame = line(
        f"M-416 -196H416Q{EDGE} -196 {EDGE} -176V176Q{EDGE} 196 416 196H-416Q{-EDGE} 196 {-EDGE} 176V-176Q{-EDGE} -196 -416 -196Z",
        INK,
        7,
    )
    return Picture(name, WIDTH, HEIGHT, [drawing, frame])


def actor(who, x, y=FEET, s=1.25, **changes):
    """A member of the cast, or a bare potato if `who` names a body. Those on the right turn towards the middle."""
    flip = changes.pop("flip", x > 0)
    figure = CAST[who].figure(**changes) if who in CAST else potato(who, **changes)
    return at(x, y, figure, s=s, flip=flip)


def fallen(who, x, y=FEET, s=1.1, mood="dead"):
    figure = CAST[who].figure(mood=mood, held=None, cloak=None) if who in CAST else potato(who, mood)
    _own_shadow, *rest = figure
    return [shadow(x, y, 84 * s, 13 * s), at(x + 80 * s, y - 46 * s, rest, s=s, r=-90)]


def prop(thing, x, size, y=FEET):
    """A drawing, or the icon of that name, set on the ground."""
    return stand(icon(thing) if isinstance(thing, str) else thing, size, x, y)


def sign(name, x, y, size=70, r=0):
    """An icon in the air."""
    return at(x, y, icon(name), s=size / 100, r=r)


def distant(drawing, x, s=1, y=96):
    return at(x, y, drawing, s=s)


def woods(tree=None):
    return scatter("-388 112 -330 96 340 98 392 114", tree or scenery.pine(), s=1.6)


def banner(faction, x, s=0.8):
    return [rod(f"M{x} 130V{-60 - 100 * s}", WOOD, 7), at(x, -50, heraldry.banner(faction), s=s)]


def table(width=220):
    half = width / 2
    return [
        shadow(0, 172, half + 14, 12),
        mirrored(box(half - 28, 100, 16, 72, BARK)),
        box(-half, 88, width, 20, WOOD, 5),
    ]


def fires(points, s=0.8):
    return scatter(points, flame(), s=s)


def rain():
    return [
        line(f"M{x} {y}L{x - 9} {y + 26}", "#d5eefa", 3)
        for i, x in enumerate(range(-400, 420, 50))
        for y in (-170 + i * 53 % 110, -30 + i * 37 % 100)
    ]


def confetti():
    colours = (RED, GOLD, BLUE, PINK, WHITE)
    return [
        at(x, -172 + i * 47 % 130, flat(box(-7, -4, 14, 8, colours[i % 5])), r=i * 50)
        for i, x in enumerate(range(-400, 410, 36))
    ]


def rubble(x, s=1):
    return at(
        x,
        130,
        poly("-70 0 -70 -96 -50 -96 -50 -78 -30 -84 -20 -50 4 -58 16 -24 44 -34 60 0", STONE),
        scenery.windows(-46, -60, height=20),
        line("M-16 -48L-22 -26L-8 -14"),
        scatter("-30 14 40 12 78 8", scenery.rock()),
        s=s,
    )


def speech(x, y, name, flip=False):
    return [at(x, y, bubble(), s=1.05, flip=flip), sign(name, x, y - 8, 52)]


def catalogued(folder, catalogue):
    """The catalogue's scenes, named as the game's enumerations spell them."""
    for name, draw in catalogue.items():
        yield framed(f"{folder}/{name.title().replace('_', '')}", draw())
