"""The jointed figure's parts, the portraits, and the cosmetics with their tiles."""

import anatomy
from characters import CAST
from hats import COSMETIC_HATS, JEWELS
from kit import *
from weapons import WEAPONS

BODY = (200, 200)
HAT = (220, 220)
HELD = (160, 300)
TILE = (200, 200)


def _parts():
    yield Picture("figure/shadow", 140, 60, anatomy.SHADOW)
    yield Picture("figure/cape", *BODY, anatomy.cape())
    yield Picture("figure/leg", 80, 80, anatomy.LEG)
    yield Picture("figure/arm", 60, 110, anatomy.ARM)
    yield Picture("figure/brow", 48, 48, anatomy.BROW)
    yield Picture("figure/pauldron", 80, 80, anatomy.PAULDRON)
    for name, body in (anatomy.BODIES | anatomy.SKINS).items():
        yield Picture(f"figure/bodies/{name}", *BODY, body)
    for name, eye in anatomy.EYES.items():
        yield Picture(f"figure/eyes/{name}", 48, 48, eye, 3.5)
    for name, mouth in anatomy.MOUTHS.items():
        yield Picture(f"figure/mouths/{name}", 80, 80, mouth, 3.5)


def _cast():
    for name, character in CAST.items():
        yield Picture(f"figure/outfits/{name}", *BODY, character.outfit, 4)
        yield Picture(f"figure/hats/{name}", *HAT, character.hat, 4)
        yield Picture(f"figure/held/{name}", *HELD, character.held, 4)
        yield Picture(f"portraits/{name}", 300, 300, at(-10, 118, character.figure(tilt=2), s=1.1), 4)


def _cosmetics():
    for name, hat in COSMETIC_HATS.items():
        yield Picture(f"figure/hats/{name}", *HAT, hat(), 4)
        yield Picture(f"cosmetics/{name}", *TILE, fit([hat(), JEWELS.get(name)], 164))
    for name, jewel in JEWELS.items():
        yield Picture(f"figure/hats/{name}_focus", *HAT, jewel, 4)
    for name, skin in anatomy.SKINS.items():
        yield Picture(f"cosmetics/{name}", *TILE, at(0, 0, anatomy.bust(skin), s=1.25), 4)
    for name, weapon in WEAPONS.items():
        yield Picture(f"figure/weapons/{name}", *HELD, weapon(), 4)
        yield Picture(f"cosmetics/{name}", *TILE, fit(at(0, 0, weapon(), r=45), 170), 4)


def pictures():
    yield from _parts()
    yield from _cast()
    yield from _cosmetics()
