"""Backdrops and casting for the scenes, which are 880 by 400 with the actors' feet at y = 160.

A tall scene is an ordinary one with more sky above it and more ground below, which a tall screen shows and a short one
cuts off. It has no frame of its own, since the screen frames what it shows, so its backdrop runs square to its edges;
`reach` is how far that is above and below the middle.
"""

import random

import heraldry
import scenery
from anatomy import potato
from characters import CAST
from icons import icon
from kit import *
from motifs import bubble, flame, puff, spud
from palette import *

WIDTH, HEIGHT = 880, 400
FEET = 160
EDGE = 436
TALL_WIDTH, TALL_HEIGHT = 2 * EDGE, 1320

# Where a tall scene's sky deepens to, far above the horizon, when that is not simply darker.
HIGH_SKY = {"day": "#6fb4dc", "dusk": "#a7789a"}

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


def _panel(top, fill, reach=None):
    """From `top` down to the frame's rounded foot, or to the square foot of a tall scene."""
    if reach:
        return flat(box(-EDGE, top, 2 * EDGE, reach - top, fill))
    return flat(shape(f"M{-EDGE} {top}H{EDGE}V176Q{EDGE} 196 416 196H-416Q{-EDGE} 196 {-EDGE} 176Z", fill))


def _canvas(fill, reach=None):
    if reach:
        return box(-EDGE, -reach, 2 * EDGE, 2 * reach, fill, 0, None)
    return box(-EDGE, -196, 2 * EDGE, 392, fill, 20, None)


def _heights(weather, reach, cloud):
    """The sky above an ordinary scene: it deepens in two bands, with more clouds."""
    sky = WEATHER[weather][0]
    deep = HIGH_SKY.get(weather, darker(sky, 0.3))
    bands = [
        flat(box(-EDGE, -reach, 2 * EDGE, reach + top, mix(sky, deep, share)))
        for top, share in ((-320, 0.4), (-480, 0.8))
    ]
    high = "-330 -260 170 -290 -90 -420 330 -470 -300 -580 110 -610"
    return [bands, scatter(high, flat(at(0, 0, puff(cloud), squash=0.65)), s=1.2)]


def _underground(ground, reach, top=236):
    """The earth under a tall scene's ground, cut away: its layers, stones, roots and a few potatoes growing there."""
    soil = mix(EARTH, ground, 0.2)
    edge = f"M{3 - EDGE} {top}Q-300 {top - 14} -140 {top + 4}Q60 {top + 18} 220 {top - 2}Q340 {top - 14} {EDGE - 3} {top + 6}"
    layers = [
        flat(
            shape(
                f"M{-EDGE} {y}Q-200 {y - 24} 0 {y + 6}Q220 {y + 30} {EDGE} {y - 10}V{reach}H{-EDGE}Z",
                darker(soil, share),
            )
        )
        for y, share in ((top + 170, 0.1), (top + 320, 0.2))
    ]
    roots = line(
        f"M-300 {top}Q-310 {top + 40} -290 {top + 70}M-160 {top + 4}Q-150 {top + 50} -180 {top + 90}"
        f"M120 {top + 12}Q110 {top + 60} 140 {top + 96}M320 {top - 8}Q330 {top + 30} 300 {top + 64}",
        darker(soil, 0.35),
        4,
    )
    stones = [
        at(x, y, poly("-17 0 -13 -14 -2 -21 12 -16 18 0", STONE), s=s, r=r)
        for x, y, s, r in (
            (-380, top + 140, 1.3, 10),
            (-60, top + 230, 1, -20),
            (250, top + 160, 1.5, 15),
            (-240, top + 350, 1.6, -5),
            (370, top + 300, 1.1, 30),
            (40, top + 390, 1.4, 0),
        )
    ]
    potatoes = [
        at(x, y, spud(), s=0.42, r=r)
        for x, y, r in ((-290, top + 92, 20), (-180, top + 110, -30), (140, top + 118, 50))
    ]
    return [
        flat(shape(f"{edge}V{reach}H{-EDGE}Z", soil)),
        layers,
        line(edge, darker(ground, 0.3), 6),
        roots,
        stones,
        potatoes,
    ]


def outdoors(weather, sun_x=330, reach=None):
    sky, horizon, hills, ground, light = WEATHER[weather]
    if weather == "night":
        chance = random.Random(4)
        above = [
            sparkle(x + chance.uniform(-20, 20), chance.uniform(-175, -50), chance.uniform(4, 9), PAPER)
            for x in range(-390, 400, 65)
        ]
    cloud = mix(sky, WHITE, 0.3 if light is None or weather == "blight" else 0.7)
    if weather != "night":
        above = scatter("-320 -138 -40 -152 200 -112", flat(at(0, 0, puff(cloud), squash=0.65)), s=1.1)
    return [
        flat(_canvas(sky, reach)),
        reach and _heights(weather, reach, cloud),
        _panel(-30, mix(sky, horizon, 0.5), reach),
        _panel(10, horizon, reach),
        light and [glow(sun_x, -122, 62, light), dot(sun_x, -122, 38, light)],
        above,
        flat(
            shape(
                f"M{-EDGE} 20Q-300 -30 -130 36Q60 -26 240 26Q350 -6 {EDGE} 12V130H{-EDGE}Z", mix(hills, horizon, 0.45)
            )
        ),
        flat(shape(f"M{-EDGE} 66Q-260 20 -60 70Q180 24 {EDGE} 62V130H{-EDGE}Z", hills)),
        flat(shape(f"M{-EDGE} 118Q0 84 {EDGE} 118V130H{-EDGE}Z", ground)),
        _panel(126, ground, reach),
        reach and _underground(ground, reach),
    ]


def indoors(wall="#cdb68f", floor=WOOD, view=SKY, reach=None):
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
        flat(_canvas(wall, reach)),
        stones,
        reach and [at(0, -250, stones, flip=True), at(0, -470, stones)],
        view and mirrored(at(310, -10, window)),
        _panel(104, floor, reach),
        flat(box(-EDGE, 96, 2 * EDGE, 12, darker(floor, 0.3))),
        line("M-400 138H-180M60 134H330M-120 178H180", darker(floor, 0.14), 3),
        reach and line("M-300 226H-40M200 222H420M-430 272H-260M-20 268H260", darker(floor, 0.14), 3),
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
