"""The interface's and the world's sounds, each a function named after its clip."""
from synth import RATE, between, fading, glide, in_hall, looped, mix, noise, struck, swelling


def wood(pitch, decay=0.03):
    return struck(pitch, decay, [(1, 1), (2.6, 0.35), (4.3, 0.12)])


def bell(pitch, decay=0.25):
    return struck(pitch, decay, [(1, 1), (2, 0.35), (3.01, 0.15), (4.2, 0.06)])


def blade(pitch):
    ring = struck(pitch, 0.11, [(1, 1), (1.47, 0.7), (2.09, 0.5), (2.56, 0.35), (3.3, 0.2)])
    return mix((0, 0.5, ring), (0, 0.5, fading(noise(0.06, 1500, 6000), 0.012)))


def drum(pitch, decay=0.09):
    return mix((0, 1, fading(glide(pitch * 1.8, pitch * 0.7, decay * 5), decay)),
               (0, 0.4, fading(noise(decay * 3, 100, 900), decay / 3)))


def boom(seconds):
    return mix((0, 0.8, drum(60, seconds / 7)), (0, 1, fading(noise(seconds, 40, 420), seconds / 4)),
               (0, 0.5, fading(noise(seconds / 3, 400, 2500), seconds / 20)))


def horn(pitch, seconds):
    return fading(glide(pitch * 0.985, pitch, seconds, (1, 0.75, 0.5, 0.3, 0.15, 0.07)), seconds, attack=0.05)


def bubbles(count, seconds):
    pitches = [between(330, 900) for _ in range(count)]
    return mix(*[(seconds * (n + between(0, 0.7)) / count, between(0.5, 1), fading(glide(p, p * 2.2, 0.09), 0.028))
                 for n, p in enumerate(pitches)])


def crackle(count, seconds, low, high):
    return mix(*[(between(0, seconds), between(0.2, 1), fading(noise(0.04, low, high), between(0.004, 0.012)))
                 for _ in range(count)])


def click_0():
    return wood(780)


def click_1():
    return wood(560)


def click_3():
    return fading(glide(260, 460, 0.11, (1, 0.2)), 0.03)


def click_4():
    return mix((0, 0.8, wood(520)), (0.07, 1, wood(780, 0.06)))


def deny():
    return mix(*[(start, 1, fading(glide(p, p * 0.94, 0.16, (1, 0.3, 0.35, 0.1)), 0.07, attack=0.008))
                 for start, p in [(0, 233), (0.13, 175)]])


def research_unlock():
    return in_hall(mix(*[(0.085 * n, 1, bell(p, 0.2)) for n, p in enumerate([523, 659, 784, 1047, 1319])]), 0.7, 0.2)


def research_bubbling():
    return bubbles(18, 1.1)


def parchment():
    return mix((0, 0.7, swelling(noise(0.36, 900, 4500), 0.3)), (0, 0.4, crackle(16, 0.3, 1500, 5500)))


def large_hall():
    return in_hall(mix((0, 0.8, wood(210, 0.05)), (0.26, 1, wood(200, 0.06)), (0.26, 0.5, drum(90))), 1.6, 0.55)


def lead_to_boom():
    return mix((0, 0.45, swelling(noise(0.55, 500, 3000), 0.92)), (0.5, 1, boom(1.2)))


def thunder_whisper():
    rolls = [(start, level, fading(noise(1.5, 45, 300), 0.4, attack=0.06))
             for start, level in [(0, 1), (0.3, 0.7), (0.75, 0.5)]]
    return mix(*rolls, (0.3, 0.13, swelling(noise(1.5, 2200, 4500), 0.4)))


def squish():
    return mix((0, 0.8, drum(110, 0.04)), (0.02, 0.7, swelling(noise(0.24, 350, 1800), 0.2)),
               (0.03, 0.35, bubbles(7, 0.2)))


def ding():
    return bell(1175, 0.17)


def thud():
    return mix((0, 1, drum(135, 0.05)), (0.08, 0.55, drum(175, 0.035)), (0.14, 0.35, drum(155, 0.03)))


def short_bubbles():
    return bubbles(5, 0.32)


def getting_attacked():
    return in_hall(mix((0, 0.6, horn(196, 0.28)), (0.3, 0.7, horn(294, 0.8)), (0, 0.8, drum(80)), (0.3, 1, drum(80))),
                   0.9, 0.3)


def cannon():
    return in_hall(boom(0.9), 0.7, 0.25)


def explosion():
    return mix((0, 1, boom(2.4)), (0.15, 0.18, swelling(crackle(50, 1.4, 300, 1800), 0.15)))


def battle():
    return mix((0, 0.8, drum(95)), (0.03, 1, blade(1180)), (0.24, 0.8, blade(1420)), (0.42, 0.9, blade(1050)))


def building():
    return mix(*[(0.19 * n, 1, mix((0, 1, wood(340 + 25 * n, 0.035)), (0, 0.4, drum(150, 0.02)))) for n in range(3)])


def train_infantry():
    return mix((0, 0.8, drum(130, 0.04)), (0.1, 0.8, blade(1300)))


def train_ranged():
    return mix((0, 1, fading(glide(250, 205, 0.3, (1, 0.5, 0.3, 0.2)), 0.06)),
               (0.03, 0.3, swelling(noise(0.2, 1500, 4000))), (0.22, 0.7, wood(420)))


def train_artillery():
    return mix(*[(0.06 * n, 0.4, wood(300, 0.015)) for n in range(3)], (0.2, 1, boom(0.45)))


def fwoosh():
    return mix((0, 1, swelling(noise(0.6, 150, 1100), 0.25)), (0.1, 0.3, swelling(noise(1.3, 3000, 7000), 0.2)),
               (0.1, 0.3, swelling(crackle(90, 1.2, 2000, 6000), 0.3)))


def rain():
    return looped(mix((0, 1, noise(8, 500, 4500)), (0, 0.5, crackle(420, 8, 1200, 4000))), 8 * RATE)


INTERFACE = [click_0, click_1, click_3, click_4, deny, research_unlock, research_bubbling, parchment, large_hall,
             lead_to_boom, thunder_whisper, squish]
WORLD = [ding, thud, short_bubbles, getting_attacked, cannon, explosion, battle, building, train_infantry, train_ranged,
         train_artillery, fwoosh, rain]
