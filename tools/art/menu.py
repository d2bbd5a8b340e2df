"""The main menu's backdrop, the throne room, the title and the window's icon."""

import buildings
import cities
import hats
import heraldry
import scenery
import weapons
from anatomy import bust
from kit import *
from motifs import *
from palette import *


def _land(ridge, fill):
    """Everything below a ridge that runs from the left edge to the right."""
    return flat(shape(f"{ridge}V960H-540Z", fill))


def backdrop():
    sky = [
        flat(box(-540, y, 1080, 960 - y, mix("#7fc6e6", "#e8f5ee", i / 7)))
        for i, y in enumerate(range(-960, -100, 110))
    ]
    clouds = [
        at(x, y, flat(puff()), s=s, squash=0.7)
        for x, y, s in ((-360, -760, 2.4), (60, -860, 1.6), (390, -470, 2), (-250, -430, 1.5))
    ]
    peaks = [at(x, -40, flat(scenery.mountain("#a9c3d4")), s=s) for x, s in ((-370, 2.4), (-150, 1.7), (380, 2.1))]
    crops = [
        at(x + row % 2 * 60, y, seedling(), s=0.75 + row * 0.14)
        for row, y in enumerate((590, 700, 820, 935))
        for x in range(-470, 440, 130)
    ]
    furrows = [line(f"M-530 {y + 6}Q0 {y - 10} 530 {y + 6}", BARK, 16) for y in (590, 700, 820, 935)]
    return [
        sky,
        glow(330, -700, 150, "#fff0b0"),
        dot(330, -700, 84, "#ffe488"),
        clouds,
        peaks,
        _land("M-540 -70Q-300 -150 -40 -50Q260 -170 540 -80", "#bcd988"),
        at(-420, -92, cities.purple_city(), s=0.6),
        at(430, -100, cities.red_city(), s=0.55),
        _land("M-540 30Q-280 -30 -20 50Q300 -50 540 10", LIME),
        at(250, 34, cities.capitals()[2], s=1.1),
        at(-245, 44, buildings.farm()[3], s=1.05),
        _land("M-540 250Q0 90 540 250", "#8fbf55"),
        scatter("-470 290 -380 340 470 280 400 350", scenery.pine(), s=2.5),
        scatter("-270 400 290 430", scenery.bush(), s=2),
        scatter("-180 330 200 320 -420 450 60 440 440 460", scenery.flower(), s=2),
        scatter("-90 420 150 390 -250 270 280 260", scenery.tuft(), s=2),
        _land("M-540 530Q0 470 540 530", EARTH),
        furrows,
        crops,
    ]


def stage():
    wall = "#c9ae84"
    window = [
        scenery.door(0, 0, 130, 300, SKY),
        line("M0 -300V0M-65 -110H65M-65 -210H65"),
        box(-78, -6, 156, 18, STONE, 4),
    ]
    stones = [
        flat(box(x, y, 80, 32, darker(wall, 0.08), 6))
        for x, y in ((-200, -280), (90, -230), (-140, -120), (130, -40), (-220, 60), (40, 90))
    ]
    drape = shape("M540 -350H250Q330 -230 470 -190Q480 -60 500 40L540 60Z", WINE, SIDE)
    return [
        flat(box(-540, -350, 1080, 700, wall)),
        stones,
        mirrored(at(390, 70, window)),
        flat(box(-540, 170, 1080, 180, WOOD)),
        flat(box(-540, 158, 1080, 18, BARK)),
        line("M-500 230H-300M320 250H510M-470 310H-340", BARK, 4),
        flat(poly("-170 176 170 176 290 350 -290 350", RED)),
        mirrored(line("M152 180L262 346", GOLD, 7)),
        mirrored(at(230, -170, heraldry.banner("Russet"), s=0.95), drape, at(230, 90, weapons.torch(), s=1.1)),
    ]


def title():
    """The name in thick strokes, with a crowned potato for its O."""
    letters = (
        (-395, "M0 -60V60M66 -60L4 8M26 -12L70 60"),
        (-152, "M0 -60V60H54"),
        (-82, "M0 -60L40 60L80 -60"),
        (22, "M0 60L42 -60L84 60M16 26H68"),
        (150, "M0 60V-60L76 60V-60"),
        (274, "M62 -60H0V60H62M0 0H48"),
    )
    faces = [at(x + 28, 34, rod(data, GOLD, 30), at(-5, -5, line(data, "#ffdc7a", 7))) for x, data in letters]
    depth = [at(x + 28, 46, rod(data, RUSSET, 30)) for x, data in letters]
    return [
        depth,
        faces,
        at(-214, 40, bust(mood="happy", hat=[hats.triangle_crown(), hats.JEWELS["triangle_crown"]]), s=1.2, r=-5),
        at(372, -40, seedling(), s=0.8, r=14),
    ]


def window_icon():
    return [
        box(-120, -120, 240, 240, SEA, 48, ROUND),
        at(0, 30, bust(mood="happy", hat=[hats.triangle_crown(), hats.JEWELS["triangle_crown"]]), s=1.22),
    ]


def pictures():
    yield Picture("menu/backdrop", 1080, 1920, backdrop())
    yield Picture("menu/stage", 1080, 700, stage(), 5)
    yield Picture("menu/title", 900, 300, title(), 7)
    yield Picture("menu/window_icon", 256, 256, window_icon(), 6)
