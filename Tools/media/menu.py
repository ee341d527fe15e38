"""The main menu: its scene, the level page with the boss picker, the enemy details popup, the
battle page, and their art (level banners, lock, arrows, frames); the currency icons are the widgets'."""
import json
import os

import art
from raster import Canvas, rgba, mix
from templates import colour, comp

MENU = 'Sprites/Menu/'
MINI = 'Sprites/Mini/'

GOLD = '#f1ac33'
INK = '#1a120c'
PAPER = '#f4ead8'


# ---------------------------------------------------------------- art

def banner(env):
    """A 432 x 108 strip of the level's backdrop: the middle band of it, twice, the second mirrored."""
    full = art.environment(env)
    band_top, band = 120, 108
    c = Canvas(full.width * 2, band)
    for y in range(band):
        row = full.px[(band_top + y) * full.width:(band_top + y + 1) * full.width]
        c.px[y * c.width:y * c.width + full.width] = [list(p) for p in row]
        c.px[y * c.width + full.width:(y + 1) * c.width] = [list(p) for p in reversed(row)]
    return c


def lock():
    c = Canvas(80, 96)
    c.ring(40, 36, 20, 8, rgba('#c8c8d0'))
    c.rect(12, 40, 68, 90, rgba('#8a8a96'), radius=8)
    c.rect(16, 44, 64, 86, lambda x, y: mix(rgba('#e0e0e8'), rgba('#9a9aa6'), y / 96.0), radius=6)
    c.circle(40, 60, 7, rgba('#3a3a44'))
    c.rect(37, 62, 43, 76, rgba('#3a3a44'))
    return c


def arrow():
    """Points up; the down button turns it over."""
    c = Canvas(96, 96)
    c.circle(48, 48, 44, rgba('#5a3a20'))
    c.circle(48, 48, 40, lambda x, y: mix(rgba('#a8743c'), rgba('#6a4420'), y / 96.0))
    c.polygon([(48, 22), (74, 58), (58, 58), (58, 74), (38, 74), (38, 58), (22, 58)], rgba(PAPER))
    return c


def stamp():
    """The cleared seal."""
    c = Canvas(120, 120)
    c.ring(60, 60, 52, 8, rgba('#c8281e', 0.9))
    c.ring(60, 60, 38, 3, rgba('#c8281e', 0.8))
    c.star(60, 60, 26, 11, 5, rgba('#c8281e', 0.85))
    return c


def frame(rim, inner, radius=18, width=6, size=(128, 128)):
    """A sliced panel: a rim around a filled middle."""
    w, h = size
    c = Canvas(w, h)
    c.rect(1, 1, w - 1, h - 1, rgba(rim), radius=radius)
    c.rect(1 + width, 1 + width, w - 1 - width, h - 1 - width, rgba(inner), radius=max(2, radius - width))
    return c


def selected_frame():
    c = Canvas(128, 128)
    c.frame(3, 3, 125, 125, 8, rgba(GOLD), radius=14)
    return c


SLICED = {  # sprite name -> (picture, border in pixels)
    'panel': (lambda: frame('#6a4a2a', '#2a1e14'), 28),
    'entry': (lambda: frame('#8a6a3a', '#241a12', radius=14, width=5), 24),
    'button': (lambda: frame('#7a1e14', '#b8402a', radius=20, width=5), 28),
    'button-dark': (lambda: frame('#2a2a30', '#4a4a56', radius=20, width=5), 28),
    'tab': (lambda: frame('#3a2a1a', '#4a3624', radius=10, width=4), 20),
    'tab-on': (lambda: frame(GOLD, '#6a4a24', radius=10, width=6), 20),
    'pill': (lambda: frame('#4a3624', '#1e1610', radius=40, width=4, size=(128, 96)), 44),
}


def write_art(write_png, write):
    for env in art.ENVIRONMENTS:
        write_png(MINI + env, banner(env))
    for name, build in (('lock', lock), ('arrow', arrow), ('stamp', stamp), ('selected', selected_frame)):
        write_png(MENU + name, build())
    for name, (build, border) in SLICED.items():
        write_png(MENU + name, build())
        write(MENU + name + '.png.meta', json.dumps({'border': [border] * 4}) + '\n')


# ---------------------------------------------------------------- nodes

def rect(size=(0, 0), pos=(0, 0), anchor=None, pivot=None, stretch=False):
    t = {'type': 'RectTransform', 'anchoredPosition': {'x': pos[0], 'y': pos[1]},
         'sizeDelta': {'x': size[0], 'y': size[1]}}
    if stretch:
        anchor = ((0, 0), (1, 1))
    if anchor:
        t['anchorMin'] = {'x': anchor[0][0], 'y': anchor[0][1]}
        t['anchorMax'] = {'x': anchor[1][0], 'y': anchor[1][1]}
    if pivot:
        t['pivot'] = {'x': pivot[0], 'y': pivot[1]}
    return t


def node(name, transform, components=(), children=(), active=None):
    n = {'name': name, 'transform': transform}
    if active is not None:
        n['active'] = active
    if components:
        n['components'] = list(components)
    if children:
        n['children'] = list(children)
    return n


def image(hex_colour='#ffffff', alpha=1.0, sprite=None, sliced=False, raycast=True, preserve=False):
    fields = {'color': colour(hex_colour, alpha)}
    if sprite:
        fields['sprite'] = sprite
    if sliced:
        fields['type'] = 1
    if not raycast:
        fields['raycastTarget'] = False
    if preserve:
        fields['preserveAspect'] = True
    return comp('Image', **fields)


def text(value, size, hex_colour=PAPER, align=4, wrap=True):
    fields = {'text': value, 'fontSize': size, 'alignment': align, 'color': colour(hex_colour), 'raycastTarget': False}
    if not wrap:
        fields['horizontalOverflow'] = 1
    return comp('Text', **fields)


def label(name, value, size, box, pos=(0, 0), hex_colour=PAPER, align=4, wrap=True):
    return node(name, rect(box, pos), [text(value, size, hex_colour, align, wrap)])


def button(name, caption, box, pos, sprite='button', size=52, extra=()):
    return node(name, rect(box, pos), [image(sprite=MENU + sprite, sliced=True), comp('Button'), comp('ButtonScale')]
                + list(extra),
                [node('text', rect(stretch=True), [text(caption, size, '#ffffff')])])


def arrow_button(name, pos, up):
    return node(name, rect((112, 112), pos), [comp('Button'), comp('ButtonScale')],
                [node('icon', {**rect(stretch=True), **({} if up else {'localEulerAngles': {'x': 0, 'y': 0, 'z': 180}})},
                      [image(sprite=MENU + 'arrow')])])


def layer(name):
    return node(name, rect(stretch=True), [comp('UILayer')])


# ---------------------------------------------------------------- content

def _config(relative):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Resources')
    with open(os.path.join(root, relative + '.json'), encoding='utf-8') as f:
        return json.load(f)['fields']


def enemy_cell(name='cell', size=(200, 276)):
    """An enemy: its card frame, the portrait in the frame's window and the selection ring."""
    w, h = size
    return node(name, rect(size), [comp('Button')], [
        node('border', rect(stretch=True), [image(sprite='Icon/边框/普通')]),
        node('icon', rect((w * 0.73, h * 0.55), (0, h * 0.125)), [image(raycast=False)]),
        # The frame's name plate: 88 x 26 of its 128 x 176, 55 below the middle.
        node('plate', rect((w * 0.6875, h * 0.148), (0, -h * 0.3125)), [], [
            label('name', '', int(h * 0.1), (w * 0.6875, h * 0.148), hex_colour=PAPER, wrap=False)]),
        node('selected', rect((w + 16, h + 16)), [image(sprite=MENU + 'selected', sliced=True, raycast=False)],
             active=False),
    ])


# ---------------------------------------------------------------- boss picker

def boss_entry(index, level, cfg, group):
    return node('boss%d' % index, rect((620, 240), (0, 466 * index)), [], [
        node('portrait', rect((200, 200), (-190, 0)), [image(sprite='Icon/Actor/' + group, raycast=False)]),
        label('title', '%s · %s' % (cfg['title'], cfg['name']), 46, (380, 70), (110, 40), GOLD, 3),
        label('boss', '首领：' + group, 40, (380, 60), (110, -30), PAPER, 3),
    ])


PICKER = (1040, 320)


def boss_picker(name, transform, end=None):
    """The picker at `name` under its template's root; `end` is the path of a button that ends a battle."""
    levels = _config('Config/关卡列表')
    entries = []
    for index, level in enumerate(levels['bossLevel'][:3]):
        cfg = levels['list'][level]
        group = os.path.basename(cfg['enemys'][0]).split('-')[0]
        entries.append(boss_entry(index, level, cfg, group))
    # Template references run from the template's root.
    fields = {'levelListConfig': 'Config/关卡列表', 'btnUp': name + '/up', 'btnDown': name + '/down',
              'list': name + '/window/strip', 'btnEnter': name + '/enter'}
    if end:
        fields['btnEnd'] = end
    children = [
        label('caption', '首领挑战', 44, (400, 60), (-290, 120), GOLD, 3),
        node('window', rect((620, 240), (-190, -30)), [image('#120c08', 0.9), comp('RectMask2D')],
             [node('strip', rect((620, 240)), [], entries)]),
        arrow_button('up', (190, 35), True),
        arrow_button('down', (190, -95), False),
        button('enter', '挑战', (220, 120), (390, -30)),
    ]
    return node(name, transform, [image(sprite=MENU + 'panel', sliced=True), comp('BattlePanel', **fields)], children)


def battle_panel():
    """The battle page: the boss picker on its own, with the button that ends a running battle."""
    return node('battle-panel', rect(stretch=True), [image('#140e0a')], [
        label('heading', '首领战', 64, (800, 100), (0, 300), GOLD),
        boss_picker('picker', rect(PICKER, (0, 60)), end='end'),
        button('end', '结束战斗', (320, 110), (0, -200), 'button-dark', 44),
    ])


# ---------------------------------------------------------------- level page

def level_entry():
    header = node('foldout-off', rect((1000, 200)), [
        image(sprite=MENU + 'entry', sliced=True), comp('Button'), comp('LayoutElement', preferredHeight=200)], [
        node('bg', rect((984, 184)), [image(raycast=False)]),
        node('shade', rect((560, 184), (-212, 0)), [image('#000000', 0.45, raycast=False)]),
        node('name', rect((520, 90), (-220, -30)), [], [node('text', rect(stretch=True), [text('', 64, '#ffffff', 3)])]),
        node('unlock', rect(stretch=True), [], [
            label('title', '', 40, (520, 60), (-220, 50), GOLD, 3),
            label('state', '可挑战', 40, (220, 60), (360, 0), '#a8e070', 5),
        ]),
        node('cleared', rect(stretch=True), [], [
            label('title', '', 40, (520, 60), (-220, 50), GOLD, 3),
            node('stamp', rect((140, 140), (380, 0)), [image(sprite=MENU + 'stamp', raycast=False)]),
            label('state', '已通关', 36, (140, 50), (380, 0), '#ffffff'),
        ], active=False),
        # Left of the stamp's place: a cleared level that is not open shows both.
        node('lock', rect(stretch=True), [], [
            node('icon', rect((84, 100), (180, 22)), [image(sprite=MENU + 'lock', raycast=False)]),
            label('text', '未解锁', 40, (150, 56), (180, -58), '#c8c8d0'),
        ], active=False),
    ])
    cells = node('list', rect((940, 280), (0, -60)), [
        comp('HorizontalLayoutGroup', spacing=24, childAlignment=3, childForceExpandWidth=False,
             childForceExpandHeight=False)], [enemy_cell()])
    body = node('foldout-on', rect((1000, 640)), [
        image('#1e1610', 0.96), comp('Button'), comp('LayoutElement', preferredHeight=640)], [
        label('name', '', 52, (600, 70), (-170, 270), GOLD, 3),
        label('hint', '点击查看敌人详情', 34, (380, 60), (290, 270), '#b0a090', 5),
        node('desc', rect((940, 130), (0, 175)), [], [node('text', rect(stretch=True), [text('', 40, PAPER, 0)])]),
        cells,
        button('btn-battle', '出战', (260, 110), (340, -255)),
    ], active=False)
    return node('entry', rect((1000, 200)), [
        comp('VerticalLayoutGroup', childControlWidth=True, childControlHeight=True, childForceExpandWidth=True,
             childForceExpandHeight=False)], [header, body])


def level_panel():
    """The level tab page: the boss picker above the scrolling list of fold-out level entries."""
    content = node('Content', rect((0, 0), anchor=((0, 1), (1, 1)), pivot=(0.5, 1)), [
        comp('VerticalLayoutGroup', padding={'left': 40, 'right': 40, 'top': 10, 'bottom': 40}, spacing=20,
             childControlWidth=True, childControlHeight=True, childForceExpandWidth=True, childForceExpandHeight=False),
        comp('ContentSizeFitter', verticalFit=2)], [level_entry()])
    scroll = node('scroll', rect((0, -350), (0, -175), stretch=True), [
        comp('ScrollRect', content='scroll/Viewport/Content', viewport='scroll/Viewport', horizontal=False,
             vertical=True, movementType=1)], [
        node('Viewport', rect(stretch=True), [image('#000000', 0.01), comp('RectMask2D')], [content])])
    return node('level-panel', rect(stretch=True), [
        image('#140e0a'),
        comp('LevelPanel', listRoot='scroll/Viewport/Content', levelListConfig='Config/关卡列表',
             levelListData='Data/通关记录')], [
        boss_picker('boss', rect(PICKER, (0, -180), anchor=((0.5, 1), (0.5, 1)))),
        scroll,
    ])


# ---------------------------------------------------------------- enemy details

def card_face():
    """A card of an enemy's skills, the same parts as every card face."""
    return node('card', rect((200, 280)), [image(sprite=MENU + 'entry', sliced=True), comp('CardView'),
                                          comp('Button')], [
        node('icon', rect((176, 176), (0, 30)), [image(raycast=False)]),
        node('type', rect((52, 52), (-68, 110)), [image(raycast=False)]),
        node('level', rect((52, 52), (68, 110)), [image(raycast=False)]),
        label('name', '', 34, (190, 50), (0, -86)),
        node('power', rect((52, 52), (-68, -34)), [image('#1a3a8a', 0.9, raycast=False)],
             [label('text', '', 34, (52, 52), hex_colour='#ffe070')]),
    ])


def monster_details_panel():
    box = node('box', rect((980, 1180)), [image(sprite=MENU + 'panel', sliced=True)], [
        label('title', '', 64, (640, 100), (0, 510), GOLD),
        button('close', '关闭', (180, 96), (360, 510), 'button-dark', 44, [comp('PanelCloseButton')]),
        node('slots', rect((940, 300), (0, 310)), [
            comp('HorizontalLayoutGroup', spacing=30, childAlignment=4, childForceExpandWidth=False,
                 childForceExpandHeight=False)], [enemy_cell()]),
        label('caption', '点击敌人查看技能与说明', 36, (900, 60), (0, 125), '#b0a090'),
        label('desc', '', 44, (880, 540), (0, -230), PAPER, 0),
        node('cards', rect((880, 580), (0, -240)), [
            comp('GridLayoutGroup', cellSize={'x': 200, 'y': 280}, spacing={'x': 26, 'y': 24}, constraint=1,
                 constraintCount=4, childAlignment=1)], [card_face()]),
    ])
    return node('monster-details-panel', rect(stretch=True), [
        image('#000000', 0.72),
        comp('MonsterDetailsPanel', titleText='box/title', descText='box/desc', slotRoot='box/slots',
             cardRoot='box/cards')], [box])


# ---------------------------------------------------------------- the scene

def money_bar():
    cell = node('cell', rect((300, 96)), [image(sprite=MENU + 'pill', sliced=True, raycast=False), comp('MoneyUI')], [
        node('icon', rect((80, 80), (-100, 0)), [image(raycast=False)]),
        label('text', '0', 46, (190, 70), (45, 0), '#ffffff', 3, False),
    ])
    return node('money-bar', rect((1080, 120), (0, -60), anchor=((0.5, 1), (0.5, 1))), [
        comp('HorizontalLayoutGroup', spacing=36, childAlignment=4, childForceExpandWidth=False,
             childForceExpandHeight=False),
        comp('MoneyListUI', listAsset='Config/货币列表')], [cell])


def tab(name, caption, on):
    return node(name, rect((340, 170)), [image(sprite=MENU + 'tab', sliced=True),
                                        comp('Toggle', isOn=on, group='UI/tabs', targetGraphic='UI/tabs/' + name,
                                             graphic='UI/tabs/%s/on' % name)], [
        node('on', rect(stretch=True), [image(sprite=MENU + 'tab-on', sliced=True, raycast=False)]),
        node('label', rect(stretch=True), [text(caption, 58, '#ffffff')]),
    ])


def main_scene():
    """Scene 1: currency bar on top, the tab pages in the middle, the tab bar below, then the layers."""
    tabs = node('tabs', rect((1080, 200), (0, 100), anchor=((0.5, 0), (0.5, 0))), [
        image('#0c0806'),
        comp('HorizontalLayoutGroup', spacing=10, childAlignment=4, childForceExpandWidth=False,
             childForceExpandHeight=False),
        comp('ToggleGroup', allowSwitchOff=True),
        comp('MainMenuUI')], [tab('0', '角色', False), tab('1', '卡牌', False), tab('2', '关卡', True)])
    ui = {
        'name': 'UI',
        'transform': rect(),
        'components': [comp('Canvas', renderMode=0, sortingOrder=10),
                       comp('CanvasScaler', referenceResolution={'x': 1080, 'y': 1920}, matchWidthOrHeight=0)],
        'children': [
            node('background', rect(stretch=True), [image('#140e0a')]),
            node('panel-content', rect((0, -320), (0, 40), stretch=True)),
            node('top', rect((0, 120), (0, -60), anchor=((0, 1), (1, 1))), [image('#0c0806')]),
            money_bar(),
            tabs,
            layer('TipLayer'),
            layer('ConfirmLayer'),
            # Toasts rise from the bottom edge, below every popup's controls.
            node('ToastLayer', rect(anchor=((0, 0), (1, 0)))),
        ],
    }
    camera = {'name': 'Main Camera', 'transform': {'localPosition': {'x': 0, 'y': 0, 'z': -10}},
              'components': [comp('Camera', orthographicSize=6.4, backgroundColor=colour('#140f0a'), isMain=True),
                             comp('ScreenAdape')]}
    return {'name': 'Main', 'objects': [camera, ui]}


def write_templates(write_template, write):
    write_template('Prefabs/UI/level-panel', level_panel())
    write_template('Prefabs/UI/monster-details-panel', monster_details_panel())
    write_template('Prefabs/UI/battle-panel', battle_panel())
    write('Scenes/Main.json', json.dumps(main_scene(), ensure_ascii=False, indent=1) + '\n')
