#!/usr/bin/env python3
"""The daily-login panel prefab (data/UI/DailyLogin.json).

    python3 tools/daily_login_prefab.py   # writes data/UI/DailyLogin.json

The HUD (tools/hud_prefab.py) nests it as its child "DailyLogin", late in its children so the
open panel covers the HUD. Laid out on the HUD canvas's 1080x1920 portrait reference. "Panel" is
the pop-up (its image is the dim behind the window) and starts hidden; its first child "Bg" is
the window the open and close tweens scale. Six cells sit in two rows of three under
"Bg/From_1_To_6_day", the seventh across the window under them, then the claim and the free
double claim; the close button sits in the window's corner. Each cell has its picture
"GoodsImage", its amount "RewardText" and the claimed mark "ClaimBg".
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

WINDOW = (1000, 1700)
CELL = (300, 440)
DAY7 = (940, 400)
# Reward pictures by the index the panel picks them with: income, diamond, (unused), the three
# chests, coin.
ICONS = ["UI/icon_money", "UI/icon_diamond", "UI/icon_ticket", "UI/Chest/cell_free", "UI/Chest/cell_rare",
         "UI/Chest/cell_epic", "UI/icon_coin"]


def cell(name, pos, size, caption):
    w, h = size
    return node(name, rect((0.5, 0.5), pos, size), image("UI/task_btn_off"), {"type": "Button"}, children=[
        label("DayText", (0.5, 1.0), (0, -34), (w - 20, 56), 34, INK, 4, caption),
        # The panel sizes each picture's box for its kind; the picture keeps its own shape inside it,
        # drawn at 0.8 of that to fit the cell.
        dict(node("GoodsImage", rect((0.5, 0.5), (0, 0), (128, 128)),
                  image("UI/icon_coin", raycast=False, preserveAspect=True)),
             transform={"scale": [0.8, 0.8, 1]}),
        # A chest's amount is not written by the panel: the cell says what it holds.
        label("RewardText", (0.5, 0.0), (0, 44), (w - 20, 64), 40, INK, 4, "Chest"),
        node("ClaimBg", rect(stretch=True), image("UI/dim", "#FFFFFF80", raycast=False), active=False, children=[
            node("Check", rect((0.5, 0.5), (0, 0), (110, 110)), image("UI/checkmark", raycast=False))]),
    ])


def window():
    gap = 20
    left = -(CELL[0] + gap)
    top = WINDOW[1] // 2 - 160 - CELL[1] // 2
    cells = []
    for i in range(6):
        row, col = divmod(i, 3)
        cells.append(cell("Day%d" % (i + 1), (left + col * (CELL[0] + gap), top - row * (CELL[1] + gap)), CELL,
                          "Day %d" % (i + 1)))
    # Under the second row, its top edge a gap below that row's bottom edge.
    day7_y = top - 2 * (CELL[1] + gap) + CELL[1] // 2 - DAY7[1] // 2
    return node("Bg", rect((0.5, 0.5), (0, 0), WINDOW), image("UI/panel"), children=[
        node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
            label("Title", (0.5, 0.5), (0, 0), (700, 100), 56, INK, 4, "Daily rewards")]),
        node("From_1_To_6_day", rect(stretch=True), children=cells),
        cell("Day7", (0, day7_y), DAY7, "Day 7"),
        node("ClaimButton", rect((0.5, 0.0), (-230, 110), (380, 130)), image("UI/task_btn_go"), {"type": "Button"},
             children=[label("Text", (0.5, 0.5), (0, 0), (380, 130), 48, INK, 4, "Claim")]),
        node("DoubleButton", rect((0.5, 0.0), (230, 110), (380, 130)), image("UI/task_btn_on"), {"type": "Button"},
             children=[label("Text", (0.5, 0.5), (0, 0), (380, 130), 48, INK, 4, "Claim x2"),
                       node("Free", rect((0.0, 1.0), (40, -4), (128, 48)), image("UI/free_tag", raycast=False),
                            children=[label("Text", (0.5, 0.5), (0, 0), (128, 48), 28, INK, 4, "FREE")])]),
        node("CloseButton", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
    ])


def daily_login():
    return node("DailyLogin", rect(stretch=True),
                {"type": "DailyLogin", "fields": {
                    "rewardBgClaimed": "UI/task_btn_off",
                    "rewardBgCanClaim": "UI/task_btn_on",
                    "rewardBgCanClaim7": "UI/task_btn_go",
                    "rewardIcons": ICONS}},
                children=[node("Panel", rect(stretch=True), image("UI/dim"), active=False, children=[window()])])


def main():
    write_json("UI/DailyLogin.json", daily_login())


if __name__ == "__main__":
    main()
