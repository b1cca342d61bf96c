#!/usr/bin/env python3
"""The offers' prefabs: the offer panels (data/UI/OfferPanels.json), the pick-up pop-ups
(data/UI/PickupPopups.json) and the offer plane (data/Prefabs/OfferPlane.json).

    python3 tools/offers_prefab.py   # writes the three files

The HUD (tools/hud_prefab.py) nests OfferPanels as the offer controller's first child, which the
controller moves under the HUD at start, and PickupPopups near its end, so the pop-ups cover the
HUD. OfferPanels holds, in child order: the offers' HUD buttons (boosts down the left edge, the
scene offers' buttons under them), the boosts' effect countdowns, one popup per offer (a dim, then
the window the HUD scales in) and the offer objects themselves, which the controller lists. The
world scenes (tools/gen_world_scenes.py) place the plane under the registry's "Ads" markers.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import ACCENT, BUTTON, INK, PANEL, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
WINDOW = (860, 900)

# (object, ADSTag, data id, HUD caption, popup): the boosts, then the scene offers in the
# controller's order (money plane, diamonds plane, VIP hearse, coins plane), then x2.
BOOSTS = [("Speed", 2, 3, "Speed"), ("Costs", 3, 4, "Discount"), ("Flows", 6, 7, "Guests")]
SCENE = [("MoneyPlane", 0, 1, "Money"), ("DiamondsPlane", 5, 6, "Gems"), ("VIP", 1, 2, "VIP"),
         ("CoinsPlane", 7, 8, "Coins")]
DOUBLE = ("Double", 4, 5)
PIPS = 5


def hud_button(name, y, caption):
    # A hidden offer button on the left edge with its reading gauge (frame, then the fill).
    return node(name, rect((0.0, 0.5), (96, y), (150, 96)), image("UI/panel", ACCENT), {"type": "Button"},
                children=[label("Text", (0.5, 0.5), (0, 6), (150, 60), 30, INK, 4, caption),
                          node("Gauge", rect((0.5, 0.0), (0, 12), (120, 14)), image("UI/bar_bg", "#1B2421"),
                               children=[node("Fill", {"type": "RectTransform", "fields": {
                                   "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]}},
                                   image("UI/white", "#F2C230", type=1, fillMethod=0, fillOrigin=0, fillAmount=1))],
                               active=False)],
                active=False)


def faces(w):
    # The take button's three faces: the plain one, the free one and the ticket one.
    return [label("Get", (0.5, 0.5), (0, 0), (w, 80), 38, INK, 4, "Take"),
            label("Free", (0.5, 0.5), (0, 0), (w, 80), 38, INK, 4, "Free", active=False),
            label("Tickets", (0.5, 0.5), (0, 0), (w, 80), 38, INK, 4, "Ticket", active=False)]


def take_button(pos=(0, 90)):
    return node("TakeButton", rect((0.5, 0.0), pos, (340, 110)), image("UI/button", ACCENT), {"type": "Button"},
                children=faces(340))


def close_button():
    # Tagged as a cross, so the pop-up's opening keeps its X instead of greying it as a decline.
    return dict(node("CloseButton", rect((1.0, 1.0), (-50, -50), (80, 80)), image("UI/close"), {"type": "Button"}),
                tag="nobtnx")


def popup(name, body):
    # Child 0 dims the screen, child 1 is the window the HUD scales in and out.
    return node(name, rect(stretch=True), children=[
        node("Dim", rect(stretch=True), image("UI/dim")),
        node("Window", rect(size=WINDOW), image("UI/panel"), children=body)], active=False)


def texts(*specs):
    return [label(n, (0.5, 1.0), (0, y), (780, h), f, DARK, 4, "") for n, y, h, f in specs]


def scene_popup(name, vip):
    body = texts(("Title", -80, 90, 52), ("Explain", -220, 160, 34), ("Reward", -380, 90, 60))
    if vip:
        body += texts(("VIPDiamonds", -470, 70, 40), ("Multiple", -540, 70, 40))
        body.append(node("Hand", rect((0.5, 0.0), (150, 60), (72, 72)), image("UI/circle", "#F2C230"), active=False))
    body += [take_button(), close_button()]
    return popup(name, body)


def boost_popup(name):
    body = texts(("Title", -80, 90, 52), ("Explain", -230, 180, 34), ("Percent", -400, 100, 64))
    body += [take_button(), close_button(),
             node("XButton", rect((0.0, 1.0), (50, -50), (80, 80)), image("UI/close"), {"type": "Button"})]
    return popup(name, body)


def pip(i):
    x = (i - (PIPS - 1) / 2) * 110
    return node("Pip%d" % i, rect((0.5, 0.5), (x, 0), (80, 80)), image("UI/circle", "#8A8A8A"),
                children=[node("Lit", rect(size=(64, 64)), image("UI/icon_diamond"), active=False)])


def double_popup():
    body = texts(("Title", -70, 80, 52), ("MoneyExplain", -220, 100, 32),
                 ("DiamondsExplain", -330, 100, 32), ("Diamonds", -400, 60, 40))
    # The figure is the most the boost can stack to, not one claim's time: it says so beside it.
    body += [
        label("MaxTimeCaption", (0.5, 1.0), (-90, -140), (420, 60), 34, DARK, 5, "Stacks up to"),
        label("MaxTime", (0.5, 1.0), (240, -140), (200, 60), 34, DARK, 3, ""),
        node("AdsNumber", rect((0.5, 0.5), (0, -40), (700, 120)), children=[
            node("Pips", rect(size=(700, 100)), children=[pip(i) for i in range(PIPS)]),
            node("ClaimButton", rect(size=(320, 100)), image("UI/button", "#3CA0D0"), {"type": "Button"},
                 children=[label("Text", (0.5, 0.5), (0, 0), (320, 100), 36, INK, 4, "Claim gems")],
                 active=False)]),
        node("UnlockTime", rect((0.5, 0.5), (0, -40), (700, 100)), active=False, children=[
            label("Text", (0.5, 0.5), (0, 0), (700, 100), 44, DARK, 4, "00:00:00")]),
        node("TimeBar", rect((0.5, 0.0), (0, 230), (640, 30)), image("UI/bar_bg", "#1B2421"), children=[
            node("Fill", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                             "sizeDelta": [-6, -6]}},
                 image("UI/white", "#F2C230", type=1, fillMethod=0, fillOrigin=0, fillAmount=0))]),
        label("Time", (0.5, 0.0), (0, 190), (300, 50), 34, DARK, 4, "00:00"),
        node("Hand", rect((0.5, 0.0), (200, 60), (72, 72)), image("UI/circle", "#F2C230"), active=False),
        take_button(), close_button()]
    return popup("DoublePopup", body)


def offer_panels():
    root = ""  # paths run from the prefab's root
    buttons = [hud_button(n + "Button", 420 - 120 * i, c) for i, (n, _, _, c) in enumerate(BOOSTS)]
    buttons += [hud_button(n + "Button", 40 - 120 * i, c) for i, (n, _, _, c) in enumerate(SCENE)]
    timers = node("BoostTimers", rect((0.0, 0.5), (96, 560), (180, 60)), children=[
        node(n + "Timer", rect((0.5, 0.5), (0, 70 * i), (180, 56)), image("UI/panel", PANEL), active=False,
             children=[label("Text", (0.5, 0.5), (0, 0), (180, 56), 28, INK, 4, "00:00:00")])
        for i, (n, _, _, _) in enumerate(BOOSTS)])
    popups = [boost_popup(n + "Popup") for n, _, _, _ in BOOSTS]
    popups += [scene_popup(n + "Popup", n == "VIP") for n, _, _, _ in SCENE]
    popups.append(double_popup())

    def common(name, tag, data_id):
        p = root + name + "Popup/"
        return {"Ads_tag": tag, "DataId": data_id, "Btn_close": p + "Window/CloseButton",
                "Btn_StartAds": p + "Window/TakeButton", "Ads_UI": root + name + "Popup",
                "BtnTextGet": p + "Window/TakeButton/Get", "BtnTextFree": p + "Window/TakeButton/Free",
                "BtnTextTickts": p + "Window/TakeButton/Tickets"}

    offers = []
    for n, tag, data_id, _ in BOOSTS:
        f = common(n, tag, data_id)
        w = root + n + "Popup/Window/"
        f.update({"Btn_Show": root + n + "Button", "progress": root + n + "Button/Gauge/Fill",
                  "XreturnBtn": w + "XButton", "UI_AdsTitle": w + "Title", "UI_AdsExplain": w + "Explain",
                  "UI_Percent": w + "Percent", "UI_EffectTimerObj": root + "BoostTimers/" + n + "Timer",
                  "UI_EffectTimer": root + "BoostTimers/" + n + "Timer/Text"})
        offers.append(node(n, rect(size=(0, 0)), {"type": "AdsEfficient", "fields": f}))
    for n, tag, data_id, _ in SCENE:
        f = common(n, tag, data_id)
        w = root + n + "Popup/Window/"
        f.update({"Btn_Show": root + n + "Button", "progress": root + n + "Button/Gauge/Fill",
                  "UI_AdsTitle": w + "Title", "UI_AdsExplain": w + "Explain", "UI_AdsReward": w + "Reward"})
        if n == "VIP":
            f.update({"UI_VIPDiamonds": w + "VIPDiamonds", "UI_MoneyMultiple": w + "Multiple", "HandAni": w + "Hand"})
        offers.append(node(n, rect(size=(0, 0)), {"type": "AdsSceneInteraction", "fields": f}))
    n, tag, data_id = DOUBLE
    f = common(n, tag, data_id)
    w = root + "DoublePopup/Window/"
    f.update({"Title": w + "Title", "MaxTime": w + "MaxTime", "UI_MoneyExplain": w + "MoneyExplain",
              "UI_DiamonsExplain": w + "DiamondsExplain", "Diamons": w + "Diamonds",
              "DiamonsParent": w + "AdsNumber/Pips", "UI_GetDiamnodsBtn": w + "AdsNumber/ClaimButton",
              "UI_DiamnodsUnlockTimeObj": w + "UnlockTime", "UI_DiamnodsAdsNumberObj": w + "AdsNumber",
              "UI_UnlockTime": w + "UnlockTime/Text", "UI_TimeProgress": w + "TimeBar/Fill", "UI_Time": w + "Time",
              "UI_HandAni": w + "Hand"})
    offers.append(node(n, rect(size=(0, 0)), {"type": "AdsDouble", "fields": f}))
    return node("OfferPanels", rect(stretch=True), children=buttons + [timers] + popups + [
        node("Offers", rect(size=(0, 0)), children=offers)])


# The order of the controller's lists, as paths from the HUD's root.
def controller_fields(prefix):
    return {"adsEfficients": [prefix + "Offers/" + n for n, _, _, _ in BOOSTS],
            "adsSceneInteractions": [prefix + "Offers/" + n for n, _, _, _ in SCENE],
            "adsDouble": prefix + "Offers/Double"}


PICKUPS = [("MoneyPopup", "Ads_MoneyUI", 1, "UI/icon_money", "Money found"),
           ("DiamondsPopup", "Ads_DiamondsUI", 2, "UI/icon_diamond", "Gems found"),
           ("CoinPopup", "Ads_CoinUI", 3, "UI/icon_coin", "Coins found")]


def pickup_popups():
    popups = []
    for name, kind, resource, icon, title in PICKUPS:
        p = name + "/"
        popups.append(node(name, rect(stretch=True), {"type": kind, "fields": {
            "maskObj": p + "Mask", "panelObj": p + "Panel", "resourcesType": resource,
            "getBtn": p + "Panel/GetButton", "closeBtn": p + "Panel/CloseButton",
            "getCountText": p + "Panel/Count", "BtnTextGet": p + "Panel/GetButton/Get",
            "BtnTextFree": p + "Panel/GetButton/Free", "BtnTextTickts": p + "Panel/GetButton/Tickets"}},
            children=[
                node("Mask", rect(stretch=True), image("UI/dim"), active=False),
                node("Panel", rect(size=(720, 640)), image("UI/panel"), active=False, children=[
                    label("Title", (0.5, 1.0), (0, -70), (640, 80), 48, DARK, 4, title),
                    node("Icon", rect((0.5, 0.5), (0, 60), (180, 180)), image(icon)),
                    label("Count", (0.5, 0.5), (0, -90), (600, 90), 60, DARK, 4, "+0"),
                    node("GetButton", rect((0.5, 0.0), (0, 90), (320, 110)), image("UI/button", ACCENT),
                         {"type": "Button"}, children=faces(320)),
                    node("CloseButton", rect((1.0, 1.0), (-46, -46), (80, 80)), image("UI/close"),
                         {"type": "Button"})])]))
    return node("PickupPopups", rect(stretch=True), children=popups)


MEET_LAYER = 9  # the layer the hub's taps look for people and pick-ups on


def particle(name, color, active=False):
    return {"name": name, "active": active, "transform": {"position": [0, 1, 0]},
            "components": [{"type": "ParticleSystem", "fields": {
                "duration": 1, "looping": False, "startLifetime": 0.8, "startSpeed": 4, "startSize": 0.4,
                "startColor": color, "coneAngle": 60, "rateOverTime": 0, "bursts": [{"time": 0, "count": 20}]}}]}


def offer_plane():
    # The plane sits at its model's origin; taps hit its box on the people layer once landed.
    return {"name": "OfferPlane", "layer": MEET_LAYER,
            "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1.2, 0], "size": [7, 2.4, 6]}},
                {"type": "adsplane", "fields": {
                    "Effectfly": "Fly", "EffectStop": "Parked",
                    "Effectmoney": "MoneyBurst", "Effectcoins": "GemBurst",
                    "emjioTrans": "Emoji", "time": 5, "endtime": 7.5}}],
            "children": [
                {"name": "Body", "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Offers/Plane"}}]},
                {"name": "Fly", "active": False},
                {"name": "Parked", "active": False},
                particle("MoneyBurst", "#F2C230"),
                particle("GemBurst", "#3CC8F0"),
                {"name": "Emoji", "transform": {"position": [0, 2.5, 0]}}]}


def plane_model():
    # A small high-wing plane along +x: fuselage, wing, tail, fin and a propeller hub.
    return {"parts": [
        {"shape": 0, "size": [5.0, 1.1, 1.1], "offset": [0, 1.2, 0], "color": "#E8E4DA"},
        {"shape": 0, "size": [1.4, 0.15, 6.4], "offset": [0.4, 1.8, 0], "color": "#C8553D"},
        {"shape": 0, "size": [0.8, 0.12, 2.4], "offset": [-2.2, 1.4, 0], "color": "#C8553D"},
        {"shape": 0, "size": [0.8, 1.0, 0.12], "offset": [-2.3, 1.9, 0], "color": "#C8553D"},
        {"shape": 0, "size": [0.3, 0.5, 0.5], "offset": [2.65, 1.2, 0], "color": "#303030"},
        {"shape": 0, "size": [0.4, 0.5, 0.4], "offset": [0.6, 0.4, 1.0], "color": "#303030"},
        {"shape": 0, "size": [0.4, 0.5, 0.4], "offset": [0.6, 0.4, -1.0], "color": "#303030"}]}


def main():
    write_json("UI/OfferPanels.json", offer_panels())
    write_json("UI/PickupPopups.json", pickup_popups())
    write_json("Prefabs/OfferPlane.json", offer_plane())


if __name__ == "__main__":
    main()
