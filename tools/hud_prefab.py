"""The play screen's HUD prefab (data/UI/PlayUI.json), written by tools/gen_world_scenes.py.

Laid out on the 1080x1920 portrait reference: the currency bar along the top (money, diamonds,
coins, tickets; each counter label's parent is its group, the bar is the groups' parent), the
level badge and the five-star bar under it, the settings and map buttons down the right edge,
the feature buttons in the lower corners and the new-guest button at the bottom. Late groups and
buttons start hidden; the HUD and the offer controller show them as they unlock.
"""

INK = "#F4EEE4"        # light text on dark panels
PANEL = "#22302BD9"    # the translucent dark of every HUD panel
BUTTON = "#5C7A6B"
ACCENT = "#E9894A"  # the buttons that earn


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False, pivot=None):
    if stretch:
        fields = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    else:
        fields = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
                  "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def _image(sprite, color=None, **extra):
    fields = {"sprite": sprite}
    if color:
        fields["color"] = color
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def _label(name, anchor, pos, size, font, color=INK, align=4, text="", **extra):
    node = {"name": name, "components": [rect(anchor, pos, size),
                                         {"type": "Text", "fields": {"text": text, "fontSize": font,
                                                                     "alignment": align, "color": color,
                                                                     "raycastTarget": False}}]}
    node.update(extra)
    return node


def _fill(name, color, inset, sprite="UI/bar_fill"):
    # A horizontal fill image stretched over its parent, empty at first.
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-inset, -inset]}},
        _image(sprite, color, type=1, fillMethod=0, fillOrigin=0, fillAmount=0)]}


def _group(name, x, icon, sprite, label_name, active=True, bump=False):
    # A counter pill: icon at the left end, the amount, and a hidden "+" shop shortcut.
    text = _label(label_name, (0.5, 0.5), (30, 0), (150, 64), 36, INK, 3, "0")
    if bump:
        # The bump that flying icons play on landing; off until the first landing.
        text["components"].append({"type": "Animator", "enabled": False})
    return {"name": name, "active": active,
            "components": [rect((0.5, 0.5), (x, 0), (248, 80)), _image("UI/panel", PANEL)],
            "children": [
                {"name": icon, "components": [rect((0.0, 0.5), (38, 0), (68, 68)), _image(sprite)]},
                text,
                {"name": "ShopBtn", "active": False,
                 "components": [rect((1.0, 0.5), (-6, 0), (48, 48)), _image("UI/circle", "#F4EEE4"),
                                {"type": "Button"}],
                 "children": [_label("Plus", (0.5, 0.5), (0, 2), (48, 48), 38, "#2E4A3E", 4, "+")]},
            ]}


def _star_fx(i):
    # The sparkle a star plays when its effect lands on slot i; the effects service shows it.
    return {"name": "fx" + str(i), "active": False,
            "components": [rect((0.5, 0.5), ((i - 2) * 150, 12), (84, 84)),
                           {"type": "ParticleSystem", "fields": {
                               "duration": 1, "looping": False, "startLifetime": 0.6, "startSpeed": 160,
                               "startSize": 14, "startColor": "#FFE040", "coneAngle": 180, "rateOverTime": 0,
                               "bursts": [{"time": 0, "count": 14}]}}]}


def _star(i):
    return {"name": "star" + str(i),
            "components": [rect((0.5, 0.5), ((i - 2) * 150, 12), (84, 84)), _image("UI/star_off")]}


def _button(name, anchor, pos, text, active=True, size=(200, 96), font=32, color=BUTTON):
    return {"name": name, "active": active,
            "components": [rect(anchor, pos, size), _image("UI/panel", color), {"type": "Button"}],
            "children": [_label("Text", (0.5, 0.5), (0, 0), size, font, INK, 4, text)]}


# The world scenes' generator lays out its own dialogs with the HUD's labels and buttons.
label, button = _label, _button


def _round_button(name, pos, glyph, caption, active=True):
    # A round button on the right edge with its caption under it.
    return {"name": name, "active": active,
            "components": [rect((1.0, 1.0), pos, (112, 112)), _image("UI/circle", PANEL), {"type": "Button"}],
            "children": [_label("Icon", (0.5, 0.5), (0, 4), (112, 112), 52, INK, 4, glyph),
                         _label("Text", (0.5, 0.0), (0, -22), (160, 40), 26, "#22302B", 4, caption)]}


def _badge():
    # Template of a multiplier badge: a small world-space canvas placed over the scene with its
    # forward away from the camera, so its picture and text (1.5 world units tall) are turned
    # round to read; they rise half a unit and more as they play.
    return {"name": "x2ani", "active": False,
            "components": [rect(size=(2, 1)), {"type": "Canvas", "fields": {"renderMode": 1}},
                           {"type": "X2HeadAni", "fields": {"img": "x2ani/img", "text": "x2ani/text"}}],
            "children": [
                {"name": "img", "transform": {"rotation": [0, 180, 0], "scale": [0.016, 0.016, 0.016]},
                 "components": [rect(size=(128, 96)), _image("UI/x2_mark", "#FFFFFF00", raycastTarget=False)]},
                {"name": "text", "active": False, "transform": {"rotation": [0, 180, 0], "scale": [0.016, 0.016, 0.016]},
                 "components": [
                    rect(size=(220, 90)),
                    {"type": "Text", "fields": {"text": "x2", "fontSize": 64, "alignment": 4,
                                                "color": "#F2C23000", "raycastTarget": False}}]},
            ]}


def _x2_button():
    # The x2 offer's button: its time box grows and shows the countdown while the boost runs; the
    # hand points at it until the first take in a world.
    b = _button("doubleButton", (0.5, 1.0), (0, -60), "x2", active=False, size=(150, 96), font=40, color=ACCENT)
    b["children"] += [
        {"name": "TimeBox", "components": [rect((0.5, 0.0), (0, -36), (216, 56)), _image("UI/panel", PANEL)],
         "children": [_label("Running", (0.5, 0.5), (0, 0), (216, 56), 28, INK, 4, "00:00:00", active=False)]},
        {"name": "Hand", "active": False, "components": [rect((0.0, 0.5), (-40, 0), (64, 64)),
                                                          _image("UI/circle", "#F2C230")]}]
    return b


def offer_fields():
    # The offer controller's lists, in the order the tap handler and the VIP road address them.
    from offers_prefab import controller_fields
    return controller_fields("AdsCtrl/OfferPanels/")


def hud_prefab():
    return {
        "name": "PlayUI",
        "components": [rect(stretch=True), {"type": "PlayUI", "fields": {
            "adsCtrl": "AdsCtrl",
            "rockerPanel": "RockerPanel",
            "moneyIcon": "CurrencyBar/MoneyGroup/MoneyIcon",
            "moneyText": "CurrencyBar/MoneyGroup/MoneyText",
            "diamondsText": "CurrencyBar/DiamondGroup/DiamondsText",
            "coinText": "CurrencyBar/CoinGroup/CoinText",
            "ticketsText": "CurrencyBar/TicketGroup/TicketsText",
            "coinTextAnim": "CurrencyBar/CoinGroup/CoinText",
            "diamondTextAnim": "CurrencyBar/DiamondGroup/DiamondsText",
            "levelText": "LevelBadge/LevelText",
            "municipalShowBtn": "MunicipalButton",
            "move": "StarProgress/bg/move",
            "starpos": ["StarPos/pos0", "StarPos/pos1"],
            "WordTip": "WordTip",
            "Star_progress": "StarProgress/bg/progressbg/progress",
            "profitTextTrans": ["MoneyProfit", "DiamondProfit"],
            "profitTextColor": ["#FFE066", "#66D9FF"],
            "tipText": "TipText",
            "progressUI": "ProgressUI/progress",
            "handGuideImage": "HandGuideImage",
            "nextButton": "NextButton",
            "startButton": "StartButton",
            "newGuest": "NewGuest",
            "managerButton": "ManagerButton",
            "taskOpenBtn": "TasksPanel/TaskButton",
            "diamondShopBtn": "CurrencyBar/DiamondGroup/ShopBtn",
            "ticketsShopBtn": "CurrencyBar/TicketGroup/ShopBtn",
            "moneyShopBtn": "CurrencyBar/MoneyGroup/ShopBtn",
            "shopButton": "ShopButton",
            "starBtn": "StarProgress/StarButton",
            "mapButton": "MapButton",
            "starProgressButton": "StarProgress",
            "settingButton": "SettingButton",
            "adsBtns": "Ads_Btn",
            "CollectionBtn": "HandBook/CollectionBtn",
            "handBookCtrl": "HandBook",
            "newbieGuide": "NewbieGuide",
            "Perfabprofitani": "Perfabprofitani",
            "x2ani": "x2ani",
            "start": "StarProgress/bg/start",
            "end": "StarProgress/bg/end",
            "StarEffect": "StarEffect",
            "ads_MoneyUI": "PickupPopups/MoneyPopup",
            "ads_DiamondsUI": "PickupPopups/DiamondsPopup",
                        "ads_MoneyUI": "PickupPopups/MoneyPopup",
            "ads_DiamondsUI": "PickupPopups/DiamondsPopup",
            "ads_CoinUI": "PickupPopups/CoinPopup",
            "crematoriumUnlockPanel": "CrematoriumUnlockPanel"}}],


        "children": [
            # The offer controller; its first child (the offers' panels) moves under the HUD at
            # start.
            {"name": "AdsCtrl", "components": [rect(size=(0, 0)), {"type": "AdsCtrl", "fields": offer_fields()}],
             "children": [{"prefab": "UI/OfferPanels", "name": "OfferPanels", "overrides": [
                 {"path": "Offers/Double", "components": [{"type": "AdsDouble", "fields": {
                     "Btn_Show": "Ads_Btn/doubleButton", "UI_timeObj": "Ads_Btn/doubleButton/TimeBox",
                     "Btn_HandAni": "Ads_Btn/doubleButton/Hand",
                     "UI_EffectTimerObj": "Ads_Btn/doubleButton/TimeBox/Running",
                     "UI_EffectTimer": "Ads_Btn/doubleButton/TimeBox/Running"}}]}]}]},
            {"name": "RockerPanel",
             "components": [rect(stretch=True), {"type": "RockerPanel", "fields": {
                 "isActive": False, "panel": "RockerPanel/Panel",
                 "rocker": "RockerPanel/Panel/Rocker",
                 "rockerBg": "RockerPanel/Panel"}}],
             "children": [{"name": "Panel", "active": False, "components": [rect(size=(400, 400))],
                           "children": [{"name": "Rocker", "components": [rect(size=(160, 160))]}]}]},
            {"name": "CurrencyBar", "components": [rect((0.5, 1.0), (0, -78), (1080, 96))], "children": [
                _group("MoneyGroup", -402, "MoneyIcon", "UI/icon_money", "MoneyText"),
                _group("DiamondGroup", -134, "DiamondIcon", "UI/icon_diamond", "DiamondsText", bump=True),
                _group("CoinGroup", 134, "CoinIcon", "UI/icon_coin", "CoinText", active=False, bump=True),
                _group("TicketGroup", 402, "TicketIcon", "UI/icon_ticket", "TicketsText", active=False),
            ]},
            {"name": "LevelBadge", "components": [rect((0.5, 1.0), (-402, -200), (248, 110)),
                                                  _image("UI/panel", PANEL)],
             "children": [_label("LevelText", (0.5, 0.5), (0, 0), (240, 70), 40, INK, 4, "Level 1")]},
            {"name": "StarProgress", "components": [rect((0.5, 1.0), (134, -200), (784, 110))],
             "children": [{"name": "bg", "components": [rect(stretch=True), _image("UI/panel", PANEL)],
                           "children": [
                               {"name": "progressbg", "components": [rect((0.5, 0.5), (0, -32), (720, 24)),
                                                                     _image("UI/bar_bg")],
                                "children": [_fill("progress", "#F2C230", 8, "UI/white")]},
                               {"name": "star", "components": [rect((0.5, 0.5), (0, 0), (784, 110))],
                                "children": [_star(i) for i in range(5)]},
                               {"name": "starfx", "components": [rect((0.5, 0.5), (0, 0), (784, 110))],
                                "children": [_star_fx(i) for i in range(5)]},
                               {"name": "start", "components": [rect((0.0, 0.5), (36, -32), (10, 10))]},
                               {"name": "end", "components": [rect((1.0, 0.5), (-36, -32), (10, 10))]},
                               {"name": "move", "components": [rect((0.5, 0.5), (0, -32), (10, 10))],
                                "children": [{"name": "UIFx_FillFlash", "active": False,
                                              "components": [rect((0.5, 0.5), (0, 0), (60, 60)),
                                                             _image("UI/circle", "#FFF4C080")]}]},
                           ]},
                          # Over the whole bar, so a tap anywhere on it reaches the button.
                          {"name": "StarButton", "components": [rect(stretch=True), _image("UI/white", "#FFFFFF01"),
                                                                {"type": "Button"}]}]},
            {"name": "StarPos", "components": [rect(stretch=True)], "children": [
                {"name": "pos0", "components": [rect((0.5, 0.5), (-200, 0), (10, 10))]},
                {"name": "pos1", "components": [rect((0.5, 0.5), (200, 0), (10, 10))]}]},
            {"name": "WordTip", "active": False,
             "components": [rect((0.5, 1.0), (0, -300), (640, 80)), _image("UI/panel", "#F4EEE4")],
             "children": [_label("Text", (0.5, 0.5), (0, 0), (620, 70), 32, "#3A2E28", 4,
                                 "Another town awaits on the map")]},
            _round_button("SettingButton", (-84, -316), "\u2699", "Settings"),
            _round_button("MapButton", (-84, -476), "\u2691", "Map"),
            {"name": "Ads_Btn", "components": [rect((1.0, 0.5), (-96, 120), (180, 400))],
             "children": [_x2_button()]},
            {"name": "MunicipalButton", "active": False,
             "components": [rect((1.0, 0.5), (-96, -120), (170, 90)), _image("UI/panel", BUTTON), {"type": "Button"}],
             # The first child is the badge of a milestone waiting to be claimed.
             "children": [{"name": "Badge", "active": False,
                           "components": [rect((1.0, 1.0), (-8, -8), (28, 28)), _image("UI/circle", "#D94A3C")]},
                          _label("Text", (0.5, 0.5), (0, 0), (170, 90), 32, INK, 4, "Town"),
                          {"name": "FirstGuide", "active": False,
                           "components": [rect((0.0, 0.5), (-60, 0), (72, 72)), _image("UI/circle", "#F2C230")]}]},
            {"name": "ShopButton", "active": False,
             "components": [rect((0.0, 0.0), (116, 180), (190, 90)), _image("UI/panel", BUTTON), {"type": "Button"}],
             "children": [{"name": "RedNode", "active": False,
                           "components": [rect((1.0, 1.0), (-8, -8), (28, 28)), _image("UI/circle", "#D94A3C")]},
                          _label("Text", (0.5, 0.5), (0, 0), (190, 90), 32, INK, 4, "Shop")]},
            dict(_button("ManagerButton", (1.0, 0.0), (-116, 300), "Managers", active=False, size=(190, 90)),
                 children=[_label("Text", (0.5, 0.5), (0, 0), (190, 90), 32, INK, 4, "Managers"),
                           {"name": "RedNode", "active": False,
                            "components": [rect((1.0, 1.0), (-8, -8), (28, 28)), _image("UI/circle", "#D94A3C")]}]),
            _button("NewGuest", (0.5, 0.0), (0, 150), "New guest", size=(340, 120), font=40, color=ACCENT),
            {"name": "HandGuideImage", "components": [rect((0.5, 0.0), (0, 60), (72, 72)),
                                                      _image("UI/circle", "#FFFFFF00")]},
            _label("TipText", (0.5, 0.5), (0, 300), (900, 70), 36, "#3A2E28", 4, "", active=False),
            _button("NextButton", (0.5, 0.0), (260, 300), "Next", active=False),
            _button("StartButton", (0.5, 0.0), (-260, 300), "Start", active=False),
            {"name": "ProgressUI", "active": False, "components": [rect((0.5, 0.0), (0, 400), (600, 30)),
                                                                   _image("UI/bar_bg", "#1B2421")],
             "children": [_fill("progress", "#C9A66B", 6)]},
            {"name": "StarEffect", "components": [rect((0.5, 0.5), (0, 200), (10, 10)), {"type": "StarUIAni", "fields": {
                "Star_W": "StarEffect/Effect/Star_W", "Star_Y": "StarEffect/Effect/Star_Y",
                "fx": "StarEffect/Effect/fx", "Effect": "StarEffect/Effect"}}],
             "children": [{"name": "Effect", "active": False, "components": [rect(size=(10, 10))], "children": [
                 {"name": "Star_Y", "components": [rect(size=(400, 400)), _image("UI/circle", "#F2C23080")]},
                 {"name": "Star_W", "components": [rect(size=(300, 300)), _image("UI/circle", "#FFFFFFA0")]},
                 {"name": "fx", "active": False, "components": [rect(size=(120, 120)), _image("UI/star_on")]}]}]},
            {"name": "Perfabprofitani", "active": False,
             "components": [rect((0.5, 0.5), (0, 0), (200, 60)), {"type": "ProfitAni"}],
             "children": [_label("Text", (0.5, 0.5), (0, 0), (200, 60), 40, "#FFE066", 4, "+0")]},
            _badge(),
            {"name": "MoneyProfit", "components": [rect((0.5, 1.0), (-402, -140), (120, 60))]},
            {"name": "DiamondProfit", "components": [rect((0.5, 1.0), (-134, -140), (120, 60))]},
            # The upgrade panel (tools/upgrade_panel_prefab.py) slides in over the HUD's bottom.
            {"prefab": "UI/UpgradePanel", "name": "UpgradePanel"},
            # The crematorium wing's unlock panel (tools/crematorium_panel_prefab.py).
            {"prefab": "UI/CrematoriumUnlockPanel", "name": "CrematoriumUnlockPanel"},
            # The task button and its pop-up (tools/tasks_panel_prefab.py), last so the pop-up
            # covers the HUD.
            {"prefab": "UI/TasksPanel", "name": "TasksPanel"},
            # The handbook's button, its bubbles and the book (tools/handbook_prefab.py); the book
            # opens over everything else.
            {"prefab": "UI/HandBook", "name": "HandBook"},
            # The town's milestones (tools/municipal_prefab.py), opened by the "Town" button, and
            # the renovation dialog (tools/repair_panel_prefab.py).
            {"prefab": "UI/MunicipalPanel", "name": "MunicipalPanel", "overrides": [
                {"path": ".", "components": [{"type": "MunicipalPanel", "fields": {"showBtn": "MunicipalButton"}}]}]},
            {"prefab": "UI/RepairPanel", "name": "RepairPanel"},
            # The world map and the new-world tip (tools/world_map_prefab.py), opened by the map
            # button.
            {"prefab": "UI/WorldMapPanel", "name": "WorldMapPanel", "overrides": [
                {"path": ".", "components": [{"type": "WorldMapPanel", "fields": {"showBtn": "MapButton"}}]}]},
            # The pick-ups' reward pop-ups (tools/offers_prefab.py) over everything.
            {"prefab": "UI/PickupPopups", "name": "PickupPopups"},
            # The star rewards' pop-up (tools/star_reward_prefab.py).
            {"prefab": "UI/StarRewardPanel", "name": "StarRewardPanel"},
            # The daily login (tools/daily_login_prefab.py) and the welcome-back pop-up
            # (tools/offline_panel_prefab.py) open over everything, the pop-up after the login.
            {"prefab": "UI/DailyLogin", "name": "DailyLogin"},
            {"prefab": "UI/OfflinePanel", "name": "OfflinePanel"},
            # The tutorial (tools/newbie_guide_prefab.py): its advisor speaks over everything.
            {"prefab": "UI/NewbieGuide", "name": "NewbieGuide"},
        ],
    }
