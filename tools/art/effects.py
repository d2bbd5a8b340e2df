"""Particles, blasts, missiles and the bubble that floats over a building."""

import weapons
from icons import icon
from icons_war import antimatter_missile, blight_bioweapon, potomic_bomb
from kit import *
from motifs import *
from palette import *

PARTICLES = {
    "dust": flat(puff(SAND)),
    "smoke": flat(puff("#a9a5a2")),
    "spark": sparkle(0, 0, 50, YELLOW),
    "star": star(0, 0, 50, GOLD),
    "flame": flame(),
    "ember": [glow(0, 0, 50, ORANGE), dot(0, 0, 20, YELLOW)],
    "leaf": at(0, 0, leaf(), r=40),
    "spore": spore(),
    "bubble": [flat(disc(0, 0, 46, ICE), 0.45), ring(0, 0, 46, WHITE, 7), shine(-16, -18, 15)],
    "raindrop": line("M10 -50L-10 50", "#d5eefa", 9),
    "snowflake": around(6, line("M0 0V-48M-12 -42L0 -28L12 -42", WHITE, 8)),
    "chip": at(0, 0, box(-10, -46, 20, 92, YELLOW, 3), r=35),
    "oil": drop(GOLD),
    "confetti": flat(poly("-40 -14 30 -30 40 14 -30 30", WHITE)),
    "dot": dot(0, 0, 50, WHITE),
}


def billow(fill, radius=78):
    """A round, boiling cloud."""
    return union(
        [disc(*polar(radius, i * 45 + 10), radius * (0.5 + i % 2 * 0.1), fill, None) for i in range(8)],
        disc(0, 0, radius, fill, None),
    )


def explosion():
    return [at(0, 0, burst(RED, ORANGE), s=2.55), billow(ORANGE, 52), flat(billow(YELLOW, 34)), flat(billow(WHITE, 16))]


def mushroom_cloud():
    return [
        at(0, 104, puff("#c96a3a"), s=2.1, squash=0.5),
        shape("M-40 104Q-12 50 -26 -30H26Q12 50 40 104Z", ORANGE, SIDE),
        line("M-4 90Q2 40 -4 -10", YELLOW, 10),
        hoop(0, 30, 54, PAPER, 9, 0.24),
        at(0, -62, billow(ORANGE), flat(at(0, -10, billow(YELLOW, 46))), squash=0.6),
    ]


def antimatter_blast():
    return [
        glow(0, 0, 146, VIOLET),
        star(0, 0, 132, VIOLET, 8, 0.42),
        at(0, 0, flat(star(0, 0, 96, WHITE, 8, 0.5)), r=22),
        disc(0, 0, 44, "#1d1433", None),
        at(0, 0, hoop(0, 0, 112, ICE, 7, 0.26), r=-20),
    ]


def blight_cloud():
    return [
        billow(PLUM, 84),
        flat(billow(TOXIC, 54), 0.35),
        at(0, 0, skull(TOXIC), s=0.9),
        dots("-92 -30 84 44 40 -92 -50 86", 9, TOXIC),
    ]


def fight_cloud():
    return [
        at(-50, -36, weapons.gladius(), r=-45),
        at(52, -30, weapons.stone_club(), r=50, s=0.9),
        at(0, 10, billow(PAPER, 66), squash=0.8),
        line("M-50 0Q-36 -26 -10 -14M14 36Q42 40 50 12M-40 36Q-26 50 -8 42", STONE, 5),
        star(24, -16, 20, GOLD),
        star(-108, 50, 15, GOLD),
        star(4, -100, 13, GOLD),
    ]


def popup():
    return [union(poly("-20 36 20 36 0 76", GOLD, None), disc(0, -15, 62, GOLD, None)), dot(0, -15, 49, PAPER)]


def rays():
    return around(12, flat(poly("0 0 -18 -146 18 -146", WHITE), 0.6))


BLASTS = {
    "explosion": explosion(),
    "mushroom_cloud": mushroom_cloud(),
    "antimatter_blast": antimatter_blast(),
    "blight_cloud": blight_cloud(),
    "fight_cloud": fight_cloud(),
    "slash": flat(shape("M-90 -120C60 -110 150 20 70 130C90 20 20 -80 -90 -120Z", WHITE), 0.9),
    "muzzle_flash": at(0, 0, flat(burst()), s=2.5),
    "ring": ring(0, 0, 134, WHITE, 16),
    "glow": [flat(disc(0, 0, radius, WHITE), 0.09) for radius in range(148, 10, -8)],
    "rays": rays(),
}


def pictures():
    for name, particle in PARTICLES.items():
        yield Picture(f"effects/{name}", 64, 64, fit(particle, 56), 4)
    for name, blast in BLASTS.items():
        yield Picture(f"effects/{name}", 300, 300, blast, 5)
    yield Picture("effects/popup", 140, 170, popup(), 4)
    yield Picture(
        "effects/war_banner",
        200,
        200,
        [
            poly("-58 -80 58 -80 58 90 0 56 -58 90", RED),
            rod("M-72 -82H72", WOOD, 9),
            at(0, -12, icon("military"), s=0.88),
        ],
    )
    exhaust = at(0, 94, flame(), s=0.4, r=180)
    yield Picture("missiles/PotomicBomb", 120, 240, potomic_bomb())
    yield Picture("missiles/AntimatterMissile", 120, 240, [exhaust, antimatter_missile()])
    yield Picture("missiles/BlightBioweapon", 120, 240, [exhaust, blight_bioweapon()])
