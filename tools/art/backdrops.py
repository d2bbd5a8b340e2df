"""What the figures of the menus stand in front of: the rulers' halls, the drill ground, the kitchen and the temple."""

import random

import cities
import heraldry
import scenery
import weapons
from kit import *
from motifs import *
from palette import *

# A hall is shown from its foot up, as far as there is room; its middle 1080 units and lowest 640 are always in sight.
HALL = (1440, 1800)
HALL_FLOOR = 700

# The colours of the wall, the floor, the cloth and the sky, and the city in the windows.
HALLS = {
    "Red": ("#a59c9a", "#6f6566", WINE, "#f3ae78", cities.red_city()),
    "White": ("#e6e4dc", "#b9c4cf", BLUE, SKY, cities.white_city()),
    "Yellow": ("#ecd9a6", WOOD, NAVY, "#fbe9b8", cities.yellow_city()),
    "Purple": ("#c3b0d2", "#7c6a8c", PLUM, "#f4cfdc", cities.purple_city()),
    "Green": ("#b3bd8a", BARK, PINE, "#c4ecd8", cities.green_city()),
    "Fingerling": ("#cfa988", EARTH, BRICK, SKY, cities.fingerling_city()),
    "Russet": ("#c9ae84", WOOD, WINE, SKY, scenery.castle()),
    "Blighted": ("#6d6274", "#463c48", "#3d2a4a", "#a3ad70", cities.blighted_city()),
}

# A diorama is fitted by its height, so only its middle 600 units are sure to show.
DIORAMA = (2000, 800)


def _band(size, top, fill):
    """From `top` to the foot of a picture of that size."""
    return flat(box(-size[0] / 2, top, size[0], size[1] / 2 - top, fill))


def _hills(size, top, rise, fill):
    """Two rounded hills, and everything below them."""
    x, foot = size[0] / 2, size[1] / 2
    ridge = f"M{-x} {top}Q{-x / 2} {top - rise} {-x / 8} {top + rise / 5}Q{x / 2} {top - rise * 1.2} {x} {top}"
    return flat(shape(f"{ridge}V{foot}H{-x}Z", fill))


def _strewn(size, top, bottom, step, seed):
    """Places on a loose grid across a picture, from `top` to `bottom`."""
    chance, reach = random.Random(seed), size[0] // 2 - step // 2
    return [
        (x + chance.uniform(-0.25, 0.25) * step, y + chance.uniform(-0.2, 0.2) * step)
        for y in range(top, bottom, step)
        for x in range(-reach, reach, step)
        if chance.random() < 0.6
    ]


def _stones(size, top, bottom, wall):
    return [flat(box(x - 36, y, 72, 30, darker(wall, 0.08), 6)) for x, y in _strewn(size, top, bottom, 160, wall)]


def _clouds(points, s):
    return scatter(points, at(0, 0, flat(puff()), squash=0.7), s=s)


def _chandelier():
    candle = [box(-7, -40, 14, 40, PAPER, 3), glow(0, -60, 40, YELLOW), at(0, -58, flame(), s=0.34)]
    return [
        rod("M0 -560V-150M0 -150L-130 0M0 -150L130 0", IRON, 5),
        scatter("-140 0 -70 0 0 0 70 0 140 0", candle),
        box(-165, -4, 330, 24, GOLD, 10),
    ]


def hall(faction):
    wall, floor, cloth, sky, city = HALLS[faction]
    window = [
        scenery.door(0, 0, 190, 520, sky),
        flat(shape("M-92 -50Q0 -90 92 -50V-2H-92Z", mix(LIME, sky, 0.35))),
        stand(city, 150, 0, -30),
        line("M0 -520V-220M-95 -220H95M-95 -370H95"),
        box(-110, -6, 220, 22, STONE, 4),
    ]
    pillar = [box(-44, -1580, 88, 1580, lighter(wall, 0.2)), box(-58, -44, 116, 50, lighter(wall, 0.2), 6)]
    swags = [shape(f"M{x} -896H{x + 238}V-850Q{x + 119} -740 {x} -850Z", cloth) for x in range(-714, 714, 238)]
    return [
        _band(HALL, -900, wall),
        _stones(HALL, -800, HALL_FLOOR - 100, wall),
        _band(HALL, HALL_FLOOR, floor),
        flat(box(-720, HALL_FLOOR - 14, 1440, 20, darker(floor, 0.3))),
        line("M-660 780H-340M340 800H620M-560 860H-380M420 866H690", darker(floor), 4),
        flat(poly("-190 706 190 706 320 900 -320 900", cloth)),
        mirrored(
            line("M170 710L290 894", GOLD, 7),
            at(420, 560, window),
            at(650, HALL_FLOOR, pillar),
            at(420, -330, heraldry.banner(faction), s=1.9),
            glow(250, 430, 70, YELLOW),
            at(250, 520, weapons.torch(), s=1.2),
        ),
        at(0, -30, heraldry.banner(faction), s=1.4),
        at(0, -334, _chandelier()),
        swags,
    ]


def roadside():
    """Where those without a hall are met."""
    return [
        _band(HALL, -900, "#9fd6ea"),
        _band(HALL, -100, mix("#9fd6ea", "#e2f3f0", 0.5)),
        _band(HALL, 260, "#e2f3f0"),
        glow(360, -40, 140, "#fff0b0"),
        dot(360, -40, 80, "#ffe488"),
        _clouds("-380 -560 260 -700 420 -330 -160 -220 -400 200 430 300", 2.2),
        scatter("-420 580 -230 590 460 580", flat(scenery.mountain("#a9c3d4")), s=2.2),
        _hills(HALL, 590, 110, "#bcd988"),
        _hills(HALL, 690, 70, "#8fbf55"),
        flat(shape("M-60 696Q-120 800 -360 900H360Q150 800 40 690Z", "#d9b978")),
        scatter("-620 720 -480 760 -370 720 640 750", scenery.pine(), s=3.4),
        at(440, 750, scenery.oak(), s=4),
        scatter("-400 860 420 850 330 780 -600 840 600 870", scenery.flower(), s=2),
    ]


def _dummy():
    return [
        shadow(0, 0, 44),
        rod("M0 0V-150M-56 -116H56", WOOD, 11),
        oval(0, -100, 32, 46, STRAW),
        disc(0, -166, 26, SAND),
        line("M-30 -92H30M-14 -172L-6 -164M-6 -172L-14 -164M14 -172L6 -164M6 -172L14 -164"),
    ]


def _butt():
    rings = [disc(0, -110, radius, fill, None) for radius, fill in ((58, PAPER), (40, RED), (24, PAPER), (11, RED))]
    return [shadow(0, 0, 50), rod("M-40 0L0 -120L40 0", WOOD, 9), rings, rod("M-8 -116L-66 -140", BARK, 3)]


def drill_ground(equipment):
    return [
        _band(DIORAMA, -400, SKY),
        _band(DIORAMA, -90, "#dbf1f3"),
        _clouds("-250 -270 230 -200 -700 -180 640 -290", 1.7),
        _hills(DIORAMA, 30, 130, "#bcd988"),
        scatter("-250 70 -620 80 560 76", scenery.tent(0, 0), scenery.flag(0, -46, RUSSET), s=2.2),
        at(0, 150, scenery.palisade(0, 0, 83), s=2),
        _band(DIORAMA, 150, "#8fbb52"),
        flat(oval(0, 310, 520, 84, "#d9b978")),
        at(250, 270, equipment, s=1.15),
        scatter("-270 210 -420 380 400 200 -620 280 660 340", scenery.tuft(), s=2),
    ]


def kitchen():
    wall = "#dfe6d8"
    shelf = [
        at(-46, -38, sack(), s=0.75),
        at(48, -28, spud(), s=0.55),
        box(-110, 0, 220, 16, WOOD, 4),
    ]
    tools = [at(x, 150, tool, r=180, s=0.9) for x, tool in ((-56, weapons.masher()), (40, weapons.frying_pan()))]
    return [
        _band(DIORAMA, -400, wall),
        [line(f"M-998 {y}H998", darker(wall, 0.08), 3) for y in range(-320, 260, 80)],
        [line(f"M{x} -398V250", darker(wall, 0.08), 3) for x in range(-960, 1000, 80)],
        _band(DIORAMA, 250, BRICK),
        flat(box(-1000, 240, 2000, 16, darker(BRICK, 0.3))),
        at(-340, -90, shelf),
        at(340, -220, at(0, -110, tools), rod("M-110 0H110", IRON, 8)),
        stand(barrel(), 170, -380, 310),
        stand(sack(), 160, 380, 320),
        mirrored(stand(crate(), 150, 580, 300)),
    ]


def temple():
    """Open to the sky, which the sacrifice menu colours."""
    stone = "#8a8296"
    column = [box(-34, -620, 68, 620, stone), line("M-12 -610V-10M12 -610V-10", darker(stone), 3)]
    column += [box(-48, y, 96, 28, lighter(stone, 0.2), 5) for y in (-640, -22)]
    stars = [sparkle(x, y, 6 + x % 6, PAPER) for x, y in _strewn(DIORAMA, -320, 140, 110, "stars")]
    return [
        flat(stars, 0.7),
        flat(_hills(DIORAMA, 220, 130, WELL), 0.35),
        _band(DIORAMA, 300, darker(stone, 0.3)),
        _band(DIORAMA, 350, darker(stone, 0.45)),
        scatter("-400 300 400 300 -660 300 660 300 -920 300 920 300", column),
        box(-997, -397, 1994, 58, stone, shade=None),
    ]


def night_field():
    """The sky above the digging, down to the horizon at its foot."""
    size = (1440, 1700)
    return [
        _band(size, -850, "#232c52"),
        _band(size, 250, "#303c6b"),
        _band(size, 560, "#46558c"),
        [sparkle(x, y, 8 + x % 9, PAPER) for x, y in _strewn(size, -760, 500, 170, "night")],
        glow(-330, -250, 150, "#fdf3c8"),
        dot(-330, -250, 84, "#fdf3c8"),
        _hills(size, 760, 150, "#2f5560"),
        scatter("-630 826 -490 832 470 826 620 832", scenery.pine("#27594a"), s=3.4),
    ]


def subsoil():
    """The ground under the digging, from the turf at its top."""
    size = (1440, 1000)
    finds = (
        at(0, 0, spud(), s=0.6, r=20),
        at(0, 20, scenery.rock()[1:], s=1.6),
        dot(0, 0, 9, BARK),
        dot(0, 0, 6, BARK),
    )
    return [
        _band(size, -500, EARTH),
        _hills(size, -250, 60, BARK),
        _hills(size, 60, 80, SOIL),
        [at(x, y, finds[i % 4]) for i, (x, y) in enumerate(_strewn(size, -380, 440, 190, "soil"))],
        flat(box(-720, -500, 1440, 30, "#4a7a48")),
        flat(box(-720, -500, 1440, 8, INK)),
    ]


def watermark():
    """A countryside in one colour, shown faintly at the foot of every page."""
    size = (1440, 520)
    far = [
        _hills(size, 20, 110, WHITE),
        at(330, -20, scenery.castle(), s=1.3),
        scatter("-470 -10 -400 -16 -330 -4 560 6", scenery.pine()[1:], s=1.7),
    ]
    return silhouette(far, WHITE)


def pictures():
    for faction in HALLS:
        yield Picture(f"backdrops/halls/{faction}", *HALL, hall(faction), 5)
    yield Picture("backdrops/halls/NoFaction", *HALL, roadside(), 4)
    for troop, equipment in (("Infantry", _dummy()), ("Ranged", _butt()), ("Artillery", stand(cannon(), 170))):
        yield Picture(f"backdrops/drill/{troop}", *DIORAMA, drill_ground(equipment))
    yield Picture("backdrops/kitchen", *DIORAMA, kitchen())
    yield Picture("backdrops/temple", *DIORAMA, temple())
    yield Picture("backdrops/night_field", 1440, 1700, night_field())
    yield Picture("backdrops/subsoil", 1440, 1000, subsoil())
    yield Picture("backdrops/watermark", 1440, 520, watermark())
