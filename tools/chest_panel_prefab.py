#!/usr/bin/env python3
"""The chest screen prefab (data/UI/ChestPanel.json).

    python3 tools/chest_panel_prefab.py   # writes data/UI/ChestPanel.json

The world scenes (tools/gen_world_scenes.py) place it on the HUD canvas above the shop, so a chest
bought in the shop opens over it. Laid out on the 1080x1920 portrait reference (the 540x960
window shows it at half size). Two faces: the cost prompt (the chest, what kinds of items it
holds, the open button with its price) and the reveal (the chest to tap, the large card of each
item, six summary slots two rows of three, the close button). The chest models beside the chest
are flat stand-ins with the "Open" and "Close" triggers.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
CHESTS = ["free", "rare", "epic", "newbie", "special"]
CHEST_SPRITES = ["UI/Chest/chest_" + c for c in CHESTS]
ITEM_SPRITES = ["UI/icon_money", "UI/icon_coin", "UI/icon_card", "UI/icon_card", "UI/icon_card"]
SLOTS = 6
REVEAL = "PanelUI"
POPUP = "PopupUI/Window"


def face(path, name, pos, size, counted):
    # One card face; a summary slot (counted) draws its amount beside a kind icon.
    p = path + "/" + name
    w, h = size
    count_children = [label("AddCount", (0.0, 0.5), (78, -3), (200, 80), 52, INK, 3, "+0")]
    fields = {
        "bg": p, "icon": p + "/Icon", "lvBg": p + "/Lv/LvBg", "progress": p + "/Progress/Fill",
        "addCount": p + "/ShowCount/AddCount", "desText": p + "/DesText", "lvText": p + "/Lv/LvBg/LvText",
        "progressText": p + "/Progress/ProgressText", "showCountObj": p + "/ShowCount", "lvObj": p + "/Lv",
        "progressObj": p + "/Progress", "newUnlcokObj": p + "/New",
        "itemBgs": ["UI/Director/card_rare", "UI/Director/card_epic", "UI/Chest/item_bg"],
        "lvBgs": ["UI/Director/badge_rare", "UI/Director/badge_epic"], "itemSprites": ITEM_SPRITES}
    if counted:
        icons = [node("Kind%d" % (i + 1), rect((0.0, 0.5), (20, 0), (40, 40)), image(s, raycast=False), active=False)
                 for i, s in enumerate(ITEM_SPRITES)]
        # The amount starts right of the kind icon: its left edge is where the count is placed.
        count_children[0]["components"][0]["fields"]["pivot"] = [0.0, 0.5]
        count_children = icons + count_children
        fields["countImg"] = p + "/ShowCount"
        fields["showCountIcons"] = [p + "/ShowCount/Kind%d" % (i + 1) for i in range(len(ITEM_SPRITES))]
    return node(name, rect((0.5, 0.5), pos, size), image("UI/Chest/item_bg"), {"type": "ChestItemShowUI", "fields": fields},
                active=False, children=[
                    node("Icon", rect((0.5, 1.0), (0, -h * 0.36), (w * 0.5, w * 0.5)), image("UI/icon_card", raycast=False)),
                    label("DesText", (0.5, 0.0), (0, h * 0.30), (w - 20, 44), max(20, int(w / 12)), INK, 4, ""),
                    node("ShowCount", rect((0.5, 0.0), (0, h * 0.22), (w * 0.8, 60)),
                         image("UI/white", "#00000000", False), children=count_children),
                    node("Lv", rect((0.0, 1.0), (60, -26), (100, 40)), children=[
                        node("LvBg", rect(stretch=True), image("UI/Director/badge_rare", raycast=False), children=[
                            label("LvText", (0.5, 0.5), (0, 0), (100, 40), 24, INK, 4, "lv.0")])]),
                    node("Progress", rect((0.5, 0.0), (0, 30), (w - 40, 32)), image("UI/bar_bg", "#D8CFC2", False),
                         {"type": "CanvasGroup"},
                         children=[
                             node("Fill", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                              "sizeDelta": [-6, -6]}},
                                  image("UI/white", "#5C9A6B", False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0)),
                             label("ProgressText", (0.5, 0.5), (0, 0), (w - 40, 32), 22, INK, 4, "0/0")]),
                    node("New", rect((1.0, 1.0), (-44, -22), (80, 36)), image("UI/free_tag", "#E9894A", False),
                         active=False, children=[label("Text", (0.5, 0.5), (0, 0), (80, 36), 22, INK, 4, "new")]),
                ])


def reveal():
    slots = [face(REVEAL + "/Slots", "Slot%d" % (i + 1), (-330 + 330 * (i % 3), 150 - 360 * (i // 3)), (300, 340), True)
             for i in range(SLOTS)]
    models = [node("Chest_" + c, rect(size=(420, 420)), image("UI/circle", "#FFF4C060", False),
                   {"type": "Animator"}, active=False) for c in CHESTS]
    return node("PanelUI", rect(stretch=True), image("UI/dim"), active=False, children=[
        node("ChestUI", rect((0.5, 0.5), (0, 520), (360, 360)), children=[
            node("ChestOpenCtrl", rect(stretch=True),
                 {"type": "ChestOpenCtrl", "fields": {"chestItems": [REVEAL + "/ChestUI/ChestOpenCtrl/Chest_" + c
                                                                     for c in CHESTS]}},
                 children=models),
            node("ChestIcon", rect(stretch=True), image("UI/Chest/chest_free", raycast=False)),
            node("OpenChestBtn", rect(stretch=True), image("UI/white", "#FFFFFF01"), {"type": "Button"}),
            node("Count", rect((1.0, 1.0), (-10, -10), (90, 90)), image("UI/circle", "#D94A3C", False), children=[
                label("ItemCountText", (0.5, 0.5), (0, 0), (90, 90), 44, INK, 4, "0")]),
            label("Hint", (0.5, 0.0), (0, -40), (600, 60), 34, INK, 4, "Tap the chest"),
        ]),
        face(REVEAL, "ShowItem", (0, -60), (440, 600), False),
        node("Slots", rect(stretch=True), children=slots),
        node("CloseShowBtn", rect((0.5, 0.0), (0, 180), (380, 120)), image("UI/task_btn_go"), {"type": "Button"},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (380, 120), 44, INK, 4, "Collect")]),
    ])


def preview_row(i, icon, y):
    p = POPUP + "/Items/Row%d" % (i + 1)
    return node("Row%d" % (i + 1), rect((0.5, 1.0), (0, y), (640, 80)), image("UI/panel", "#E7D7C0", False),
                {"type": "ChestItemUI", "fields": {"icon": p + "/Icon", "chestTip": p + "/Tip"}},
                active=False, children=[
                    node("Icon", rect((0.0, 0.5), (60, 0), (60, 60)), image(icon, raycast=False)),
                    label("Tip", (0.5, 0.5), (40, 0), (480, 70), 34, DARK, 3, "")])


def prompt():
    btn = POPUP + "/OpenBtn"
    icons = ["UI/icon_money", "UI/icon_diamond", "UI/icon_coin", "UI/icon_ticket"]
    return node("PopupUI", rect(stretch=True), image("UI/dim"), active=False, children=[
        node("Window", rect((0.5, 0.5), (0, 0), (820, 1120)), image("UI/panel"), children=[
            label("TitleText", (0.5, 1.0), (0, -80), (700, 90), 52, DARK, 4, "Chest"),
            node("ChestIc", rect((0.5, 1.0), (0, -300), (300, 300)), image("UI/Chest/chest_free", raycast=False)),
            node("Items", rect((0.5, 1.0), (0, -480), (700, 10)), children=[
                preview_row(0, "UI/icon_money", 0), preview_row(1, "UI/Director/card_rare", -96),
                preview_row(2, "UI/Director/card_epic", -192), preview_row(3, "UI/icon_coin", -288)]),
            node("OpenBtn", rect((0.5, 0.0), (0, 140), (400, 130)), image("UI/task_btn_go"), {"type": "Button"},
                 {"type": "ChestOpenBtn", "fields": {
                     "freeStatusObj": btn + "/Free", "resourcesStatusObj": btn + "/Price",
                     "useText": btn + "/Price/UseText",
                     "iconObjs": [btn + "/Price/Icon%d" % (i + 1) for i in range(4)]}},
                 children=[
                     node("Free", rect(stretch=True), children=[
                         label("Text", (0.5, 0.5), (0, 0), (400, 130), 44, INK, 4, "Open")]),
                     node("Price", rect(stretch=True), active=False, children=[
                         node("Icon%d" % (i + 1), rect((0.5, 0.5), (-80, 0), (64, 64)), image(s, raycast=False),
                              active=False) for i, s in enumerate(icons)] + [
                         label("UseText", (0.5, 0.5), (40, 0), (200, 90), 48, INK, 3, "0")]),
                 ]),
            node("ClostBtn", rect((1.0, 1.0), (-64, -64), (96, 96)), image("UI/close"), {"type": "Button"}),
        ]),
    ])


def chest_panel():
    return node("ChestPanel", rect(stretch=True),
                {"type": "ChestPanel", "fields": {
                    "panelUI": REVEAL, "chestUI": REVEAL + "/ChestUI", "popupUI": "PopupUI",
                    "chestIcon": REVEAL + "/ChestUI/ChestIcon", "chestIc": POPUP + "/ChestIc",
                    "itemCountText": REVEAL + "/ChestUI/Count/ItemCountText", "titleText": POPUP + "/TitleText",
                    "showItem": REVEAL + "/ShowItem", "openChestBtn": REVEAL + "/ChestUI/OpenChestBtn",
                    "closeShowBtn": REVEAL + "/CloseShowBtn", "openBtn": POPUP + "/OpenBtn",
                    "clostBtn": POPUP + "/ClostBtn", "btnShowUI": POPUP + "/OpenBtn",
                    "chestItemShowUIs": [REVEAL + "/Slots/Slot%d" % (i + 1) for i in range(SLOTS)],
                    "chestOpenIconSprites": CHEST_SPRITES, "chestCloseIconSprites": CHEST_SPRITES,
                    "chestItemUIs": [POPUP + "/Items/Row%d" % (i + 1) for i in range(4)],
                    "openCtrl": REVEAL + "/ChestUI/ChestOpenCtrl"}},
                children=[reveal(), prompt()])


def main():
    write_json("UI/ChestPanel.json", chest_panel())


if __name__ == "__main__":
    main()
