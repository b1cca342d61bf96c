#!/usr/bin/env python3
"""The task panel prefab (data/UI/TasksPanel.json).

    python3 tools/tasks_panel_prefab.py   # writes data/UI/TasksPanel.json

The HUD (tools/hud_prefab.py) places it as its last child, so the open panel covers the HUD.
Laid out on the HUD canvas's 1080x1920 portrait reference, which the 540x960 window shows at
half size. In child order: the HUD's task button with its banner, the pop-up (a dim, then the
window with its title, close button, the scrolling rows, the empty view, the batch reward row and
the tutorial's claim button) and the pointing hand on top. Row 1 is the template the panel clones
for longer batches.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_world_scenes import write_json  # noqa: E402
from hud_prefab import BUTTON, INK, label, rect  # noqa: E402

DARK = "#3A2E28"  # text on the light window
WINDOW = (960, 1400)
ROW = (900, 210)
ROWS_SHOWN = 3  # rows that fit before the list scrolls

POPUP = "PanelRoot/BgPanel"
CONTENT = POPUP + "/TaskScroll/Viewport/TaskItemRoot"
ROW1 = CONTENT + "/TaskItem"
BATCH = POPUP + "/BatchTaskItem"

# One icon per reward kind the mission table can pay (ResourcesType values).
REWARD_ICONS = [("Money", 1, "UI/icon_money"), ("Diamond", 2, "UI/icon_diamond"), ("Coin", 3, "UI/icon_coin"),
                ("Ticket", 4, "UI/icon_ticket"), ("FreeChest", 8, "UI/icon_chest"),
                ("RareChest", 9, "UI/icon_chest"), ("EpicChest", 10, "UI/icon_chest"),
                ("RareCard", 11, "UI/icon_card"), ("EpicCard", 12, "UI/icon_card")]


def image(sprite, color=None, raycast=True, **extra):
    fields = {"sprite": sprite}
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def node(name, rt, *components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = [rt] + list(components)
    if children:
        n["children"] = children
    return n


def reward_badge(pos):
    # The reward picture with one icon per kind (only the paid kind shows) and its amount.
    icons = [node(n, rect(size=(64, 64)), image(sprite, raycast=False), active=False) for n, _, sprite in REWARD_ICONS]
    return [node("RewardImg", rect((1.0, 0.5), pos, (96, 96)), image("UI/task_reward", raycast=False), children=icons),
            label("RewardDesc", (1.0, 0.5), (pos[0], pos[1] - 70), (160, 44), 30, DARK, 4, "x 0")]


def reward_icons(base):
    return [{"rewardType": t, "iconObj": base + "/RewardImg/" + n} for n, t, _ in REWARD_ICONS]


def claim_button(name, pos, caption, sprite, children=()):
    return node(name, rect((1.0, 0.5), pos, (190, 96)), image(sprite), {"type": "Button"},
                children=[label("Text", (0.5, 0.5), (0, 0), (190, 96), 34, INK, 4, caption)] + list(children))


def task_row():
    # A task row: state mark, text, progress bar, reward, and the one button with its two labels
    # (the claim and the go). The glow sits behind the button face.
    return node("TaskItem", rect(size=ROW), image("UI/panel", "#FFFFFF"),
                {"type": "TaskItem", "fields": {
                    "statusIcon": ROW1 + "/StatusIcon",
                    "taskDesc": ROW1 + "/TaskDesc",
                    "rewardDesc": ROW1 + "/RewardDesc",
                    "rewardImg": ROW1 + "/RewardImg",
                    "rewardIcons": reward_icons(ROW1),
                    "getRewardsBtn": ROW1 + "/GetRewardsBtn",
                    "rewardBtnImg": ROW1 + "/GetRewardsBtn",
                    "BtnLight": ROW1 + "/BtnLight",
                    "rewardBtnText": ROW1 + "/GetRewardsBtn/RewardBtnText",
                    "btnText": ROW1 + "/GetRewardsBtn/BtnText",
                    "progress": ROW1 + "/ProgressBg/Progress",
                    "progressStr": ROW1 + "/ProgressBg/ProgressStr",
                    "gotRewards": ROW1 + "/GotRewards"}},
                {"type": "Animator"},
                children=[
                    node("StatusIcon", rect((0.0, 0.5), (52, 30), (56, 56)), image("UI/task_open", raycast=False)),
                    label("TaskDesc", (0.0, 0.5), (330, 40), (460, 80), 34, DARK, 3, ""),
                    node("ProgressBg", rect((0.0, 0.5), (330, -42), (460, 44)), image("UI/white", "#D8CFC2", False),
                         children=[
                             {"name": "Progress", "components": [
                                 {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                      "sizeDelta": [-8, -8]}},
                                 image("UI/white", "#5C9A6B", False, type=1, fillMethod=0, fillOrigin=0,
                                       fillAmount=0)]},
                             label("ProgressStr", (0.5, 0.5), (0, 0), (460, 44), 28, DARK, 4, "0 / 1")]),
                ] + reward_badge((-270, 24)) + [
                    node("BtnLight", rect((1.0, 0.5), (-115, 0), (214, 120)), image("UI/task_glow", raycast=False),
                         active=False),
                    node("GetRewardsBtn", rect((1.0, 0.5), (-115, 0), (190, 96)), image("UI/task_btn_off"),
                         {"type": "Button"},
                         children=[label("RewardBtnText", (0.5, 0.5), (0, 0), (190, 96), 32, INK, 4, "CLAIM"),
                                   label("BtnText", (0.5, 0.5), (0, 0), (190, 96), 32, INK, 4, "GO", active=False)]),
                    node("GotRewards", rect((1.0, 0.5), (-115, 0), (96, 96)), image("UI/checkmark", raycast=False),
                         active=False),
                ])


def batch_row():
    return node("BatchTaskItem", rect((0.5, 0.0), (0, 170), (ROW[0], 240)), image("UI/panel", "#F2C230"),
                {"type": "BatchTaskItem", "fields": {
                    "taskDesc": BATCH + "/TaskDesc",
                    "rewardDesc": BATCH + "/RewardDesc",
                    "rewardTip": BATCH + "/RewardTip",
                    "rewardImg": BATCH + "/RewardImg",
                    "rewardIcons": reward_icons(BATCH),
                    "getRewardsBtn": BATCH + "/GetRewardsBtn",
                    "getRewardsByAdsBtn": BATCH + "/GetRewardsByAdsBtn",
                    "freeStatus": BATCH + "/GetRewardsByAdsBtn/FreeStatus"}},
                {"type": "Animator"},
                children=[label("TaskDesc", (0.0, 0.5), (260, 50), (440, 80), 36, DARK, 3, "")]
                + reward_badge((-340, 30))
                + [claim_button("GetRewardsBtn", (-115, 56), "Claim", "UI/task_btn_on"),
                   claim_button("GetRewardsByAdsBtn", (-115, -56), "x2", "UI/task_btn_go", children=[
                       node("FreeStatus", rect((0.0, 1.0), (24, -8), (84, 40)), image("UI/free_tag", raycast=False),
                            children=[label("Text", (0.5, 0.5), (0, 0), (84, 40), 24, INK, 4, "FREE")])]),
                   label("RewardTip", (0.5, 0.5), (0, 60), (300, 70), 48, "#FFFFFF", 4, "+0", active=False)])


def open_button():
    # The HUD's task button; its banner reaches out to the right of it.
    tips = "TaskButton"
    return node("TaskButton", rect((0.0, 0.0), (116, 300), (190, 90)), image("UI/panel", BUTTON), {"type": "Button"},
                {"type": "TaskTips", "fields": {
                    "icon": tips + "/TipIcon", "tipsBg": tips + "/TipsBg", "taskDes": tips + "/TipsBg/TaskDes",
                    "bgIcons": ["UI/task_open", "UI/task_done", "UI/icon_star"],
                    "bgSprites": ["UI/task_tip_open", "UI/task_tip_done", "UI/task_tip_batch"]}},
                children=[
                    node("Icon", rect((0.0, 0.5), (36, 0), (56, 56)), image("UI/task_icon", raycast=False)),
                    label("Text", (0.5, 0.5), (22, 0), (140, 90), 32, INK, 4, "Tasks"),
                    node("TipsBg", rect((1.0, 0.5), (290, 0), (540, 80)), image("UI/task_tip_open", raycast=False),
                         active=False,
                         children=[label("TaskDes", (0.5, 0.5), (30, 0), (460, 76), 28, INK, 3, "")]),
                    node("TipIcon", rect((1.0, 0.5), (52, 0), (56, 56)), image("UI/task_open", raycast=False),
                         active=False),
                ])


def popup():
    viewport_h = ROWS_SHOWN * ROW[1] + (ROWS_SHOWN - 1) * 16
    return node("PanelRoot", rect(stretch=True), active=False, children=[
        node("Mask", rect(stretch=True), image("UI/dim")),
        node("BgPanel", rect((0.5, 0.5), (0, -40), WINDOW), image("UI/panel"), children=[
            node("Header", rect((0.5, 1.0), (0, -70), (WINDOW[0], 140)), image("UI/panel", BUTTON, False), children=[
                label("Title", (0.5, 0.5), (0, 0), (600, 100), 52, INK, 4, "Tasks")]),
            node("CloseBtn", rect((1.0, 1.0), (-70, -70), (96, 96)), image("UI/close"), {"type": "Button"}),
            node("TaskScroll", rect((0.5, 1.0), (0, -180 - viewport_h // 2), (ROW[0], viewport_h)),
                 {"type": "ScrollRect", "fields": {"content": CONTENT, "viewport": POPUP + "/TaskScroll/Viewport",
                                                   "horizontal": False, "vertical": False}},
                 children=[node("Viewport", rect(stretch=True), {"type": "RectMask2D"}, children=[
                     node("TaskItemRoot", rect((0.5, 1.0), (0, 0), (ROW[0], viewport_h), pivot=(0.5, 1.0)),
                          {"type": "GridLayoutGroup", "fields": {"cellSize": list(ROW), "spacing": [0, 16],
                                                                 "constraint": 1, "constraintCount": 1}},
                          {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}},
                          children=[task_row()])])]),
            node("NotMission", rect((0.5, 1.0), (0, -500), (800, 300)), active=False, children=[
                label("Text", (0.5, 0.5), (0, 0), (800, 200), 40, DARK, 4, "Every task is done.\nMore soon.")]),
            batch_row(),
            # The tutorial's claim: a tap over row 1's button claims row 1.
            node("GetBtn", rect((0.5, 1.0), (335, -285), (210, 120)), image("UI/white", "#FFFFFF01"),
                 {"type": "Button", "fields": {"onClickCalls": [
                     {"target": ROW1, "type": "TaskItem", "method": "GetRewardOnClick"}]}}, active=False),
        ]),
    ])


def tasks_panel():
    return node("TasksPanel", rect(stretch=True),
                {"type": "TasksPanel", "fields": {
                    "panelRoot": "PanelRoot",
                    "bgPanel": POPUP,
                    "taskItem": ROW1,
                    "batchTaskItem": BATCH,
                    "openBtn": "TaskButton",
                    "openBtnIcon": "TaskButton/Icon",
                    "closeBtn": POPUP + "/CloseBtn",
                    "getBtn": POPUP + "/GetBtn",
                    "taskScroll": POPUP + "/TaskScroll",
                    "notMission": POPUP + "/NotMission",
                    "taskItemRoot": POPUP + "/TaskScroll",
                    "taskGuide": "TaskGuide"}},
                children=[
                    open_button(),
                    popup(),
                    node("TaskGuide", rect(size=(110, 110), pivot=(0.3, 1.0)), image("UI/hand", raycast=False),
                         active=False),
                ])


def main():
    write_json("UI/TasksPanel.json", tasks_panel())


if __name__ == "__main__":
    main()
