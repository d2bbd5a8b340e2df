"""The factions' cities, each in a style of its own, and the four stages of the Russet capital."""

from kit import *
from motifs import *
from palette import *
from scenery import *

GROUND_Y = 54


def on_tile(name, drawing):
    """A picture of something that stands on a tile, with its shadow."""
    left, _, right, _ = bounds(drawing)
    return Picture(
        name, 300, 300, at(0, GROUND_Y, shadow((left + right) / 2, 2, (right - left) / 2 + 8, 14), drawing), 3.8
    )


def red_city():
    wall, roof = "#9a9498", FACTION_COLOURS["Red"]
    drape = poly("-9 0 9 0 9 32 0 24 -9 32", roof)
    return [
        flag(0, -122, roof),
        turret(0, 0, 58, 124, wall),
        at(0, -82, drape),
        mirrored(tower(62, 0, 36, 70, roof, wall)),
        battlement(0, 0, 92, 48, wall),
        door(0, 0, 30, 32, COAL),
        line("M-7 -28V0M7 -28V0M-14 -14H14", IRON, 2.5),
    ]


def white_city():
    return [
        mirrored(walls(66, 0, 22, 86, WHITE), onion(66, -86, 26, BLUE), windows(66, -74)),
        at(0, -134, sun(), s=0.24),
        cupola(0, -88, 62, BLUE),
        walls(0, -50, 62, 40, WHITE),
        windows(0, -80, 3),
        walls(0, 0, 106, 54, WHITE),
        door(0, 0, 26, 36, GOLD),
        mirrored(windows(33, -38, height=20)),
    ]


def white_citadel():
    return [
        mirrored(tower(38, -30, 26, 84, ICE, WHITE)),
        at(0, -178, sun(), s=0.26),
        tower(0, -30, 36, 100, GOLD, WHITE),
        battlement(0, -30, 112, 50, WHITE),
        battlement(0, 0, 150, 46, WHITE),
        mirrored(turret(76, 2, 28, 72, WHITE)),
        door(0, 0, 30, 32, GOLD),
    ]


def yellow_city():
    wall, roof = "#f0d9a4", FACTION_COLOURS["Yellow"]
    return [
        walls(0, 0, 50, 96, wall),
        onion(0, -96, 58, roof),
        at(0, -74, coin(), s=0.3),
        mirrored(walls(56, 0, 50, 52, wall), onion(56, -52, 42, roof), door(56, 0, 18, 26)),
        walls(0, 4, 56, 36, wall),
        hip_roof(0, -30, 72, 18, WHITE),
        line("M-18 -33L-13 -45M0 -33V-45M18 -33L13 -45", RED, 6),
        door(0, 4, 22, 24),
    ]


def purple_city():
    wall, roof = "#eadcf2", PURPLE
    spires = ((0, 30, 108), (-34, 22, 82), (34, 22, 82), (-68, 24, 52), (68, 24, 52))
    return [
        [
            [walls(x, 0, width, height, wall), gable(x, -height, width + 12, width * 2, roof), windows(x, 10 - height)]
            for x, width, height in spires
        ],
        hall(0, 0, 104, 36, roof, wall),
        door(0, 0, 20, 28, PLUM),
        at(0, -168, gem(VIOLET), s=0.2),
    ]


def green_city():
    crown = union(
        disc(-46, -104, 32, PINE, None),
        disc(46, -104, 32, PINE),
        disc(0, -126, 42, PINE, None),
        disc(0, -100, 30, PINE, None),
    )
    return [
        shape("M-40 0Q-18 -20 -22 -84H22Q18 -20 40 0Z", BARK, SIDE),
        crown,
        shine(-22, -146, 12),
        door(0, 0, 20, 30, YELLOW),
        house(0, -70, 44, 26, GREEN, STRAW),
        box(-36, -72, 72, 8, WOOD),
        mirrored(walls(62, 2, 42, 26, STRAW), cupola(62, -22, 56, GREEN), door(62, 2, 14, 18)),
    ]


def fingerling_city():
    towers = (
        (-8, 116, "#e2a673"),
        (-42, 84, "#e59a86"),
        (30, 96, "#e6c07a"),
        (62, 60, "#e2a673"),
        (-72, 50, "#e6c07a"),
    )
    return [
        [
            [
                box(x - 16, -height - 16, 32, height + 16, fill, 15),
                gable(x, -height - 4, 42, 26, BRICK),
                windows(x, 10 - height),
                windows(x, 32 - height),
            ]
            for x, height, fill in towers
        ],
        palisade(-48, 4, 6, 26),
        palisade(48, 4, 6, 26),
    ]


def blighted_city():
    wall = "#5c5160"
    return [
        mirrored(poly("44 0 50 -56 64 -112 70 -58 84 0", wall), windows(63, -48, fill=TOXIC)),
        poly("-36 0 -26 -84 -34 -128 -12 -104 2 -164 14 -104 34 -126 26 -84 36 0", wall),
        at(0, -76, skull(TOXIC), s=0.34),
        poly("-58 0 -54 -40 -36 -28 -22 -46 0 -34 22 -46 36 -28 54 -40 58 0", COAL),
        door(0, 0, 24, 28, TOXIC),
        scatter("-80 -6 78 -4", spore(), s=0.26),
    ]


def capitals():
    crest = at(0, 0, disc(0, 0, 50, GOLD), at(0, 0, spud(RUSSET), s=0.7))
    return [
        at(
            0,
            0,
            flag(0, -96, RUSSET),
            walls(0, -8, 72, 46, WOOD),
            gable(0, -52, 96, 48, STRAW),
            at(0, -70, crest, s=0.2),
            door(0, -8, 22, 32, SOIL),
            mirrored(palisade(44, 2, 5, 30)),
            s=1.18,
        ),
        at(0, 0, castle(), at(0, -50, crest, s=0.17), s=1.22),
        [
            flag(0, -146, RUSSET),
            tower(0, 0, 44, 104, RUSSET),
            hall(0, -20, 100, 50, RUSSET),
            battlement(0, 0, 130, 42),
            mirrored(tower(70, 2, 32, 68, RUSSET, STONE)),
            door(0, 0, 28, 30),
            at(0, -80, crest, s=0.22),
        ],
        [
            mirrored(flag(46, -138, GOLD, 0.6), tower(46, 0, 28, 112, GOLD, WHITE)),
            at(0, -172, spud(GOLD), s=0.3, r=-50),
            cupola(0, -124, 62, GOLD),
            walls(0, 0, 58, 124, WHITE),
            windows(0, -114, 3, 16),
            hall(0, -24, 116, 48, RUSSET, WHITE),
            battlement(0, 0, 150, 44, PLASTER),
            mirrored(tower(80, 2, 32, 72, RUSSET)),
            door(0, 0, 32, 32, GOLD),
            at(0, -82, crest, s=0.24),
        ],
    ]


CITIES = {
    "Red": red_city,
    "White": white_city,
    "Yellow": yellow_city,
    "Purple": purple_city,
    "Green": green_city,
    "Fingerling": fingerling_city,
    "Blighted": blighted_city,
    "WhiteCitadel": white_citadel,
}


def pictures():
    for name, city in CITIES.items():
        yield on_tile(f"map/cities/{name}", city())
    for level, capital in enumerate(capitals()):
        yield on_tile(f"map/capitals/{level}", capital)
