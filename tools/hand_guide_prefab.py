#!/usr/bin/env python3
"""The pointing hand's prefab (data/UI/HandGuide.json).

    python3 tools/hand_guide_prefab.py   # writes data/UI/HandGuide.json

The world scenes (tools/gen_world_scenes.py) nest it as "Canvas/Additional/HandGuide", over the
HUD and the manager panel, where the HUD finds it. "Bg" shows while a hand shows; "Bg/PointHand"
is the hand's button, an invisible touch area the hand tour widens to the whole screen and
narrows again, with the hand picture as its first child, its fingertip on the area's centre.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

TOUCH = (200, 200)  # the hand's touch area while it points


def hand_guide():
    return node("HandGuide", rect(stretch=True),
                {"type": "HandGuide", "fields": {"onclickButton": "Bg/PointHand", "bg": "Bg"}},
                children=[node("Bg", rect(stretch=True), active=False, children=[
                    node("PointHand", rect(size=TOUCH), image("UI/white", "#FFFFFF00"), {"type": "Button"}, children=[
                        node("Hand", rect(size=(120, 120), pivot=(0.3, 1.0)), image("UI/hand", raycast=False))])])])


def main():
    write_json("UI/HandGuide.json", hand_guide())


if __name__ == "__main__":
    main()
