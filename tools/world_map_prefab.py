#!/usr/bin/env python3
"""The world map prefab (data/UI/WorldMapPanel.json).

    python3 tools/world_map_prefab.py   # writes data/UI/WorldMapPanel.json

The HUD (tools/hud_prefab.py) nests it as its child "WorldMapPanel" and points the panel's
`showBtn` at its own "MapButton". Laid out on the HUD canvas's 1080x1920 portrait reference. In
child order: the map pop-up "PanelRoot" (a dim, then the window with its header, the star count,
the close button and the scrolling cards), the new-world tip "TipPanel" (a dim and the box the
panel scales in) and the pointing hand "HandAni" over the tip's go button. The first card is the
template the panel copies once per configured world; the placeholder "ComingSoon" follows the
cards. A card's "Stars/Slots" holds the lit star of each of its five slots over the unlit row
"Stars/Back"; "Lock" covers a card that is not open yet.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"  # text on the light window
CARD_TINT = "#E4D9C8"  # a card a shade darker than the window
WINDOW = (960, 1560)
CARD = (880, 380)
SPACING = 24
CARDS_SHOWN = 3  # two worlds and the placeholder fit without scrolling
STARS = 5
STAR = 72

POPUP = "PanelRoot/Window"
CONTENT = POPUP + "/Scroll/Viewport/Content"
CARD1 = CONTENT + "/WorldCard"
TIP = "TipPanel/TipObj"


def star_row(name, sprite):
    # Five slots side by side, the first at the left.
    step = STAR + 16
    return node(name, rect(stretch=True), children=[
        node("star%d" % i, rect((0.0, 0.5), (STAR // 2 + i * step, 0), (STAR, STAR)), image(sprite, raycast=False))
        for i in range(STARS)])


def world_card():
    w, h = CARD
    text_x = 360  # the texts start right of the picture
    return node("WorldCard", rect(size=CARD), image("UI/panel", CARD_TINT),
                {"type": "WorldSelecteItem", "fields": {
                    "icon": CARD1 + "/Icon",
                    "nameText": CARD1 + "/NameText",
                    "descText": CARD1 + "/DescText",
                    "unlockText": CARD1 + "/Lock/Need/UnlockText",
                    "lockObj": CARD1 + "/Lock",
                    "starObjs": CARD1 + "/Stars",
                    "showStar": CARD1 + "/Stars/Slots",
                    "hereTip": CARD1 + "/HereTip",
                    "selecteBtn": CARD1 + "/SelecteBtn"}},
                children=[
                    node("Icon", rect((0.0, 0.5), (24 + 160, 0), (320, 300)), image("UI/world_card_1", raycast=False)),
                    label("NameText", (0.0, 1.0), (text_x + 150, -56), (300, 70), 44, DARK, 3, ""),
                    label("DescText", (0.0, 1.0), (text_x + 240, -186), (480, 130), 28, DARK, 0, ""),
                    node("Stars", rect((0.0, 0.0), (text_x + 220, 64), (440, STAR)), active=False, children=[
                        star_row("Back", "UI/star_off"), star_row("Slots", "UI/star_on")]),
                    # The mark of the world being played and the button to the others share the
                    # corner: a card shows one or neither.
                    node("HereTip", rect((1.0, 1.0), (-110, -56), (196, 64)), image("UI/panel", BUTTON, False),
                         active=False, children=[label("Text", (0.5, 0.5), (0, 0), (196, 64), 26, INK, 4, "You are here")]),
                    node("SelecteBtn", rect((1.0, 1.0), (-110, -62), (190, 96)), image("UI/task_btn_go"),
                         {"type": "Button"}, active=False,
                         children=[label("Text", (0.5, 0.5), (0, 0), (190, 96), 38, INK, 4, "Go")]),
                    # Covers the whole card, so a locked world takes no tap.
                    node("Lock", rect(stretch=True), image("UI/panel", "#3A3A3A90"), children=[
                        node("Need", rect((1.0, 0.0), (-170, 64), (300, 84)), image("UI/panel", DARK, False), children=[
                            node("Star", rect((0.0, 0.5), (46, 0), (STAR, STAR)), image("UI/star_on", raycast=False)),
                            label("UnlockText", (0.0, 0.5), (120, 0), (70, 70), 44, INK, 4, "0"),
                            label("Caption", (0.0, 0.5), (220, 0), (140, 70), 30, INK, 3, "to open")])]),
                ])


def coming_soon():
    return node("ComingSoon", rect(size=CARD), image("UI/panel", "#D8CFC2"), children=[
        label("Text", (0.5, 0.5), (0, 0), (CARD[0] - 80, 120), 40, DARK, 4, "More towns coming soon")])


def map_popup():
    viewport_h = CARDS_SHOWN * CARD[1] + (CARDS_SHOWN - 1) * SPACING
    return node("PanelRoot", rect(stretch=True), active=False, children=[
        node("Mask", rect(stretch=True), image("UI/dim")),
        node("Window", rect((0.5, 0.5), (0, -40), WINDOW), image("UI/panel"), children=[
            node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
                label("Title", (0.5, 0.5), (0, 0), (520, 100), 56, INK, 4, "Map"),
                node("AllStar", rect((0.0, 0.5), (150, 0), (220, 84)), image("UI/panel", "#22302B", False),
                     children=[node("Star", rect((0.0, 0.5), (44, 0), (STAR, STAR)), image("UI/star_on", raycast=False)),
                               label("Text", (0.0, 0.5), (140, 0), (130, 70), 40, INK, 4, "0/0")])]),
            node("CloseBtn", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
            node("Scroll", rect((0.5, 1.0), (0, -180 - viewport_h // 2), (CARD[0], viewport_h)),
                 {"type": "ScrollRect", "fields": {"content": CONTENT, "viewport": POPUP + "/Scroll/Viewport",
                                                   "horizontal": False, "vertical": False}},
                 children=[node("Viewport", rect(stretch=True), {"type": "RectMask2D"}, children=[
                     node("Content", rect((0.5, 1.0), (0, 0), (CARD[0], viewport_h), pivot=(0.5, 1.0)),
                          {"type": "GridLayoutGroup", "fields": {"cellSize": list(CARD), "spacing": [0, SPACING],
                                                                 "constraint": 1, "constraintCount": 1}},
                          {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}},
                          children=[world_card(), coming_soon()])])]),
        ]),
    ])


def tip_popup():
    box = (900, 860)
    return node("TipPanel", rect(stretch=True), image("UI/dim"), active=False, children=[
        node("TipObj", rect((0.5, 0.5), (0, 60), box), image("UI/panel"), children=[
            node("Header", rect((0.5, 1.0), (0, -70), (box[0], 140)), image("UI/panel", BUTTON, False), children=[
                label("NewWorldTitle", (0.5, 0.5), (0, 0), (700, 100), 52, INK, 4, "")]),
            node("Picture", rect((0.5, 1.0), (0, -340), (480, 270)), image("UI/world_card_2", raycast=False)),
            label("NewWorldexplain", (0.5, 0.0), (0, 270), (800, 140), 34, DARK, 4, ""),
            node("GoBtn", rect((0.5, 0.0), (0, 110), (320, 120)), image("UI/task_btn_go"), {"type": "Button"},
                 children=[label("Text", (0.5, 0.5), (0, 0), (320, 120), 48, INK, 4, "Go")]),
            node("CloseBtn", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
        ]),
    ])


def world_map_panel():
    return node("WorldMapPanel", rect(stretch=True),
                {"type": "WorldMapPanel", "fields": {
                    "allStarText": POPUP + "/Header/AllStar/Text",
                    "closeBtn": POPUP + "/CloseBtn",
                    "tipGoBtn": TIP + "/GoBtn",
                    "tipClose": TIP + "/CloseBtn",
                    "selecteItems": POPUP + "/Scroll",
                    "panelRoot": "PanelRoot",
                    "worldCard": CARD1,
                    "comingSoonCard": CONTENT + "/ComingSoon",
                    "WorldTitle": POPUP + "/Header/Title",
                    "NewWorldexplain": TIP + "/NewWorldexplain",
                    "NewWorldTitle": TIP + "/Header/NewWorldTitle",
                    "tipPanel": "TipPanel",
                    "tipObj": TIP,
                    "HandAni": "HandAni"}},
                children=[
                    map_popup(),
                    tip_popup(),
                    # Points up at the tip's go button from below it.
                    node("HandAni", rect((0.5, 0.5), (40, -330), (110, 110), pivot=(0.3, 1.0)),
                         image("UI/hand", raycast=False), active=False),
                ])


def main():
    write_json("UI/WorldMapPanel.json", world_map_panel())


if __name__ == "__main__":
    main()
