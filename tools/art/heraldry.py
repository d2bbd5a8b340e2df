"""Each faction's shield, banner and waving flag. A faction shows by its emblem and the cut of its cloth as well as by colour."""

import math

from icons import icon, icon_picture
from kit import *
from motifs import *
from palette import *

EMBLEMS = {
    "Red": [rod("M0 -46V46", BARK, 9), mirrored(shape("M4 -24L18 -26L32 -46Q60 -16 32 16L18 -4L4 -6Z", STEEL))],
    "White": sun(),
    "Yellow": coin(PAPER),
    "Purple": gem(VIOLET),
    "Green": at(0, 0, leaf(LIME), r=25),
    "Fingerling": icon("rebellion"),
    "Russet": icon("crown"),
    "Blighted": skull(TOXIC),
    "NoFaction": hoop(0, 0, 30, PAPER, 12),
}
CLOTHS = FACTION_COLOURS | {"NoFaction": "#a39a8b"}

# The free end of each cloth: how far along it reaches, from one side to the other.
CUTS = {
    "Red": (1, 0.7, 1),
    "White": (0.74, 0.93, 1, 0.93, 0.74),
    "Yellow": (0.68, 1, 0.68),
    "Purple": (1, 0.78, 1, 0.78, 1),
    "Green": (1, 0.66),
    "Fingerling": (0.76, 0.76, 1, 0.76, 0.76),
    "Russet": (0.95, 0.95),
    "Blighted": (0.9, 0.7, 1, 0.66, 0.86, 0.72, 0.96),
    "NoFaction": (0.8, 0.8),
}


def shield(faction):
    return [heater(CLOTHS[faction]), fit(EMBLEMS[faction], 54, 0, -3)]


def banner(faction):
    cut = CUTS[faction]
    hem = [(54 - 108 * i / (len(cut) - 1), -96 + 206 * reach) for i, reach in enumerate(cut)]
    return [
        poly([(-54, -96), (54, -96), *hem], CLOTHS[faction]),
        line("M-50 -74H50", GOLD if faction != "Yellow" else PAPER, 6),
        fit(EMBLEMS[faction], 76, 0, -20),
        rod("M-66 -98H66", WOOD, 8),
        mirrored(disc(68, -98, 8, GOLD)),
    ]


def waving_flag(faction, frame):
    cut = CUTS[faction]

    def point(along, across):
        return 58 * along, -66 + 32 * across + 6 * along * math.sin(along * 5.5 - frame * math.pi / 2)

    top = [point(cut[0] * i / 6, 0) for i in range(6)]
    end = [point(reach, i / (len(cut) - 1)) for i, reach in enumerate(cut)]
    bottom = [point(cut[-1] * i / 6, 1) for i in reversed(range(6))]
    mark = flat(
        silhouette(fit(EMBLEMS[faction], 17, *point(0.36, 0.5)), GOLD if faction in ("White", "Russet") else PAPER)
    )
    return [
        shadow(0, 0, 11),
        poly(top + end + bottom, CLOTHS[faction], None),
        mark,
        line("M0 0V-68", INK, 5),
        disc(0, -71, 4, GOLD),
    ]


def pictures():
    for faction in CLOTHS:
        yield icon_picture(f"factions/{faction}", shield(faction))
        yield Picture(f"banners/{faction}", 160, 240, banner(faction))
    for faction in FACTION_COLOURS:
        for frame in range(4):
            yield Picture(f"map/flags/{faction}_{frame}", 160, 160, waving_flag(faction, frame), 3.4)
