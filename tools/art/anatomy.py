"""The parts of a potato, each drawn round its pivot, and `potato`, which puts a still figure together."""

import math
import random

from kit import *
from motifs import flame
from palette import *

HALF_HEIGHT = 65
BODY_Y = -85
HAT_Y = -52
LIMB = "#5a3a22"
MOUTH = "#6b1f24"


def half_width(y, girth=50):
    """Half the width of an even body at height y."""
    share = min(1, abs(y) / HALF_HEIGHT)
    return girth * (1 - share**2.4) ** (1 / 2.4) * (1 + 0.06 * y / HALF_HEIGHT)


def torso(fill, girth=50, seed=None):
    """A body's silhouette; a seed gives it lumps of its own."""
    chance = random.Random(seed or 0)
    points = []
    for step in range(12):
        y = -HALF_HEIGHT * math.copysign(abs(math.cos(step * math.pi / 6)) ** 0.86, math.cos(step * math.pi / 6))
        lump = chance.uniform(-3, 2) if seed else 0
        points.append(((half_width(y, girth) + lump) * (1 if step < 6 else -1), y))
    return blob(points, fill)


def band(top, bottom, fill, girth=52, sag=0):
    """A stripe that follows the body's sides; its edges dip by `sag` in the middle."""
    heights = [top + (bottom - top) * math.sin(i * math.pi / 16) for i in range(9)]
    side = [(half_width(y - 2 if y > 0 else y, girth), y) for y in heights]
    right = " ".join(f"{x:.1f} {y:.1f}" for x, y in side)
    left = " ".join(f"{-x:.1f} {y:.1f}" for x, y in reversed(side))
    hem = bottom + (2 * sag if bottom < HALF_HEIGHT else 0)
    return shape(f"M{right}Q0 {hem} {-side[-1][0]:.1f} {bottom}L{left}Q0 {top + 2 * sag} {side[0][0]:.1f} {top}Z", fill)


def body(fill, girth=50, seed=1):
    chance = random.Random(seed or 0)
    places = ((-0.66, 12), (0.68, 4), (-0.3, 46), (0.4, 42), (0.2, -52), (-0.6, 32))
    dimples = [
        at(x * girth + chance.uniform(-3, 3), y + chance.uniform(-3, 3), line("M-3 0Q0 2 3 0", darker(fill, 0.4), 3))
        for x, y in chance.sample(places, 4)
    ]
    return [torso(fill, girth, seed), shine(-girth * 0.42, -47, girth * 0.22, 5), dimples]


def blighted_body():
    return [
        body("#93826f", 50, 13),
        flat(blob("-46 4 -32 0 -24 16 -30 34 -42 28", PLUM)),
        flat(blob("14 36 34 24 42 36 26 54 12 52", PLUM)),
        flat(blob("10 -58 28 -50 36 -36 20 -42", PLUM)),
        dots("-35 14 28 40 -8 48 38 2", 3.5, TOXIC),
        rod("M44 -26Q60 -30 58 -46", "#d9d2b8", 3),
        rod("M-44 38Q-60 40 -60 28", "#d9d2b8", 3),
    ]


BODIES = {
    "Red1": body("#dc655a", 50, 1),
    "White1": body("#f4ecd8", 49, 2),
    "Yellow1": body("#f3cb52", 52, 3),
    "Purple1": body("#9c76bf", 49, 4),
    "Green1": body("#8dba5a", 50, 5),
    "Finger7": body("#e2a673", 39, 6),
    "Russet1": body(SKIN, 50, 7),
    "Russet2": body("#c58948", 48, 8),
    "Russet3": body("#dba868", 52, 9),
    "Russet4": body("#b87b42", 50, 10),
    "Red2": body("#c9524f", 48, 11),
    "White2": body("#ebe0cb", 51, 12),
    "Yellow2": body("#ecbd45", 49, 14),
    "Purple2": body("#8763ab", 51, 15),
    "Green2": body("#7aab55", 48, 16),
    "Finger1": body("#e8b583", 38, 17),
    "Finger2": body("#d6905f", 40, 18),
    "Finger3": body("#e59a86", 38, 19),
    "Finger4": body("#e6c07a", 39, 20),
    "Finger5": body("#c58660", 37, 21),
    "Finger6": body("#b9889c", 39, 22),
    "Finger8": body("#efc9a0", 40, 23),
    "Blighted": blighted_body(),
}

SKINS = {
    "prime_russet": body("#d9a05a", 50, 24),
    "muddy": [
        body("#b98750", 50, None),
        band(34, 66, BARK, 50, 4),
        flat(blob("22 -54 36 -42 40 -26 30 -34 18 -44", BARK)),
        dots("-36 18 -28 28 36 16 -40 -4", 4.5, BARK),
    ],
    "sweet_potato": [
        blob("4 -72 30 -48 48 -8 44 34 18 60 -6 70 -34 50 -48 8 -40 -34 -16 -58", "#dd7a48"),
        shine(-20, -44, 10, 4, -50),
        line("M-40 16H-30M28 24H40M-22 44H-6M12 50H22", "#a34f35", 3),
    ],
    "freckled": [
        body("#e8bc80", 50, 25),
        flat([disc(-31, 6, 11, PINK), disc(31, 6, 11, PINK)], 0.6),
        dots("-36 2 -28 4 -33 11 36 2 28 4 33 11 -18 44 6 52 24 42 -4 -54 12 -50 -30 32", 2.3, BARK),
    ],
    "peeled": [
        torso(FLESH),
        line("M-32 -44Q-44 0 -36 24M34 -40Q42 -10 38 20", "#e2c574", 3),
        band(32, 66, SKIN, 51, 4),
        rod("M44 34C76 26 74 58 60 54C50 50 62 40 72 66", SKIN, 7),
        shine(-18, -50, 10, 4),
    ],
    "baked": [
        body("#a96835", 51, 26),
        shape("M-32 42Q0 24 32 42Q0 68 -32 42Z", FLESH),
        at(0, 42, box(-10, -7, 20, 13, YELLOW, 3), r=-10),
        dots("-18 43 18 44 14 38", 2.5, GREEN),
        line("M-60 -30Q-68 -40 -60 -50Q-54 -58 -60 -66M60 -30Q68 -40 60 -50Q54 -58 60 -66", WHITE, 4),
    ],
    "crinkle_cut": [
        poly(
            [
                (side * (44 + i % 2 * 8 - (i in (0, 10)) * 12), side * (i * 13 - 65))
                for side in (1, -1)
                for i in range(11)
            ],
            "#f6cd5a",
            ROUND,
        ),
        line("M-44 -52H44M-46 0H-30M30 0H46M-46 26H-26M26 26H46M-44 52H44M-38 39H38", "#d9a032", 4),
    ],
    "camouflage": [
        torso("#8a9a55"),
        flat(
            [
                blob("-44 -14 -30 -30 -14 -8 -30 10 -44 12", "#55652f"),
                blob("4 -60 28 -50 36 -30 14 -36", BARK),
                blob("16 8 42 -2 44 28 24 30", "#55652f"),
                blob("-32 32 -8 30 10 56 -20 56", BARK),
                blob("10 38 32 36 24 54", SAND),
                blob("-28 -48 -8 -58 -6 -42", SAND),
            ]
        ),
    ],
    "foil_wrapped": [
        body("#c58948", 49, None),
        poly(
            "-54 4 -42 22 -32 14 -24 36 -8 32 2 42 14 32 26 36 34 14 42 22 54 2 56 34 40 60 12 70 -22 68 -48 52",
            STEEL,
            ROUND,
        ),
        line("M-44 32L-30 48L-12 44L0 60L18 48L32 54L44 32", WHITE, 3),
        sparkle(-48, 8, 12),
    ],
    "frozen": [
        body("#a9dcec", 50, None),
        shape("M-42 -38C-34 -76 34 -76 42 -38L34 -46L28 -38L18 -50L0 -44L-16 -50L-26 -40L-32 -46Z", WHITE),
        mirrored(poly("24 56 38 48 34 74", WHITE)),
        sparkle(-32, 26, 10),
        sparkle(32, 18, 7),
        sparkle(4, 48, 8),
    ],
    "robot": [
        mirrored(box(44, -28, 12, 24, RED, 3)),
        box(-48, -64, 96, 128, "#aebbc6", 28),
        line("M-47 32H47"),
        box(-22, 39, 44, 16, COAL, 4, None),
        dot(-12, 47, 4, RED),
        dot(0, 47, 4, YELLOW),
        dot(12, 47, 4, TOXIC),
        dots("-38 22 38 22 -30 -50 30 -50", 3, COAL),
        shine(-14, -54, 10, 4, 0),
    ],
    "golden": [
        body("#ffc928", 50, 27),
        line("M-38 24Q-34 44 -18 52", "#fff3b8", 6),
        sparkle(40, -46, 17),
        sparkle(-48, 6, 12),
        sparkle(28, 42, 10),
    ],
    "molten": [
        at(-40, -46, flame(), s=0.4, r=-25),
        at(42, -40, flame(), s=0.34, r=25),
        torso("#8c4536", 50, 28),
        [
            line(
                "M-46 8L-32 16L-28 36L-8 42L0 62M-8 42L16 38L30 46M16 38L32 18L46 14M-6 -62L2 -50L-2 -40", colour, width
            )
            for colour, width in ((ORANGE, 7), (YELLOW, 2.5))
        ],
    ],
    "galaxy": [
        torso("#5a55ad"),
        flat(blob("-44 20 -10 -6 40 -28 42 0 6 28 -30 44", VIOLET), 0.5),
        dots("-30 -42 10 -54 38 20 -14 54 -40 0 26 -44", 2, WHITE),
        sparkle(-28, 28, 9, YELLOW),
        sparkle(20, 50, 7),
        rod("M-50 28C-96 58 -10 56 36 34C70 18 76 0 50 6", GOLD, 4),
    ],
}

EYES = {
    "Normal": [oval(0, 0, 12.5, 14.5, WHITE, None), dot(1, 1.5, 6.5), dot(-1.2, -1.2, 2.2, WHITE)],
    "X": line("M-9 -9L9 9M9 -9L-9 9", INK, 5.5),
    "WinceRight": line("M9 -9L-9 0L9 8", INK, 5.5),
    "WinceLeft": line("M-9 -9L9 0L-9 8", INK, 5.5),
    "Closed": line("M-11 2Q0 10 11 2", INK, 5),
}

_YELL = [shape("M-16 -6Q0 -12 16 -6Q22 20 0 20Q-22 20 -16 -6Z", MOUTH, None), flat(oval(0, 13, 9, 5, PINK))]
MOUTHS = {
    "Frown": line("M-14 7Q0 -8 14 7", INK, 5),
    "OpenFrown": [shape("M-17 12C-16 -12 16 -12 17 12Q0 7 -17 12Z", MOUTH, None), flat(oval(0, 5, 7, 3, PINK))],
    "OpenSmile": [shape("M-18 -5Q0 -1 18 -5C16 22 -16 22 -18 -5Z", MOUTH, None), flat(oval(0, 9, 8, 4, PINK))],
    "I": line("M-12 2H12", INK, 5),
    "Welp": line("M-12 2H12", INK, 5),
    "Disdain": line("M-14 5Q-4 0 3 1Q10 -6 15 3", INK, 5),
    "LeanRight": line("M-10 4Q6 8 16 -4", INK, 5),
    "LeanLeft": line("M10 4Q-6 8 -16 -4", INK, 5),
    "O": disc(0, 3, 7, MOUTH, None),
    "LongO": oval(0, 6, 8, 13, MOUTH, None),
    "OpenYell": [_YELL, flat(shape("M-14 -4Q0 -9 14 -4V1H-14Z", WHITE))],
    "OpenYellNoTeeth": _YELL,
    "Smile": line("M-15 -2Q0 14 15 -2", INK, 5),
}

BROW = line("M-10 1Q0 -3 10 1", INK, 5)
HAND = disc(0, 0, 7, LIMB, None)
ARM = [line("M0 0V36", INK, 8), at(0, 40, HAND)]
LEG = [line("M0 0V22", INK, 8), shape("M-12 29C-13 16 13 16 12 29Z", LIMB, None)]
PAULDRON = [shape("M-17 9C-19 -18 19 -18 17 9Q0 3 -17 9Z", GOLD), dot(0, -3, 3, RUSSET)]
SHADOW = shadow(0, 0, 54, 13)


def cape(fill=RED):
    return shape("M-40 -18Q-62 20 -70 72Q-46 82 -24 74Q0 82 24 74Q46 82 70 72Q62 20 40 -18Z", fill, SIDE)


# A mood is the left eye, the right eye, the mouth, and how far the brows lean towards the nose.
MOODS = {
    "calm": ("Normal", "Normal", "Smile", 0),
    "happy": ("Normal", "Normal", "OpenSmile", -8),
    "angry": ("Normal", "Normal", "Frown", 24),
    "yell": ("Normal", "Normal", "OpenYell", 24),
    "sad": ("Normal", "Normal", "Frown", -22),
    "scared": ("Normal", "Normal", "LongO", -22),
    "sly": ("Normal", "Normal", "LeanRight", 16),
    "blank": ("Normal", "Normal", "Welp", -6),
    "proud": ("Normal", "Normal", "Disdain", 10),
    "awed": ("Normal", "Normal", "O", -12),
    "hurt": ("WinceLeft", "WinceRight", "OpenFrown", -18),
    "dead": ("X", "X", "Welp", -10),
    "serene": ("Closed", "Closed", "Smile", -8),
    "glee": ("WinceLeft", "WinceRight", "OpenSmile", -10),
}


def face(mood):
    left, right, mouth, lean = MOODS[mood]
    return [
        fine([at(-18, -18, EYES[left]), at(18, -18, EYES[right]), at(0, 13, MOUTHS[mouth])]),
        mirrored(at(-17, -37 + max(lean, 0) / 3.4, BROW, r=lean, s=1.15)),
    ]


def bust(skin="Russet1", mood="calm", hat=None, outfit=None):
    """A potato without limbs, round the centre of its body. `skin` names a body or is a drawing of one."""
    return [BODIES[skin] if isinstance(skin, str) else skin, face(mood), outfit, at(0, HAT_Y, hat)]


def potato(skin="Russet1", mood="calm", hat=None, outfit=None, held=None, arms=(42, 42), tilt=8, cloak=None):
    """A figure standing on the origin. `arms` are raised so many degrees, left then right; `held` leans by `tilt`."""
    left, right = arms[0], max(arms[1], 65) if held else arms[1]
    reach, height = polar(40, 180 - right)
    return [
        SHADOW,
        at(0, BODY_Y, cloak and cape(cloak)),
        mirrored(at(18, -30, LEG)),
        at(
            0,
            BODY_Y,
            at(-42, 8, ARM, r=left),
            at(42, 8, ARM, r=-right),
            bust(skin, mood, hat, outfit),
            held and at(42 + reach, 8 + height, held, HAND, r=tilt),
        ),
    ]
