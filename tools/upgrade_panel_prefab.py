#!/usr/bin/env python3
"""The upgrade panel prefab (data/UI/UpgradePanel.json).

    python3 tools/upgrade_panel_prefab.py   # writes data/UI/UpgradePanel.json

The HUD (tools/hud_prefab.py) places it above its counters and below the task panel. Laid out on
the HUD canvas's 1080x1920 portrait reference (the 540x960 window shows it at half size). The
sliding panel sits on the bottom edge: the building card on top, the row of unit tabs, the card of
the selected unit; the tab buttons and the bonus row show only once managers are open. The close
button is a full-screen catcher that the panel moves under the HUD as its first child, so a tap
anywhere off the panel closes it; its cross shows above the panel's right corner.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
SOFT = "#7A6B5E"
WIDTH = 1040
PANEL_H = 608   # the panel without the manager tab (the panel sets 638 with it)
ITEM_H = 498

UI = "UpgageUI"
ITEM = UI + "/ItemObj"
BUILDING = ITEM + "/BuildingItem"
TABS = ITEM + "/UnitTabs"
TAB = TABS + "/Viewport/Content/UpgradeItem"
UNIT = ITEM + "/UnitItem"
CARD = UNIT + "/NeedManangerUpgrade"
BUFFS = UI + "/BuffObjs"


def stretch_bottom(name, height, *components, children=None, active=True):
    rt = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                              "anchoredPosition": [0, 0], "sizeDelta": [0, height]}}
    return node(name, rt, *components, children=children, active=active)


def bar(name, anchor, pos, size, fill_color):
    return node(name, rect(anchor, pos, size), image("UI/bar_bg", "#D8CFC2", False), children=[
        {"name": "Fill", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -6]}},
            image("UI/white", fill_color, False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0)]}])


def building_card():
    b = BUILDING
    return node("BuildingItem", rect((0.5, 1.0), (0, -78), (WIDTH, 136)), image("UI/panel", "#EFE3CF"),
                {"type": "BuildingItem", "fields": {
                    "nameText": b + "/NameText", "levelText": b + "/LevelText",
                    "diamondstext": b + "/UpgradeBtn/DiamondsText",
                    "levelProgressObj": b + "/LevelProgress", "levelProgress": b + "/LevelProgress/Bar/Fill",
                    "percentText": b + "/LevelProgress/PercentText", "upgradeBtn": b + "/UpgradeBtn",
                    "enableStatus": b + "/UpgradeBtn/EnableStatus", "disableStatus": b + "/UpgradeBtn/DisableStatus",
                    "maxStatus": b + "/UpgradeBtn/MaxStatus", "unlockStatus": b + "/UpgradeBtn/UnlockStatus",
                    "stars": b + "/UpgradeBtn/UnlockStatus/Stars"}},
                children=[
                    label("NameText", (0.0, 0.5), (230, 28), (400, 56), 40, DARK, 3, ""),
                    label("LevelText", (0.0, 0.5), (230, -28), (400, 48), 32, SOFT, 3, "Lv.1"),
                    node("LevelProgress", rect((1.0, 0.5), (-250, 0), (440, 90)), children=[
                        label("Caption", (0.5, 0.5), (0, 26), (440, 36), 26, SOFT, 4, "Building level"),
                        bar("Bar", (0.5, 0.5), (0, -14), (440, 32), "#5C9A6B"),
                        label("PercentText", (0.5, 0.5), (0, -14), (440, 32), 24, INK, 4, "0%")]),
                    node("UpgradeBtn", rect((1.0, 0.5), (-170, 0), (300, 104)), image("UI/task_btn_go"),
                         {"type": "Button"}, active=False, children=[
                             node("EnableStatus", rect(stretch=True), children=[
                                 label("Text", (0.5, 0.5), (0, 22), (300, 44), 30, INK, 4, "Level up")]),
                             node("DisableStatus", rect(stretch=True), image("UI/task_btn_off", raycast=False),
                                  active=False, children=[
                                      label("Text", (0.5, 0.5), (0, 22), (300, 44), 30, INK, 4, "Level up")]),
                             node("UnlockStatus", rect(stretch=True), active=False, children=[
                                 node("Stars", rect((0.5, 1.0), (0, 18), (180, 48)), children=[
                                     node("Star%d" % i, rect((0.5, 0.5), (-60 + 60 * i, 0), (48, 48)),
                                          image("UI/star_on", raycast=False), active=False) for i in range(3)])]),
                             node("CoinIcon", rect((0.5, 0.5), (-60, -24), (40, 40)), image("UI/icon_coin", raycast=False)),
                             label("DiamondsText", (0.5, 0.5), (20, -24), (160, 44), 30, INK, 3, "0"),
                             # Last, so its face covers the price's coin at the top level.
                             node("MaxStatus", rect(stretch=True), image("UI/task_btn_off", raycast=False),
                                  active=False, children=[
                                      label("Text", (0.5, 0.5), (0, 0), (300, 60), 36, INK, 4, "MAX")]),
                         ]),
                ])


def unit_tab():
    t = TAB
    return node("UpgradeItem", rect(size=(150, 128)), image("Icons2.0/Button_Not activated"), {"type": "Button"},
                {"type": "UpgradeItem", "fields": {
                    "upgradeBtn": t, "upgradeBtnImg": t, "iconImg": t + "/Icon", "levelText": t + "/LevelText",
                    "indexText": t + "/IndexText",
                    "lockEnoughObj": t + "/LockEnough", "lockNotEnoughObj": t + "/LockNotEnough",
                    "unlockObj": t + "/Unlock", "unlockEnough": t + "/Unlock/UnlockEnough",
                    "unlockNotEnough": t + "/Unlock/UnlockNotEnough", "newTip": t + "/NewTip"}},
                children=[
                    node("Icon", rect((0.5, 0.5), (0, 10), (84, 84)), image("Icons2.0/unit", raycast=False)),
                    label("LevelText", (0.5, 0.0), (0, 20), (140, 34), 26, DARK, 4, "0"),
                    # The tab's index, for the tutorial's scripts: its own label, never shown over the level.
                    label("IndexText", (0.0, 1.0), (20, -16), (30, 24), 18, "#00000000", 4, "0"),
                    node("LockEnough", rect((1.0, 1.0), (-22, -22), (32, 32)), image("UI/plus", raycast=False),
                         active=False),
                    node("LockNotEnough", rect((1.0, 1.0), (-22, -22), (32, 32)), image("UI/task_open", raycast=False),
                         active=False),
                    node("Unlock", rect(stretch=True), children=[
                        node("UnlockEnough", rect((1.0, 1.0), (-22, -22), (32, 32)), image("UI/up_arrow", raycast=False),
                             active=False),
                        node("UnlockNotEnough", rect((1.0, 1.0), (-22, -22), (1, 1)), active=False)]),
                    node("NewTip", rect((0.0, 1.0), (34, -14), (64, 30)), image("UI/free_tag", "#E9894A", False),
                         active=False, children=[label("Text", (0.5, 0.5), (0, 0), (64, 30), 20, INK, 4, "new")]),
                ])


def tabs_row():
    # A row longer than the panel is dragged along; the gaps between tabs take the drag too.
    return node("UnitTabs", rect((0.5, 1.0), (0, -226), (WIDTH, 132)),
                {"type": "ScrollRect", "fields": {"content": TABS + "/Viewport/Content", "viewport": TABS + "/Viewport",
                                                  "horizontal": True, "vertical": False}},
                children=[node("Viewport", rect(stretch=True), image("UI/white", "#FFFFFF01"), {"type": "RectMask2D"},
                               children=[node("Content", rect((0.0, 0.5), (0, 0), (WIDTH, 132), pivot=(0.0, 0.5)),
                                              {"type": "GridLayoutGroup", "fields": {
                                                  "cellSize": [150, 128], "spacing": [8, 0],
                                                  "constraint": 2, "constraintCount": 1}},
                                              {"type": "ContentSizeFitter", "fields": {"horizontalFit": 2}},
                                              children=[unit_tab()])])])


def manager_card():
    c = CARD
    return node("NeedManangerUpgrade", rect((0.0, 0.5), (420, -78), (560, 84)), image("UI/panel", "#E7D7C0"),
                active=False, children=[
                    node("CardBg", rect((0.0, 0.5), (44, 0), (72, 72)), image("UI/panel", "#9A8FB5", False),
                         children=[node("CardIcon", rect(size=(60, 60)), image("UI/icon_card", raycast=False))]),
                    node("CardLvBg", rect((0.0, 0.5), (120, -24), (72, 30)), image("UI/free_tag", "#6A5ACD", False),
                         children=[label("CardLvText", (0.5, 0.5), (0, 0), (72, 30), 20, INK, 4, "Lv.0")]),
                    label("CardTipsText", (0.0, 0.5), (300, 18), (300, 40), 26, DARK, 3, ""),
                    label("CurText", (0.0, 0.5), (240, -22), (180, 36), 24, SOFT, 3, ""),
                    label("NextText", (0.0, 0.5), (420, -22), (180, 36), 24, "#2F7A50", 3, ""),
                    node("CardBtn", rect(stretch=True), image("UI/white", "#FFFFFF01"), {"type": "Button"}),
                ])


def unit_card():
    u = UNIT
    return node("UnitItem", rect((0.5, 1.0), (0, -400), (WIDTH, 200)), image("UI/panel", "#FFFFFF"),
                {"type": "UnitItem", "fields": {
                    "iconImg": u + "/Icon", "unlockImg": u + "/BuildBtn/PricePlate",
                    "nameText": u + "/NameText", "describeText": u + "/DescribeText",
                    "curEearingText": u + "/CurEearingText", "nextAddText": u + "/NextAddText",
                    "curLevelText": u + "/CurLevelText", "costText": u + "/UpgradeBtn/CostText",
                    "upgradeBtnText": u + "/UpgradeBtn/UpgradeBtnText", "buyCostText": u + "/BuildBtn/PricePlate/BuyCostText",
                    "unlockText": u + "/BuildBtn/UnlockText", "upgradeText": u + "/UpgradeText",
                    "maxText": u + "/UpgradeBtn/MaxText", "DiscountText": u + "/Discount/DiscountText",
                    "upgradeBtn": u + "/UpgradeBtn", "buildBtn": u + "/BuildBtn",
                    "levelProgressObj": u + "/LevelProgress", "Discount": u + "/Discount",
                    "levelProgress": u + "/LevelProgress/Fill",
                    "canUpgrade": "UI/task_btn_go", "canBuy": "UI/task_btn_on",
                    "banUpgrade": "UI/task_btn_off", "banBuy": "UI/task_btn_off",
                    "canUnlock": "UI/price_on", "banUnlock": "UI/price_off",
                    "freeStatus": u + "/UpgradeBtn/FreeStatus", "BtnLight": u + "/BtnLight",
                    "needManangerUpgrade": CARD, "curText": CARD + "/CurText", "nextText": CARD + "/NextText",
                    "cardBg": CARD + "/CardBg", "cardIcon": CARD + "/CardBg/CardIcon", "cardLvBg": CARD + "/CardLvBg",
                    "cardLvText": CARD + "/CardLvBg/CardLvText", "cardTipsText": CARD + "/CardTipsText",
                    "cardBtn": CARD + "/CardBtn",
                    "cardBgSpr": ["UI/panel", "UI/panel"], "cardLvBgSpr": ["UI/free_tag", "UI/free_tag"]}},
                children=[
                    node("Icon", rect((0.0, 0.5), (100, 0), (150, 150)), image("Icons2.0/unit", raycast=False)),
                    label("NameText", (0.0, 0.5), (400, 70), (400, 48), 36, DARK, 3, ""),
                    label("CurLevelText", (0.0, 0.5), (660, 70), (140, 44), 28, SOFT, 5, ""),
                    # As wide as the card allows before the button: a unit's longest line fits.
                    label("DescribeText", (0.0, 0.5), (480, 30), (560, 36), 24, SOFT, 3, ""),
                    label("CurEearingText", (0.0, 0.5), (320, -12), (240, 40), 28, DARK, 3, ""),
                    label("UpgradeText", (0.0, 0.5), (540, -12), (60, 40), 28, SOFT, 4, ">"),
                    label("NextAddText", (0.0, 0.5), (700, -12), (220, 40), 28, "#2F7A50", 3, ""),
                    node("LevelProgress", rect((0.0, 0.5), (420, -64), (440, 26)), image("UI/bar_bg", "#D8CFC2", False),
                         children=[{"name": "Fill", "components": [
                             {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                  "sizeDelta": [-6, -6]}},
                             image("UI/white", "#E9894A", False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0)]}]),
                    manager_card(),
                    node("BtnLight", rect((1.0, 0.5), (-140, 0), (272, 140)), image("UI/task_glow", raycast=False),
                         active=False),
                    node("UpgradeBtn", rect((1.0, 0.5), (-140, 0), (250, 120)), image("UI/task_btn_go"),
                         {"type": "Button"}, {"type": "UpgradeBtn"}, active=False, children=[
                             label("UpgradeBtnText", (0.5, 0.5), (0, 26), (250, 44), 30, INK, 4, "Upgrade"),
                             label("CostText", (0.5, 0.5), (0, -22), (250, 48), 34, INK, 4, "0"),
                             label("MaxText", (0.5, 0.5), (0, -22), (250, 48), 34, INK, 4, "MAX", active=False),
                             node("FreeStatus", rect((0.5, 0.5), (0, -22), (140, 48)), image("UI/free_tag", raycast=False),
                                  active=False, children=[label("Text", (0.5, 0.5), (0, 0), (140, 48), 30, INK, 4, "FREE")]),
                         ]),
                    node("BuildBtn", rect((1.0, 0.5), (-140, 0), (250, 120)), image("UI/task_btn_on"),
                         {"type": "Button"}, {"type": "UpgradeBtn"}, active=False, children=[
                             label("UnlockText", (0.5, 0.5), (0, 26), (250, 44), 30, INK, 4, "Buy"),
                             node("PricePlate", rect((0.5, 0.5), (0, -22), (200, 48)), image("UI/price_on", raycast=False),
                                  children=[label("BuyCostText", (0.5, 0.5), (0, 0), (200, 48), 32, INK, 4, "0")]),
                         ]),
                    node("Discount", rect((1.0, 1.0), (-40, -10), (90, 40)), image("UI/free_tag", "#C0392B", False),
                         active=False, children=[label("DiscountText", (0.5, 0.5), (0, 0), (90, 40), 24, INK, 4, "")]),
                ])


def buff_row():
    return node("BuffItem", rect(size=(200, 40)), {"type": "BuffItem", "fields": {
        "icon": BUFFS + "/BuffItem/Icon", "valueText": BUFFS + "/BuffItem/ValueText"}}, children=[
        node("Icon", rect((0.0, 0.5), (20, 0), (36, 36)), image("UI/icon_star", raycast=False)),
        label("ValueText", (0.0, 0.5), (116, 0), (150, 36), 24, DARK, 3, "")])


def panel():
    return node("UpgageUI", {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0],
        "sizeDelta": [0, PANEL_H]}}, image("UI/panel", "#F4EEE4"), active=False, children=[
        node("UpgradePanelBtn", rect((0.0, 1.0), (150, 10), (260, 64)), image("UI/task_btn_go"), {"type": "Button"},
             {"type": "ButtonStatus", "fields": {"selecteSprite": "UI/task_btn_go", "noSelecteSprite": "UI/task_btn_off"}},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (260, 64), 30, INK, 4, "Upgrades")]),
        node("ManagerPanelBtn", rect((0.0, 1.0), (420, 10), (260, 64)), image("UI/task_btn_off"), {"type": "Button"},
             {"type": "ButtonStatus", "fields": {"selecteSprite": "UI/task_btn_go", "noSelecteSprite": "UI/task_btn_off"}},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (260, 64), 30, INK, 4, "Managers")]),
        node("BuffObjs", rect((1.0, 1.0), (-220, -20), (420, 40)),
             {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 40], "spacing": [10, 0],
                                                    "constraint": 2, "constraintCount": 1}},
             active=False, children=[buff_row()]),
        stretch_bottom("ItemObj", ITEM_H, children=[building_card(), tabs_row(), unit_card()]),
        stretch_bottom("ManagerObj", ITEM_H, active=False, children=[
            node("ManagerCardRoot", rect((0.5, 1.0), (0, -200), (WIDTH, 360)),
                 {"type": "GridLayoutGroup", "fields": {"cellSize": [240, 340], "spacing": [12, 0],
                                                        "constraint": 2, "constraintCount": 1}}),
            label("Empty", (0.5, 1.0), (0, -200), (WIDTH, 80), 32, SOFT, 4, "No managers work here yet.")]),
    ])


def upgrade_panel():
    return node("UpgradePanel", rect(stretch=True),
                {"type": "UpgradePanel", "fields": {
                    "mask": "Mask", "upgageUI": UI, "guideObj": "GuideObj", "itemObj": ITEM,
                    "managerObj": UI + "/ManagerObj", "managerCardRoot": UI + "/ManagerObj/ManagerCardRoot",
                    "managerCardHide": "ManagerCardHide", "buildingItem": BUILDING, "unitItem": UNIT,
                    "hideBtn": "HideBtn", "upgradeItem": TAB, "buffItem": BUFFS + "/BuffItem", "buffObjs": BUFFS,
                    "upgradePanelBtn": UI + "/UpgradePanelBtn", "managerPanelBtn": UI + "/ManagerPanelBtn"}},
                children=[
                    # The dim lets taps through to the close catcher behind the HUD.
                    node("Mask", rect(stretch=True), image("UI/dim", "#FFFFFF60", False), active=False),
                    node("HideBtn", rect(stretch=True), image("UI/white", "#FFFFFF01"), {"type": "Button"},
                         active=False, children=[
                             node("CloseIcon", rect((1.0, 0.0), (-70, PANEL_H + 80), (104, 104)),
                                  image("UI/circle", "#F4EEE4", False), children=[
                                      node("Cross", rect(size=(80, 80)), image("UI/close", raycast=False))])]),
                    panel(),
                    node("ManagerCardHide", rect(size=(10, 10)), active=False),
                    node("GuideObj", rect(size=(110, 110), pivot=(0.3, 1.0)), image("UI/hand", raycast=False),
                         active=False),
                ])


def main():
    write_json("UI/UpgradePanel.json", upgrade_panel())


if __name__ == "__main__":
    main()
