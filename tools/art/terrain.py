"""The map's tiles: ground, greenery, coast, fog, borders and overlays."""

import random
from dataclasses import replace

from kit import *
from motifs import spore, trefoil
from palette import *
from scenery import *

RADIUS = 127.4
TILE = (280, 280)
DECOR = (300, 300)
OUTLINE = 3.2
FAINT_INK = mix(INK, PINE, 0.4)

GROUNDS = {
    "Forest": "#6fae56",
    "Grasslands": LIME,
    "Jungle": "#4fae7a",
    "Desert": "#ecd089",
    "Volcano": "#7d6560",
    "Wasteland": "#9d9480",
    "Coastal": "#f0dfae",
}

# Where plants stand: behind a building, in its place, and at its feet.
BACK_PLACES = ((-44, -40), (42, -42))
COVER_PLACES = ((-72, 14), (-16, 6), (68, 16), (-44, 68), (22, 40), (48, 82))
CLEARED_PLACES = ((-46, 88), (2, 98), (48, 90))


def _lava_crack():
    return [line("M-20 0L-8 -7L2 1L20 -6", colour, width) for colour, width in ((RED, 7), (YELLOW, 2.5))]


def _bones():
    return [
        line("M-16 -2H16", PAPER, 3.5),
        line("M-9 -2Q-13 -12 -7 -17M0 -2Q-4 -12 2 -17M9 -2Q5 -10 10 -14", PAPER, 3.5),
    ]


def _small(drawing):
    return at(0, 0, drawing, s=0.6)


PLANTS = {
    "Forest": (pine(), pine(), pine("#3a8a4c"), pine(), oak("#4f9a45")),
    "Grasslands": (tuft(), tuft(), tuft(), flower(), flower(PINK), _small(bush()), None),
    "Jungle": (jungle_tree(), jungle_tree(), jungle_tree(), palm(), fern()),
    "Desert": (cactus(), dune(), dune(), _small(rock("#cfa266")), None, None),
    "Volcano": (rock(COAL), _lava_crack(), _lava_crack(), _small(rock(COAL)), None),
    "Wasteland": (
        dead_tree(),
        _bones(),
        _small(rock(IRON)),
        line("M-20 0L-8 -6L2 1L20 -6M2 1L0 10", "#6e6656", 3),
        None,
    ),
}
LOW_PLANTS = {
    "Forest": (_small(bush(PINE)), _small(stump()), tuft("#47833c")),
    "Grasslands": (tuft(), flower(), tuft()),
    "Jungle": (fern(), _small(bush("#1f9463"))),
    "Desert": (_small(cactus()), _small(dune()), _small(rock("#cfa266"))),
}


def hexagon(fill, radius=RADIUS):
    return flat(poly([polar(radius, 30 + 60 * i) for i in range(6)], fill))


def _rim(radius, colour, width):
    corners = " ".join("%.1f %.1f" % polar(radius, 30 + 60 * i) for i in range(6))
    return line(f"M{corners}Z", colour, width)


def _rounded_hexagon(fill, margin):
    return [_rim(RADIUS, fill, margin * 2), hexagon(fill)]


def ground(biome):
    fill, chance = GROUNDS[biome], random.Random(biome)
    patches = [
        flat(oval(*polar(chance.uniform(30, 76), turn), chance.uniform(16, 28), 8, lighter(fill, 0.07)))
        for turn in (20, 140, 260)
    ]
    # A little larger than the cell, so that no sea shows between neighbours.
    return [hexagon(fill, RADIUS + 1.6), patches, _rim(RADIUS, darker(fill, 0.13), 2.6)]


def _receding(drawing):
    """With paler outlines, so that buildings, figures and borders stand out from the greenery."""
    return [replace(mark, stroke=FAINT_INK) if mark.stroke == INK else mark for mark in marks(drawing)]


def planted(places, plants, seed):
    chance = random.Random(seed)
    spots = sorted(
        ((x + chance.uniform(-8, 8), y + chance.uniform(-6, 6)) for x, y in places), key=lambda spot: spot[1]
    )
    chosen = [plants[0], *chance.sample(list(plants) * len(spots), len(spots) - 1)]
    chance.shuffle(chosen)
    return _receding([at(x, y, plant, s=chance.uniform(0.84, 1.04)) for (x, y), plant in zip(spots, chosen)])


def beach():
    """The tile's side: a hexagon drawn out downwards."""
    corners = [polar(RADIUS + 1, 30 + 60 * i) for i in range(6)]
    return poly(corners[:2] + [(x, y + 17) for x, y in corners[1:5]] + corners[4:], EARTH, None)


def fog(seed):
    chance = random.Random(seed)
    bank = [
        (x + chance.uniform(-10, 10), y + chance.uniform(-8, 8), radius)
        for x, y, radius in ((-50, 2, 40), (0, -28, 52), (50, 0, 42), (-18, 24, 40), (24, 26, 38))
    ]
    scallops = around(6, dots("-42 -96 0 -94 42 -96", 27, "#c5d1db"))
    return [
        _rounded_hexagon("#c5d1db", 5),
        scallops,
        [dot(x, y + 13, radius + 2, "#b4c2cf") for x, y, radius in bank],
        [dot(x, y + 4, radius, "#dae3ea") for x, y, radius in bank],
        [dot(x - 3, y - 6, radius - 5, "#f0f5f8") for x, y, radius in bank],
    ]


def edge(index):
    (x, y), (inner_x, inner_y) = polar(RADIUS + 0.5, 30), polar(RADIUS - 12, 30)
    # Runs on to the neighbouring side, so that the border has no notch where it crosses to the next tile.
    return at(
        0, 0, flat(poly([(-x, y), (x, y), (2 * x - inner_x, inner_y), (inner_x - 2 * x, inner_y)], WHITE)), r=60 * index
    )


def blight():
    stains = [
        blob("-96 -6 -66 -44 -30 -30 -40 10 -70 26", PLUM),
        blob("10 -84 56 -80 76 -36 40 -34", PLUM),
        blob("-30 60 10 36 70 40 54 84 -10 94", PLUM),
    ]
    return [
        flat(hexagon("#a052b0"), 0.5),
        flat(stains, 0.3),
        at(84, 6, spore(), s=0.34),
        dots("-40 -76 70 34 -50 70", 4.5, TOXIC),
    ]


def wave():
    return line("M-26 2Q-14 -10 -2 0Q10 10 26 -2", "#7cc4e0", 4)


def bird(wing):
    return [
        shape("M-34 -2L-14 0Q8 -14 26 -6Q26 12 0 12Q-18 12 -34 -2Z", WHITE),
        poly("25 -6 38 -1 25 3", GOLD),
        dot(18, -3, 2),
        shape(wing, WHITE),
    ]


def _greenery():
    for biome, plants in PLANTS.items():
        for i in range(3):
            yield Picture(f"map/back/{biome}_{i}", *DECOR, planted(BACK_PLACES, plants, f"{biome} back {i}"), OUTLINE)
            yield Picture(
                f"map/cover/{biome}_{i}", *DECOR, planted(COVER_PLACES, plants, f"{biome} cover {i}"), OUTLINE
            )
    for biome, plants in LOW_PLANTS.items():
        for i in range(2):
            yield Picture(
                f"map/cleared/{biome}_{i}", *DECOR, planted(CLEARED_PLACES, plants, f"{biome} cleared {i}"), OUTLINE
            )
    yield Picture("map/back/chopped", *DECOR, planted(BACK_PLACES, [stump()], 1), OUTLINE)
    yield Picture(
        "map/cover/chopped",
        *DECOR,
        [planted(COVER_PLACES[:3] + COVER_PLACES[4:], [stump()], 2), at(-30, 54, logs())],
        OUTLINE,
    )
    pit = [
        oval(0, 22, 78, 44, EARTH),
        oval(0, 28, 56, 30, BARK, None),
        oval(0, 34, 32, 16, WELL, None),
        scatter("-76 62 70 -8 58 76", rock(), s=0.8),
        rod("M-22 34L-34 -22M-4 32L-16 -26M-25 20L-7 18M-28 4L-10 2M-31 -12L-13 -14", STRAW, 2.5),
    ]
    yield Picture("map/cover/exploited", *DECOR, pit, OUTLINE)


def _water():
    yield Picture("map/reef", 360, 360, at(0, 8, _rounded_hexagon("#8fd6df", 26)))
    yield Picture("map/beach", 360, 360, beach(), OUTLINE)
    yield Picture(
        "map/sea", 400, 400, [flat(box(-200, -200, 400, 400, SEA)), scatter("-110 -120 90 -20 -50 130", wave())]
    )
    yield Picture("map/wave", 80, 80, wave())
    yield Picture("map/river_point", 80, 80, [dot(0, 0, 16, "#2f84ad"), dot(0, 0, 11, "#7ccbea")])


def _overlays():
    yield Picture("map/flat", *TILE, [hexagon(WHITE, RADIUS + 1), _rim(RADIUS - 1, "#d8d8d8", 3)])
    yield Picture("map/outline", *TILE, _rim(RADIUS - 5, WHITE, 10))
    for i in range(6):
        yield Picture(f"map/edge_{i}", *TILE, edge(i))
    for i, name in enumerate(("fog", "fog_1", "fog_2")):
        yield Picture(f"map/{name}", 320, 320, fog(i))
    yield Picture("map/blight", *TILE, blight(), OUTLINE)
    yield Picture(
        "map/radiation",
        *TILE,
        [flat(hexagon(TOXIC), 0.3), at(56, 52, disc(0, 0, 46, YELLOW), trefoil(), s=0.55)],
        OUTLINE,
    )
    yield Picture(
        "map/target", *TILE, [hoop(0, 0, 84, RED, 11), around(4, rod("M0 -112V-54", RED, 11)), disc(0, 0, 13, RED)]
    )
    yield Picture("map/bird_0", 100, 100, bird("M-10 0Q-22 -18 -20 -38Q4 -28 8 -2Z"), 3)
    yield Picture("map/bird_1", 100, 100, bird("M-10 2Q-22 16 -18 34Q4 24 8 2Z"), 3)


def pictures():
    for biome in GROUNDS:
        yield Picture(f"map/ground/{biome}", *TILE, ground(biome))
    yield from _greenery()
    yield from _water()
    yield from _overlays()
