"""Object templates of the battle: fighter carrier and looks, bullets, areas, effects, scenery."""

FX = 'Sprites/Fx/'


def colour(hex_colour, alpha=1.0):
    h = hex_colour.lstrip('#')
    return {'r': round(int(h[0:2], 16) / 255.0, 3), 'g': round(int(h[2:4], 16) / 255.0, 3),
            'b': round(int(h[4:6], 16) / 255.0, 3), 'a': alpha}


def vec(x=0.0, y=0.0, z=0.0):
    return {'x': x, 'y': y, 'z': z}


def obj(name, components=(), children=(), position=None, scale=None, rotation=None, active=None):
    node = {'name': name}
    if active is not None:
        node['active'] = active
    transform = {}
    if position is not None:
        transform['localPosition'] = vec(*position)
    if rotation is not None:
        transform['localEulerAngles'] = vec(0.0, 0.0, rotation)
    if scale is not None:
        s = scale if isinstance(scale, (tuple, list)) else (scale, scale, 1.0)
        transform['localScale'] = vec(*s)
    if transform:
        node['transform'] = transform
    if components:
        node['components'] = list(components)
    if children:
        node['children'] = list(children)
    return node


def comp(kind, **fields):
    entry = {'type': kind}
    if fields:
        entry['fields'] = fields
    return entry


def sprite(path, tint='#ffffff', alpha=1.0, order=0):
    return comp('SpriteRenderer', sprite=path, color=colour(tint, alpha), sortingOrder=order)


# Animator tracks: 0 position, 1 scale, 2 alpha, 3 colour, 4 rotation.
def track(prop, keys):
    out = []
    for t, v in keys:
        if prop == 2:
            value = {'x': v}
        elif prop == 4:
            value = vec(0.0, 0.0, v)
        elif prop == 1:
            value = vec(v, v, 1.0) if not isinstance(v, (tuple, list)) else vec(*v)
        else:
            value = vec(*v)
        out.append({'time': round(t, 4), 'value': value})
    return {'property': prop, 'keys': out}


def state(name, length, tracks, loop=False):
    return {'name': name, 'length': length, 'loop': loop, 'tracks': tracks}


def animator(states, default=''):
    fields = {'states': states}
    if default:
        fields['defaultState'] = default
    return comp('Animator', **fields)


# ---------------------------------------------------------------- fighters

BIND_POINTS = [  # key, local position on the carrier (world units; the body card is 1.6 x 2.2)
    ('Body', (0.0, 0.0)), ('Hurt', (0.0, 0.2)), ('HurtBlock', (0.0, -0.3)), ('Block', (0.0, -0.1)),
    ('Bullet', (0.0, 0.4)), ('SkillName', (0.0, 1.25)), ('Attack', (0.0, 0.3)), ('Flag', (0.55, 0.85)),
]


def character_carrier():
    points = [obj(key, [comp('UnitBindPoint', key=key)], position=(x, y, 0.0)) for key, (x, y) in BIND_POINTS]
    return obj('CharacterObj',
               [comp('ChaState'), comp('UnitMove'), comp('UnitAnim'), comp('UnitRotate'), comp('UnitBindManager'),
                comp('Hud')],
               [obj('ViewContainer', [comp('ViewContainer')])] + points)


def _rest(length):
    return [track(0, [(0.0, (0, 0, 0)), (length, (0, 0, 0))]), track(4, [(0.0, 0.0), (length, 0.0)])]


def actor_states():
    """The clips the fighters' animation set plays; they move and tilt the card and end at rest."""
    def swing(length, tilt, lift):
        return [track(4, [(0.0, 0.0), (length * 0.3, -tilt), (length * 0.55, tilt * 0.6), (length, 0.0)]),
                track(0, [(0.0, (0, 0, 0)), (length * 0.4, (0, lift, 0)), (length, (0, 0, 0))])]
    return [
        state('Idle', 0.5, _rest(0.5)),
        state('Attack', 0.6, swing(0.6, 12.0, 0.12)),
        state('Attack1', 0.5, swing(0.5, 9.0, 0.08)),
        state('Attack2', 0.5, swing(0.5, -9.0, 0.08)),
        state('Attack3', 0.7, swing(0.7, 16.0, 0.18)),
        state('Hurt', 0.3, [track(0, [(0.0, (0, 0, 0)), (0.06, (0.14, 0, 0)), (0.13, (-0.1, 0, 0)),
                                      (0.2, (0.06, 0, 0)), (0.3, (0, 0, 0))]),
                            track(4, [(0.0, 0.0), (0.3, 0.0)])]),
        state('Dodge', 0.3, [track(0, [(0.0, (0, 0, 0)), (0.1, (-0.7, 0, 0)), (0.3, (0, 0, 0))]),
                             track(4, [(0.0, 0.0), (0.1, 10.0), (0.3, 0.0)])]),
        state('PowerUp', 1.33, [track(0, [(0.0, (0, 0, 0)), (0.33, (0, 0.16, 0)), (0.66, (0, 0, 0)),
                                          (1.0, (0, 0.16, 0)), (1.33, (0, 0, 0))]),
                                track(4, [(0.0, 0.0), (1.33, 0.0)])]),
        state('Fire', 0.5, [track(0, [(0.0, (0, 0, 0)), (0.1, (0, -0.1, 0)), (0.5, (0, 0, 0))]),
                            track(4, [(0.0, 0.0), (0.1, 6.0), (0.5, 0.0)])]),
        state('Dead', 0.4, [track(0, [(0.0, (0, 0, 0)), (0.1, (0, -0.12, 0)), (0.4, (0, 0, 0))]),
                            track(4, [(0.0, 0.0), (0.1, -8.0), (0.4, 0.0)])]),
        state('药剂', 0.6, [track(0, [(0.0, (0, 0, 0)), (0.2, (0, 0.22, 0)), (0.4, (0, 0, 0)),
                                     (0.5, (0, 0.06, 0)), (0.6, (0, 0, 0))]),
                            track(4, [(0.0, 0.0), (0.6, 0.0)])]),
    ]


def fighter_look(name, scale):
    """A card on the board: the frame ("border"), the portrait ("icon") set by the fighter, a shadow."""
    return obj(name, [comp('ChaFlip'), animator(actor_states(), 'Idle')], [
        obj('shadow', [sprite(FX + 'glow', '#000000', 0.55, -1)], position=(0.0, -0.95 * scale, 0.0),
            scale=(2.6 * scale, 0.9 * scale, 1.0)),
        obj('border', [comp('SpriteRenderer', color=colour('#ffffff'), sortingOrder=0)], scale=scale),
        obj('icon', [comp('SpriteRenderer', color=colour('#ffffff'), sortingOrder=1), comp('HurtFlash')],
            position=(0.0, 0.22 * scale, 0.0), scale=0.74 * scale),
        name_plate(scale),
    ])


def name_plate(scale):
    """The fighter's name on the frame's plate (the frame's pixels 20-108 x 130-156 of 128 x 176)."""
    return {
        'name': 'plate',
        'transform': {'type': 'RectTransform', 'anchoredPosition': {'x': 0.0, 'y': -0.55 * scale},
                      'sizeDelta': {'x': 88, 'y': 26}, 'localScale': vec(0.01 * scale, 0.01 * scale, 1.0)},
        'components': [comp('Canvas', renderMode=2, sortingOrder=1)],
        'children': [{
            'name': 'name',
            'transform': {'type': 'RectTransform', 'sizeDelta': {'x': 88, 'y': 26}},
            'components': [comp('Text', text='', fontSize=18, alignment=4, horizontalOverflow=1,
                                color=colour('#f4ead2'), raycastTarget=False)],
        }],
    }


def back():
    """The card's back while its fighter waits to come back, with the fill that counts the wait."""
    return obj('Back', [comp('SightEffect', duration=1.0)], [
        obj('card', [sprite('Sprites/Card/back', order=4)], scale=1.2),
        obj('fill', [comp('SpriteFill'), sprite('Sprites/Card/back_fill', '#f1ac33', 0.9, 5)],
            position=(0.0, -0.72, 0.0), scale=(1.1, 1.0, 1.0)),
    ])


# ---------------------------------------------------------------- bullets and areas

def moving_carrier(name, state_type):
    return obj(name, [comp(state_type), comp('UnitMove'), comp('UnitRotate')],
               [obj('ViewContainer', [comp('ViewContainer')])])


def spin(length, turns=1.0):
    return state('spin', length, [track(4, [(0.0, 0.0), (length, -360.0 * turns)])], loop=True)


def pulse(length, low, high):
    return state('pulse', length, [track(1, [(0.0, low), (length / 2, high), (length, low)])], loop=True)


BULLET_LOOKS = {
    'l_击中1': lambda: obj('l_击中1', [], [
        obj('glow', [sprite(FX + 'glow', '#ffd080', 1.0, 12)], scale=0.7),
        obj('core', [sprite(FX + 'glow', '#ffffff', 1.0, 13)], scale=0.3)]),
    's_苦无': lambda: obj('s_苦无', [], [
        obj('trail', [sprite(FX + 'streak', '#c0d0ff', 0.4, 11)], position=(0, -0.5, 0), scale=(0.6, 0.6, 1.0)),
        obj('kunai', [sprite(FX + 'kunai', '#d0d8e0', 1.0, 12)], scale=0.8)]),
    's_手里剑': lambda: obj('s_手里剑', [], [
        obj('shuriken', [sprite(FX + 'shuriken', '#c8d0d8', 1.0, 12), animator([spin(0.25)], 'spin')], scale=0.9)]),
    's_飞针': lambda: obj('s_飞针', [], [
        obj('trail', [sprite(FX + 'streak', '#a0ffa0', 0.35, 11)], position=(0, -0.35, 0), scale=(0.3, 0.4, 1.0)),
        obj('needle', [sprite(FX + 'needle', '#e0ffe0', 1.0, 12)], scale=0.8)]),
    's_半月斩_飞行': lambda: obj('s_半月斩_飞行', [], [
        obj('wave', [sprite(FX + 'crescent', '#80e0ff', 0.95, 12), animator([pulse(0.3, 1.1, 1.3)], 'pulse')],
            scale=1.2),
        obj('glow', [sprite(FX + 'glow', '#40a0ff', 0.5, 11)], scale=1.6)]),
}


def aoe_blood_mist():
    return obj('w_血流成河', [], [
        obj('mist', [sprite(FX + 'mist', '#a00010', 0.55, 7),
                     animator([state('drift', 2.0, [track(4, [(0.0, 0.0), (2.0, 360.0)]),
                                                     track(2, [(0.0, 0.45), (1.0, 0.65), (2.0, 0.45)])], loop=True)],
                              'drift')], scale=2.4),
        obj('drops', [sprite(FX + 'burst', '#ff2030', 0.35, 8), animator([pulse(1.2, 1.2, 1.6)], 'pulse')],
            scale=1.4),
    ])


# ---------------------------------------------------------------- effects

def _fade(length, a0=1.0, peak_at=0.15):
    return track(2, [(0.0, a0 * 0.3), (length * peak_at, a0), (length, 0.0)])


def part(name, sprite_name, tint, size, length, grow=(0.6, 1.2), alpha=1.0, spin_deg=0.0, rotation=0.0,
         position=(0.0, 0.0), order=10, loop=False, delay=0.0):
    """One animated sprite of an effect: it grows from grow[0] to grow[1] times `size` and fades out
    (or, looping, breathes between the two)."""
    if loop:
        tracks = [track(1, [(0.0, size * grow[0]), (length / 2, size * grow[1]), (length, size * grow[0])]),
                  track(2, [(0.0, alpha * 0.6), (length / 2, alpha), (length, alpha * 0.6)])]
    else:
        keys = [(0.0, size * grow[0]), (length, size * grow[1])]
        if delay > 0.0:
            keys.insert(0, (0.0, 0.0))
            keys[1] = (delay, size * grow[0])
        tracks = [track(1, keys), _fade(length, alpha) if delay <= 0.0 else
                  track(2, [(0.0, 0.0), (delay, alpha), (length, 0.0)])]
    if spin_deg:
        tracks.append(track(4, [(0.0, rotation), (length, rotation + spin_deg)]))
    return obj(name, [sprite(FX + sprite_name, tint, alpha, order),
                      animator([state('play', length, tracks, loop=loop)], 'play')],
               position=(position[0], position[1], 0.0), scale=size * grow[0], rotation=rotation)


def effect(name, duration, parts):
    return obj(name, [comp('SightEffect', duration=duration)], parts)


def hit(name, tint, size=1.0, length=0.35, extra=()):
    return effect(name, length, [part('burst', 'burst', tint, size, length, (0.4, 1.3)),
                                 part('spark', 'spark', '#ffffff', size * 0.8, length, (0.5, 1.1), spin_deg=45.0)]
                  + list(extra))


def slash(name, tint, size=1.6, length=0.35, rotation=0.0, extra=()):
    return effect(name, length, [part('slash', 'slash', tint, size, length, (0.8, 1.25), rotation=rotation,
                                      spin_deg=-25.0)] + list(extra))


def aura(name, tint, length=1.0, sprite_name='ring', size=1.8):
    return effect(name, length, [part('ring', sprite_name, tint, size, length, (0.3, 1.2)),
                                 part('glow', 'glow', tint, size * 1.1, length, (0.6, 1.0), alpha=0.7, order=9)])


def heal(name, tint, length=1.0):
    return effect(name, length, [
        part('glow', 'glow', tint, 2.0, length, (0.6, 1.1), alpha=0.7, order=9),
        part('cross', 'cross', tint, 0.8, length, (0.5, 1.0), position=(0.0, 0.3)),
        part('ring', 'ring', tint, 1.6, length, (0.4, 1.1), alpha=0.8),
    ])


def buff_up(name, tint, length=1.0):
    return effect(name, length, [
        part('glow', 'glow', tint, 2.0, length, (0.6, 1.1), alpha=0.7, order=9),
        part('arrow', 'arrow', tint, 0.9, length, (0.6, 1.0), position=(-0.35, 0.2)),
        part('arrow2', 'arrow', tint, 0.7, length, (0.6, 1.0), position=(0.4, 0.0), delay=0.15),
    ])


def charge(name, tint, length=0.8, size=2.0):
    return effect(name, length, [part('ring', 'ring', tint, size, length, (1.3, 0.3), alpha=0.9),
                                 part('glow', 'glow', tint, size * 0.8, length, (0.3, 1.0), alpha=0.8, order=9)])


def stance(name, sprite_name, tint, size=1.8, alpha=0.7, behind=True):
    """A state that stays until removed: it breathes in a loop, as a halo behind the card so that the
    portrait stays readable (or over it, for small marks)."""
    order = -3 if behind else 8
    return effect(name, 1.0, [part('shape', sprite_name, tint, size, 1.2, (0.92, 1.05), alpha=alpha, order=order + 1,
                                   loop=True),
                              part('glow', 'glow', tint, size * 1.1, 1.2, (0.9, 1.1), alpha=alpha * 0.5, order=order,
                                   loop=True)])


EFFECTS = {
    'Effect/攻击动作': lambda n: effect(n, 0.3, [part('swing', 'streak', '#ffffff', 1.2, 0.3, (0.4, 1.3), alpha=0.7)]),
    'Effect/暴击底': lambda n: hit(n, '#f1ac33', 1.6, 0.4),
    'Effect/防御-效果1': lambda n: hit(n, '#80c0ff', 1.0, 0.3),
    'Effect/防御-武器': lambda n: slash(n, '#d0d8e0', 1.1, 0.3, rotation=60.0),
    'Effect/防御状态': lambda n: stance(n, 'ring', '#a0b0c0', 1.7, 0.6),
    'Effect/死亡和复活效果': lambda n: effect(n, 0.6, [part('flash', 'burst', '#ffffff', 2.2, 0.6, (0.3, 1.4)),
                                                 part('smoke', 'mist', '#606060', 2.4, 0.6, (0.6, 1.3), alpha=0.7)]),
    'Effect/Dash': lambda n: effect(n, 1.0, [
        part('streak1', 'streak', '#c0e0ff', 1.0, 0.4, (0.9, 1.1), alpha=0.6, position=(-0.5, 0.0), loop=True),
        part('streak2', 'streak', '#c0e0ff', 1.2, 0.5, (0.9, 1.1), alpha=0.6, position=(0.5, 0.2), loop=True)]),
    'Effect/s_眩晕': lambda n: effect(n, 1.0, [
        obj('stars', [sprite(FX + 'stars', '#ffe040', 1.0, 11), animator([spin(1.0)], 'spin')],
            position=(0.0, 0.9, 0.0), scale=0.9)]),
    'Effect/s_陷阱_出现': lambda n: effect(n, 0.5, [
        part('trap', 'trap', '#c08040', 1.4, 1.0, (0.95, 1.05), alpha=0.85, order=6, loop=True),
        part('appear', 'ring', '#ffd080', 1.6, 0.5, (0.3, 1.2))]),
    'Effect/s_陷阱_触发': lambda n: hit(n, '#ff8040', 1.4, 0.5),
    'Effect/l_击中3': lambda n: hit(n, '#ffa040', 1.0, 0.35),
    'Effect/buff/s_盾甲-guang': lambda n: stance(n, 'shield', '#60c0ff', 1.9, 0.9),
    'Effect/buff/s_识破_buff_dh': lambda n: effect(n, 1.0, [part('eye', 'eye', '#80d0ff', 0.45, 1.0, (0.5, 1.0))]),
    'Effect/击中/l_击中1': lambda n: hit(n, '#ffffff', 0.9, 0.3),
    'Effect/击中/l_击中3': lambda n: hit(n, '#ffa040', 1.0, 0.35),
    'Effect/击中/s_劈砍_jizhong': lambda n: hit(n, '#ff5030', 1.2, 0.4,
                                              [part('cut', 'slash', '#ffffff', 1.2, 0.3, (0.9, 1.2), rotation=40.0)]),
    'Effect/击中/s_半月斩_击中': lambda n: hit(n, '#60d0ff', 1.2, 0.4),
    'Effect/击中/s_拔刀斩_hit': lambda n: hit(n, '#ffe080', 1.3, 0.4,
                                            [part('cut', 'slash', '#ffffff', 1.4, 0.3, (0.9, 1.3), rotation=90.0)]),
    'Effect/击中/s_猛击_hit1': lambda n: hit(n, '#ff6040', 1.0, 0.35),
    'Effect/击中/s_猛击_hit2': lambda n: hit(n, '#ff5030', 1.15, 0.35),
    'Effect/击中/s_猛击_hit3': lambda n: hit(n, '#ff3020', 1.4, 0.4),
    'Effect/击中/s_蓄力重击_hit': lambda n: hit(n, '#ff9020', 1.8, 0.5),
    'Effect/击中/s_龙爪_hit2': lambda n: effect(n, 0.4, [
        part('claw%d' % i, 'streak', '#c060ff', 1.0, 0.4, (0.6, 1.1), rotation=35.0, position=(-0.3 + i * 0.3, 0.0))
        for i in range(3)] + [part('burst', 'burst', '#a040ff', 1.0, 0.4, (0.4, 1.2), alpha=0.7)]),
    'Effect/技能/l_刀光1': lambda n: slash(n, '#ffffff', 1.8, 0.3, rotation=30.0),
    'Effect/技能/l_刀光2': lambda n: slash(n, '#ffffff', 1.8, 0.3, rotation=-30.0),
    'Effect/技能/l_刀光3': lambda n: slash(n, '#ffe0c0', 2.2, 0.35, rotation=90.0),
    'Effect/技能/s_劈砍': lambda n: slash(n, '#ff8060', 2.0, 0.4, rotation=20.0),
    'Effect/技能/s_半月斩_刀光': lambda n: effect(n, 0.4, [part('wave', 'crescent', '#80e0ff', 2.0, 0.4, (0.6, 1.3))]),
    'Effect/技能/s_半月斩_聚气': lambda n: charge(n, '#60d0ff', 0.8),
    'Effect/技能/s_拔刀斩': lambda n: slash(n, '#ffe080', 2.4, 0.5, rotation=90.0),
    'Effect/技能/s_燕返': lambda n: effect(n, 0.5, [part('up', 'slash', '#ffffff', 1.8, 0.5, (0.8, 1.2), rotation=30.0),
                                              part('down', 'slash', '#c0e0ff', 1.8, 0.5, (0.8, 1.2), rotation=210.0,
                                                   delay=0.15)]),
    'Effect/技能/s_舍身': lambda n: aura(n, '#ff3020', 0.8, 'burst', 2.0),
    'Effect/技能/s_蓄力重击_ci': lambda n: effect(n, 0.4, [part('thrust', 'streak', '#ffa040', 1.6, 0.4, (0.5, 1.4))]),
    'Effect/技能/s_蓄力重击_juqi': lambda n: charge(n, '#ff9020', 0.8),
    'Effect/技能/s_鬼斩': lambda n: slash(n, '#c060ff', 2.6, 0.5, rotation=-20.0),
    'Effect/技能/s_鬼斩_hj': lambda n: charge(n, '#a040ff', 0.7, 2.2),
    'Effect/技能/s_鬼神之力': lambda n: aura(n, '#ff6020', 1.0, 'burst', 2.0),
    'Effect/技能/s_禁忌力量': lambda n: aura(n, '#b040ff', 1.0, 'swirl', 2.0),
    'Effect/技能/s_卸甲': lambda n: effect(n, 0.8, [part('shield', 'shield', '#a0a8b0', 1.6, 0.8, (1.0, 1.4)),
                                              part('break', 'burst', '#ff4030', 1.4, 0.6, (0.3, 1.2))]),
    'Effect/技能/s_强力丸': lambda n: buff_up(n, '#ff7030'),
    'Effect/技能/s_养颜': lambda n: heal(n, '#ff90c0'),
    'Effect/技能/s_治疗': lambda n: heal(n, '#60e080'),
    'Effect/技能/s_洗髓': lambda n: effect(n, 1.0, [part('swirl', 'swirl', '#60e0c0', 1.8, 1.0, (0.5, 1.1), spin_deg=-180.0),
                                              part('glow', 'glow', '#60e0c0', 2.0, 1.0, (0.6, 1.0), alpha=0.6, order=9)]),
    'Effect/技能/s_翻滚': lambda n: effect(n, 0.5, [part('roll', 'swirl', '#ffffff', 1.6, 0.5, (0.8, 1.1), spin_deg=-360.0)]),
    'Effect/技能/s_护甲': lambda n: stance(n, 'shield', '#f1c040', 1.85, 0.9),
    'Effect/技能/s_招架': lambda n: stance(n, 'slash', '#80b0ff', 1.6, 0.8, behind=False),
    'Effect/技能/格挡-黑': lambda n: stance(n, 'shield', '#202030', 1.9, 0.95),
    'Effect/技能/shipo_出现': lambda n: stance(n, 'eye', '#80d0ff', 0.6, 0.9, behind=False),
}


# ---------------------------------------------------------------- scenery

def environment(name):
    """A level's backdrop behind the board, covering a portrait screen of any height up to 2:1."""
    return obj(name, [], [
        obj('backdrop', [sprite('Sprites/Env/' + name, order=-98)], scale=3.6),
    ])


# ---------------------------------------------------------------- interface

TOAST_BAND, TOAST_BAND_ALPHA, TOAST_TEXT = '#1e150e', 0.94, '#fff6e0'


def toast():
    """A short message, light on a near-opaque dark band (well over 4.5:1 on any board); the handler
    sizes the band to the text."""
    rect = lambda size, pos=(0, 0): {'type': 'RectTransform', 'sizeDelta': {'x': size[0], 'y': size[1]},
                                     'anchoredPosition': {'x': pos[0], 'y': pos[1]}}
    return {
        'name': 'Toast',
        'transform': rect((600, 80)),
        'components': [comp('Image', color=colour(TOAST_BAND, TOAST_BAND_ALPHA), raycastTarget=False),
                       comp('ToastHandler', image='', text='text')],
        'children': [{
            'name': 'text',
            'transform': rect((600, 50)),
            'components': [comp('Text', text='', fontSize=36, alignment=4, horizontalOverflow=1,
                                color=colour(TOAST_TEXT), raycastTarget=False)],
        }],
    }
