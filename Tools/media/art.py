"""The game's placeholder art: portraits, card frames, card icons, effect sprites, backgrounds."""
import colorsys
import hashlib
import math
import sys

from raster import Canvas, rgba, mix

WHITE = rgba('#ffffff')
BLACK = rgba('#000000')
SKIN = rgba('#f0c8a0')
STEEL = rgba('#9aa4b0')
STEEL_DARK = rgba('#56606c')
GOLD = rgba('#f1ac33')


def shade(colour, k):
    """Darker (k < 1) or lighter (k > 1) version of a colour."""
    if k <= 1.0:
        return (colour[0] * k, colour[1] * k, colour[2] * k, colour[3])
    t = min(1.0, k - 1.0)
    return mix(colour, (1.0, 1.0, 1.0, colour[3]), t)


# ---------------------------------------------------------------- looks for content without an entry

def _name_number(name, salt):
    """A number that only the name decides, the same on every run and machine."""
    return int(hashlib.md5((salt + ':' + name).encode('utf-8')).hexdigest(), 16)


def _name_colour(name, salt, saturation, value):
    hue = (_name_number(name, salt) % 360) / 360.0
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return '#%02x%02x%02x' % (round(r * 255), round(g * 255), round(b * 255))


def _warn_derived(kind, name):
    print('warning: no %s entry for "%s"; drawing a look derived from its name' % (kind, name), file=sys.stderr)


def _name_star(c, name):
    """The motif of a card or buff without one: a star whose points and turn come from its name."""
    n = _name_number(name, 'motif')
    c.star(64, 64, 40, 12 + n % 9, 4 + n % 5, WHITE)


# ---------------------------------------------------------------- portraits

# Fighter themes: background, clothing, and what sits on the head.
FIGHTERS = {
    '主角': dict(bg='#1f3a66', cloth='#3f6fb5', head='hat', skin='#f0c8a0'),
    '山贼': dict(bg='#4a2e16', cloth='#8a5a2a', head='bandana', skin='#d8a878'),
    '浪人': dict(bg='#33363d', cloth='#5e6470', head='topknot', skin='#e8c098'),
    '女忍': dict(bg='#2e1846', cloth='#5a3482', head='mask', skin='#f2d0b0'),
    '鬼武者': dict(bg='#2a0c0c', cloth='#7a1e1e', head='kabuto', skin='#6a6a72'),
    '妖狐': dict(bg='#5a2a08', cloth='#d2701e', head='fox', skin='#fff4e8'),
    '天狗': dict(bg='#3a0a0a', cloth='#2a2a2a', head='tengu', skin='#c8281e'),
    '修罗': dict(bg='#3a0018', cloth='#8a0a30', head='asura', skin='#b04040'),
    '木人桩': dict(bg='#3a2a14', cloth='#9a7444', head='post', skin='#b88a50'),
}


def fighter_theme(name):
    """A fighter's theme; one the table lacks is derived from its name."""
    if name in FIGHTERS:
        return FIGHTERS[name]
    _warn_derived('fighter', name)
    heads = sorted({t['head'] for t in FIGHTERS.values()} - {'post'})
    return dict(bg=_name_colour(name, 'bg', 0.6, 0.3), cloth=_name_colour(name, 'cloth', 0.6, 0.65),
                head=heads[_name_number(name, 'head') % len(heads)],
                skin=('#f0c8a0', '#d8a878', '#e8c098', '#f2d0b0')[_name_number(name, 'skin') % 4])


def portrait(name):
    t = fighter_theme(name)
    c = Canvas(128, 128)
    bg = rgba(t['bg'])
    c.rect(2, 2, 126, 126, lambda x, y: mix(shade(bg, 1.35), bg, y / 128.0), radius=14)
    c.glow(64, 52, 60, shade(bg, 1.8)[:3] + (0.45,))
    cloth, skin = rgba(t['cloth']), rgba(t['skin'])
    if t['head'] == 'post':
        _wooden_post(c, cloth)
        return c
    c.ellipse(64, 122, 46, 34, cloth)                       # shoulders
    c.polygon([(50, 92), (64, 112), (78, 92)], shade(cloth, 1.4))  # collar
    if t['head'] == 'tengu':
        c.polygon([(14, 60), (44, 84), (40, 110), (6, 100)], rgba('#141414'))
        c.polygon([(114, 60), (84, 84), (88, 110), (122, 100)], rgba('#141414'))
    c.circle(64, 62, 26, skin)                              # head
    _face(c, t['head'], skin)
    _headwear(c, t['head'], cloth)
    return c


def _face(c, kind, skin):
    eye = rgba('#1a1a1a')
    if kind == 'fox':
        c.line(50, 62, 58, 58, 3, rgba('#c01818'))
        c.line(78, 62, 70, 58, 3, rgba('#c01818'))
        c.line(56, 76, 64, 80, 2, rgba('#c01818'))
        c.line(72, 76, 64, 80, 2, rgba('#c01818'))
        return
    if kind == 'mask':
        c.rect(38, 64, 90, 86, rgba('#1a1226'), radius=6)
    if kind == 'kabuto':
        c.rect(40, 66, 88, 88, rgba('#2a2a30'), radius=4)  # menpo
        c.line(46, 80, 82, 80, 2, rgba('#7a7a86'))
        eye = rgba('#ff3030')
    if kind == 'asura':
        eye = rgba('#ffd040')
        c.ellipse(64, 48, 3, 5, eye)
    c.ellipse(54, 62, 4, 3, eye)
    c.ellipse(74, 62, 4, 3, eye)
    if kind == 'tengu':
        c.polygon([(60, 66), (68, 66), (92, 84), (88, 88)], shade(skin, 0.8))
        c.line(46, 54, 58, 58, 3, BLACK)
        c.line(82, 54, 70, 58, 3, BLACK)
    elif kind not in ('mask', 'kabuto'):
        c.line(58, 76, 70, 76, 2, shade(skin, 0.6))


def _headwear(c, kind, cloth):
    if kind == 'hat':
        c.polygon([(18, 50), (64, 22), (110, 50)], rgba('#d8b86a'))
        c.line(18, 50, 110, 50, 3, rgba('#8a6a2a'))
    elif kind == 'bandana':
        c.rect(38, 38, 90, 50, rgba('#b02020'), radius=5)
        c.polygon([(88, 42), (104, 36), (100, 52)], rgba('#b02020'))
    elif kind == 'topknot':
        c.ellipse(64, 42, 24, 10, rgba('#1a1a1a'))
        c.ellipse(64, 28, 6, 8, rgba('#1a1a1a'))
    elif kind == 'mask':
        c.ellipse(64, 44, 27, 14, rgba('#1a1226'))
        c.rect(36, 50, 92, 56, rgba('#8a4ab8'), radius=2)
    elif kind == 'kabuto':
        c.ellipse(64, 44, 32, 18, rgba('#3a3a44'))
        c.polygon([(52, 34), (30, 6), (58, 28)], GOLD)
        c.polygon([(76, 34), (98, 6), (70, 28)], GOLD)
        c.circle(64, 34, 5, rgba('#c02020'))
    elif kind == 'fox':
        c.polygon([(40, 50), (36, 18), (60, 40)], rgba('#f0f0f0'))
        c.polygon([(88, 50), (92, 18), (68, 40)], rgba('#f0f0f0'))
        c.polygon([(42, 44), (40, 26), (54, 40)], rgba('#f0a0a0'))
        c.polygon([(86, 44), (88, 26), (74, 40)], rgba('#f0a0a0'))
    elif kind == 'tengu':
        c.ellipse(64, 38, 22, 8, rgba('#141414'))
        c.rect(58, 24, 70, 36, rgba('#141414'), radius=2)
    elif kind == 'asura':
        for dx in (-20, -8, 4, 16):
            c.polygon([(64 + dx, 44), (70 + dx, 12), (76 + dx, 44)], rgba('#ff6a20', 0.9))
        c.ellipse(64, 42, 26, 8, rgba('#2a0008'))


def _wooden_post(c, wood):
    c.rect(46, 14, 82, 124, wood, radius=10)
    for y in (30, 52, 74, 96):
        c.line(48, y, 80, y + 4, 2, shade(wood, 0.7))
    c.rect(14, 50, 46, 60, shade(wood, 0.85), radius=4)
    c.rect(82, 70, 114, 80, shade(wood, 0.85), radius=4)
    c.circle(64, 34, 6, shade(wood, 0.6))


def hand(name, right):
    """A limb card's portrait: a fist in the owner's colours; the player's are steel prostheses."""
    owner = name
    c = Canvas(128, 128)
    t = fighter_theme(owner)
    bg = rgba(t['bg'])
    c.rect(2, 2, 126, 126, lambda x, y: mix(shade(bg, 1.3), bg, y / 128.0), radius=14)
    c.glow(64, 60, 58, shade(bg, 1.8)[:3] + (0.4,))
    metal = owner == '主角'
    arm = STEEL if metal else rgba(t['cloth'])
    fist = STEEL if metal else rgba(t['skin'])
    c.rect(48, 76, 80, 126, arm, radius=8)                       # forearm
    c.rect(36, 30, 92, 82, fist, radius=16)                      # fist
    for i in range(4):
        c.line(42 + i * 14, 34, 42 + i * 14, 54, 3, shade(fist, 0.6))
    c.rect(26, 48, 44, 76, shade(fist, 0.85), radius=8)          # thumb
    if metal:
        for x, y in ((56, 96), (72, 96), (56, 114), (72, 114), (64, 66)):
            c.circle(x, y, 3.5, STEEL_DARK)
        c.ring(64, 66, 10, 3, rgba('#5ac8ff'))
    else:
        c.rect(46, 80, 82, 88, shade(arm, 0.6), radius=2)        # wrap
    return c.mirrored() if right else c


# ---------------------------------------------------------------- card frames

BORDERS = {
    '主角': dict(rim='#8ab4ff', inner='#14223a', accent='#e8f0ff'),
    '普通': dict(rim='#b08a5a', inner='#241a10', accent='#e0c8a0'),
    '首领': dict(rim='#f1ac33', inner='#2a0a0a', accent='#ff5030'),
}


def border(kind):
    """The card a fighter stands on: 128 x 176, portrait window in the upper part."""
    b = BORDERS.get(kind)
    if b is None:
        _warn_derived('card frame', kind)
        b = dict(rim=_name_colour(kind, 'rim', 0.5, 0.8), inner=_name_colour(kind, 'inner', 0.6, 0.2),
                 accent=_name_colour(kind, 'accent', 0.2, 1.0))
    rim, inner, accent = rgba(b['rim']), rgba(b['inner']), rgba(b['accent'])
    c = Canvas(128, 176)
    c.rect(2, 2, 126, 174, shade(rim, 0.55), radius=12)
    c.rect(6, 6, 122, 170, lambda x, y: mix(shade(inner, 1.6), inner, y / 176.0), radius=9)
    c.frame(6, 6, 122, 170, 4, rim, radius=9)
    c.frame(16, 16, 112, 116, 3, accent, radius=6)              # portrait window
    c.rect(20, 130, 108, 156, shade(rim, 0.35), radius=5)        # name plate
    c.frame(20, 130, 108, 156, 2, rim, radius=5)
    for x, y in ((12, 12), (116, 12), (12, 164), (116, 164)):
        c.star(x, y, 7, 3, 4, accent)
    if kind == '首领':
        c.polygon([(30, 4), (40, -6), (46, 8)], accent)
        c.polygon([(98, 4), (88, -6), (82, 8)], accent)
        c.star(64, 166, 9, 4, 5, GOLD)
    return c


def card_back():
    """The back of a fighter's card while it waits to come back."""
    c = Canvas(128, 176)
    c.rect(2, 2, 126, 174, rgba('#3a1010'), radius=12)
    c.frame(6, 6, 122, 170, 4, rgba('#c08a3a'), radius=9)
    for i in range(5):
        c.ring(64, 88, 12 + i * 12, 2, rgba('#c08a3a', 0.5))
    c.star(64, 88, 20, 8, 8, rgba('#f1ac33'))
    return c


def back_fill():
    """The revive gauge on the card back."""
    c = Canvas(96, 12)
    c.rect(0, 0, 96, 12, rgba('#ffffff'), radius=6)
    return c


# ---------------------------------------------------------------- card icons

TYPE_COLOURS = {0: '#c8402c', 1: '#2c6ac8', 2: '#7a4ac8'}


def _katana(c, ax, ay, bx, by, colour=WHITE, width=6):
    c.line(ax, ay, bx, by, width, colour)
    gx, gy = ax + (bx - ax) * 0.22, ay + (by - ay) * 0.22
    nx, ny = -(by - ay), bx - ax
    k = 10.0 / math.hypot(nx, ny)
    c.line(gx - nx * k, gy - ny * k, gx + nx * k, gy + ny * k, 5, GOLD)
    c.line(ax, ay, gx, gy, width + 2, rgba('#3a2a1a'))


def _bottle(c, colour):
    c.rect(54, 24, 74, 40, rgba('#c8b080'), radius=3)
    c.ellipse(64, 76, 30, 34, rgba('#e8f0ff', 0.9))
    c.ellipse(64, 82, 25, 26, colour)
    c.glow(56, 72, 12, (1, 1, 1, 0.8))


def _shield(c, colour):
    c.polygon([(64, 18), (102, 32), (96, 82), (64, 110), (32, 82), (26, 32)], colour)
    c.polygon([(64, 28), (92, 38), (87, 78), (64, 98), (41, 78), (36, 38)], shade(colour, 0.6))


def _kunai(c, cx, cy, angle, colour=STEEL):
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)
    nx, ny = -dy, dx
    tip = (cx + dx * 40, cy + dy * 40)
    c.polygon([tip, (cx + nx * 12, cy + ny * 12), (cx - nx * 12, cy - ny * 12)], colour)
    c.line(cx, cy, cx - dx * 30, cy - dy * 30, 6, rgba('#3a2a1a'))
    c.ring(cx - dx * 36, cy - dy * 36, 6, 3, colour)


ICON_MOTIFS = {
    '劈砍': lambda c: _katana(c, 30, 100, 100, 26),
    '三连斩': lambda c: [c.arc(64, 64, r, 7, 200, 340, WHITE) for r in (22, 34, 46)],
    '蓄势猛冲': lambda c: (c.polygon([(108, 64), (58, 30), (58, 50), (20, 50), (20, 78), (58, 78), (58, 98)], WHITE),
                       c.glow(30, 64, 24, (1.0, 0.7, 0.2, 0.8))),
    '鬼斩': lambda c: (c.glow(64, 64, 50, (0.6, 0.1, 0.9, 0.8)), _katana(c, 28, 104, 104, 24, rgba('#e0c8ff'))),
    '拔刀斩': lambda c: (c.rect(18, 58, 110, 70, rgba('#3a2a1a'), radius=5), _katana(c, 40, 64, 112, 64)),
    '佯攻': lambda c: (_katana(c, 30, 100, 100, 26, rgba('#ffffff', 0.45)), c.arc(64, 64, 40, 6, 30, 150, WHITE)),
    '基础群攻': lambda c: [c.arc(64, 64, 44, 8, s, s + 100, WHITE) for s in (0, 120, 240)],
    '飞针': lambda c: [c.line(30 + i * 14, 100, 70 + i * 14, 24, 3, STEEL) for i in range(3)],
    '半月斩': lambda c: c.arc(64, 72, 40, 14, 270, 90, rgba('#a0e0ff')),
    '燕返': lambda c: (c.arc(64, 64, 38, 8, 300, 60, WHITE), c.arc(64, 64, 38, 8, 120, 240, WHITE),
                      c.polygon([(40, 64), (64, 52), (88, 64), (64, 70)], rgba('#202020'))),
    '苦无': lambda c: _kunai(c, 64, 70, 30),
    '手里剑': lambda c: (c.star(64, 64, 42, 12, 4, STEEL, 45), c.circle(64, 64, 7, STEEL_DARK)),
    '吹矢': lambda c: (c.rect(20, 58, 96, 68, rgba('#8a6a3a'), radius=4), c.line(96, 63, 116, 63, 2, STEEL)),
    '舍身': lambda c: (c.glow(64, 64, 52, (1, 0.2, 0.1, 0.9)), _katana(c, 30, 100, 100, 26)),
    '卸甲': lambda c: (_shield(c, STEEL), c.line(40, 30, 90, 100, 8, rgba('#ff4030'))),
    '翻滚': lambda c: (c.arc(64, 64, 34, 10, 40, 320, WHITE), c.polygon([(86, 30), (100, 44), (82, 50)], WHITE)),
    '招架': lambda c: (_katana(c, 30, 100, 100, 26), _katana(c, 98, 100, 28, 26)),
    '格挡': lambda c: (_shield(c, rgba('#3a3a44')), _katana(c, 64, 108, 64, 20)),
    '盾甲': lambda c: _shield(c, rgba('#5ab0ff')),
    '识破': lambda c: (c.ellipse(64, 64, 46, 24, WHITE), c.circle(64, 64, 16, rgba('#2c6ac8')), c.circle(64, 64, 7, BLACK)),
    '坚毅': lambda c: (_shield(c, GOLD), c.star(64, 62, 18, 8, 5, WHITE)),
    '仁义': lambda c: (c.circle(48, 56, 20, rgba('#ff8080')), c.circle(80, 56, 20, rgba('#ff8080')),
                      c.polygon([(30, 64), (98, 64), (64, 104)], rgba('#ff8080'))),
    '禁忌力量': lambda c: (c.glow(64, 64, 52, (0.7, 0.1, 1.0, 0.9)), c.star(64, 64, 36, 14, 6, rgba('#ffd0ff'))),
    '鬼神之力': lambda c: (c.glow(64, 64, 52, (1.0, 0.3, 0.1, 0.9)),
                        c.polygon([(64, 14), (82, 60), (70, 60), (80, 114), (46, 54), (60, 54)], GOLD)),
    '影子模仿': lambda c: (c.ellipse(52, 60, 20, 34, rgba('#101018')), c.ellipse(78, 64, 20, 34, rgba('#5a5a7a', 0.8))),
    '以逸待劳': lambda c: (c.ring(64, 64, 38, 8, WHITE), c.line(64, 64, 64, 38, 6, WHITE), c.line(64, 64, 82, 72, 6, WHITE)),
    '紧急包扎': lambda c: (c.rect(28, 50, 100, 78, rgba('#f0e8d8'), radius=10), c.rect(50, 28, 78, 100, rgba('#f0e8d8'), radius=10),
                        c.rect(56, 56, 72, 72, rgba('#d02828'), radius=2)),
    '基础治疗': lambda c: (c.rect(28, 52, 100, 76, rgba('#60e080'), radius=6), c.rect(52, 28, 76, 100, rgba('#60e080'), radius=6)),
    '补气散': lambda c: _bottle(c, rgba('#60d0ff')),
    '养颜丹': lambda c: (c.circle(64, 64, 30, rgba('#ff90c0')), c.glow(54, 54, 14, (1, 1, 1, 0.9))),
    '强力丸': lambda c: (c.circle(64, 64, 30, rgba('#ff6030')), c.glow(54, 54, 14, (1, 1, 1, 0.9))),
    '凝神露': lambda c: _bottle(c, rgba('#a080ff')),
    '壮骨酒': lambda c: (c.ellipse(64, 44, 18, 16, rgba('#c89040')), c.ellipse(64, 84, 28, 26, rgba('#c89040')),
                       c.rect(58, 14, 70, 30, rgba('#8a5a20'), radius=2)),
    '洗髓膏': lambda c: (c.ellipse(64, 84, 40, 18, rgba('#e0e0c0')), c.ellipse(64, 74, 36, 14, rgba('#80e0c0'))),
}


def card_icon(skill_id, skill_type):
    c = Canvas(128, 128)
    base = rgba(TYPE_COLOURS.get(skill_type, '#606060'))
    c.rect(0, 0, 128, 128, lambda x, y: mix(shade(base, 1.3), shade(base, 0.45), (x + y) / 256.0), radius=10)
    c.glow(64, 64, 64, (1, 1, 1, 0.25))
    motif = ICON_MOTIFS.get(skill_id)
    if motif:
        motif(c)
    else:
        _warn_derived('card icon', skill_id)
        _name_star(c, skill_id)
    return c


def card_type(type_index):
    """A small badge per card kind: sword, shield or swirl."""
    c = Canvas(64, 64)
    base = rgba(TYPE_COLOURS[type_index])
    c.circle(32, 32, 30, shade(base, 0.6))
    c.circle(32, 32, 26, base)
    if type_index == 0:
        c.line(18, 46, 46, 18, 6, WHITE)
        c.line(20, 34, 30, 44, 4, GOLD)
    elif type_index == 1:
        c.polygon([(32, 12), (50, 20), (46, 40), (32, 52), (18, 40), (14, 20)], WHITE)
    else:
        c.arc(32, 32, 14, 5, 0, 300, WHITE)
        c.circle(32, 32, 4, WHITE)
    return c


RANK_COLOURS = ['#ffffff', '#325ae6', '#a032dc', '#f1ac33']


def card_rank(level):
    """Rank pips: one star per level in the rank's colour."""
    c = Canvas(96, 32)
    colour = rgba(RANK_COLOURS[level - 1])
    for i in range(level):
        x = 48 + (i - (level - 1) / 2.0) * 22
        c.star(x, 16, 11, 5, 5, shade(colour, 0.5))
        c.star(x, 16, 9, 4, 5, colour)
    return c


# ---------------------------------------------------------------- effect sprites (white, tinted in use)

def fx_sprites():
    s = {}
    c = Canvas(64, 64); c.glow(32, 32, 31, WHITE, 1.6); s['glow'] = c
    c = Canvas(128, 128); c.ring(64, 64, 52, 10, WHITE, soft=3); s['ring'] = c
    c = Canvas(128, 128); c.arc(64, 80, 54, 16, 280, 80, WHITE, soft=2); s['slash'] = c
    c = Canvas(128, 128)
    c.star(64, 64, 60, 10, 4, WHITE, 0, soft=1.5); c.star(64, 64, 36, 8, 4, WHITE, 45); s['spark'] = c
    c = Canvas(128, 128); c.star(64, 64, 62, 26, 8, WHITE, 0, soft=2); c.glow(64, 64, 40, WHITE); s['burst'] = c
    c = Canvas(128, 128)
    c.polygon([(64, 8), (112, 28), (104, 84), (64, 120), (24, 84), (16, 28)], (1, 1, 1, 0.35))
    _shield_outline(c); s['shield'] = c
    c = Canvas(96, 96); c.rect(36, 8, 60, 88, WHITE, radius=6); c.rect(8, 36, 88, 60, WHITE, radius=6); s['cross'] = c
    c = Canvas(64, 96); c.polygon([(32, 4), (60, 40), (42, 40), (42, 92), (22, 92), (22, 40), (4, 40)], WHITE); s['arrow'] = c
    c = Canvas(128, 128)
    for i in range(3):
        c.arc(64, 64, 20 + i * 16, 6, i * 120, i * 120 + 220, WHITE)
    s['swirl'] = c
    c = Canvas(32, 96)
    c.polygon([(16, 0), (28, 40), (4, 40)], WHITE); c.rect(13, 40, 19, 80, rgba('#604020')); c.ring(16, 86, 6, 3, WHITE)
    s['kunai'] = c
    c = Canvas(64, 64); c.star(32, 32, 30, 8, 4, WHITE, 45); c.circle(32, 32, 5, (0.3, 0.3, 0.3, 1)); s['shuriken'] = c
    c = Canvas(16, 64); c.polygon([(8, 0), (11, 56), (5, 56)], WHITE); c.glow(8, 58, 6, WHITE); s['needle'] = c
    c = Canvas(128, 64); c.arc(64, 64, 56, 18, 270, 90, WHITE, soft=2); s['crescent'] = c
    c = Canvas(128, 128)
    for (x, y, r) in ((44, 60, 30), (80, 52, 28), (64, 82, 34), (90, 84, 22), (36, 88, 20)):
        c.glow(x, y, r, WHITE, 1.2)
    s['mist'] = c
    c = Canvas(128, 128)
    c.ring(64, 64, 50, 8, WHITE)
    for i in range(12):
        a = math.radians(i * 30)
        c.polygon([(64 + math.sin(a) * 54, 64 - math.cos(a) * 54), (64 + math.sin(a + 0.2) * 44, 64 - math.cos(a + 0.2) * 44),
                   (64 + math.sin(a - 0.2) * 44, 64 - math.cos(a - 0.2) * 44)], WHITE)
    c.ring(64, 64, 30, 5, WHITE)
    s['trap'] = c
    c = Canvas(128, 64)
    for i, x in enumerate((24, 64, 104)):
        c.star(x, 32 - (i % 2) * 10, 16, 6, 5, WHITE, i * 20)
    s['stars'] = c
    c = Canvas(32, 128); c.rect(10, 0, 22, 128, WHITE, radius=6); s['streak'] = c
    c = Canvas(64, 64)
    c.line(12, 60, 12, 6, 4, WHITE); c.polygon([(14, 6), (58, 18), (14, 32)], WHITE); s['flag'] = c
    c = Canvas(96, 96); c.ellipse(48, 48, 44, 26, WHITE); c.circle(48, 48, 16, (0, 0, 0, 1)); c.circle(48, 48, 7, WHITE)
    s['eye'] = c
    return s


def _shield_outline(c):
    pts = [(64, 8), (112, 28), (104, 84), (64, 120), (24, 84), (16, 28)]
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        c.line(a[0], a[1], b[0], b[1], 8, WHITE)


# ---------------------------------------------------------------- environments

ENVIRONMENTS = {
    '道场': dict(top='#4a3420', bottom='#8a6a44', motif='dojo'),
    '山道': dict(top='#6a8ab0', bottom='#5a6a3a', motif='mountain'),
    '竹林': dict(top='#2a4a2a', bottom='#1a2a14', motif='bamboo'),
    '屋敷': dict(top='#2a2436', bottom='#4a3a30', motif='house'),
    '战场': dict(top='#5a4a3a', bottom='#2a1e14', motif='field'),
    '神社': dict(top='#3a2a5a', bottom='#6a3a2a', motif='torii'),
    '山顶': dict(top='#8ab0d0', bottom='#d0d8e0', motif='peak'),
    '修罗场': dict(top='#2a0008', bottom='#6a0a0a', motif='hell'),
}


def environment(name):
    """A 216 x 384 backdrop (drawn on a 108 x 192 grid, shown six times larger) with a motif per place."""
    e = ENVIRONMENTS[name]
    c = Canvas(108, 192, scale=2)
    c.gradient(rgba(e['top']), rgba(e['bottom']))
    m = e['motif']
    if m == 'dojo':
        for x in range(0, 108, 18):
            c.line(x, 0, x, 192, 1.5, rgba('#2a1a0a', 0.5))
        c.rect(0, 86, 108, 106, rgba('#2a1a0a', 0.35))
    elif m == 'mountain':
        c.polygon([(-10, 120), (30, 50), (70, 120)], rgba('#3a4a5a', 0.8))
        c.polygon([(40, 130), (85, 40), (130, 130)], rgba('#2a3a4a', 0.8))
        c.polygon([(78, 54), (85, 40), (92, 54)], rgba('#ffffff', 0.8))
    elif m == 'bamboo':
        for x, w in ((8, 5), (26, 4), (50, 6), (74, 4), (96, 5)):
            c.rect(x, 0, x + w, 192, rgba('#4a8a3a', 0.8))
            for y in range(10, 192, 28):
                c.line(x - 1, y, x + w + 1, y, 1.5, rgba('#2a5a1a'))
    elif m == 'house':
        c.rect(0, 60, 108, 132, rgba('#1a1420', 0.6))
        for x in range(6, 108, 20):
            c.rect(x, 70, x + 14, 120, rgba('#e8d8b0', 0.25))
        c.polygon([(-6, 62), (54, 36), (114, 62)], rgba('#141018', 0.8))
    elif m == 'field':
        for x, h in ((14, 30), (40, 24), (70, 34), (94, 20)):
            c.line(x, 150, x + 4, 150 - h, 1.5, rgba('#1a1008', 0.8))
            c.polygon([(x + 4, 150 - h), (x + 16, 146 - h), (x + 4, 142 - h)], rgba('#8a1a1a', 0.7))
        c.glow(80, 40, 24, rgba('#ff8a3a', 0.5))
    elif m == 'torii':
        red = rgba('#c8281e', 0.9)
        c.rect(26, 60, 32, 140, red)
        c.rect(76, 60, 82, 140, red)
        c.rect(14, 54, 94, 62, red, radius=2)
        c.rect(20, 72, 88, 77, red)
        c.glow(54, 30, 16, rgba('#fff0c0', 0.7))
    elif m == 'peak':
        c.polygon([(-10, 150), (54, 40), (118, 150)], rgba('#6a7a8a', 0.7))
        c.polygon([(38, 68), (54, 40), (70, 68)], rgba('#ffffff', 0.9))
        for y in (60, 100, 140):
            c.ellipse(20 + y % 50, y, 26, 5, rgba('#ffffff', 0.5))
    elif m == 'hell':
        for x in range(0, 108, 14):
            c.polygon([(x, 192), (x + 7, 150 - (x * 7) % 30), (x + 14, 192)], rgba('#ff4a10', 0.5))
        c.glow(54, 96, 50, rgba('#ff2a10', 0.25))
    c.rect(0, 0, 108, 192, rgba('#000000', 0.2))  # dimmed so the cards stand out
    return c


# ---------------------------------------------------------------- buff icons

# Buffs that hurt their carrier get a red ground, the others a blue one.
DEBUFFS = {'流血', '易伤', '硬直', '卸甲', '破盾', '瞄准', '消耗-'}

BUFF_MOTIFS = {
    '流血': lambda c: [c.ellipse(44 + i * 20, 58 + (i % 2) * 18, 10, 16, rgba('#ff3030')) for i in range(3)],
    '易伤': lambda c: (_shield(c, rgba('#a0a0a8')), c.line(46, 26, 82, 104, 7, rgba('#ff3030')),
                      c.line(82, 26, 46, 104, 7, rgba('#ff3030'))),
    '神力': lambda c: (c.glow(64, 64, 52, (1.0, 0.5, 0.1, 0.9)),
                      c.polygon([(64, 14), (82, 60), (70, 60), (80, 114), (46, 54), (60, 54)], GOLD)),
    '护盾': lambda c: _shield(c, rgba('#5ab0ff')),
    '自动格挡': lambda c: (_shield(c, STEEL), c.arc(64, 64, 50, 6, 200, 340, WHITE)),
    '硬直': lambda c: [c.star(40 + i * 24, 44 + (i % 2) * 14, 14, 6, 5, rgba('#ffe060')) for i in range(3)],
    '伤害+': lambda c: (_katana(c, 30, 100, 100, 26), c.rect(84, 24, 92, 56, GOLD), c.rect(72, 36, 104, 44, GOLD)),
    '消耗-': lambda c: (c.circle(64, 64, 34, rgba('#60d0ff')), c.rect(44, 58, 84, 70, WHITE, radius=3)),
    '出手时间0': lambda c: (c.ring(64, 64, 38, 8, WHITE), c.line(64, 64, 64, 34, 6, WHITE),
                         c.polygon([(96, 30), (112, 52), (86, 50)], GOLD)),
    '消耗减半': lambda c: (c.circle(64, 64, 34, rgba('#60d0ff')), c.rect(40, 60, 88, 68, WHITE, radius=3),
                        c.circle(64, 44, 6, WHITE), c.circle(64, 84, 6, WHITE)),
    '瞄准': lambda c: (c.ring(64, 64, 36, 6, rgba('#ff5050')), c.circle(64, 64, 8, rgba('#ff5050')),
                      c.line(64, 16, 64, 40, 5, rgba('#ff5050')), c.line(64, 88, 64, 112, 5, rgba('#ff5050')),
                      c.line(16, 64, 40, 64, 5, rgba('#ff5050')), c.line(88, 64, 112, 64, 5, rgba('#ff5050'))),
    '承受伤害减半': lambda c: (_shield(c, rgba('#5ab0ff')), c.rect(40, 60, 88, 68, WHITE, radius=3)),
    '破盾': lambda c: (_shield(c, STEEL), c.polygon([(60, 20), (72, 56), (58, 66), (70, 108), (52, 64), (64, 56)],
                                                    rgba('#1a1a1a'))),
}


def buff_icon(buff_id):
    c = Canvas(128, 128)
    base = rgba('#8a2020' if buff_id in DEBUFFS else '#204a8a')
    c.circle(64, 64, 62, shade(base, 0.55))
    c.circle(64, 64, 56, base)
    motif = BUFF_MOTIFS.get(buff_id) or ICON_MOTIFS.get(buff_id)
    if motif:
        motif(c)
    else:
        _warn_derived('buff icon', buff_id)
        _name_star(c, buff_id)
    return c
