#!/usr/bin/env python3
"""The developer panel prefab (data/UI/DevPanel.json).

    python3 tools/dev_panel_prefab.py   # writes data/UI/DevPanel.json

Not part of the HUD prefab: the hub puts an instance on the HUD canvas, last, only when the game
runs with --developer. Laid out on the canvas's 1080x1920 portrait reference. "showPanelButton"
is a small tab at the left edge; "panel" is the open panel, a screen-wide dim that closes it when
pressed, holding the window with its three tab buttons and three pages of buttons. Each button
node is named after what the panel binds it to. "textPanel" (the live debug figures, some in
Chinese) and the frame-rate readout sit at the top, over the panel, taking no taps;
"wipeConfirm" asks before the save is wiped.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, PANEL, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

WINDOW = (1000, 1000)
WINDOW_Y = -150  # below the debug text
CELL = (300, 110)
GAP = 20
DANGER = "#B5473A"
WINDOW_COLOR = "#22302BF5"  # near opaque: the panel opens over pop-ups too

# Pages: (node name, tab caption, [(button node, caption), ...]); three buttons to a row.
PAGES = [
    ("resourceSpace", "resourceButton", "Resources", [
        ("lossLevel", "Level -"), ("levelText", None), ("addlevel", "Level +"),
        ("determineLevel", "Go to level"), ("addVisitor", "Add visitor"), ("nextDayButton", "Next day"),
        ("add1Kbtn", "Money +1K"), ("addMoney", "Money +100M"), ("addDiamond", "Diamonds +1K"),
        ("addCoinButton", "Coins +1K"), ("addStar", "Star +1"), ("staranishow", "Star effect"),
        ("showDailyLogin", "Daily login"),
    ]),
    ("functionSpace", "functionButton", "Functions", [
        ("cancelGuideButton", "Skip tutorial"), ("showMunicipalPanel", "Town panel"),
        ("addMunicipalProgress", "Town +5"), ("addMunicipal50Progress", "Town +50"),
        ("openChest", "Free chest"), ("openChestTip", "Rare chest"), ("epicChest", "Epic chest"),
        ("specialChest", "Special chest"), ("oneSpeedButton", "Speed x1"), ("fiveSpeedButton", "Speed x5"),
        ("scene_1", "World 1"), ("scene_2", "World 2"), ("resetData", "Wipe save"),
    ]),
    ("settingSpace", "settingButton", "Settings", [
        ("addVisitorButton", "Guest button"), ("textPanelBtn", "Debug text"), ("fpsBtn", "FPS"),
        ("showOrHideUIBtn", "Show/hide UI"), ("upgradeHideUIDelayBtn", "\u5ef6\u8fdf3\u79d2"),
        ("cancelStarsButton", "Stars +5"), ("companyUpLevelButton", "Fast upgrade"),
    ]),
]
DEBUG_LABELS = ["SumOfAllUnitsText", "dayTimeText", "allTimeText", "cameraPostionText", "sumMoneyText",
                "gratuitySumText", "offlineMoney", "oneMoney"]


def button(name, pos, size, caption, color=BUTTON, font=34):
    return node(name, rect((0.5, 0.5), pos, size), image("UI/panel", color), {"type": "Button"},
                children=[label("Text", (0.5, 0.5), (0, 0), size, font, INK, 4, caption)])


def page(name, entries, active):
    cells = []
    top = WINDOW[1] // 2 - 300  # a gap under the tabs
    for i, (cell, caption) in enumerate(entries):
        row, col = divmod(i, 3)
        pos = ((col - 1) * (CELL[0] + GAP), top - row * (CELL[1] + GAP))
        if caption is None:
            cells.append(label(cell, (0.5, 0.5), pos, CELL, 40, INK, 4, "Level:1"))
        else:
            cells.append(button(cell, pos, CELL, caption, DANGER if cell == "resetData" else BUTTON))
    return node(name, rect(stretch=True), children=cells, active=active)


def window():
    tabs = []
    for i, (_, tab, caption, _) in enumerate(PAGES):
        tabs.append(button(tab, ((i - 1) * (CELL[0] + GAP), WINDOW[1] // 2 - 150), CELL, caption, "#FFFFFF", 36))
        # The tab's caption in dark ink: the panel tints the tab itself green or white.
        tabs[-1]["children"][0]["components"][1]["fields"]["color"] = "#22302B"
    pages = [page(name, entries, i == 0) for i, (name, _, _, entries) in enumerate(PAGES)]
    return node("window", rect((0.5, 0.5), (0, WINDOW_Y), WINDOW), image("UI/panel", WINDOW_COLOR), children=[
        label("Title", (0.5, 1.0), (0, -60), (900, 80), 44, INK, 4, "Developer"),
        *tabs, *pages])


def text_panel():
    rows = [label(name, (0.0, 1.0), (20 + 480, -30 - 52 * i), (960, 48), 30, INK, 3, "")
            for i, name in enumerate(DEBUG_LABELS)]
    return node("textPanel", rect((0.0, 1.0), (520, -240), (1000, 440)), image("UI/panel", PANEL, raycast=False),
                children=rows, active=False)


def wipe_confirm():
    dialog = node("dialog", rect((0.5, 0.5), (0, 0), (860, 520)), image("UI/panel"), children=[
        label("Text", (0.5, 1.0), (0, -170), (780, 220), 40, "#3A2E28", 4,
              "Wipe every save of this game, both worlds and all settings?"),
        button("wipeYes", (-200, -160), (320, 110), "Wipe", DANGER, 40),
        button("wipeNo", (200, -160), (320, 110), "Keep", BUTTON, 40),
    ])
    return node("wipeConfirm", rect(stretch=True), image("UI/dim"), children=[dialog], active=False)


def dev_panel():
    # The debug text and the frame rate draw over the open panel; neither takes a tap.
    return node("DevPanel", rect(stretch=True), {"type": "GMPanel"}, children=[
        button("showPanelButton", (-470, 420), (120, 90), "GM", "#7A5C8A", 36),
        node("panel", rect(stretch=True), image("UI/dim"), {"type": "Button"}, children=[window()], active=False),
        text_panel(),
        dict({"prefab": "UI/FPSCounter", "name": "FPSCounter"}, active=False),
        wipe_confirm(),
    ])


def main():
    write_json("UI/DevPanel.json", dev_panel())


if __name__ == "__main__":
    main()
