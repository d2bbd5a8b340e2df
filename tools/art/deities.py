"""The eleven deities, by deity code, and their symbols."""

import hats
import weapons
from anatomy import band, body, potato
from characters import beads, beard, belt, ermine, moustache, spectacles, tunic
from icons import icon, icon_picture
from kit import *
from motifs import *
from palette import *


def _wheat():
    grains = [mirrored(at(0, y, leaf(STRAW), s=0.36, r=38)) for y in (-84, -68, -52)]
    return [weapons.shaft(-86, 36, STRAW, 3), at(0, -90, leaf(STRAW), s=0.4), grains]


def _wings(fill):
    return at(
        0, -88, mirrored([at(36, 6, leaf(fill), s=size, r=turn) for size, turn in ((1.1, 100), (1.35, 72), (1.55, 44))])
    )


def _kennebec():
    return potato(
        "White2",
        "serene",
        hats.mortarboard(),
        [tunic(NAVY), beard(WHITE), spectacles(GOLD)],
        at(0, -22, book(), s=0.58),
        cloak=BLUE,
    )


def _espirit():
    return potato(
        "Red1",
        "yell",
        [at(0, -50, flame(), s=0.7), hats.viking_helmet()],
        [tunic(IRON), belt(), at(-44, 30, icon("shield"), s=0.7)],
        weapons.battle_axe(),
        cloak=WINE,
    )


def _heideniere():
    wreath = [
        [at(x, 2, leaf(STRAW), s=0.75, r=x * 1.7) for x in (-32, 32, -16, 16, 0)],
        hats.headband(GREEN),
        scatter("-24 -2 0 -6 24 -2", disc(0, 0, 7, RED)),
    ]
    return [
        potato("Yellow1", "glee", wreath, [tunic(GREEN), beads(ORANGE)], _wheat()),
        at(-78, -26, icon("potatoes"), s=0.62),
    ]


def _dejima():
    wig = [
        mirrored([disc(44 + i * 2, 6 + i * 19, 12, WHITE) for i in (2, 1, 0)]),
        hats.dome(WHITE, 30, 42),
        line("M-20 -18Q0 -26 20 -18", STEEL, 3),
    ]
    return potato(
        "Purple1",
        "proud",
        wig,
        [tunic(COAL), poly("-9 36 9 36 14 60 -14 60", WHITE)],
        at(8, 22, icon("scales"), s=0.66),
        arms=(35, 115),
        tilt=0,
        cloak=COAL,
    )


def _amyloplast():
    masonry = [
        body(STONE, 53, None),
        line("M-50 30H50M-40 50H40M-20 30V50M22 30V50M0 50V64M-52 4H-32M32 4H52", IRON, 3),
    ]
    turreted = poly("-36 4 -40 -36 -24 -36 -24 -24 -8 -24 -8 -36 8 -36 8 -24 24 -24 24 -36 40 -36 36 4", BRICK)
    return potato(masonry, "calm", turreted, None, at(0, 0, weapons.hammer(), s=1.15))


def _lamiiad():
    tot = [box(-50, -62, 100, 126, "#eeb550", 30), dots("-34 8 34 14 -22 46 14 50 30 40 -36 -40 34 -44", 3, RUSSET)]
    return [
        at(0, -92, around(10, at(0, -48, leaf(VIOLET), s=0.95))),
        potato(tot, "serene", [at(0, -12, seedling(TEAL), s=0.8), at(0, 4, eye(PURPLE), s=0.3)], arms=(110, 110)),
    ]


def _alata():
    return [
        _wings(WHITE),
        potato(
            "White1", "serene", hats.halo(), [tunic(SKY), band(46, 53, GOLD, 53, 3)], at(4, -30, icon("dove"), s=0.55)
        ),
    ]


def _macdawnhald():
    return potato(
        "Russet4",
        "angry",
        [hats.royal_crown(), hats.JEWELS["royal_crown"]],
        [tunic(WINE), ermine(), moustache(ORANGE, -14)],
        at(0, 0, weapons.masher(), s=1.1),
        cloak=WINE,
    )


def _phytophthora():
    toadstool = [shape("M-72 6C-66 -76 66 -76 72 6Q0 -10 -72 6Z", PLUM), dots("-36 -20 6 -36 42 -18", 9, TOXIC)]
    return [
        scatter("-96 -120 -84 -50", spore(), s=0.34),
        potato("Blighted", "sly", toadstool, None, weapons.sceptre(skull(TOXIC), ROT), cloak=ROT),
    ]


def _andean():
    peaks = poly("-40 4 -46 -36 -24 -18 0 -66 24 -18 46 -36 40 4", COAL)
    return potato(
        [body("#8a7a78", 52, 31), line("M-46 14L-30 24L-24 46L-4 52M44 8L30 30L36 46", ORANGE, 5)],
        "yell",
        [at(0, -68, flame(RED, ORANGE), s=0.4), peaks],
        None,
        at(4, -44, bolt(), s=1.05),
        arms=(120, 80),
    )


def _warba():
    return [
        _wings(COAL),
        potato(
            "Purple2",
            "sly",
            [hats.horns(RED), hats.triangle_crown(COAL)],
            [tunic(COAL), belt(RED)],
            at(6, -28, icon("world"), s=0.56),
            cloak=RED,
        ),
    ]


# The figure, the colour of its aura, and its symbol.
DEITIES = (
    (_kennebec, BLUE, book(NAVY)),
    (_espirit, RED, icon("military")),
    (_heideniere, GREEN, [at(0, 30, _wheat(), r=turn) for turn in (-26, 26, 0)]),
    (_dejima, PURPLE, icon("scales")),
    (_amyloplast, BRICK, icon("temple")),
    (_lamiiad, TEAL, [around(8, at(0, -14, leaf(VIOLET), s=0.7)), at(0, 0, eye(PURPLE), s=0.6)]),
    (_alata, SEA, icon("dove")),
    (_macdawnhald, ORANGE, hats.royal_crown()),
    (_phytophthora, OLIVE, spore()),
    (_andean, COAL, bolt()),
    (_warba, WINE, icon("rebellion")),
)


def portrait(figure, aura):
    rays = around(12, flat(poly("0 0 -22 -172 22 -172", lighter(aura, 0.55))))
    return [
        disc(0, 0, 184, GOLD, None),
        disc(0, 0, 174, lighter(aura, 0.3), None),
        rays,
        at(0, 146, puff(), s=2.3, squash=0.5),
        at(0, 126, figure, s=1.3),
    ]


def pictures():
    for code, (figure, aura, symbol) in enumerate(DEITIES):
        yield Picture(f"deities/{code}", 400, 400, portrait(figure(), aura))
        yield icon_picture(
            f"deities/symbols/{code}",
            [disc(0, 0, 54, GOLD, None), disc(0, 0, 47, lighter(aura, 0.3), None), fit(symbol, 70)],
        )
