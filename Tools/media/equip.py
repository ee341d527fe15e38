"""Equipment icons: one per equipment config, drawn by the slot it is worn in and tinted by its material."""
import glob
import json
import math
import os

from raster import Canvas, rgba, mix
from art import shade, WHITE, STEEL, STEEL_DARK, GOLD, _katana

# Materials by the first character of the item's name; named blades get their own glow.
MATERIALS = {'铁': '#8c96a4', '布': '#c8b48c', '斗': '#b89a5a', '草': '#a8a050', '皮': '#8a5a32', '法': '#8a4ac8'}
BLADE_GLOWS = {'三日月宗近': '#a0d0ff', '妖刀村正': '#d02040', '童子切': '#ffe080', '观世正宗': '#80ffc0',
               '长船': '#ffffff', '鬼切': '#b040ff'}
SLOT_BACKS = {1: '#3a2a44', 2: '#24344a', 3: '#2c3a2a', 4: '#44302a', 5: '#34342a'}


def _helmet(c, colour):
    c.ellipse(64, 70, 40, 36, colour)
    c.rect(22, 68, 106, 80, shade(colour, 0.7), radius=4)
    c.polygon([(64, 20), (70, 34), (58, 34)], shade(colour, 1.4))


def _hat(c, colour):
    c.polygon([(64, 26), (118, 86), (10, 86)], colour)
    c.polygon([(64, 26), (118, 86), (64, 78)], shade(colour, 0.75))
    c.line(40, 90, 88, 104, 4, shade(colour, 0.5))


def _armour(c, colour):
    c.polygon([(34, 26), (94, 26), (108, 50), (96, 58), (94, 108), (34, 108), (32, 58), (20, 50)], colour)
    c.polygon([(52, 26), (76, 26), (64, 46)], shade(colour, 0.5))
    for y in (64, 80, 96):
        c.line(38, y, 90, y, 3, shade(colour, 0.65))


def _bracer(c, colour):
    c.rect(38, 22, 90, 106, colour, radius=10)
    for y in (40, 64, 88):
        c.rect(34, y - 5, 94, y + 5, shade(colour, 0.6), radius=3)


def _bead(c, colour):
    for i in range(10):
        a = math.radians(i * 36)
        c.circle(64 + math.cos(a) * 34, 64 + math.sin(a) * 34, 10, colour)
        c.glow(61 + math.cos(a) * 34, 61 + math.sin(a) * 34, 5, (1, 1, 1, 0.7))


def _boot(c, colour):
    c.polygon([(44, 18), (76, 18), (76, 80), (112, 92), (112, 108), (40, 108)], colour)
    c.line(44, 40, 76, 40, 4, shade(colour, 0.6))
    c.rect(40, 100, 112, 110, shade(colour, 0.5), radius=3)


def _blade(c, glow):
    c.glow(64, 64, 54, rgba(glow, 0.6))
    _katana(c, 28, 104, 104, 24, rgba('#e8eef8'))


def equip_icon(name, slot):
    c = Canvas(128, 128)
    back = rgba(SLOT_BACKS.get(slot, '#303030'))
    c.rect(0, 0, 128, 128, lambda x, y: mix(shade(back, 1.5), shade(back, 0.6), (x + y) / 256.0), radius=14)
    c.frame(2, 2, 126, 126, 3, rgba('#c8a060', 0.8), radius=14)
    colour = rgba(MATERIALS.get(name[0], '#9aa4b0'))
    if slot == 1:
        _blade(c, BLADE_GLOWS.get(name, '#ffffff'))
    elif slot == 2:
        (_hat if name[0] in '斗法' else _helmet)(c, colour)
    elif slot == 3:
        _armour(c, colour)
    elif slot == 4:
        (_bead if name == '法珠' else _bracer)(c, colour)
    else:
        _boot(c, colour)
    return c


def equipment(root):
    """(relative path, canvas) for every equipment config under root/Config/装备."""
    for path in sorted(glob.glob(os.path.join(root, 'Config', '装备', '*.json'))):
        with open(path, encoding='utf-8') as f:
            info = json.load(f)['fields']['info']
        yield 'Icon/Equip/' + info['name'], equip_icon(info['name'], info['slot'])
