#!/usr/bin/env python3
"""The crematorium wing's unlock panel (data/UI/CrematoriumUnlockPanel.json).

    python3 tools/crematorium_panel_prefab.py   # writes data/UI/CrematoriumUnlockPanel.json

The HUD (tools/hud_prefab.py) nests it, hidden. Laid out on the HUD canvas's 1080x1920 portrait
reference. The children the panel's code looks up by name: "CloseButton", "UnlockButton",
"CompletButton" (its "CostText" the diamond price), "NeedImage" with "MoneyText" (the price) and
"UnlockingBg/Unlocking" (the countdown bar, its first child the time), and "NeedStar".
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import ACCENT, BUTTON, INK, _image as image, button, label, rect  # noqa: E402

DARK = "#3A2E28"
WINDOW = (820, 900)


def crematorium_panel():
    w, h = WINDOW
    return {
        "name": "CrematoriumUnlockPanel",
        "active": False,
        "components": [rect(stretch=True), image("UI/white", "#00000099")],
        "children": [
            {"name": "Window", "components": [rect((0.5, 0.5), (0, 0), WINDOW), image("UI/panel", "#F4EEE4")],
             "children": [
                 label("Title", (0.5, 1.0), (0, -80), (w - 80, 90), 48, DARK, 4, "Crematorium"),
                 label("Text", (0.5, 1.0), (0, -200), (w - 100, 120), 32, DARK, 4,
                       "Open the crematorium wing: memorial rooms, furnaces, a waiting room, the columbarium and buggies."),
             ]},
            {"name": "NeedImage", "components": [rect((0.5, 0.5), (0, 40), (600, 120))], "children": [
                label("MoneyText", (0.5, 0.5), (0, 0), (420, 90), 44, DARK, 4, "0"),
                {"name": "UnlockingBg", "active": False,
                 "components": [rect((0.5, 0.5), (0, -20), (560, 48)), image("UI/bar_bg", "#1B2421")],
                 "children": [{"name": "Unlocking",
                               "components": [rect(stretch=True), image("UI/white", "#C9A66B", type=1, fillMethod=0,
                                                                        fillOrigin=0, fillAmount=1)],
                               "children": [label("Time", (0.5, 0.5), (0, 0), (540, 48), 30, INK, 4, "")]}]},
            ]},
            label("NeedStar", (0.5, 0.5), (0, 40), (700, 90), 36, "#A03A2E", 4, "Earn 2 stars to open the wing",
                  active=False),
            button("UnlockButton", (0.5, 0.5), (0, -220), "Unlock", size=(360, 120), font=40, color=ACCENT),
            {"name": "CompletButton", "active": False,
             "components": [rect((0.5, 0.5), (0, -220), (360, 120)), image("UI/panel", BUTTON), {"type": "Button"}],
             "children": [label("Text", (0.5, 0.5), (-60, 0), (200, 100), 36, INK, 4, "Finish"),
                          label("CostText", (0.5, 0.5), (100, 0), (140, 100), 36, INK, 4, "0")]},
            button("CloseButton", (0.5, 0.5), (w / 2 - 70, h / 2 - 70), "X", size=(96, 96), font=40),
        ],
    }


def main():
    write_json("UI/CrematoriumUnlockPanel.json", crematorium_panel())


if __name__ == "__main__":
    main()
