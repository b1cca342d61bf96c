#!/usr/bin/env python3
"""The town's milestone panel prefab (data/UI/MunicipalPanel.json) and the mayor's portraits.

    python3 tools/municipal_prefab.py   # writes data/UI/MunicipalPanel.json and its own entries
                                        # of data/sprites.json

The HUD (tools/hud_prefab.py) nests it near its end, so the open panel covers the HUD, and points
its `showBtn` at the HUD's "Town" button. Laid out on the HUD canvas's 1080x1920 portrait
reference. In child order: the pop-up (a dim, then the window with its title and close button,
the mayor with his name plate and speech bubble, the scrolling bar of milestones with the marker
template, the burial count, the next reward, the claim and free double buttons and the first-time
hand).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import DATA, write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from handbook_prefab import merge_sprites  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
WINDOW = (960, 1200)
BAR_VIEW = (600, 300)
MAYOR_RES = "UI/Mayor/"
PORTRAITS = [("mayor_1", "#B9826A", "H"), ("mayor_2", "#A8746A", "H"), ("mayor_3", "#C9946E", "H")]

WIN = "Panel/Window"
CONTENT = WIN + "/Bar/Viewport/Content"
BAR = CONTENT + "/ProgressBg"
TIP = CONTENT + "/RewardTip"
NEXT = WIN + "/RewardObj"

# The reward kinds a milestone can pay (ResourcesType values) and their icons.
KINDS = [("Diamond", 2, "UI/icon_diamond"), ("Money", 1, "UI/icon_money"), ("Coin", 3, "UI/icon_coin"),
         ("Ticket", 4, "UI/icon_ticket"), ("FreeChest", 8, "UI/Chest/chest_free"),
         ("RareChest", 9, "UI/Chest/chest_rare"), ("EpicChest", 10, "UI/Chest/chest_epic"),
         ("RareCard", 11, "UI/Director/card_rare"), ("EpicCard", 12, "UI/Director/card_epic")]
CARDS = ("RareCard", "EpicCard")


def icon(name, sprite, size, card=False):
    # A card's first child is the portrait of the manager it pays.
    kids = [node("Portrait", rect(size=(size * 0.7, size * 0.7)), image("UI/Director/director_1", raycast=False))] \
        if card else None
    return node(name, rect(size=(size, size)), image(sprite, raycast=False), children=kids, active=False)


def marker():
    # One milestone: a dot on the bar, the target under it, the reward over it, and the reached and
    # claimed marks on the dot.
    kinds = [icon(n, s, 64, n in CARDS) for n, _, s in KINDS]
    return node("RewardTip", rect(size=(120, 220)),
                {"type": "MunicipalRewardTip", "fields": {
                    "rewardValueText": TIP + "/ResourceTip/RewardValueText",
                    "countText": TIP + "/CountText",
                    "resourceTip": TIP + "/ResourceTip",
                    "chestTip": TIP + "/ChestTip",
                    "completeStatus": TIP + "/CompleteStatus",
                    "iconSprites": [{"rewardType": t, "iconObj": TIP + "/Icons/" + n} for n, t, _ in KINDS]}},
                children=[
                    node("Dot", rect(size=(44, 44)), image("UI/circle", "#8A7A6A", False)),
                    node("CompleteStatus", rect(size=(44, 44)), children=[
                        node("Reached", rect(size=(56, 56)), image("UI/circle", "#F2C230", False), active=False),
                        node("Claimed", rect(size=(44, 44)), image("UI/checkmark", "#3E8E5A", False), active=False)]),
                    label("CountText", (0.5, 0.5), (0, -52), (120, 40), 30, DARK, 4, "0"),
                    node("Icons", rect((0.5, 0.5), (0, 78), (64, 64)), children=kinds),
                    node("ResourceTip", rect((0.5, 0.5), (0, 36), (120, 36)), active=False, children=[
                        label("RewardValueText", (0.5, 0.5), (0, 0), (120, 36), 26, DARK, 4, "+0")]),
                    node("ChestTip", rect((0.5, 0.5), (0, 36), (120, 36)), active=False, children=[
                        label("Text", (0.5, 0.5), (0, 0), (120, 36), 24, DARK, 4, "Chest")]),
                ])


def bar():
    # The bar grows to 126 x n by 20 at run time; its start and end ride on its two ends.
    # The fill is sized with the background, from the same left end.
    fill = node("Progress", rect((0.0, 0.5), (0, 0), (504, 20), pivot=(0.0, 0.5)),
                image("UI/white", "#5C9A6B", False, type=1, fillMethod=0, fillOrigin=0, fillAmount=0))
    return node("Bar", rect((0.5, 1.0), (0, -700), BAR_VIEW),
                {"type": "ScrollRect", "fields": {"content": CONTENT, "viewport": WIN + "/Bar/Viewport",
                                                  "horizontal": True, "vertical": False}},
                children=[node("Viewport", rect(stretch=True), image("UI/white", "#EDE4D6"), {"type": "RectMask2D"},
                               children=[node("Content", rect((0.0, 0.5), (0, 0), BAR_VIEW, pivot=(0.0, 0.5)),
                                              children=[
                                                  node("ProgressBg", rect((0.0, 0.5), (90, 0), (504, 20), pivot=(0.0, 0.5)),
                                                       image("UI/bar_bg", "#CFC3B2", False),
                                                       children=[fill,
                                                                 node("Start", rect((0.0, 0.5), (0, 0), (10, 10))),
                                                                 node("End", rect((1.0, 0.5), (0, 0), (10, 10)))]),
                                                  marker()])])])


def mayor():
    base = WIN + "/Mayor"
    return node("Mayor", rect((0.5, 1.0), (0, -340), (900, 340)),
                {"type": "MayorUI", "fields": {
                    "mayorIcon": base + "/MayorIcon", "nameObj": base + "/NamePlate",
                    "nameText": base + "/NamePlate/NameText", "tallObj": base + "/Bubble",
                    "tallShowText": base + "/Bubble/TallText", "tallText": base + "/Bubble/TallText",
                    "icons": [MAYOR_RES + n for n, _, _ in PORTRAITS]}},
                children=[
                    node("Frame", rect((0.0, 0.5), (150, 30), (250, 250)), image("UI/circle", "#E6DCCB", False)),
                    node("MayorIcon", rect((0.0, 0.5), (150, 30), (230, 230)), image(MAYOR_RES + PORTRAITS[0][0], raycast=False),
                         active=False),
                    node("NamePlate", rect((0.0, 0.5), (150, -130), (280, 64)), image("UI/panel", BUTTON, False), active=False,
                         children=[label("NameText", (0.5, 0.5), (0, 0), (270, 60), 32, INK, 4, "")]),
                    node("Bubble", rect((0.0, 0.5), (610, 20), (560, 260)), image("UI/panel", "#E6DCCB", False), active=False,
                         children=[
                             {"name": "TallText", "components": [
                                 rect((0.5, 0.5), (0, 0), (510, 220)),
                                 {"type": "Text", "fields": {"text": "", "fontSize": 34, "alignment": 3, "color": DARK,
                                                             "raycastTarget": False}},
                                 {"type": "TrendsText", "fields": {"m_ShowSpeed": 40}}]}]),
                ])


def next_reward():
    kinds = [icon(n, s, 96, n in CARDS) for n, _, s in KINDS]
    return node("RewardObj", rect((0.5, 1.0), (-200, -1000), (420, 180)), image("UI/panel", "#EDE4D6", False),
                children=[
                    label("Caption", (0.5, 1.0), (0, -30), (400, 44), 30, DARK, 4, "Next reward"),
                    node("ResourceObj", rect((0.5, 0.5), (0, -20), (400, 110)), children=[
                        node("Icons", rect((0.5, 0.5), (-70, 0), (96, 96)), children=kinds),
                        label("RewardCountText", (0.5, 0.5), (70, 0), (160, 60), 44, DARK, 4, "0")]),
                ])


def window():
    return node("Window", rect((0.5, 0.5), (0, -20), WINDOW), image("UI/panel"), children=[
        node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
            label("Title", (0.5, 0.5), (0, 0), (700, 100), 52, INK, 4, "Town milestones")]),
        node("CloseBtn", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
        mayor(),
        label("BarCaption", (0.5, 1.0), (0, -530), (860, 44), 30, DARK, 4, "Burials for the town"),
        bar(),
        label("TipText", (0.5, 1.0), (0, -890), (400, 70), 56, DARK, 4, "0"),
        next_reward(),
        node("GetRewardBtn", rect((0.5, 1.0), (230, -960), (300, 110)), image("UI/task_btn_off"), {"type": "Button"},
             children=[label("GetTip", (0.5, 0.5), (0, 0), (300, 110), 40, INK, 4, "Claim", active=False),
                       label("NextTip", (0.5, 0.5), (0, 0), (300, 110), 32, INK, 4, "Keep burying")]),
        node("DoubleRewardBtn", rect((0.5, 1.0), (230, -1090), (300, 110)), image("UI/task_btn_go"), {"type": "Button"},
             active=False,
             children=[label("Text", (0.5, 0.5), (0, 0), (300, 110), 40, INK, 4, "x2"),
                       node("FreeTip", rect((0.0, 1.0), (30, -10), (84, 40)), image("UI/free_tag", raycast=False),
                            children=[label("Text", (0.5, 0.5), (0, 0), (84, 40), 24, INK, 4, "FREE")])]),
        # Under the claim, not over it: the hand's solid face would hide the button it points at.
        node("FirstGuide", rect((0.5, 1.0), (360, -1020), (110, 110), pivot=(0.3, 1.0)), image("UI/hand", raycast=False),
             active=False),
    ])


def municipal_panel():
    return node("MunicipalPanel", rect(stretch=True),
                {"type": "MunicipalPanel", "fields": {
                    "root": "Panel",
                    "tipText": WIN + "/TipText",
                    "closeBtn": WIN + "/CloseBtn",
                    "rewardTip": TIP,
                    "mayorUI": WIN + "/Mayor",
                    "firstGuide": WIN + "/FirstGuide",
                    "scrollRect": WIN + "/Bar",
                    "progressBg": BAR,
                    "progress": BAR + "/Progress",
                    "start": BAR + "/Start",
                    "end": BAR + "/End",
                    "rewardObj": NEXT,
                    "resourceObj": NEXT + "/ResourceObj",
                    "rewardCountText": NEXT + "/ResourceObj/RewardCountText",
                    "getRewardBtn": WIN + "/GetRewardBtn",
                    "getRewardBtnImg": WIN + "/GetRewardBtn",
                    "getRewardSprite": "UI/task_btn_on",
                    "nextRewardSprite": "UI/task_btn_off",
                    "getRewardBtnTip": WIN + "/GetRewardBtn/GetTip",
                    "nextRewardBtnTip": WIN + "/GetRewardBtn/NextTip",
                    "doubleRewardBtn": WIN + "/DoubleRewardBtn",
                    "freeRewardBtnTip": WIN + "/DoubleRewardBtn/FreeTip",
                    # Entry 0 becomes the diamonds' icon when the panel starts.
                    "rewardIcons": [{"rewardType": 0 if i == 0 else t, "iconObj": NEXT + "/ResourceObj/Icons/" + n}
                                    for i, (n, t, _) in enumerate(KINDS)]}},
                children=[node("Panel", rect(stretch=True), active=False, children=[
                    node("Mask", rect(stretch=True), image("UI/dim")), window()])])


def sprites():
    return {MAYOR_RES + n: {"size": [128, 128], "color": c, "shape": "icon", "label": g} for n, c, g in PORTRAITS}


def main():
    write_json("UI/MunicipalPanel.json", municipal_panel())
    merge_sprites(sprites(), MAYOR_RES)


if __name__ == "__main__":
    main()
