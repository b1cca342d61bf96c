#!/usr/bin/env python3
"""The shop prefab (data/UI/ShopPanel.json).

    python3 tools/shop_panel_prefab.py   # writes data/UI/ShopPanel.json

The world scenes (tools/gen_world_scenes.py) place it on the HUD canvas above the manager panel
and below the chest screen. Laid out on the 1080x1920 portrait reference (the 540x960 window
shows it at half size). The window is a scrolling list of four sections, in this order: chests
(the free chest offer, then the chests sold for diamonds), the free diamond offer, the money
exchange (the income of a number of burials) and the coin packs. Each product holds its buy
button (its first child the price), the badge under "BuyButtonMask", the reward text and the
product picture. The two exchange confirmations are further children of the shop's object.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
SOFT = "#7A6B5E"
CELL = (300, 400)
LIST = "Panel/ShopBg/ProductPanel"


def top_stretch(height, y=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "anchoredPosition": [0, y], "sizeDelta": [0, height]}}


def grid(name, y, count_rows=1):
    return {"type": "GridLayoutGroup", "fields": {"cellSize": list(CELL), "spacing": [30, 20], "constraint": 1,
                                                  "constraintCount": 3, "childAlignment": 1}}


def badge():
    return node("BuyButtonMask", rect((1.0, 1.0), (-50, 10), (150, 44)), children=[
        node("Label", rect(stretch=True), image("UI/free_tag", raycast=False), active=False)])


def product(n, picture, reward, price_icon="UI/icon_diamond"):
    # A product sold for diamonds: the price is the buy button's first child.
    return node("Product_%d" % n, rect(size=CELL), image("UI/panel", "#E7D7C0", False), children=[
        node("ProductBgImage", rect((0.5, 1.0), (0, -120), (170, 170)), image(picture, raycast=False)),
        node("Reward", rect((0.5, 1.0), (0, -240), (280, 50)), children=[
            label("RewardCountText", (0.5, 0.5), (0, 0), (280, 30), 26, DARK, 4, reward)]),
        node("BuyButton", rect((0.5, 0.0), (0, 60), (240, 90)), image("UI/task_btn_go"), {"type": "Button"}, children=[
            label("CostText", (0.5, 0.5), (24, 0), (120, 30), 26, INK, 4, "0"),
            node("Icon", rect((0.5, 0.5), (-60, 0), (44, 44)), image(price_icon, raycast=False)),
            badge()]),
    ])


def free_offer(picture, reward, chest):
    # A free daily offer: uses left, the cooldown clock, and (the chest) the first free face.
    children = [
        label("CostText", (0.5, 0.5), (0, 18), (220, 40), 30, INK, 4, "Free"),
        label("CountText", (0.5, 0.5), (0, -22), (220, 34), 26, INK, 4, "0/0"),
        label("TimeText", (0.5, 0.5), (0, 0), (220, 50), 32, INK, 4, "00:00:00", active=False),
        badge()]
    if chest:
        children.append(label("FreeText", (0.5, 0.5), (0, 0), (220, 60), 36, INK, 4, "FREE", active=False))
    return node("Product_1", rect(size=CELL), image("UI/panel", "#E7D7C0", False), children=[
        node("ProductBgImage", rect((0.5, 1.0), (0, -120), (170, 170)), image(picture, raycast=False)),
        node("Reward", rect((0.5, 1.0), (0, -240), (280, 50)), children=[
            label("RewardCountText", (0.5, 0.5), (0, 0), (280, 50), 34, DARK, 4, reward)]),
        node("BuyButton", rect((0.5, 0.0), (0, 60), (240, 90)), image("UI/task_btn_go"), {"type": "Button"},
             children=children),
    ])


def title(text):
    return node("Title", top_stretch(80), image("UI/panel", "#5C7A6B", False), children=[
        label("Text", (0.5, 0.5), (0, 0), (700, 70), 40, INK, 4, text)])


def explain(y):
    return node("Bottom", rect((0.5, 1.0), (0, y), (900, 60)), children=[
        label("Text", (0.5, 0.5), (0, 0), (900, 60), 26, SOFT, 4, "")])


def section(name, height, text, body):
    # Anchored by its top edge, so its position is where the list scrolls to show it.
    return node(name, rect((0.5, 1.0), (0, 0), (960, height), pivot=(0.5, 1.0)), children=[title(text)] + body)


def chest_section():
    return section("Chest", 620, "Chests", [
        node("Product", top_stretch(520, -90), children=[
            node("Product", top_stretch(CELL[1]), grid("Product", 0), children=[
                free_offer("UI/Chest/chest_free", "Free chest", True),
                product(2, "UI/Chest/chest_rare", "Rare chest"),
                product(3, "UI/Chest/chest_epic", "Epic chest")]),
            explain(-440)])])


def diamonds_section():
    return section("Diamonds", 500, "Diamonds", [
        node("Product", top_stretch(CELL[1], -90), grid("Product", 0), children=[
            free_offer("UI/icon_diamond", "10", False)])])


def exchange_section(name, text, picture):
    return section(name, 620, text, [
        node("MoneyProduct", top_stretch(520, -90), children=[
            node("Product", top_stretch(CELL[1]), grid("Product", 0), children=[
                product(i + 1, picture, "0") for i in range(3)]),
            explain(-440)])])


def window():
    return node("Panel", rect(stretch=True), image("UI/dim"), active=False, children=[
        node("ShopBg", rect((0.5, 0.5), (0, -80), (1000, 1500)), image("UI/panel", "#F4EEE4"), {"type": "RectMask2D"},
             {"type": "ScrollRect", "fields": {"content": LIST, "viewport": "Panel/ShopBg", "horizontal": False,
                                               "vertical": True}},
             children=[
                 node("ProductPanel", top_stretch(2600),
                      {"type": "VerticalLayoutGroup", "fields": {
                          "padding": {"left": 20, "right": 20, "top": 20, "bottom": 0}, "spacing": 80,
                          "childAlignment": 1, "childControlWidth": False, "childControlHeight": False,
                          "childForceExpandWidth": False, "childForceExpandHeight": False}},
                      children=[chest_section(), diamonds_section(),
                                exchange_section("Money", "Money", "UI/icon_money"),
                                exchange_section("Coin", "Coins", "UI/icon_coin")])]),
        node("Top", rect((0.5, 0.5), (0, 740), (1000, 120)), image("UI/panel", "#2E3B36", False), children=[
            label("Text", (0.5, 0.5), (0, 0), (600, 100), 56, INK, 4, "Shop")]),
        node("CloseButton", rect((0.5, 0.5), (440, 740), (96, 96)), image("UI/close"), {"type": "Button"}),
    ])


def confirmation(name, caption):
    return node(name, rect(stretch=True), image("UI/dim"), active=False, children=[
        node("BGImage", rect((0.5, 0.5), (0, 0), (820, 900)), image("UI/panel"), children=[
            label("Caption", (0.5, 1.0), (0, -80), (700, 80), 46, DARK, 4, caption),
            node("CoffinImage", rect((0.5, 1.0), (0, -260), (220, 220)), image("UI/icon_money", raycast=False)),
            node("BGImage", rect((0.5, 0.5), (0, -60), (740, 240)), image("UI/panel", "#E7D7C0", False), children=[
                node("BlackBg", rect((0.5, 1.0), (0, -60), (700, 100)), children=[
                    label("Text", (0.5, 0.5), (0, 0), (700, 100), 30, DARK, 4, "")]),
                node("BlackBgBottom", rect((0.5, 0.0), (0, 50), (700, 70)), children=[
                    label("RewradText", (0.5, 0.5), (0, 0), (300, 30), 28, "#2F7A50", 4, "+0")])]),
            node("BuyButton", rect((0.5, 0.0), (0, 110), (360, 120)), image("UI/task_btn_go"), {"type": "Button"},
                 children=[label("CostText", (0.5, 0.5), (30, 0), (120, 30), 28, INK, 4, "0"),
                           node("Icon", rect((0.5, 0.5), (-80, 0), (60, 60)), image("UI/icon_diamond", raycast=False))]),
            node("CloseButton", rect((1.0, 1.0), (-64, -64), (96, 96)), image("UI/close"), {"type": "Button"}),
        ]),
    ])


def shop_panel():
    return node("ShopPanel", rect(stretch=True),
                {"type": "ShopPanel", "fields": {
                    "panel": "Panel", "adDiamondsNormal": "UI/task_btn_go", "adDiamondsForbidden": "UI/task_btn_off",
                    "mostPopular": "UI/tag_popular", "basePrices": "UI/tag_best_price"}},
                children=[window(), confirmation("TimeMachinePlane", "Money"), confirmation("CoinPlane", "Coins")])


def main():
    write_json("UI/ShopPanel.json", shop_panel())


if __name__ == "__main__":
    main()
