"""The menu pages: the deck editor with its card cell, the character page with the equipment lists,
the equipment popup, the equipment face and the drop panel."""
from templates import colour, comp
from widgets import UI, rect, node, label, image, push_button, blocker, cost_list

EQUIP_CELL = (196, 262)
CARD_CELL = (236, 300)
GOLD_TEXT = '#f1ac33'


def stretch(left=0, right=0, top=0, bottom=0):
    """Fills the parent, inset by the given margins."""
    return {'type': 'RectTransform', 'anchorMin': {'x': 0, 'y': 0}, 'anchorMax': {'x': 1, 'y': 1},
            'sizeDelta': {'x': -(left + right), 'y': -(top + bottom)},
            'anchoredPosition': {'x': (left - right) / 2.0, 'y': (bottom - top) / 2.0}}


def top_band(height, top, side=20):
    """A band of the given height hung `top` units below the parent's top edge, full width."""
    return {'type': 'RectTransform', 'anchorMin': {'x': 0, 'y': 1}, 'anchorMax': {'x': 1, 'y': 1},
            'pivot': {'x': 0.5, 'y': 1}, 'sizeDelta': {'x': -2 * side, 'y': height},
            'anchoredPosition': {'x': 0, 'y': -top}}


def small_button(name, text, size, pos, kind='button-ok', active=None, font=34):
    b = push_button(name, text, size, pos, kind)
    b['children'][0]['components'][0]['fields']['fontSize'] = font
    if active is not None:
        b['active'] = active
    return b


def grid(name, transform, cell, columns, spacing=14, fit=False, extra=(), children=()):
    comps = [comp('GridLayoutGroup', cellSize={'x': cell[0], 'y': cell[1]}, spacing={'x': spacing, 'y': spacing},
                  constraint=1, constraintCount=columns, childAlignment=1,
                  padding={'left': 0, 'right': 0, 'top': 10, 'bottom': 10})]
    if fit:
        comps.append(comp('ContentSizeFitter', verticalFit=2))
    return node(name, transform, comps + list(extra), children)


def scroll_list(name, transform, path, content):
    """A vertical scroll view whose Viewport clips `content` (hung from the top, grown by its fitter)."""
    content['transform'] = {'type': 'RectTransform', 'anchorMin': {'x': 0, 'y': 1}, 'anchorMax': {'x': 1, 'y': 1},
                            'pivot': {'x': 0.5, 'y': 1}, 'sizeDelta': {'x': 0, 'y': 0},
                            'anchoredPosition': {'x': 0, 'y': 0}}
    viewport = node('Viewport', stretch(), [comp('Image', color=colour('#000000', 0.0), raycastTarget=True),
                                            comp('RectMask2D')], [content])
    return node(name, transform, [comp('Image', color=colour('#000000', 0.25), raycastTarget=False),
                                  comp('ScrollRect', content=path + '/Viewport/' + content['name'],
                                       viewport=path + '/Viewport', horizontal=False, vertical=True,
                                       movementType=2)], [viewport])


def page_backdrop():
    """A page covers the menu's content area and takes the presses that fall between its controls."""
    return comp('Image', color=colour('#140e0a'), raycastTarget=True)


# ---------------------------------------------------------------- equipment

def equip_view(name='equip-view', pos=(0, 0)):
    """The parts EquipView binds: icon, name/text, the rank sprite level and its text level/text."""
    return node(name, rect((EQUIP_CELL[0], EQUIP_CELL[1] - 20), pos), [comp('EquipView')], [
        node('name', rect((190, 40), (0, 100)), children=[label('text', '', (190, 40), font=30, tint=GOLD_TEXT, wrap=False)]),
        image('icon', (128, 128), (0, 18)),
        image('level', (84, 28), (0, -64), children=[label('text', '', (190, 32), (0, -32), font=24, wrap=False)]),
    ])


def equip_cell(name, buttons):
    """A slot cell: the empty-slot frame, the item's face and, when selected, its action buttons."""
    w, h = EQUIP_CELL
    actions = [small_button(key, text, (168, 64), (0, 28 - i * 76), kind, font=30)
               for i, (key, text, kind) in enumerate(buttons)]
    return node(name, rect(EQUIP_CELL), [comp('Image', sprite=UI + 'cell', type=1, color=colour('#ffffff'),
                                                  raycastTarget=True),
                                             comp('EquipItemView')], [
        node('empty', rect((w - 24, h - 24)), [comp('Image', color=colour('#000000', 0.25), raycastTarget=False)],
             [label('slot', '空', (w - 24, 60), font=30, tint='#8a8070')]),
        equip_view(),
        node('selected', stretch(), [comp('Image', color=colour('#000000', 0.55), raycastTarget=False)], actions,
             active=False),
    ])


def bag_cell():
    return equip_cell('equip-bag-cell', [('add', '装备', 'button-ok'), ('info', '详情', 'button-cancel')])


def slot_cell():
    return equip_cell('equip-slot-cell', [('remove', '卸下', 'button-ok'), ('info', '详情', 'button-cancel')])


def equip_info_panel():
    props = node('props', dict(rect((420, 180), (190, 285)), pivot={'x': 0.5, 'y': 1}),
                 [comp('VerticalLayoutGroup', spacing=6, childAlignment=0, childControlWidth=False,
                       childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)],
                 [label('line', '', (420, 50), font=36, tint='#a0f0a0', align=3)])
    window = image('window', (920, 1040), path=UI + 'panel', sliced=True, hit=True, children=[
        label('title', '', (800, 80), (0, 450), font=56, tint=GOLD_TEXT),
        label('slot', '', (800, 50), (0, 385), font=34, tint='#d8d0c0'),
        equip_view('equip', (-230, 210)),
        label('props-title', '属性', (420, 50), (190, 315), font=34, tint=GOLD_TEXT, align=3),
        props,
        label('desc', '', (800, 150), (0, -10), font=34, align=0),
        node('levelup-row', rect((820, 110), (0, -170)), children=[
            dict(cost_list(), name='cost', transform=rect((260, 80), (-190, 0))),
            small_button('btnLevelup', '升级', (280, 96), (190, 0)),
        ]),
        node('sell-row', rect((820, 110), (0, -290)), children=[
            dict(cost_list(), name='price', transform=rect((260, 80), (-190, 0))),
            small_button('btnCell', '出售', (280, 96), (190, 0), 'button-cancel'),
        ]),
        small_button('btnClose', '关闭', (280, 96), (0, -430), 'button-cancel'),
    ])
    window['children'][-1]['components'].append(comp('PanelCloseButton'))
    panel = comp('EquipInfoPanel', res='Data/钱币', costCfg='Config/货币/钱币配置', priceCfg='Config/货币/钱币配置',
                 equipView='window/equip', titleText='window/title', descText='window/desc', slotText='window/slot',
                 btnLevelup='window/levelup-row/btnLevelup', btnCell='window/sell-row/btnCell',
                 cost='window/levelup-row/cost', price='window/sell-row/price', propListParent='window/props')
    return blocker('Equip-info-panel', panel, 0.6, [window])


def equip_list(name, transform, bag_type, cell_template, list_root, root_node, extra=()):
    return node(name, transform, [comp('EquipListView', listRoot=list_root, cellTemplate={'resource': cell_template},
                                       type=bag_type)] + list(extra), [root_node])


# ---------------------------------------------------------------- character page

def character_panel():
    portrait = node('cha-view', rect((300, 340), (-330, 0)), [comp('ChaView')], [
        image('frame', (260, 260), (0, 30), path=UI + 'cell', sliced=True),
        image('portrait', (230, 230), (0, 30), path='Icon/Actor/主角'),
        label('name', '主角', (300, 50), (0, -135), font=36, tint=GOLD_TEXT),
    ])
    prop_cell = node('cell', rect((520, 50)), children=[
        label('name', '', (260, 50), (-130, 0), font=32, align=3),
        label('value', '', (260, 50), (130, 0), font=32, align=5),
    ])
    properties = node('property', rect((560, 320), (200, 0)), [
        comp('ChaPropertyList', propertyAsset='Config/角色/主角', levelUpConfig='Config/卡牌升级配置',
             res='Data/钱币', listTransform='header/property/list', button='header/property/btnLevelUp')], [
        label('title', '属性', (520, 56), (0, 130), font=40, tint=GOLD_TEXT, align=3),
        node('list', rect((520, 160), (0, 20)),
             [comp('VerticalLayoutGroup', spacing=6, childAlignment=1, childControlWidth=False, childControlHeight=False,
                   childForceExpandWidth=False, childForceExpandHeight=False)], [prop_cell]),
        small_button('btnLevelUp', '升级', (240, 84), (140, -110)),
    ])
    header = node('header', top_band(340, 20), children=[portrait, properties])
    slots_root = grid('list', stretch(top=60), EQUIP_CELL, 5, spacing=10)
    equipped = equip_list('equipped', top_band(350, 380), 1, 'Prefabs/UI/equip-slot-cell', 'equipped/list', slots_root)
    equipped['children'].insert(0, label('title', '已装备', (400, 56), (0, 0), font=40, tint=GOLD_TEXT, align=3))
    equipped['children'][0]['transform'] = top_band(56, 0, 0)
    bag_content = grid('Content', rect(), EQUIP_CELL, 5, spacing=10, fit=True)
    bag_scroll = scroll_list('scroll', stretch(top=60), 'bag/scroll', bag_content)
    bag = equip_list('bag', stretch(20, 20, 750, 20), 0, 'Prefabs/UI/equip-bag-cell', 'bag/scroll/Viewport/Content',
                     bag_scroll, [comp('BagPanel')])
    bag['children'].insert(0, label('title', '背包', (400, 56), font=40, tint=GOLD_TEXT, align=3))
    bag['children'][0]['transform'] = top_band(56, 0, 0)
    return node('character-panel', stretch(), [page_backdrop(),
                                               comp('ChaPanel')], [header, equipped, bag])


# ---------------------------------------------------------------- deck editor

def card_face(name, size):
    """The parts CardView binds, laid out for a small cell."""
    w, h = size
    return node(name, rect(size), [comp('Image', color=colour('#38302a'), raycastTarget=False), comp('CardView')], [
        image('icon', (w - 60, w - 60), (0, 22)),
        image('type', (46, 46), (-w / 2 + 32, h / 2 - 32)),
        image('level', (84, 28), (w / 2 - 52, h / 2 - 30)),
        label('name', '', (w - 16, 44), (0, -h / 2 + 34), font=32, wrap=False),
        node('power', rect((50, 50), (-w / 2 + 34, -h / 2 + 86)),
             [comp('Image', color=colour('#1a3a6a'), raycastTarget=False)],
             [label('text', '', (50, 50), font=32, tint='#ffe066')]),
    ])


def outline(name, size, tint):
    """A frame of the cell sprite without its centre, so what it surrounds stays visible."""
    n = image(name, size, path=UI + 'cell', sliced=True, tint=tint)
    n['components'][0]['fields']['fillCenter'] = False
    return n


def battle_card_cell():
    """A deck or library cell; its overlay offers "remove" as the template has it, the library switches to "add"."""
    w, h = CARD_CELL
    overlay = node('selected', stretch(), [comp('Image', color=colour('#000000', 0.0), raycastTarget=False)], [
        outline('frame', (w, h), GOLD_TEXT),
        # Right of the cost and above the name, so both stay readable while editing.
        small_button('add', '上阵', (132, 60), (44, -h / 2 + 96), active=False, font=32),
        small_button('remove', '下阵', (132, 60), (44, -h / 2 + 96), 'button-cancel', font=32),
    ], active=False)
    return node('battle-card-cell', rect(CARD_CELL), [
        comp('Image', sprite=UI + 'cell', type=1, color=colour('#ffffff'), raycastTarget=True),
        comp('BattleCardUI'), comp('UIGrayGroup')], [card_face('card', (w - 16, h - 16)), overlay])


def build_strip():
    toggle = node('build', rect((110, 76)), [
        comp('Image', sprite=UI + 'button-cancel', type=1, color=colour('#ffffff'), raycastTarget=True),
        comp('Toggle', graphic='header/builds/build/mark', group='header/builds')], [
        image('mark', (110, 76), path=UI + 'button-ok', sliced=True),
        label('text', '0', (110, 76), font=36),
    ])
    return node('builds', rect((380, 80), (-220, 0)), [
        comp('HorizontalLayoutGroup', spacing=14, childAlignment=3, childControlWidth=False, childControlHeight=False,
             childForceExpandWidth=False, childForceExpandHeight=False),
        comp('ToggleGroup', allowSwitchOff=False), comp('BattleCardCfgUI')], [toggle])


def card_panel():
    header = node('header', top_band(90, 10), children=[
        label('builds-title', '卡组', (100, 60), (-470, 0), font=36, tint=GOLD_TEXT),
        build_strip(),
        label('collection-title', '收集', (100, 60), (90, 0), font=34, tint='#d8d0c0'),
        label('collection', '0/0', (140, 60), (200, 0), font=34, tint=GOLD_TEXT, align=3),
        small_button('btn-detail', '说明', (170, 76), (420, 0), 'button-cancel'),
    ])
    deck = node('deck', top_band(720, 110), [comp('Image', color=colour('#000000', 0.25), raycastTarget=False)], [
        label('normal', '当前卡组', (500, 60), (-250, 320), font=38, tint=GOLD_TEXT, align=3),
        node('edit', rect((640, 60), (-180, 320)), active=False, children=[
            label('text', '编辑中：下阵或从牌库上阵', (640, 60), font=34, tint='#a0f0a0', align=3)]),
        small_button('btn-edit', '编辑', (200, 80), (400, 320)),
        small_button('btn-save', '保存', (200, 80), (400, 320), active=False),
        grid('list', rect((4 * CARD_CELL[0] + 3 * 14, 2 * CARD_CELL[1] + 34), (0, -34)), CARD_CELL, 4),
    ])
    library = scroll_list('library', stretch(20, 20, 900, 10), 'library', grid('Content', rect(), CARD_CELL, 4, fit=True))
    library['children'].insert(0, label('title', '牌库', (300, 56), font=38, tint=GOLD_TEXT, align=3))
    library['children'][0]['transform'] = top_band(56, -60, 0)
    panel = comp('CardPanel', listParent='deck', cellTemplate={'resource': 'Prefabs/UI/battle-card-cell'},
                 libParent='library/Viewport/Content', collectionText='header/collection',
                 detailButton='header/btn-detail')
    return node('card-panel', stretch(), [page_backdrop(), panel],
                [header, deck, library])


# ---------------------------------------------------------------- drop panel

def drop_panel():
    card_cell = node('cell', rect((200, 270)), children=[card_face('card', (200, 270))])
    equip_cell = node('cell', rect(EQUIP_CELL), [comp('Image', sprite=UI + 'cell', type=1, color=colour('#ffffff'),
                                                      raycastTarget=False)], [equip_view()])
    row = lambda name, cell, y: node(name, rect((860, 300), (0, y)), [
        comp('HorizontalLayoutGroup', spacing=14, childAlignment=4, childControlWidth=False, childControlHeight=False,
             childForceExpandWidth=False, childForceExpandHeight=False)], [cell])
    window = image('window', (920, 1000), path=UI + 'panel', sliced=True, hit=True, children=[
        label('title', '掉落', (800, 80), (0, 420), font=56, tint=GOLD_TEXT),
        label('cards-title', '卡牌', (800, 50), (0, 340), font=34, tint='#d8d0c0', align=3),
        row('cards', card_cell, 170),
        label('equips-title', '装备', (800, 50), (0, -10), font=34, tint='#d8d0c0', align=3),
        row('equips', equip_cell, -180),
        small_button('btnClose', '关闭', (280, 96), (0, -420), 'button-cancel'),
    ])
    window['children'][-1]['components'].append(comp('PanelCloseButton'))
    panel = comp('DropPanel', levelListData='Data/通关记录', levelListConfig='Config/关卡列表',
                 cardConfig='Data/Card/卡牌库', cardLib='Data/Card/卡牌库', cardsParent='window/cards',
                 equipsParent='window/equips')
    return blocker('drop-panel', panel, 0.6, [window])


TEMPLATES = {
    'equip-view': equip_view, 'equip-bag-cell': bag_cell, 'equip-slot-cell': slot_cell,
    'Equip-info-panel': equip_info_panel, 'character-panel': character_panel,
    'battle-card-cell': battle_card_cell, 'card-panel': card_panel, 'drop-panel': drop_panel,
}


def build(write_template):
    for name, make in TEMPLATES.items():
        write_template('Prefabs/UI/' + name, make())
