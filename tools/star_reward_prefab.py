#!/usr/bin/env python3
"""The star reward pop-up prefab (data/UI/StarRewardPanel.json).

    python3 tools/star_reward_prefab.py   # writes data/UI/StarRewardPanel.json

The HUD (tools/hud_prefab.py) nests it as its child "StarRewardPanel", after the pick-up pop-ups
so the open pop-up covers the HUD. Laid out on the HUD canvas's 1080x1920 portrait reference:
the dim "Mask", then the window "Panel" with the star and its count ("x<stars>"), the caption
over the rewards, the reward lines (one icon and amount each; the panel copies the first line
for longer steps, the grid lays them out) and the buttons: collect and the free double claim,
or, for a step still to be reached, a plain "keep going" face. The close button sits in the
window's corner. Both start hidden.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
WINDOW = (900, 1040)
LINE = (240, 260)
P = "Panel"
ITEM = P + "/Items/Item"
# The pictures of the kinds a step may pay (ResourcesType numbers).
KINDS = [("Money", 1, "UI/icon_money"), ("Diamond", 2, "UI/icon_diamond"), ("Coin", 3, "UI/icon_coin"),
         ("Ticket", 4, "UI/icon_ticket"), ("FreeChest", 8, "UI/icon_chest"), ("RareChest", 9, "UI/icon_chest"),
         ("EpicChest", 10, "UI/icon_chest"), ("OfflineTime", 14, "UI/task_icon")]


def reward_line():
    icons = [node(name, rect(size=(130, 130)), image(sprite, raycast=False), active=False) for name, _, sprite in KINDS]
    return node("Item", rect(size=LINE), image("UI/task_reward", raycast=False), {"type": "ResItemUI", "fields": {
        "icons": ITEM + "/Icon", "tipText": ITEM + "/Text"}}, children=[
        node("Icon", rect((0.5, 1.0), (0, -100), (130, 130)),
             {"type": "Icons", "fields": {"resourcesIcons": [
                 {"resourcesType": kind, "iconObj": ITEM + "/Icon/" + name} for name, kind, _ in KINDS]}},
             children=icons),
        label("Text", (0.5, 0.0), (0, 40), (LINE[0], 60), 40, DARK, 4, "0"),
    ])


def window():
    return node(P, rect((0.5, 0.5), (0, 0), WINDOW), image("UI/panel"), active=False, children=[
        node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
            label("Title", (0.5, 0.5), (0, 0), (700, 100), 56, INK, 4, "Star reward")]),
        node("Star", rect((0.5, 1.0), (-60, -290), (200, 200)), image("UI/star_on", raycast=False)),
        label("StarLvText", (0.5, 1.0), (110, -290), (160, 100), 64, DARK, 3, "x1"),
        label("NamtipsText", (0.5, 1.0), (0, -440), (800, 70), 38, DARK, 4, "Currently collected:"),
        node("Items", rect((0.5, 1.0), (0, -640), (WINDOW[0] - 60, LINE[1])),
             {"type": "GridLayoutGroup", "fields": {"cellSize": list(LINE), "spacing": [30, 20], "constraint": 1,
                                                    "constraintCount": 3, "childAlignment": 4}},
             children=[reward_line()]),
        node("ClaimBtn", rect((0.5, 0.0), (-210, 120), (360, 130)), image("UI/task_btn_go"), {"type": "Button"},
             children=[label("Text", (0.5, 0.5), (0, 0), (360, 130), 48, INK, 4, "Collect")]),
        node("AdsClaimBtn", rect((0.5, 0.0), (210, 120), (360, 130)), image("UI/task_btn_on"), {"type": "Button"},
             children=[label("Text", (0.5, 0.5), (0, 0), (360, 130), 48, INK, 4, "Collect x2"),
                       node("Free", rect((0.0, 1.0), (40, -4), (128, 48)), image("UI/free_tag", raycast=False),
                            children=[label("Text", (0.5, 0.5), (0, 0), (128, 48), 28, INK, 4, "FREE")]),
                       node("Normal", rect((0.0, 1.0), (40, -4), (48, 48)), image("UI/circle", raycast=False),
                            active=False),
                       node("Ticket", rect((0.0, 1.0), (40, -4), (48, 48)), image("UI/icon_ticket", raycast=False),
                            active=False)]),
        node("NoClaimBtn", rect((0.5, 0.0), (0, 120), (520, 130)), image("UI/task_btn_off"), {"type": "Button"},
             active=False, children=[label("Text", (0.5, 0.5), (0, 0), (520, 130), 44, INK, 4, "Keep collecting stars")]),
        node("CloseButton", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
    ])


def star_reward_panel():
    return node("StarRewardPanel", rect(stretch=True),
                {"type": "StarRewardPanel", "fields": {
                    "panelObj": P,
                    "mask": "Mask",
                    "itemPrefab": ITEM,
                    "hideBtn": P + "/CloseButton",
                    "claimBtn": P + "/ClaimBtn",
                    "adsClaimBtn": P + "/AdsClaimBtn",
                    "noClaimBtn": P + "/NoClaimBtn",
                    "adsFreeStatus": P + "/AdsClaimBtn/Free",
                    "adsNormalStatus": P + "/AdsClaimBtn/Normal",
                    "adsTicketStatus": P + "/AdsClaimBtn/Ticket",
                    "starLvText": P + "/StarLvText",
                    "namtipsText": P + "/NamtipsText"}},
                children=[node("Mask", rect(stretch=True), image("UI/dim"), active=False), window()])


def main():
    write_json("UI/StarRewardPanel.json", star_reward_panel())


if __name__ == "__main__":
    main()
