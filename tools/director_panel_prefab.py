#!/usr/bin/env python3
"""The manager panel prefab (data/UI/DirectorPlane.json).

    python3 tools/director_panel_prefab.py   # writes data/UI/DirectorPlane.json

The world scenes (tools/gen_world_scenes.py) place it beside the HUD as "DirectorPlane". Laid out
on the HUD canvas's 1080x1920 portrait reference (the 540x960 window shows it at half size). The
window holds a scrolling list of building groups: the parking group is the template the panel
copies for the other buildings, the special group stands on its own; each group is a header and a
grid of cards three to a row (526.5 high for one row, 434 more for each further row). The detail
view and the purchase prompt sit on the panel's own object, outside the window, so they can open
over the upgrade panel too.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
SOFT = "#7A6B5E"
SHORT = "#942A0D"
WIDTH = 1000
CARD = (310, 420)
CONTENT = "Panel/BG/ManagerBg/CaretPanel"


def top_stretch(height, y=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "anchoredPosition": [0, y], "sizeDelta": [0, height]}}


def bar(name, pos, size, text):
    # A card count bar: its fill, and the count as the fill's first child.
    return node(name, rect((0.5, 0.5), pos, size), image("UI/bar_bg", "#D8CFC2", False), children=[
        node("Bar", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "sizeDelta": [-6, -6]}},
             image("UI/white", "#5C9A6B", False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0),
             children=[label("Text", (0.5, 0.5), (0, 0), size, 24, INK, 4, text)])])


def card():
    # One manager's card; the panel copies it once per manager of the group.
    return node("Manager1", rect(size=CARD), image("UI/Director/card_rare"), {"type": "Button"},
                {"type": "Animator", "enabled": False}, active=False, children=[
        node("ManagerImageBg", rect((0.5, 1.0), (0, -150), (230, 230)), image("UI/Director/frame_rare", raycast=False),
             children=[node("ManagerImage", rect(size=(190, 190)), image("UI/icon_card", raycast=False))]),
        node("State", rect(stretch=True), children=[
            label("LockText", (0.5, 0.0), (0, 80), (290, 60), 30, INK, 4, "Locked"),
            label("UnlockTipText", (0.5, 0.0), (0, 80), (290, 90), 26, INK, 4, "Hire through chests", active=False),
            node("StarImage", rect((0.5, 0.0), (-30, 80), (64, 64)), image("UI/star_on", raycast=False),
                 active=False, children=[label("Text", (1.0, 0.5), (40, 0), (80, 60), 34, INK, 3, "0")]),
            node("UnlockButton", rect((0.5, 0.0), (0, 60), (220, 70)), image("UI/task_btn_go", raycast=False),
                 active=False, children=[label("Text", (0.5, 0.5), (0, 0), (220, 70), 30, INK, 4, "Hire")]),
            bar("BarBg", (0, -150), (260, 34), "0/0"),
            label("MaxText", (0.5, 0.0), (0, 60), (260, 50), 34, "#F2C230", 4, "MAX", active=False),
        ]),
        node("RedNode", rect((1.0, 1.0), (-20, -20), (32, 32)), image("UI/circle", "#D94A3C", False), active=False),
        node("LevelImage", rect((0.0, 1.0), (60, -28), (100, 40)), image("UI/Director/badge_rare", raycast=False),
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (100, 40), 24, INK, 4, "Lv.1")]),
        node("Upgrade", rect((1.0, 1.0), (-30, -70), (44, 44)), image("UI/up_arrow", raycast=False), active=False),
        node("GainBgImage", rect((0.5, 0.0), (0, 110), (260, 44)), image("UI/panel", "#22302BB0", False),
             active=False, children=[
                 node("Image", rect((0.0, 0.5), (28, 0), (36, 36)), image("UI/DirectorEffect/gain_hall2", raycast=False)),
                 label("Text", (0.5, 0.5), (20, 0), (200, 40), 26, INK, 4, "+0.0%")]),
    ])


def group(name, title):
    g = CONTENT + "/" + name
    return node(name, rect(size=(WIDTH, 526.5)),
                {"type": "ManagerModule", "fields": {"manager1": g + "/Product/Manager1", "topText": g + "/Top/Text"}},
                children=[
                    node("Top", top_stretch(72), image("UI/panel", "#5C7A6B", False), children=[
                        node("DiamondsImage", rect((0.0, 0.5), (44, 0), (56, 56)), image("UI/icon_card", raycast=False)),
                        label("Text", (0.0, 0.5), (250, 0), (380, 60), 36, INK, 3, title)]),
                    node("Bottom", rect((1.0, 1.0), (-260, -36), (500, 60)), children=[
                        label("Text", (0.5, 0.5), (0, 0), (500, 60), 22, INK, 5, "")]),
                    node("Product", top_stretch(454, -72),
                         {"type": "GridLayoutGroup", "fields": {"cellSize": list(CARD), "spacing": [25, 14],
                                                                "constraint": 1, "constraintCount": 3,
                                                                "padding": {"left": 10, "right": 10, "top": 20, "bottom": 0}}},
                         children=[card()]),
                ])


def window():
    return node("Panel", rect(stretch=True), image("UI/dim"), active=False, children=[
        node("BG", rect((0.5, 0.5), (0, -60), (1040, 1560)), children=[
            node("ManagerBg", rect(stretch=True), image("UI/panel", "#F4EEE4"), {"type": "RectMask2D"},
                 {"type": "ScrollRect", "fields": {"content": CONTENT, "viewport": "Panel/BG/ManagerBg",
                                                   "horizontal": False, "vertical": True}},
                 children=[
                     node("CaretPanel", top_stretch(1600),
                          {"type": "VerticalLayoutGroup", "fields": {
                              "padding": {"left": 20, "right": 20, "top": 130, "bottom": 0}, "spacing": 0, "childAlignment": 1,
                              "childControlWidth": False, "childControlHeight": False,
                              "childForceExpandWidth": False, "childForceExpandHeight": False}},
                          children=[group("Parking", "Parking"), group("Special", "Special")]),
                     node("Header", top_stretch(120), image("UI/panel", "#2E3B36", False), children=[
                         label("Title", (0.5, 0.5), (0, 0), (600, 90), 52, INK, 4, "Managers")]),
                     node("CloseButton", rect((1.0, 1.0), (-64, -60), (96, 96)), image("UI/close"), {"type": "Button"}),
                     node("Bottom", {"type": "RectTransform", "fields": {
                         "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 150]}},
                          image("UI/panel", "#2E3B36", False), children=[
                              node("ShopButton", rect((0.5, 0.5), (0, 0), (420, 110)), image("UI/task_btn_go"),
                                   {"type": "Button"}, children=[
                                       node("Icon", rect((0.0, 0.5), (60, 0), (64, 64)), image("UI/icon_chest", raycast=False)),
                                       label("Text", (0.5, 0.5), (30, 0), (300, 90), 36, INK, 4, "Get cards")])]),
                 ]),
        ]),
    ])


def detail():
    # The detail view of one manager: portrait, bonus now and after the next level, the button.
    return node("CareStateBg", rect((0.5, 0.5), (0, 0), (900, 1120)), image("UI/panel"), active=False, children=[
        label("NameText", (0.5, 1.0), (0, -80), (600, 80), 48, DARK, 4, ""),
        node("QualityImage", rect((0.0, 1.0), (110, -80), (140, 50)), image("UI/Director/quality_rare", raycast=False)),
        node("CloseButton", rect((1.0, 1.0), (-64, -64), (96, 96)), image("UI/close"), {"type": "Button"}),
        node("Manager", rect((0.5, 1.0), (0, -390), (340, 440)), image("UI/Director/card_rare", raycast=False), children=[
            node("LevelImage", rect((0.0, 1.0), (70, -30), (120, 44)), image("UI/Director/badge_rare", raycast=False),
                 children=[label("Text", (0.5, 0.5), (0, 0), (120, 44), 26, INK, 4, "Lv.1")]),
            node("RedNode", rect((1.0, 1.0), (-24, -24), (36, 36)), image("UI/circle", "#D94A3C", False), active=False),
            node("ManagerImageBg", rect((0.5, 1.0), (0, -170), (260, 260)), image("UI/Director/frame_rare", raycast=False),
                 children=[
                     node("ManagerImage", rect(size=(220, 220)), image("UI/icon_card", raycast=False)),
                     node("UIFx_LvUp", rect(size=(300, 300)), image("UI/circle", "#F2C23080", False), active=False)]),
            node("State", rect(stretch=True), children=[
                bar("BarBg", (0, -170), (280, 40), "0/0"),
                label("MaxText", (0.5, 0.0), (0, 50), (280, 50), 36, "#F2C230", 4, "MAX", active=False)]),
        ]),
        node("EffectBg", rect((0.5, 1.0), (0, -760), (800, 220)), image("UI/panel", "#E7D7C0", False), children=[
            label("Explain", (0.5, 1.0), (0, -36), (760, 56), 30, DARK, 4, ""),
            node("ExplainBgImage", rect((0.5, 0.5), (0, 0), (760, 50)), children=[
                label("ExplainText", (0.5, 0.5), (0, 0), (760, 50), 26, SOFT, 4, "")]),
            node("GainBgImage", rect((0.5, 0.0), (0, 44), (760, 60)), children=[
                node("Gain", rect((0.0, 0.5), (200, 0), (52, 52)), image("UI/DirectorEffect/gain_hall2", raycast=False)),
                label("GainText", (0.0, 0.5), (330, 0), (180, 56), 34, DARK, 3, "+0%"),
                node("UpImage", rect((0.0, 0.5), (470, 0), (44, 44)), image("UI/up_arrow", raycast=False), children=[
                    label("UpGainText", (1.0, 0.5), (100, 0), (160, 56), 34, "#2F7A50", 3, "+0%")]),
            ]),
        ]),
        node("UpgradeState", rect((0.5, 0.0), (0, 130), (800, 160)), children=[
            node("ClickButton", rect(size=(460, 140)), image("UI/task_btn_go"), {"type": "Button"}, children=[
                node("Unlock", rect(stretch=True), children=[
                    label("Caption", (0.5, 0.5), (0, 30), (440, 60), 40, INK, 4, "Hire"),
                    node("CareImage", rect((0.5, 0.5), (-60, -30), (44, 44)), image("UI/Director/card_rare", raycast=False),
                         children=[label("Text", (1.0, 0.5), (80, 0), (140, 44), 30, INK, 3, "0/0")])]),
                node("Upgrade", rect(stretch=True), active=False, children=[
                    label("Caption", (0.5, 0.5), (0, 32), (440, 60), 40, INK, 4, "Level up"),
                    node("CareImage", rect((0.5, 0.5), (-170, -30), (44, 44)), image("UI/Director/card_rare", raycast=False),
                         children=[label("Text", (1.0, 0.5), (70, 0), (120, 44), 28, INK, 3, "0/0")]),
                    node("Coin", rect((0.5, 0.5), (40, -30), (44, 44)), image("UI/icon_coin", raycast=False),
                         children=[label("Text", (1.0, 0.5), (80, 0), (140, 44), 28, INK, 3, "0/0")])]),
            ]),
        ]),
    ])


def prompt():
    # What buying the missing cards and coins with diamonds costs.
    return node("TipsBg", rect((0.5, 0.5), (0, 0), (820, 720)), image("UI/panel"), active=False, children=[
        node("CloseButton", rect((1.0, 1.0), (-64, -64), (96, 96)), image("UI/close"), {"type": "Button"}),
        node("NeedBg", rect((0.5, 1.0), (0, -300), (740, 420)), children=[
            node("Image", rect((0.5, 1.0), (0, -70), (700, 110)), children=[
                label("Text", (0.5, 0.5), (0, 0), (700, 110), 36, DARK, 4, "")]),
            node("NeedBlackImage", rect((0.5, 0.5), (0, -60), (700, 200)), image("UI/panel", "#E7D7C0", False), children=[
                node("CareImage", rect((0.5, 0.5), (-160, 0), (90, 110)), image("UI/Director/card_rare", raycast=False),
                     children=[label("Text", (1.0, 0.5), (90, 0), (140, 60), 40, DARK, 3, "0")]),
                node("CoinImage", rect((0.5, 0.5), (140, 0), (80, 80)), image("UI/icon_coin", raycast=False),
                     children=[label("Text", (1.0, 0.5), (90, 0), (140, 60), 40, DARK, 3, "0")])]),
        ]),
        node("ClickButton", rect((0.5, 0.0), (0, 110), (380, 120)), image("UI/task_btn_go"), {"type": "Button"}, children=[
            node("Icon", rect((0.5, 0.5), (-70, 0), (60, 60)), image("UI/icon_diamond", raycast=False)),
            label("Text", (0.5, 0.5), (40, 0), (200, 80), 44, INK, 3, "0")]),
    ])


def director_plane():
    return node("DirectorPlane", rect(stretch=True),
                {"type": "DirectorPanel", "fields": {
                    "panel": "Panel",
                    "rareSprite": "UI/Director/quality_rare", "epicSprite": "UI/Director/quality_epic",
                    "rareCardSprite": "UI/Director/card_rare", "epicCardSprite": "UI/Director/card_epic",
                    "rareLevelSprite": "UI/Director/badge_rare", "epicLevelSprite": "UI/Director/badge_epic",
                    "cardRareBgSprite": "UI/Director/card_rare", "cardRareSprite": "UI/Director/frame_rare",
                    "cardEpicBgSpirte": "UI/Director/card_epic", "cardEpicSprite": "UI/Director/frame_epic",
                    "parkingManager": CONTENT + "/Parking", "specialManager": CONTENT + "/Special",
                    "moduleSprites": ["UI/Emoji/parking", "UI/Emoji/seat", "UI/Emoji/time", "UI/Emoji/doctor",
                                      "UI/Emoji/lifter", "UI/Emoji/cemetery", "UI/icon_money"]}},
                children=[
                    window(),
                    node("CareBlackBg", rect(stretch=True), image("UI/dim"), active=False, children=[detail(), prompt()]),
                ])


def main():
    write_json("UI/DirectorPlane.json", director_plane())


if __name__ == "__main__":
    main()
