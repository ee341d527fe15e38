"""The shared menu widgets: panel and button art, currency icons, glossary icons and the popup templates."""
import json
import os

import art
from art import WHITE, GOLD, shade
from raster import Canvas, rgba
from templates import colour, comp

UI = 'Sprites/UI/'
PANEL_BORDER = 28
BUTTON_BORDER = 24

# Colours of the two button kinds: the one that goes ahead and the one that backs out.
BUTTONS = {'button-ok': '#c8782a', 'button-cancel': '#5a6270'}

# Currency icons by asset name, with the currency type of the currency list.
MONEY = {'钱币': 1, '魂石': 0, '魂魄': 2}


# ---------------------------------------------------------------- art

def panel_frame():
    """A dark lacquer panel with a gold rim, nine-sliced."""
    c = Canvas(96, 96)
    c.rect(1, 1, 95, 95, rgba('#0e0c0a'), radius=18)
    c.rect(4, 4, 92, 92, rgba('#2a211a'), radius=15)
    c.frame(6, 6, 90, 90, 3, GOLD, radius=13)
    c.frame(11, 11, 85, 85, 1.2, shade(GOLD, 0.6), radius=9)
    return c


def button(fill_hex):
    c = Canvas(72, 72)
    fill = rgba(fill_hex)
    c.rect(1, 2, 71, 71, shade(fill, 0.45), radius=16)
    c.rect(1, 1, 71, 68, fill, radius=16)
    c.rect(5, 5, 67, 30, shade(fill, 1.18), radius=11)
    c.frame(1, 1, 71, 68, 2, shade(fill, 1.4), radius=16)
    return c


def cell_frame():
    """The background of a glossary line."""
    c = Canvas(64, 64)
    c.rect(1, 1, 63, 63, rgba('#3a2f25', 0.85), radius=10)
    c.frame(1, 1, 63, 63, 1.5, shade(GOLD, 0.55), radius=10)
    return c


def money_icon(name):
    c = Canvas(96, 96)
    if name == '钱币':
        c.circle(48, 48, 44, shade(GOLD, 0.55))
        c.circle(48, 48, 39, GOLD)
        c.ring(48, 48, 30, 3, shade(GOLD, 0.7))
        c.rect(38, 38, 58, 58, shade(GOLD, 0.5), radius=2)
        c.rect(42, 42, 54, 54, rgba('#fff3c8'), radius=1)
    elif name == '魂石':
        blue = rgba('#4aa8ff')
        c.polygon([(48, 4), (86, 36), (48, 92), (10, 36)], shade(blue, 0.5))
        c.polygon([(48, 10), (79, 36), (48, 84), (17, 36)], blue)
        c.polygon([(48, 10), (79, 36), (48, 40), (17, 36)], shade(blue, 1.35))
    else:
        violet = rgba('#b070ff')
        c.glow(48, 52, 44, rgba('#b070ff', 0.6))
        c.circle(48, 60, 26, violet)
        c.polygon([(30, 52), (48, 6), (66, 52)], violet)
        c.circle(40, 58, 5, WHITE)
        c.circle(56, 58, 5, WHITE)
    return c


# Motifs for the glossary entries the battle's buff list does not show.
GLOSSARY_MOTIFS = {
    '击中增加能量': lambda c: (c.polygon([(70, 14), (38, 68), (60, 68), (52, 114), (90, 54), (66, 54)], rgba('#ffe060'))),
    '佯攻': lambda c: (c.line(34, 94, 94, 34, 8, WHITE), c.polygon([(94, 34), (72, 38), (90, 56)], WHITE),
                     c.ring(40, 40, 14, 5, rgba('#ffe060'))),
    '自动回复': lambda c: (c.rect(54, 28, 74, 100, rgba('#60e070'), radius=4), c.rect(28, 54, 100, 74, rgba('#60e070'), radius=4),
                       c.arc(64, 64, 44, 5, 200, 520, WHITE)),
    '暂停自动回复': lambda c: (c.rect(54, 28, 74, 100, rgba('#60e070'), radius=4), c.rect(28, 54, 100, 74, rgba('#60e070'), radius=4),
                         c.line(30, 30, 98, 98, 9, rgba('#ff4040'))),
    '倍率伤害': lambda c: (c.line(38, 38, 90, 90, 12, WHITE), c.line(90, 38, 38, 90, 12, WHITE)),
    '血量额外伤害': lambda c: (c.circle(64, 76, 26, rgba('#ff4040')), c.polygon([(42, 70), (64, 22), (86, 70)], rgba('#ff4040')),
                         c.rect(56, 58, 72, 90, WHITE, radius=2)),
}


def glossary_icon(buff_id):
    motif = GLOSSARY_MOTIFS.get(buff_id)
    if not motif:
        return art.buff_icon(buff_id)
    c = Canvas(128, 128)
    base = rgba('#204a8a')
    c.circle(64, 64, 62, shade(base, 0.55))
    c.circle(64, 64, 56, base)
    motif(c)
    return c


# ---------------------------------------------------------------- templates

def rect(size=(0, 0), pos=(0, 0), stretch=False, pivot=None):
    t = {'type': 'RectTransform', 'sizeDelta': {'x': size[0], 'y': size[1]},
         'anchoredPosition': {'x': pos[0], 'y': pos[1]}}
    if stretch:
        t['anchorMin'] = {'x': 0, 'y': 0}
        t['anchorMax'] = {'x': 1, 'y': 1}
    if pivot:
        t['pivot'] = {'x': pivot[0], 'y': pivot[1]}
    return t


def node(name, transform, components=(), children=(), active=None):
    n = {'name': name}
    if active is not None:
        n['active'] = active
    n['transform'] = transform
    if components:
        n['components'] = list(components)
    if children:
        n['children'] = list(children)
    return n


def label(name, text, size, pos=(0, 0), font=36, tint='#ffffff', align=4, wrap=True):
    return node(name, rect(size, pos), [comp('Text', text=text, fontSize=font, alignment=align,
                                             horizontalOverflow=0 if wrap else 1, color=colour(tint),
                                             raycastTarget=False)])


def image(name, size, pos=(0, 0), path=None, tint='#ffffff', alpha=1.0, sliced=False, hit=False, children=()):
    fields = {'color': colour(tint, alpha), 'raycastTarget': hit}
    if path:
        fields['sprite'] = path
        if sliced:
            fields['type'] = 1
    return node(name, rect(size, pos), [comp('Image', **fields)], children)


def push_button(name, text, size, pos, kind='button-ok', extra=()):
    """A button with the press feedback and click sound of every panel button."""
    return node(name, rect(size, pos),
                [comp('Image', sprite=UI + kind, type=1, color=colour('#ffffff'), raycastTarget=True),
                 comp('Button'), comp('ButtonScale')] + list(extra),
                [label('text', text, size, font=40)])


def blocker(name, panel_component, alpha, children):
    """A full-screen root that dims what is under it and takes every press, so the popup is modal."""
    return node(name, rect(stretch=True),
                [comp('Image', color=colour('#000000', alpha), raycastTarget=True), panel_component], children)


def confirm_panel():
    # Hung from its top edge, so the box opens just below the control that asked.
    box = image('content', (620, 280), path=UI + 'panel', sliced=True, hit=True, children=[
        label('title', '确认', (560, 60), (0, 90), font=44, tint='#f1ac33'),
        label('body', '确定要这样做吗？', (540, 80), (0, 24), font=34),
        push_button('btnCancel', '取消', (230, 92), (-140, -78), 'button-cancel'),
        push_button('btnOk', '确定', (230, 92), (140, -78)),
    ])
    box['transform']['pivot'] = {'x': 0.5, 'y': 1}
    return blocker('confirm-panel', comp('ConfirmPanel', btnOk='content/btnOk', btnCancel='content/btnCancel'), 0.35, [box])


def cost_list():
    return node('cost-list', rect((260, 80)), [comp('CostListUI')], [
        node('item', rect((260, 80)), children=[
            image('icon', (64, 64), (-90, 0)),
            label('text', '0', (170, 64), (40, 0), font=40, tint='#ffe6a0', align=3, wrap=False),
        ]),
    ])


def card_face(name, size=(360, 500), pos=(0, 0)):
    """The card face parts that CardView binds by name."""
    w, h = size
    return node(name, rect(size, pos), [comp('Image', color=colour('#38302a'), raycastTarget=False),
                                        comp('CardView')], [
        image('icon', (w - 40, w - 40), (0, 20)),
        image('type', (64, 64), (-w / 2 + 50, h / 2 - 50)),
        image('level', (64, 64), (w / 2 - 50, h / 2 - 50)),
        label('name', '', (w - 40, 50), (0, -h / 2 + 45), font=36),
        node('power', rect((64, 64), (-w / 2 + 50, -h / 2 + 110)), [comp('Image', color=colour('#1a3a6a'), raycastTarget=False)],
             [label('text', '', (64, 64), font=36, tint='#ffe066')]),
    ])


def card_info_panel():
    window = image('window', (940, 1500), path=UI + 'panel', sliced=True, hit=True, children=[
        label('cardName', '', (800, 80), (0, 660), font=56, tint='#f1ac33'),
        card_face('card', (340, 470), (0, 370)),
        label('desc', '', (820, 500), (0, -165), font=34, align=0),
        dict(cost_list(), name='cost', transform=rect((260, 80), (-190, -470))),
        node('levelup-row', rect((300, 100), (190, -470)), children=[
            push_button('btnLevelup', '升级', (280, 100), (0, 0)),
        ]),
        push_button('btnClose', '关闭', (280, 96), (0, -660), 'button-cancel', [comp('PanelCloseButton')]),
    ])
    panel = comp('CardInfoPanel', res='Data/钱币', levelUpConfig='Config/卡牌升级配置', costCfg='Config/货币/钱币配置',
                 cardView='window/card', desc='window/desc', cardName='window/cardName',
                 btnLevelup='window/levelup-row/btnLevelup', cost='window/cost')
    return blocker('card-info-panel', panel, 0.6, [window])


def details_info_panel():
    cell = node('cell', rect((860, 130)), [comp('Image', sprite=UI + 'cell', type=1, color=colour('#ffffff'),
                                                raycastTarget=False),
                                           comp('LayoutElement', preferredHeight=130, preferredWidth=860)], [
        image('icon', (96, 96), (-364, 0)),
        label('desc', '', (720, 110), (60, 0), font=32, align=3),
    ])
    content = node('Content', dict(rect((0, 0), stretch=False, pivot=(0.5, 1)),
                                   anchorMin={'x': 0, 'y': 1}, anchorMax={'x': 1, 'y': 1}),
                   [comp('VerticalLayoutGroup', spacing=12, childAlignment=1,
                         padding={'left': 20, 'right': 20, 'top': 10, 'bottom': 10},
                         childControlWidth=False, childControlHeight=False,
                         childForceExpandWidth=False, childForceExpandHeight=False),
                    comp('ContentSizeFitter', verticalFit=2)], [cell])
    viewport = node('Viewport', rect(stretch=True), [comp('Image', color=colour('#000000', 0.0), raycastTarget=True),
                                                     comp('RectMask2D')], [content])
    scroll = node('scroll', rect((900, 1240), (0, 10)), [comp('ScrollRect', content='window/scroll/Viewport/Content',
                                                               viewport='window/scroll/Viewport', horizontal=False,
                                                               vertical=True, movementType=2)], [viewport])
    window = image('window', (960, 1560), path=UI + 'panel', sliced=True, hit=True, children=[
        label('title', '说明', (800, 80), (0, 700), font=56, tint='#f1ac33'),
        scroll,
        push_button('btnClose', '关闭', (280, 96), (0, -700), 'button-cancel', [comp('PanelCloseButton')]),
    ])
    panel = comp('DetailsInfoPanel', cfg='Config/Buff说明', buffParent='window/scroll/Viewport/Content')
    return blocker('details-info-panel', panel, 0.6, [window])


# ---------------------------------------------------------------- content

def glossary(root, write):
    """Gives every glossary entry its icon under Icon/Buff/ and draws the icons."""
    path = os.path.join(root, 'Config', 'Buff说明.json')
    with open(path, encoding='utf-8') as f:
        table = json.load(f)
    rows = []
    for record in table['fields']['list']:
        yield 'Icon/Buff/' + record['id'], glossary_icon(record['id'])
        entry = {'id': record['id'], 'icon': 'Icon/Buff/' + record['id'], 'desc': record['desc']}
        rows.append('      ' + json.dumps(entry, ensure_ascii=False))
    write('Config/Buff说明.json',
          '{\n  "type": "BuffListAsset",\n  "fields": {\n    "list": [\n' + ',\n'.join(rows) + '\n    ]\n  }\n}\n')


def build(root, write, write_png, write_template):
    write_png(UI + 'panel', panel_frame())
    write(UI + 'panel.png.meta', json.dumps({'border': [PANEL_BORDER] * 4}) + '\n')
    write_png(UI + 'cell', cell_frame())
    write(UI + 'cell.png.meta', json.dumps({'border': [16] * 4}) + '\n')
    for name, fill in BUTTONS.items():
        write_png(UI + name, button(fill))
        write(UI + name + '.png.meta', json.dumps({'border': [BUTTON_BORDER] * 4}) + '\n')
    for name, kind in MONEY.items():
        write_png('Icon/Money/' + name, money_icon(name))
        write('Config/货币/' + name + '配置.json', json.dumps(
            {'type': 'MoneyConfig', 'fields': {'type': kind, 'icon': 'Icon/Money/' + name}}, ensure_ascii=False, indent=2) + '\n')
    for relative, canvas in glossary(root, write):
        write_png(relative, canvas)
    write_template('Prefabs/UI/confirm-panel', confirm_panel())
    write_template('Prefabs/UI/cost-list', cost_list())
    write_template('Prefabs/UI/card-info-panel', card_info_panel())
    write_template('Prefabs/UI/details-info-panel', details_info_panel())
