#!/usr/bin/env python3
"""The renovation dialog prefab (data/UI/RepairPanel.json).

    python3 tools/repair_panel_prefab.py   # writes data/UI/RepairPanel.json

The HUD (tools/hud_prefab.py) nests it near its end, so the dialog covers the HUD. Laid out on the
HUD canvas's 1080x1920 portrait reference. In child order: the dim, then the window with its
title, close button, the step's name and level, the cost row, the reward rows (the first is the
template the dialog copies for longer lists) and the renovate button.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
WINDOW = (860, 980)
WIN = "Window"
KINDS = [("Money", 1, "UI/icon_money"), ("Diamond", 2, "UI/icon_diamond"), ("Coin", 3, "UI/icon_coin"),
         ("Ticket", 4, "UI/icon_ticket"), ("FreeChest", 8, "UI/Chest/chest_free"),
         ("RareChest", 9, "UI/Chest/chest_rare"), ("EpicChest", 10, "UI/Chest/chest_epic"),
         ("OfflineTime", 14, "UI/Emoji/time")]


def res_row(name, path, pos, size=(340, 90)):
    # One resource line: the kind's icon and its amount.
    icons = [node(n, rect(size=(72, 72)), image(s, raycast=False), active=False) for n, _, s in KINDS]
    return node(name, rect((0.5, 1.0), pos, size), image("UI/panel", "#EDE4D6", False),
                {"type": "Icons", "fields": {"resourcesIcons": [
                    {"resourcesType": t, "iconObj": path + "/Icons/" + n} for n, t, _ in KINDS]}},
                {"type": "ResItemUI", "fields": {"icons": path, "tipText": path + "/TipText"}},
                children=[node("Icons", rect((0.0, 0.5), (60, 0), (72, 72)), children=icons),
                          label("TipText", (0.0, 0.5), (210, 0), (220, 70), 40, DARK, 3, "0")])


def repair_panel():
    return node("RepairPanel", rect(stretch=True),
                {"type": "RepairPanel", "fields": {
                    "panelObj": WIN, "mask": "Mask",
                    "exchangeItem": WIN + "/Cost",
                    "itemPrefab": WIN + "/Rewards/Reward",
                    "hideBtn": WIN + "/CloseBtn", "repairBtn": WIN + "/RepairBtn",
                    "titleText": WIN + "/Header/Title", "tipsNameText": WIN + "/TipsName",
                    "tipsLvText": WIN + "/TipsLv"}},
                children=[
                    node("Mask", rect(stretch=True), image("UI/dim"), active=False),
                    node("Window", rect((0.5, 0.5), (0, 0), WINDOW), image("UI/panel"), active=False, children=[
                        node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False),
                             children=[label("Title", (0.5, 0.5), (0, 0), (640, 100), 48, INK, 4, "")]),
                        node("CloseBtn", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
                        label("TipsName", (0.5, 1.0), (0, -200), (780, 60), 40, DARK, 4, ""),
                        label("TipsLv", (0.5, 1.0), (0, -260), (300, 50), 34, DARK, 4, "Lv.1"),
                        label("CostCaption", (0.5, 1.0), (0, -330), (600, 44), 30, DARK, 4, "Cost"),
                        res_row("Cost", WIN + "/Cost", (0, -400)),
                        label("RewardCaption", (0.5, 1.0), (0, -490), (600, 44), 30, DARK, 4, "Rewards"),
                        node("Rewards", rect((0.5, 1.0), (0, -650), (760, 240)),
                             {"type": "GridLayoutGroup", "fields": {"cellSize": [360, 90], "spacing": [20, 16],
                                                                    "constraint": 1, "constraintCount": 2}},
                             children=[res_row("Reward", WIN + "/Rewards/Reward", (0, 0))]),
                        node("RepairBtn", rect((0.5, 0.0), (0, 110), (360, 120)), image("UI/task_btn_on"),
                             {"type": "Button"},
                             children=[label("Text", (0.5, 0.5), (0, 0), (360, 120), 44, INK, 4, "Renovate")]),
                    ]),
                ])


def main():
    write_json("UI/RepairPanel.json", repair_panel())


if __name__ == "__main__":
    main()
