#!/usr/bin/env python3
"""The tutorial's prefab (data/UI/NewbieGuide.json).

    python3 tools/newbie_guide_prefab.py   # writes data/UI/NewbieGuide.json

The HUD (tools/hud_prefab.py) nests it as its child "NewbieGuide", over the HUD's panels so the
advisor speaks over everything. Laid out on the HUD canvas's 1080x1920 portrait reference. All
of it starts hidden: "TallPanel" is the advisor at the bottom of the screen with the speech
frame "Frame" (the typewriter's label inside), the typed-out mark and the next and close
buttons; "GuideHand" is the pointing hand; "BuyHole" and "CloseHole" are the dims that leave one
spot free (the upgrade panel's buy button).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import DARK, image, node  # noqa: E402

FRAME = (760, 300)
PORTRAITS = ["UI/Face/happy_1", "UI/Face/happy_2"]


def tall_panel():
    frame_text = label("Text", (0.5, 0.5), (0, 10), (FRAME[0] - 60, FRAME[1] - 80), 38, DARK, 0, "")
    frame_text["components"].append({"type": "TrendsText", "fields": {"m_ShowSpeed": 30}})
    return node("TallPanel", rect(stretch=True), image("UI/white", "#00000040"), active=False, children=[
        node("ManHead", rect((0.0, 0.0), (170, 300), (260, 260)), image(PORTRAITS[0], raycast=False)),
        node("Frame", rect((0.0, 0.0), (300 + FRAME[0] // 2, 330), FRAME), image("UI/panel", raycast=False),
             children=[
                 frame_text,
                 node("FinishTag", rect((1.0, 0.0), (-50, 40), (48, 48)), image("UI/up_arrow", raycast=False),
                      active=False),
             ]),
        node("NextButton", rect((1.0, 0.0), (-170, 110), (260, 110)), image("UI/task_btn_go"), {"type": "Button"},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (260, 110), 42, INK, 4, "Next")]),
        node("CloseButton", rect((1.0, 0.0), (-170, 110), (260, 110)), image("UI/task_btn_on"), {"type": "Button"},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (260, 110), 42, INK, 4, "OK")]),
    ])


def spot_dim(hole=440, far=6000):
    # While the hand points, the scene around it is dimmed; the hole round the hand stays lit.
    # Taps go through to the building under the hand.
    h, f = hole // 2, far // 2
    return [node(name, rect((0.5, 0.5), pos, size), image("UI/dim", raycast=False))
            for name, pos, size in [("DimTop", (0, h + f), (far, far)), ("DimBottom", (0, -h - f), (far, far)),
                                    ("DimLeft", (-h - f, 0), (far, hole)), ("DimRight", (h + f, 0), (far, hole))]]


def newbie_guide():
    return node("NewbieGuide", rect(stretch=True),
                {"type": "NewbieGuide", "fields": {
                    "tallPanel": "TallPanel",
                    "tallFinishTag": "TallPanel/Frame/FinishTag",
                    "manHead": "TallPanel/ManHead",
                    "showText": "TallPanel/Frame/Text",
                    "trendsText": "TallPanel/Frame/Text",
                    "closeBtn": "TallPanel/NextButton",
                    "stipTallBtn": "TallPanel/CloseButton",
                    "guideHand": "GuideHand",
                    "buyHole": "BuyHole",
                    "closeHole": "CloseHole",
                    "manImgs": PORTRAITS}},
                children=[
                    # The buy button of the upgrade panel sits at the panel's bottom right; the
                    # dim leaves it free and takes every other tap.
                    node("BuyHole", rect(stretch=True), active=False, children=[
                        node("Top", rect((0.5, 1.0), (0, -800), (1080, 1600)), image("UI/dim")),
                        node("Ring", rect((1.0, 0.0), (-200, 120), (300, 150)), image("UI/circle", "#F2C23066", False)),
                    ]),
                    node("CloseHole", rect(stretch=True), image("UI/dim"), active=False),
                    node("GuideHand", rect((0.5, 0.5), (0, 0), (200, 200)), image("UI/hand", raycast=False),
                         active=False, children=spot_dim()),
                    tall_panel(),
                ])


def main():
    write_json("UI/NewbieGuide.json", newbie_guide())


if __name__ == "__main__":
    main()
