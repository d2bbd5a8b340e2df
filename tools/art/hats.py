"""Hats. The origin is where a hat sits; the head is about 70 units wide there and the brows are 14 below."""

from kit import *
from motifs import *
from palette import *

COSMETIC_HATS = Catalogue()

JEWELS = {
    "triangle_crown": [poly("0 -26 8 -14 0 -3 -8 -14", RED, None)],
    "royal_crown": [oval(0, -7, 9, 11, BLUE), shine(-2, -11, 3)],
    "turban": [at(2, -26, leaf(WHITE), s=0.75, r=12), ball(0, -20, 10, RED)],
}


def dome(fill, height=44, width=39):
    return shape(f"M{-width} 4C{-width} {-height * 1.3} {width} {-height * 1.3} {width} 4Q0 -2 {-width} 4Z", fill)


def brim(fill, width=60):
    return oval(0, -2, width, 9, fill)


def headband(fill, width=40):
    return shape(f"M{-width} 7L{2 - width} -7Q0 -14 {width - 2} -7L{width} 7Q0 0 {-width} 7Z", fill, SIDE)


def plume(fill):
    return shape("M0 0C-10 -26 10 -44 36 -36C20 -30 26 -20 14 -14Q14 -4 0 0Z", fill)


def horns(fill=PAPER):
    return mirrored(shape("M30 -6C62 -6 72 -34 60 -62C56 -40 46 -30 26 -28Z", fill))


def helmet(crest=RED):
    return [
        at(-2, -34, plume(crest)),
        dome(STEEL, 42),
        headband(IRON),
        shine(-16, -24, 8),
        dots("-24 -1 0 -4 24 -1", 2, STEEL),
    ]


def hood(fill):
    return shape("M-52 46C-62 -10 -34 -34 8 -48C20 -30 62 -10 52 46Q44 6 26 4Q0 -4 -26 4Q-44 6 -52 46Z", fill)


def bandana(fill):
    return [at(38, 0, leaf(fill), s=0.55, r=70), at(38, 0, leaf(fill), s=0.5, r=125), headband(fill)]


def fedora(fill, ribbon):
    return [
        brim(fill, 58),
        shape("M-33 -4L-27 -40Q-14 -48 0 -39Q14 -48 27 -40L33 -4Q0 4 -33 -4Z", fill),
        shape("M-33 -4L-31 -16Q0 -9 31 -16L33 -4Q0 4 -33 -4Z", ribbon, None),
    ]


def peaked_cap(fill):
    return [
        shape("M-34 -6L-48 -28Q0 -54 48 -28L34 -6Z", fill),
        box(-35, -12, 70, 12, RED, 2),
        shape("M-36 0H36Q0 18 -36 0Z", COAL, None),
        star(0, -25, 10, GOLD),
    ]


def mitre(fill, trim):
    return [
        shape("M-32 2C-46 -34 -20 -60 0 -80C20 -60 46 -34 32 2Z", fill),
        box(-6, -66, 12, 62, trim),
        headband(trim, 36),
    ]


def hard_hat():
    return [dome(GOLD, 42, 37), box(-8, -42, 16, 34, YELLOW, 5), box(-48, -4, 96, 10, GOLD, 5)]


def mortarboard():
    return [
        box(-30, -22, 60, 26, COAL, 4),
        poly("-58 -26 0 -44 58 -26 0 -10", COAL),
        line("M0 -27L44 -20V0", GOLD, 3),
        oval(44, 4, 5, 8, GOLD),
    ]


def bicorne():
    return [
        shape("M-66 4C-40 -10 -36 -50 0 -50C36 -50 40 -10 66 4Q0 -6 -66 4Z", NAVY),
        line("M-52 -4C-32 -18 -28 -42 0 -42C28 -42 32 -18 52 -4", GOLD, 3),
        disc(0, -20, 11, RED),
        dot(0, -20, 4, WHITE),
    ]


def feathers(*colours):
    fan = [
        at(0, 0, at(0, -2, leaf(colour), s=0.95), r=(i - (len(colours) - 1) / 2) * 27)
        for i, colour in enumerate(colours)
    ]
    return [fan, headband(RUSSET), dots("-22 -2 0 -4 22 -2", 3.5, YELLOW)]


@COSMETIC_HATS
def triangle_crown(fill=GOLD):
    return [
        shape("M-34 4L-41 -42L-19 -22L0 -52L19 -22L41 -42L34 4Q0 -2 -34 4Z", fill, SIDE),
        scatter("-41 -43 0 -54 41 -43", disc(0, 0, 5, lighter(fill))),
    ]


@COSMETIC_HATS
def straw_hat():
    return [
        brim(STRAW, 66),
        dome(STRAW, 40, 30),
        shape("M-30 3L-29 -9Q0 -4 29 -9L30 3Q0 8 -30 3Z", RED, None),
        line("M-12 -26L-14 -16M4 -28V-16", WOOD, 2.5),
    ]


@COSMETIC_HATS
def chef_hat():
    return [
        union(disc(-26, -42, 21, WHITE), disc(26, -42, 21, WHITE), disc(0, -54, 24, WHITE, None)),
        box(-31, -30, 62, 34, WHITE, 4),
        line("M-13 -28V-12M9 -28V-12", STEEL, 3),
    ]


@COSMETIC_HATS
def beanie():
    return [
        disc(0, -48, 11, PAPER),
        dome(TEAL, 44),
        line("M-28 -22L-18 -28L-9 -21L0 -28L9 -21L18 -28L28 -22", PAPER, 3.5),
        headband(PAPER, 42),
    ]


@COSMETIC_HATS
def party_hat():
    return at(
        0,
        0,
        shape("M-28 0L0 -74L28 0Q0 8 -28 0Z", PINK, SIDE),
        line("M-19 -14L15 -28M-11 -38L8 -46", BLUE, 6),
        star(0, -76, 13, YELLOW, 7, 0.6),
        r=8,
    )


@COSMETIC_HATS
def bucket():
    return at(
        0,
        0,
        line("M38 -6C66 0 60 40 44 36"),
        poly("-39 0 -29 -52 29 -52 39 0", STEEL),
        box(-43, -6, 86, 10, IRON, 4),
        line("M-31 -36H31", IRON, 3),
        r=-7,
    )


@COSMETIC_HATS
def flat_cap():
    return [
        shape("M-38 4C-60 -30 10 -46 46 -10L38 2Z", "#8a8068"),
        shape("M-6 0Q30 -16 60 2Q30 10 -6 0Z", "#6f664f"),
        line("M-26 -20L-18 -4M-6 -26L2 -10M14 -24L18 -14", "#6f664f", 3),
    ]


@COSMETIC_HATS
def sprout():
    return at(0, -8, seedling(), s=1.15)


@COSMETIC_HATS
def top_hat(fill=COAL, ribbon=RED):
    return [
        brim(fill, 52),
        shape("M-28 -4L-33 -68Q0 -76 33 -68L28 -4Q0 3 -28 -4Z", fill, SIDE),
        shape("M-28 -4L-29 -19Q0 -13 29 -19L28 -4Q0 3 -28 -4Z", ribbon, None),
    ]


@COSMETIC_HATS
def cowboy_hat():
    return [
        shape("M-30 -6L-25 -50Q-12 -56 0 -45Q12 -56 25 -50L30 -6Z", WOOD),
        shape("M-70 -28Q-46 -8 0 -12Q46 -8 70 -28C68 14 -68 14 -70 -28Z", WOOD),
        star(0, -27, 10, GOLD),
    ]


@COSMETIC_HATS
def pirate_hat():
    return [
        shape("M-64 -6Q-58 -34 -36 -32Q0 -78 36 -32Q58 -34 64 -6Q30 8 0 2Q-30 8 -64 -6Z", COAL),
        line("M-16 -8L16 -22M16 -8L-16 -22", PAPER, 4),
        at(0, -28, skull(), s=0.28),
    ]


@COSMETIC_HATS
def viking_helmet():
    return [horns(), dome(IRON), box(-6, -41, 12, 36, GOLD, 2), headband(GOLD), dots("-24 -1 0 -4 24 -1", 2.2)]


@COSMETIC_HATS
def turban(fill=TEAL):
    return [
        oval(0, -34, 28, 20, fill),
        shape("M-38 6C-62 -16 -40 -46 0 -30C40 -46 62 -16 38 6Q0 -4 -38 6Z", fill),
        line("M-42 -6Q-16 -10 0 -28Q16 -10 42 -6"),
    ]


@COSMETIC_HATS
def propeller_cap():
    return [
        line("M0 -36V-54"),
        mirrored(oval(19, -55, 18, 6, RED)),
        disc(0, -55, 4, GOLD),
        dome(BLUE, 40, 37),
        shape("M-16 0Q-16 -28 0 -38Q16 -28 16 0Z", YELLOW, None),
        shape("M-38 4Q0 -12 38 4Q0 12 -38 4Z", RED, None),
    ]


@COSMETIC_HATS
def wizard_hat(fill=NAVY):
    return [
        brim(fill, 62),
        shape("M-33 -4Q-20 -50 0 -86Q26 -100 46 -70Q30 -76 20 -68Q24 -34 33 -4Q0 4 -33 -4Z", fill),
        sparkle(-6, -24, 12, YELLOW),
        sparkle(8, -52, 8, YELLOW),
        star(47, -66, 9, YELLOW),
    ]


@COSMETIC_HATS
def knight_helmet():
    return [
        at(0, -40, plume(BLUE), s=1.3),
        mirrored(shape("M34 0H48L52 48L40 40Z", STEEL)),
        dome(STEEL, 48, 45),
        shape("M-46 -2L-38 -24Q0 -34 38 -24L46 -2Q0 8 -46 -2Z", IRON),
        line("M-22 -19V-6M-8 -22V-5M8 -22V-5M22 -19V-6"),
    ]


@COSMETIC_HATS
def samurai_helmet():
    return [
        mirrored(poly("30 -14 54 -4 70 34 46 36 38 6", WINE), line("M44 8L58 8M46 22L63 21", GOLD, 3)),
        dome(COAL),
        headband(WINE),
        shape("M0 -10C-30 -14 -42 -44 -30 -72C-26 -44 -16 -30 0 -28C16 -30 26 -44 30 -72C42 -44 30 -14 0 -10Z", GOLD),
        disc(0, -18, 7, RED),
    ]


@COSMETIC_HATS
def jester_hat():
    return [
        shape("M-18 -4Q-20 -50 4 -70Q20 -40 18 -4Z", GOLD),
        shape("M-36 0Q-44 -26 -66 -14C-60 -56 -10 -50 0 -4Z", RED),
        shape("M36 0Q44 -26 66 -14C60 -56 10 -50 0 -4Z", PURPLE),
        headband(GREEN),
        scatter("-67 -8 67 -8 5 -73", disc(0, 0, 7, YELLOW)),
    ]


@COSMETIC_HATS
def butter_pat():
    return [
        shape(
            "M-38 0C-40 -22 40 -22 38 0C40 22 28 22 27 4Q12 -2 2 4C2 14 -8 14 -9 3Q-20 0 -27 6C-28 30 -40 26 -38 0Z",
            YELLOW,
        ),
        at(
            0,
            -24,
            box(-24, -12, 44, 24, YELLOW, 3),
            poly("-24 -12 -12 -24 30 -24 20 -12", "#fff2b0", None),
            poly("20 -12 30 -24 30 0 20 12", GOLD, None),
            r=-6,
        ),
    ]


@COSMETIC_HATS
def royal_crown():
    return [
        at(0, -66, cross(GOLD), s=0.26),
        shape("M-34 -6C-66 -50 -20 -62 0 -52C20 -62 66 -50 34 -6Z", WINE),
        rod("M-33 -8C-62 -50 -18 -60 0 -52C18 -60 62 -50 33 -8M0 -52V-10", GOLD, 5),
        box(-42, -14, 84, 19, WHITE, 9),
        dots("-30 -4 -17 -6 17 -6 30 -4", 2.4),
    ]


@COSMETIC_HATS
def halo():
    return [
        ring(0, -36, 38, lighter(YELLOW, 0.5), 20, 0.3),
        hoop(0, -36, 38, YELLOW, 7, 0.3),
        sparkle(-48, -58, 11),
        sparkle(50, -18, 8),
    ]


@COSMETIC_HATS
def flame_crown():
    return [
        mirrored(at(27, -28, flame(RED, ORANGE), s=0.52, r=14)),
        at(0, -42, flame(), s=0.8),
        shape("M-37 5L-42 -20L-20 -10L0 -24L20 -10L42 -20L37 5Q0 -2 -37 5Z", COAL, SIDE),
        dots("-24 -3 0 -8 24 -3", 3.5, ORANGE),
    ]
