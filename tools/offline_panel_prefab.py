#!/usr/bin/env python3
"""The welcome-back pop-up prefab of the offline earnings (data/UI/OfflinePanel.json).

    python3 tools/offline_panel_prefab.py   # writes data/UI/OfflinePanel.json

The HUD (tools/hud_prefab.py) nests it as its last child "OfflinePanel", so the open pop-up
covers the HUD. Its root carries the check (OfllineCtrl), the pop-up (OfflinePanel) and the
focus-loss stamps (OfflineRevenue). Laid out on the HUD canvas's 1080x1920 portrait reference:
the dim "Mask", then the window "Panel" with the title, the time away, the paid cap, the
burials and the vault's tips counted for it, the money, the offline manager's badge, a short
explanation and the three claims (collect, x2 free, x3 for diamonds). Both start hidden.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402
from tasks_panel_prefab import image, node  # noqa: E402

DARK = "#3A2E28"
WINDOW = (940, 1420)
P = "Panel"


def figure_row(name, y, caption, icon, value_name):
    # A caption on the left, an icon and the figure on the right.
    return node(name, rect((0.5, 1.0), (0, y), (800, 90)), image("UI/panel", "#E8DFD2", False), children=[
        label("Caption", (0.0, 0.5), (230, 0), (420, 80), 36, DARK, 3, caption),
        node("Icon", rect((1.0, 0.5), (-300, 0), (64, 64)), image(icon, raycast=False)),
        label(value_name, (1.0, 0.5), (-140, 0), (240, 80), 40, DARK, 5, "0"),
    ])


def claim(name, x, face, caption, children=()):
    return node(name, rect((0.5, 0.0), (x, 120), (270, 130)), image(face), {"type": "Button"},
                children=list(children) or [label("Text", (0.5, 0.5), (0, 0), (270, 130), 46, INK, 4, caption)])


def window():
    return node(P, rect((0.5, 0.5), (0, 0), WINDOW), image("UI/panel"), active=False, children=[
        node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
            label("OfflineTitle", (0.5, 0.5), (0, 0), (800, 100), 56, INK, 4, "Welcome back!")]),
        label("OfflineWarning", (0.5, 1.0), (0, -200), (840, 90), 34, DARK, 4,
              "Your staff kept the home running while you were away."),
        label("OfflineTime", (0.5, 1.0), (0, -290), (600, 60), 34, DARK, 4, "Time away"),
        label("TimeText", (0.5, 1.0), (0, -360), (600, 80), 60, DARK, 4, "00:00:00"),
        node("MaxTime", rect((0.5, 1.0), (0, -440), (800, 60)), children=[
            label("Caption", (0.5, 0.5), (-110, 0), (400, 60), 30, DARK, 5, "Paid up to"),
            label("MaxTimeText", (0.5, 0.5), (200, 0), (200, 60), 30, DARK, 3, "0min")]),
        # Burials are dug: the digger's tools, not a star.
        figure_row("Burials", -530, "Burials", "UI/Emoji/gravedigger", "NumberOfBurialsText"),
        figure_row("Vault", -635, "Tips in the vault", "UI/icon_money", "NumberOfVaultText"),
        node("Bonus", rect((0.5, 1.0), (0, -770), (800, 130)), children=[
            node("Icon", rect((0.5, 0.5), (-250, 0), (96, 96)), image("UI/icon_money", raycast=False)),
            label("BonusText", (0.5, 0.5), (60, 0), (520, 130), 80, "#4F8A63", 4, "+0")]),
        node("ManagerBtn", rect((0.5, 1.0), (0, -900), (600, 96)), image("UI/panel", "#C9A66B"), {"type": "Button"},
             {"type": "BtnAni"}, children=[
                 label("Caption", (0.0, 0.5), (200, 0), (360, 96), 28, DARK, 3, "Offline manager (free)"),
                 node("Enough", rect((1.0, 0.5), (-110, 0), (200, 72)), image("UI/panel", BUTTON, False), children=[
                     label("Text", (0.5, 0.5), (0, 0), (200, 72), 30, INK, 4, "")])]),
        label("OfflineexplainTitle", (0.5, 1.0), (0, -1000), (840, 56), 32, DARK, 4, "How it works"),
        label("Offlineexplain", (0.5, 1.0), (0, -1075), (840, 90), 28, DARK, 4,
              "Earnings are paid for your time away, up to the time shown."),
        claim("GainBtn", -300, "UI/task_btn_go", "Collect"),
        claim("AdGainBtn", 0, "UI/task_btn_on", "x2", children=[
            label("Text", (0.5, 0.5), (0, 0), (270, 130), 46, INK, 4, "x2"),
            node("Free", rect((0.0, 1.0), (40, -4), (128, 48)), image("UI/free_tag", raycast=False),
                 children=[label("Text", (0.5, 0.5), (0, 0), (128, 48), 28, INK, 4, "FREE")]),
            node("Icon", rect((0.0, 0.5), (40, 0), (48, 48)), image("UI/circle", raycast=False), active=False),
            label("addText", (1.0, 0.5), (-40, 0), (60, 48), 28, INK, 4, "", active=False),
            node("Adcoupon", rect((1.0, 1.0), (-30, -10), (48, 48)), image("UI/icon_ticket", raycast=False),
                 active=False)]),
        claim("TripleBtn", 300, "UI/price_on", "x3", children=[
            node("Content", rect(stretch=True), children=[
                label("Caption", (0.5, 0.5), (0, 22), (270, 70), 46, INK, 4, "x3"),
                node("Diamond", rect((0.5, 0.5), (-40, -34), (40, 40)), image("UI/icon_diamond", raycast=False)),
                label("DiamondsText", (0.5, 0.5), (30, -34), (100, 48), 32, INK, 3, "0")])]),
    ])


def offline_panel():
    return node("OfflinePanel", rect(stretch=True),
                {"type": "OfllineCtrl"},
                {"type": "OfflinePanel", "fields": {
                    "gainBtn": P + "/GainBtn",
                    "adGainBtn": P + "/AdGainBtn",
                    "TripleBtn": P + "/TripleBtn",
                    "ManagerBtn": P + "/ManagerBtn",
                    "timeText": P + "/TimeText",
                    "bonusText": P + "/Bonus/BonusText",
                    "maxtineText": P + "/MaxTime/MaxTimeText",
                    "DiamondsText": P + "/TripleBtn/Content/DiamondsText",
                    "panel": P,
                    "Mask": "Mask",
                    "Triple_ON": "UI/price_on",
                    "Triple_OFF": "UI/price_off",
                    "OfflineTitle": P + "/Header/OfflineTitle",
                    "OfflineWarning": P + "/OfflineWarning",
                    "OfflineTime": P + "/OfflineTime",
                    "OfflineexplainTitle": P + "/OfflineexplainTitle",
                    "Offlineexplain": P + "/Offlineexplain",
                    "NumberOfBurialsText": P + "/Burials/NumberOfBurialsText",
                    "NumberOfVaultText": P + "/Vault/NumberOfVaultText"}},
                {"type": "OfflineRevenue"},
                children=[node("Mask", rect(stretch=True), image("UI/dim"), active=False), window()])


def main():
    write_json("UI/OfflinePanel.json", offline_panel())


if __name__ == "__main__":
    main()
