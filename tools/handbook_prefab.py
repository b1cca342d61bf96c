#!/usr/bin/env python3
"""The collection handbook's prefab (data/UI/HandBook.json), its pictures and the new customers'
looks.

    python3 tools/handbook_prefab.py   # writes data/UI/HandBook.json and Model/NewCustomer/*.json,
                                       # and its own entries of data/sprites.json and models.json

The HUD (tools/hud_prefab.py) places it as its last child, so the open book covers the HUD. Laid
out on the HUD canvas's 1080x1920 portrait reference. In child order: the HUD's "Book" button
with its red dot, the bubbles' parent with the hidden bubble template, and the book (a dim, then
the window with its title, close button, the two tabs with their dots, the header count, the two
grids of entries and, under them, the reward strip of the selected track with its claim
controls). The entries and the milestones come from data/game_data.json, so run
tools/gen_game_data.py first when the handbook's tables change.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import DATA, character, person_model, write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import REWARD_ICONS, image, node  # noqa: E402

DARK = "#3A2E28"  # text on the light window
WINDOW = (980, 1760)
GRID_W = 900
CELL_CUSTOMER = (210, 200)   # rows 220 apart
CELL_RELICS = (210, 230)     # rows 250 apart
STEP = 134                   # bar pixels per milestone
STRIP_VIEW = (780, 224)

BOOK = "HandBookPanel"
WIN = BOOK + "/Window"
REWARDS = WIN + "/Rewards"
RES = "UI/Handbook/"

# The special customers' looks: coat and hat colours, one pair per customer entry.
CUSTOMER_LOOKS = [("#2E4057", "#C9A66B"), ("#1D5C63", "#E8E2D0"), ("#8C5E3C", "#F4EEE4"), ("#4A5A3A", "#2A2A2A"),
                  ("#6B2D5C", "#1A1A1A"), ("#1E1E28", "#8A1E2C"), ("#3F7D3A", "#D8B030"), ("#203A60", "#F0F0F0"),
                  ("#3A3A3A", "#B08A3C"), ("#5C3A6B", "#C0506A"), ("#7A5A2A", "#40A878"), ("#5A1E1E", "#D4AF37")]


def tables():
    with open(os.path.join(DATA, "game_data.json"), encoding="utf-8") as f:
        t = json.load(f)
    return t["collectionCustomer"], t["collectionRelics"], t["collectionCustomerRewards"], t["collectionRelicsRewards"]


def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "sizeDelta": [-inset, -inset]}}


def dot(name, pos=(-10, -10)):
    return node(name, rect((1.0, 1.0), pos, (34, 34)), image("UI/circle", "#D94A3C", False), active=False)


# ---- the HUD button and the bubbles --------------------------------------------------------------

def book_button():
    return node("CollectionBtn", rect((0.0, 0.0), (116, 420), (190, 90)), image("UI/panel", BUTTON), {"type": "Button"},
                children=[label("Text", (0.5, 0.5), (0, 0), (190, 90), 32, INK, 4, "Book"), dot("Tip")], active=False)


def tip_item():
    base = "TipParent/TipItem"
    return node("TipItem", rect((0.5, 0.5), (0, 0), (520, 120)), image("UI/panel", "#22302BE6"), {"type": "Button"},
                {"type": "TipItem", "fields": {
                    "Btn": base, "iconImg": base + "/Icon", "JewelIconImg": base + "/Jewelbg/JewelIcon",
                    "Jewelbg": base + "/Jewelbg", "NameText": base + "/NameText", "waittime": 5}},
                children=[
                    node("Icon", rect((0.0, 0.5), (70, 0), (96, 96)), image(RES + "Img_Iconbg", raycast=False)),
                    node("Jewelbg", rect((0.0, 0.5), (70, 0), (100, 100)), image("UI/circle", "#C9A66B", False),
                         children=[node("JewelIcon", rect(size=(80, 80)), image(RES + "Img_Iconbg", raycast=False))]),
                    label("New", (0.0, 0.5), (300, 26), (320, 44), 28, "#F2C230", 3, "New in the handbook"),
                    label("NameText", (0.0, 0.5), (300, -18), (320, 52), 36, INK, 3, ""),
                ], active=False)


# ---- the entries' grids ------------------------------------------------------------------------

def entry_template():
    base = BOOK + "/ItemTemplate"
    return node("ItemTemplate", rect(size=CELL_CUSTOMER), image(RES + "Img_Iconbg"), {"type": "Button"},
                {"type": "HandBookItem", "fields": {
                    "IntroductionBtn": base, "iconImg": base + "/Icon", "NameText": base + "/NameText",
                    "ConditionText": base + "/ConditionText", "MaskImg": base + "/Cover/Mask",
                    "itemBGIcon": base, "itemBGMask": base + "/Cover", "itemLock": base + "/Cover/Lock",
                    "StarIcon": base + "/StarIcon", "ConditionTextStar": base + "/ConditionTextStar"}},
                children=[
                    node("Icon", rect((0.5, 1.0), (0, -70), (116, 116)), image(RES + "Img_Iconbg", raycast=False)),
                    node("Cover", rect((0.5, 1.0), (0, -70), (116, 116)), image(RES + "Img_Maskbg", raycast=False),
                         children=[node("Mask", rect(size=(100, 100)), image(RES + "Img_Maskbg", raycast=False)),
                                   node("Lock", rect((1.0, 0.0), (-18, 18), (40, 40)),
                                        image(RES + "Img_Lock", raycast=False))]),
                    label("NameText", (0.5, 0.0), (0, 58), (200, 40), 26, DARK, 4, "???"),
                    label("ConditionText", (0.5, 0.0), (0, 22), (200, 34), 22, "#7A6A5A", 4, ""),
                    node("StarIcon", rect((0.5, 0.0), (-30, 22), (30, 30)), image("UI/icon_star", raycast=False),
                         active=False),
                    label("ConditionTextStar", (0.5, 0.0), (16, 22), (80, 34), 24, "#7A6A5A", 3, "", active=False),
                ], active=False)


def grid_view(name, grid, cell, top, active):
    view = WIN + "/" + name
    return node(name, rect((0.5, 1.0), (0, top), (GRID_W, 966), pivot=(0.5, 1.0)),
                {"type": "ScrollRect", "fields": {"content": view + "/Viewport/" + grid, "viewport": view + "/Viewport",
                                                  "horizontal": False, "vertical": True}},
                children=[node("Viewport", {"type": "RectTransform", "fields": {
                    "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "pivot": [0.5, 1.0]}},
                    {"type": "RectMask2D"}, image("UI/white", "#FFFFFF01"),
                    children=[node(grid, rect((0.5, 1.0), (0, 0), (GRID_W, 0), pivot=(0.5, 1.0)),
                                   {"type": "GridLayoutGroup", "fields": {
                                       "cellSize": list(cell), "spacing": [10, 20 if cell == CELL_CUSTOMER else 20],
                                       "constraint": 1, "constraintCount": 4}},
                                   {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}})])],
                active=active)


def tab(name, x, caption, icon, tip):
    return node(name, rect((0.5, 1.0), (x, -200), (420, 110)), image(RES + "label_off"), {"type": "Button"},
                children=[node("Icon", rect((0.0, 0.5), (60, 0), (72, 72)), image(icon, raycast=False)),
                          label("Text", (0.5, 0.5), (30, 0), (300, 90), 38, INK, 4, caption),
                          dot(tip)])


# ---- the reward strip ----------------------------------------------------------------------------

def reward_item():
    base = REWARDS + "/RewardItem"
    icons = [node(n, rect(size=(64, 64)), image(sprite, raycast=False), active=False) for n, _, sprite in REWARD_ICONS]
    return node("RewardItem", rect((0.5, 0.5), (0, 0), (120, 150)),
                {"type": "RewardItem", "fields": {
                    "iconImg": base + "/Icons", "RewardText": base + "/RewardText",
                    "ConditionText": base + "/ConditionText", "lockObj": base + "/Lock",
                    "unlockObj": base + "/Unlock",
                    "iconSprites": [{"rewardType": t, "iconObj": base + "/Icons/" + n} for n, t, _ in REWARD_ICONS]}},
                children=[
                    node("Lock", rect((0.5, 0.5), (0, 0), (40, 40)), image("UI/circle", "#B8AEA0", False)),
                    node("Unlock", rect((0.5, 0.5), (0, 0), (44, 44)), image("UI/checkmark", raycast=False),
                         active=False),
                    node("Icons", rect((0.5, 0.5), (0, 88), (64, 64)), image("UI/white", "#FFFFFF00", False),
                         children=icons),
                    label("RewardText", (0.5, 0.5), (0, 38), (120, 30), 24, DARK, 4, ""),
                    label("ConditionText", (0.5, 0.5), (0, -46), (120, 34), 26, "#7A6A5A", 4, ""),
                ], active=False)


def strip(track, steps, active):
    view = REWARDS + "/" + track + "View"
    content = view + "/Viewport/Content"
    width = STEP * steps
    bar = content + "/Progress"
    return node(track + "View", rect((0.0, 0.5), (120 + STRIP_VIEW[0] / 2, 58), STRIP_VIEW),
                {"type": "ScrollRect", "fields": {"content": content, "viewport": view + "/Viewport",
                                                  "horizontal": True, "vertical": False, "movementType": 2}},
                children=[node("Viewport", stretch(), {"type": "RectMask2D"}, image("UI/white", "#FFFFFF01"), children=[
                    node("Content", rect((0.0, 0.5), (0, 0), (width + 120, STRIP_VIEW[1]), pivot=(0.0, 0.5)), children=[
                        node("Progress", rect((0.0, 0.5), (40, -30), (width, 20), pivot=(0.0, 0.5)),
                             image("UI/bar_bg", "#D8CFC2", False), children=[
                                 node("Bar", rect((0.0, 0.5), (0, 0), (width, 20), pivot=(0.0, 0.5)),
                                      image("UI/white", "#5C9A6B", False, type=1, fillMethod=0, fillOrigin=0,
                                            fillAmount=0),
                                      children=[node("Start", rect((0.0, 0.5), (0, 0), (4, 4))),
                                                node("End", rect((1.0, 0.5), (0, 0), (4, 4)))])])])])],
                active=active)


def rewards(customer_steps, relic_steps):
    c = REWARDS + "/CustomerView/Viewport/Content/Progress"
    r = REWARDS + "/RelicsView/Viewport/Content/Progress"
    return node("Rewards", rect((0.5, 0.0), (0, 190), (WINDOW[0] - 40, 340)), image("UI/panel", "#EAE2D6", False),
                {"type": "RewardCtrl", "fields": {
                    "GetBtn": REWARDS + "/GetBtn", "GetText": REWARDS + "/GetText",
                    "rewardItem": REWARDS + "/RewardItem",
                    "StartTransC": c + "/Bar/Start", "EndTransC": c + "/Bar/End",
                    "StartTransR": r + "/Bar/Start", "EndTransR": r + "/Bar/End",
                    "CustomerView": REWARDS + "/CustomerView", "RelicsView": REWARDS + "/RelicsView",
                    "CustomerProgress": c, "RelicsProgress": r,
                    "CustomerParent": c + "/Bar", "RelicsParent": r + "/Bar",
                    "ClaimBtn": REWARDS + "/GetBtn/ClaimBtn", "DoubleBtn": REWARDS + "/GetBtn/DoubleBtn",
                    "typeicon": REWARDS + "/TypeIcon",
                    "BtnTextGet": REWARDS + "/GetBtn/DoubleBtn/Get", "BtnTextFree": REWARDS + "/GetBtn/DoubleBtn/Free",
                    "BtnTextTickts": REWARDS + "/GetBtn/DoubleBtn/Tickets"}},
                children=[
                    node("TypeIcon", rect((0.0, 0.5), (64, 58), (88, 88)), image(RES + "Icon_CustomerIcon", raycast=False)),
                    strip("Customer", customer_steps, True),
                    strip("Relics", relic_steps, False),
                    node("GetBtn", rect((0.5, 0.0), (0, 62), (600, 100)), active=False, children=[
                        node("ClaimBtn", rect((0.5, 0.5), (-150, 0), (260, 96)), image("UI/task_btn_on"), {"type": "Button"},
                             children=[label("Text", (0.5, 0.5), (0, 0), (260, 96), 36, INK, 4, "CLAIM")]),
                        node("DoubleBtn", rect((0.5, 0.5), (150, 0), (260, 96)), image("UI/task_btn_go"), {"type": "Button"},
                             children=[label("Get", (0.5, 0.5), (0, 0), (260, 96), 36, INK, 4, "x2", active=False),
                                       label("Free", (0.5, 0.5), (0, 0), (260, 96), 36, INK, 4, "x2 FREE"),
                                       label("Tickets", (0.5, 0.5), (0, 0), (260, 96), 36, INK, 4, "x2", active=False)]),
                    ]),
                    label("GetText", (0.5, 0.0), (0, 62), (600, 80), 36, "#7A6A5A", 4, "NOT YET"),
                    reward_item(),
                ])


def book(customers, relics, customer_steps, relic_steps):
    return node(BOOK, rect(stretch=True),
                {"type": "HandBookPanel", "fields": {
                    "handbookItem": BOOK + "/ItemTemplate",
                    "ViewCustomerParent": WIN + "/ViewCustomer", "ViewRelicsParent": WIN + "/ViewRelics",
                    "ViewCustomerTip": WIN + "/CustomerBtn/Tip", "ViewRelicsTip": WIN + "/RelicsBtn/Tip",
                    "CustomerParent": WIN + "/ViewCustomer/Viewport/CustomerGrid",
                    "RelicsParent": WIN + "/ViewRelics/Viewport/RelicsGrid",
                    "CustomerBtn": WIN + "/CustomerBtn", "RelicsBtn": WIN + "/RelicsBtn",
                    "CustomerBtnIcon": WIN + "/CustomerBtn/Icon", "RelicsBtnIcon": WIN + "/RelicsBtn/Icon",
                    "CustomerBtntext": WIN + "/CustomerBtn/Text", "RelicsBtntext": WIN + "/RelicsBtn/Text",
                    "DataText": WIN + "/DataText", "textOff": "#5C5048", "textOn": "#FFFFFF",
                    "rewardCtrl": REWARDS}},
                children=[
                    node("Mask", rect(stretch=True), image("UI/dim")),
                    node("Window", rect((0.5, 0.5), (0, -40), WINDOW), image("UI/panel"), children=[
                        node("Header", rect((0.5, 1.0), (0, -60), (WINDOW[0], 120)), image("UI/panel", BUTTON, False),
                             children=[label("Title", (0.5, 0.5), (0, 0), (600, 100), 52, INK, 4, "Handbook")]),
                        node("CloseBtn", rect((1.0, 1.0), (-60, -60), (96, 96)), image("UI/close"), {"type": "Button"}),
                        tab("CustomerBtn", -220, "Customers", RES + "label_customer_select", "Tip"),
                        tab("RelicsBtn", 220, "Relics", RES + "label_items_normal", "Tip"),
                        label("DataText", (0.5, 1.0), (0, -300), (400, 60), 40, DARK, 4, "0/%d" % customers),
                        grid_view("ViewCustomer", "CustomerGrid", CELL_CUSTOMER, -340, True),
                        grid_view("ViewRelics", "RelicsGrid", CELL_RELICS, -340, False),
                        rewards(customer_steps, relic_steps),
                    ]),
                    entry_template(),
                ], active=False)


def handbook_prefab():
    customers, relics, csteps, rsteps = tables()
    return node("HandBook", rect(stretch=True),
                {"type": "HandBookCtrl", "fields": {
                    "handBookPanel": BOOK, "ShowPanelBtn": "CollectionBtn", "tip": "CollectionBtn/Tip",
                    "HidePanelBtn": WIN + "/CloseBtn", "tipitem": "TipParent/TipItem", "Tipparent": "TipParent"}},
                children=[
                    book_button(),
                    node("TipParent", rect((0.5, 1.0), (0, -380), (520, 120)), children=[tip_item()]),
                    book(len(customers), len(relics), len(csteps), len(rsteps)),
                ])


# ---- pictures and looks --------------------------------------------------------------------------

def sprites(customers, relics):
    s = {RES + "Img_Iconbg": {"size": [128, 128], "color": "#F4EEE4", "shape": "rounded", "border": [20, 20, 20, 20]},
         RES + "Img_Maskbg": {"size": [128, 128], "color": "#6A625A", "shape": "rounded", "border": [20, 20, 20, 20]},
         RES + "Img_Lock": {"size": [48, 48], "color": "#3A2E28", "shape": "rounded", "border": [10, 10, 10, 10]},
         RES + "Icon_CustomerIcon": {"size": [96, 96], "color": "#3F8F8A", "shape": "icon", "label": "\u263A"},
         RES + "Icon_RelicsIcon": {"size": [96, 96], "color": "#C9A66B", "shape": "icon", "label": "\u2666"},
         RES + "label_off": {"size": [320, 112], "color": "#B8AEA0", "shape": "rounded", "border": [32, 32, 32, 32]},
         RES + "label_on": {"size": [320, 112], "color": "#5C7A6B", "shape": "rounded", "border": [32, 32, 32, 32]},
         RES + "label_customer_normal": {"size": [72, 72], "color": "#8E8880", "shape": "icon", "label": "\u263A"},
         RES + "label_customer_select": {"size": [72, 72], "color": "#F4EEE4", "shape": "icon", "label": "\u263A"},
         RES + "label_items_normal": {"size": [72, 72], "color": "#8E8880", "shape": "icon", "label": "\u2666"},
         RES + "label_items_select": {"size": [72, 72], "color": "#F4EEE4", "shape": "icon", "label": "\u2666"}}
    for i, e in enumerate(customers):
        coat, hat = CUSTOMER_LOOKS[i % len(CUSTOMER_LOOKS)]
        s[RES + "Icon_" + e["icon"]] = {"size": [116, 116], "color": coat, "shape": "rounded",
                                        "border": [20, 20, 20, 20], "label": e["Name"][:2]}
        s[RES + "Mask_" + e["icon"]] = {"size": [100, 100], "color": "#4A443E", "shape": "circle"}
    for e in relics:
        s[RES + "Icon_" + e["icon"]] = {"size": [116, 116], "color": "#C9A66B", "shape": "circle",
                                        "label": e["Name"][:2]}
        s[RES + "Mask_" + e["icon"]] = {"size": [100, 100], "color": "#4A443E", "shape": "circle"}
    return s


def merge_sprites(mine, prefix=RES):
    # Replaces the entries under `prefix` with `mine`, keeping everyone else's.
    path = os.path.join(DATA, "sprites.json")
    with open(path, encoding="utf-8") as f:
        current = json.load(f)
    # In place of the first old entry, so that the generators' order of running leaves no trace.
    merged, placed = {}, False
    for k, v in current.items():
        if not k.startswith(prefix):
            merged[k] = v
        elif not placed:
            merged.update(mine)
            placed = True
    if not placed:
        merged.update(mine)
    current = merged
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join("  " + json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False)
                                   for k, v in current.items()) + "\n}\n")


def merge_models(customers):
    path = os.path.join(DATA, "models.json")
    with open(path, encoding="utf-8") as f:
        models = json.load(f)
    models = {k: v for k, v in models.items() if not k.startswith("Model/NewCustomer/")}
    for i, e in enumerate(customers):
        coat, hat = CUSTOMER_LOOKS[i % len(CUSTOMER_LOOKS)]
        models["Model/NewCustomer/" + e["model"]] = person_model(coat, hat=hat)
    write_json("models.json", dict(sorted(models.items())))


def main():
    customers, relics, _, _ = tables()
    write_json("UI/HandBook.json", handbook_prefab())
    for e in customers:
        write_json("Model/NewCustomer/" + e["model"] + ".json", character(e["model"], "Model/NewCustomer/" + e["model"]))
    merge_sprites(sprites(customers, relics))
    merge_models(customers)


if __name__ == "__main__":
    main()
