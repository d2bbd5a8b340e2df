"""Small things that many topics draw. Each is about 100 units across and centred, unless it says otherwise."""

from kit import *
from palette import *


def spud(fill=SKIN):
    return [
        blob("-46 14 -32 -20 -2 -38 32 -38 47 -12 34 20 4 37 -30 38", fill),
        shine(-10, -20, 14, 6, -28),
        dots("-22 12 16 -12 8 16 28 2", 3, darker(fill, 0.4)),
    ]


def flame(outer=ORANGE, inner=YELLOW):
    return [
        shape(
            "M2 -54C8 -28 38 -16 38 16C38 40 20 52 0 52C-22 52 -38 38 -38 16C-38 2 -32 -10 -24 -20Q-22 -6 -14 -4"
            "Q-16 -34 2 -54Z",
            outer,
        ),
        flat(shape("M1 0C6 12 19 18 19 31C19 52 -19 52 -19 31C-19 18 -4 14 1 0Z", inner)),
    ]


def leaf(fill=GREEN):
    """Grows upwards from the origin, 60 long."""
    return [shape("M0 0C-26 -14 -20 -44 0 -60C20 -44 26 -14 0 0Z", fill), line("M0 -4V-38", darker(fill, 0.4), 3)]


def seedling(fill=GREEN):
    """Grows upwards from the origin."""
    return [
        rod("M0 0Q-3 -16 0 -32", fill, 5),
        at(0, -26, leaf(fill), s=0.62, r=-62),
        at(0, -30, leaf(fill), s=0.75, r=48),
    ]


def heart(fill=RED):
    return [
        shape("M0 46C-30 24 -50 6 -50 -16C-50 -46 -12 -52 0 -22C12 -52 50 -46 50 -16C50 6 30 24 0 46Z", fill),
        shine(-28, -22, 11),
    ]


def drop(fill=ICE):
    return [
        shape("M0 -50C12 -24 32 -6 32 18C32 60 -32 60 -32 18C-32 -6 -12 -24 0 -50Z", fill),
        shine(-14, 14, 12, 5, -80),
    ]


def gem(fill=RED):
    return [
        poly("-46 -14 -26 -38 26 -38 46 -14 0 42", fill),
        flat(poly("-16 -14 0 -34 16 -14 0 32", lighter(fill, 0.45))),
        line("M-44 -14H44", darker(fill, 0.4), 3),
    ]


def skull(fill=PAPER):
    return [
        shape("M-22 46V28C-60 16 -50 -46 0 -46C50 -46 60 16 22 28V46Z", fill),
        dots("-17 -2 17 -2", 11),
        flat(poly("0 10 -6 22 6 22", INK)),
        line("M-8 34V45M8 34V45"),
    ]


def cross(fill=RED):
    return poly("-15 -44 15 -44 15 -15 44 -15 44 15 15 15 15 44 -15 44 -15 15 -44 15 -44 -15 -15 -15", fill, ROUND)


def arrow(fill=GREEN):
    """Points up."""
    return poly("0 -48 44 0 19 0 19 46 -19 46 -19 0 -44 0", fill)


def bolt(fill=YELLOW):
    return poly("8 -54 -34 8 -6 8 -16 54 34 -16 6 -16 28 -54", fill)


def cog(fill=IRON):
    corners = [
        polar(radius, tooth * 45 + turn)
        for tooth in range(8)
        for radius, turn in ((37, -15), (50, -9), (50, 9), (37, 15))
    ]
    return [poly(corners, fill, ROUND), disc(0, 0, 15, lighter(fill, 0.7), None)]


def puff(fill=WHITE):
    return union(
        disc(-30, 10, 22, fill),
        disc(30, 10, 22, fill),
        disc(-8, -10, 27, fill, None),
        disc(18, -6, 19, fill, None),
        box(-30, 2, 60, 30, fill, shade=None),
    )


def eye(iris=BLUE, white=WHITE):
    return [shape("M-54 0Q0 -62 54 0Q0 62 -54 0Z", white), disc(0, 0, 22, iris), dot(0, 0, 10), dot(-7, -8, 5, WHITE)]


def heater(fill=BLUE):
    """A plain shield."""
    return shape("M0 -52Q20 -40 44 -40C46 6 34 36 0 54C-34 36 -46 6 -44 -40Q-20 -40 0 -52Z", fill)


def coin(fill=GOLD):
    return [
        disc(0, 0, 46, fill),
        ring(0, 0, 34, darker(fill, 0.3), 4),
        at(0, 0, flat(spud()[0]), s=0.45),
        shine(-22, -26, 10),
    ]


def spore(fill=PLUM):
    return [
        around(8, rod("M0 -28V-42", fill, 5), disc(0, -45, 7, TOXIC)),
        ball(0, 0, 33, fill),
        dots("-10 6 12 -8", 7, TOXIC),
        dots("10 16 -8 -14", 4, TOXIC),
    ]


def trefoil(colour=INK):
    return [
        around(3, flat(shape("M-6 -11L-19 -33Q0 -44 19 -33L6 -11Q0 -14 -6 -11Z", colour)), start=60),
        dot(0, 0, 7, colour),
    ]


def sun(fill=GOLD):
    return [star(0, 0, 54, darker(fill, 0.05), 10, 0.66), ball(0, 0, 29, lighter(fill, 0.3))]


def snowflake(colour=WHITE):
    return welded(around(6, rod("M0 0V-48M-12 -42L0 -28L12 -42", colour, 7)))


def flask(liquid=TEAL):
    return [
        shape("M-13 -44V-14L-42 36Q-46 50 -32 50H32Q46 50 42 36L13 -14V-44Z", "#eef7f8", None),
        shape("M-27 10L-42 36Q-46 50 -32 50H32Q46 50 42 36L27 10Z", liquid, SIDE),
        box(-20, -52, 40, 11, STEEL, 4),
        dots("-12 32 6 24", 4.5, lighter(liquid, 0.7)),
        dot(0, -6, 4, liquid),
    ]


def book(cover=BLUE):
    return [
        box(-38, -48, 76, 96, cover, 8),
        box(-32, 30, 70, 14, PAPER, 5, None),
        line("M-24 -46V28"),
        box(-10, -28, 34, 18, GOLD, 3, None),
    ]


def sheet():
    return [box(-36, -48, 72, 96, PAPER, 7), line("M-20 -26H20M-20 -8H20M-20 10H20M-20 28H4", BARK, 5)]


def scroll():
    return [
        box(-34, -40, 68, 80, PAPER),
        box(-44, -52, 88, 18, SAND, 9),
        box(-44, 34, 88, 18, SAND, 9),
        line("M-20 -20H20M-20 -5H20M-20 10H0", BARK, 5),
        disc(18, 20, 10, RED),
    ]


def sack(fill=SAND):
    return [
        shape("M-14 -26L-26 -48Q-12 -42 0 -50Q12 -42 26 -48L14 -26Z", fill),
        shape("M-14 -26C-44 -8 -58 48 -26 50H26C58 48 44 -8 14 -26Z", fill),
        rod("M-16 -26H16", RUSSET, 5),
    ]


def crate():
    return [
        box(-42, -42, 84, 84, WOOD, 4),
        box(-29, -29, 58, 58, darker(WOOD, 0.12), shade=None),
        rod("M-26 26L26 -26", WOOD, 9),
    ]


def barrel(fill=WOOD):
    return [
        shape("M-28 -46H28Q46 0 28 46H-28Q-46 0 -28 -46Z", fill),
        line("M-11 -44Q-16 0 -11 44M11 -44Q16 0 11 44", darker(fill, 0.4), 3),
        rod("M-33 -24H33M-33 24H33", IRON, 5),
    ]


def wheel(x, y, radius):
    return at(
        x,
        y,
        disc(0, 0, 30, BARK),
        disc(0, 0, 21, STRAW, None),
        around(3, line("M0 -21V21")),
        disc(0, 0, 6, IRON),
        s=radius / 30,
    )


def cannon():
    return [
        at(
            0,
            -8,
            disc(-52, 0, 7, COAL),
            shape("M-30 -21L48 -14V14L-30 21C-56 21 -56 -21 -30 -21Z", COAL),
            box(44, -19, 13, 38, IRON, 4),
            line("M-28 -11L32 -7", IRON, 4),
            r=-22,
        ),
        poly("-4 6 -52 38 -52 48 -36 48 6 26", WOOD),
        wheel(-2, 22, 27),
    ]


def pennant(fill, length=34):
    """A pole that stands on the origin, with a small flag."""
    return [line("M0 0V-46"), shape(f"M0 -46Q{length / 2} -50 {length} -37Q{length / 2} -32 0 -26Z", fill, None)]


def bubble(fill=WHITE):
    return shape("M-30 -42H30Q52 -42 52 -20V4Q52 26 30 26H-2L-28 48L-24 26H-30Q-52 26 -52 4V-20Q-52 -42 -30 -42Z", fill)


def burst(outer=ORANGE, inner=YELLOW):
    spikes = [polar(26 + (i % 2 == 0) * (20 + i * 5 % 9), i * 18) for i in range(20)]
    return [poly(spikes, outer, ROUND), at(0, 0, flat(poly(spikes, inner)), s=0.62, r=14), dot(0, 0, 10, WHITE)]


def laurel(fill=GREEN):
    """Two branches that curve up round an empty middle."""
    return mirrored([at(0, 0, at(0, 42, leaf(fill), s=0.44, r=-104), r=turn) for turn in (118, 92, 66, 40, 14)])
