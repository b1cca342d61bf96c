#!/usr/bin/env python3
"""Writes the game's configuration tables and checks their economy.

    python3 tools/gen_game_data.py            # writes data/game_data.json and data/GameData/*.json
    python3 tools/gen_game_data.py --check    # only simulates and prints the pacing table

The unit tables are regular (geometric prices, charges and times per level), so they are made
here from a few numbers per unit; the texts and one-off records are written out as they are.
The committed JSON is what the game reads. A rough greedy player is simulated on the generated
tables to report the time to each star (data/README.md quotes the table it prints).
"""
import argparse
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# ----------------------------------------------------------------------------------------------
# Units of a world
# ----------------------------------------------------------------------------------------------

CHARGE, TIME, FUNCTION, SPEED, COUNT = 0, 1, 2, 3, 4


class DataId:
    """One buyable instance or value of a unit and its own level table (table id = data id)."""

    def __init__(self, did, kind, maxes, cost0, cost_growth, unlock_cost=0, pred=0, pred_level=1,
                 charge0=0, charge_growth=1.0, t1=0.0, t_growth=1.0, t_min=0.0, s1=0.0, s_step=0.0,
                 counts=None):
        self.id = did
        self.unit = did // 10
        self.kind = kind
        self.maxes = maxes          # max level at each building level (0 = not shown yet)
        self.cost0 = cost0
        self.cost_growth = cost_growth
        self.unlock_cost = unlock_cost
        self.pred = pred
        self.pred_level = pred_level
        self.charge0 = charge0
        self.charge_growth = charge_growth
        self.t1, self.t_growth, self.t_min = t1, t_growth, t_min
        self.s1, self.s_step = s1, s_step
        self.counts = counts

    @property
    def rows(self):
        return max(self.maxes)

    def appear(self):
        return next(i for i, m in enumerate(self.maxes) if m > 0) + 1

    def cost(self, level):
        return int(round(self.cost0 * self.cost_growth ** (level - 1)))

    def charge(self, level):
        return charge_at(self.charge0, self.charge_growth, level)

    def time(self, level):
        v = self.t1 * self.t_growth ** (level - 1)
        if self.t_growth < 1:
            v = max(self.t_min, v)
        return round(v, 1)

    def speed(self, level):
        return round(self.s1 + self.s_step * (level - 1), 2)

    def count(self, level):
        c = self.counts
        return c[min(level, len(c)) - 1] if isinstance(c, list) else c

    def table(self):
        rows = []
        for lv in range(1, self.rows + 1):
            row = {"level": lv, "upgradeCost": self.cost(lv), "unitReward": 1}
            if self.kind == CHARGE:
                row["charge"] = self.charge(lv)
            elif self.kind == TIME:
                row["time"] = self.time(lv)
            elif self.kind == SPEED:
                row["speed"] = self.speed(lv)
            elif self.kind == COUNT:
                row["count"] = self.count(lv)
            rows.append(row)
        return rows


def charge_at(c0, growth, level):
    # Strictly rising, so every level shows a gain.
    v = c0
    for lv in range(2, level + 1):
        v = max(v + 1, int(round(c0 * growth ** (lv - 1))))
    return v


class World:
    def __init__(self, wid):
        self.id = wid
        self.units = []       # (unitID, name, icon, describe, buyDescribe, limitId)
        self.data = []        # DataId, in table order
        self.buildings = {}   # building id -> dict(levels, coin costs, unlockStar, value)

    def unit(self, uid, name, describe, buy="", limit=0):
        self.units.append((uid, name, describe, buy, limit))

    def add(self, d):
        self.data.append(d)
        return d

    def of_building(self, bid):
        return [d for d in self.data if d.unit // 100 == bid]


def lin(step, levels):
    return [step * (i + 1) for i in range(levels)]


def staged(first, levels, step):
    """Max levels of an instance that appears at building level `first`."""
    return [0 if i + 1 < first else step * (i + 2 - first) for i in range(levels)]


def build_world(wid):
    """Unit values of a world. World 2 charges more and costs more, on the same shape."""
    w = World(wid)
    k = 1.0 if wid == 1 else 6.0       # charges
    p = 1.0 if wid == 1 else 9.0       # prices
    L = 5                              # building levels of the main road
    g = 1.15                           # price growth per level
    h = 1.085                          # charge growth per level

    def price(x):
        return 0 if x == 0 else max(1, int(round(x * p)))

    def fee(x):
        return max(1, int(round(x * k)))

    # 10 Parking: groups of three spaces (8 groups, 24 spaces).
    w.unit(1001, "Parking space", "Parking fee per car", "Open three more parking spaces", limit=1)
    unlock = [0, 60, 700, 2500, 9000, 30000, 90000, 250000]
    first = [1, 1, 2, 2, 3, 4, 4, 5]
    for i in range(8):
        w.add(DataId(10011 + i, CHARGE, staged(first[i], L, 10), price(6 * 1.5 ** i), g,
                     unlock_cost=price(unlock[i]), charge0=fee(2), charge_growth=h))

    # 11 Hall: four counters, their service times, two billboards and the flower stand.
    w.unit(1101, "Receptionist", "Reception fee per visitor", "Open another reception counter", limit=2)
    w.unit(1102, "Reception speed", "Time to serve one visitor")
    w.unit(1103, "Billboard", "Time between two new customers", "Put up a billboard that brings customers")
    w.unit(1104, "Roadside sign", "Waiting time of the New guest button", "Put up a sign for walk-in customers")
    w.unit(1105, "Flower stand", "Flower price per visitor", "Open a flower stand")
    unlock = [0, 150, 3000, 40000]
    first = [1, 1, 3, 4]
    for i in range(4):
        w.add(DataId(11011 + i, CHARGE, staged(first[i], L, 10), price(8 * 1.6 ** i), g,
                     unlock_cost=price(unlock[i]), charge0=fee(3), charge_growth=h))
        w.add(DataId(11021 + i, TIME, staged(first[i], L, 4), price(12 * 1.6 ** i), g + 0.05,
                     unlock_cost=0, pred=11011 + i, t1=6.0, t_growth=0.93, t_min=2.0))
    # The billboard and the sign set how many families come; a new site serves about one a minute
    # (one crew), and world 2's site grows more slowly against its prices.
    w.add(DataId(11031, TIME, lin(4, L), price(25), 1.22, unlock_cost=price(50),
                 t1=40.0 if wid == 1 else 75.0, t_growth=0.92 if wid == 1 else 0.89, t_min=9.0))
    w.add(DataId(11041, TIME, staged(2, L, 4), price(40), 1.2, unlock_cost=price(400),
                 t1=90.0, t_growth=0.88, t_min=8.0))
    w.add(DataId(11051, CHARGE, staged(2, L, 10), price(30), g, unlock_cost=price(800),
                 charge0=fee(2), charge_growth=h))

    # 12 Farewell: pews (8 at the start) and the church fee.
    w.unit(1201, "Pews", "Families that can wait in the church")
    w.unit(1202, "Church service", "Church fee per family", limit=3)
    w.add(DataId(12011, COUNT, [2, 3, 4, 5, 6], price(80), 1.9, counts=1))
    w.add(DataId(12021, CHARGE, lin(10, L), price(10), g, charge0=fee(2), charge_growth=h))

    # 13 Embalming: dressing rooms and the make-up time.
    w.unit(1301, "Dressing room", "Make-up fee per body", "Open another dressing room", limit=4)
    w.unit(1302, "Make-up speed", "Time to dress one body")
    unlock = [0, 400, 4000, 20000, 80000, 250000]
    first = [1, 1, 2, 3, 4, 5]
    for i in range(6):
        w.add(DataId(13011 + i, CHARGE, staged(first[i], L, 10), price(10 * 1.5 ** i), g,
                     unlock_cost=price(unlock[i]), charge0=fee(5), charge_growth=h))
    w.add(DataId(13021, TIME, lin(4, L), price(20), g + 0.05, t1=8.0, t_growth=0.94, t_min=4.0))

    # 14 Cemetery: rows, plots per row, fees, reset, buses and the digging times.
    w.unit(1401, "Grave rows", "Rows of graves", limit=0)
    w.unit(1402, "Plots per row", "Graves in every row")
    w.unit(1403, "Burial fee", "Burial fee per body", limit=5)
    w.unit(1404, "Row reset", "Time to clear a full row")
    w.unit(1405, "Shuttle bus", "Buses that take families back", "Buy a bus for the families")
    w.unit(1406, "Bus fare", "Bus fare per family")
    w.unit(1407, "Digging", "Time to dig a grave")
    w.unit(1408, "Filling", "Time to fill a grave")
    w.add(DataId(14011, COUNT, [2, 3, 4, 5, 6], price(120), 1.9, counts=1))
    w.add(DataId(14021, COUNT, [2, 3, 4, 5, 6], price(100), 1.9, counts=1))
    w.add(DataId(14031, CHARGE, lin(10, L), price(10), g, charge0=fee(4), charge_growth=h))
    w.add(DataId(14041, TIME, lin(4, L), price(30), g + 0.05, t1=60.0, t_growth=0.93, t_min=15.0))
    w.add(DataId(14051, COUNT, [0, 1, 2, 3, 3], price(1500), 3.0, unlock_cost=price(1200), counts=1))
    w.add(DataId(14061, CHARGE, staged(2, L, 10), price(40), g, pred=14051, charge0=fee(3), charge_growth=h))
    w.add(DataId(14071, TIME, lin(4, L), price(25), g + 0.05, t1=5.0, t_growth=0.93, t_min=1.5))
    w.add(DataId(14081, TIME, lin(4, L), price(25), g + 0.05, t1=5.0, t_growth=0.93, t_min=1.5))

    # 15 Staff: crews of bearers, their rest, their pace and the lounge fee.
    w.unit(1501, "Bearer crews", "Crews that carry coffins")
    w.unit(1502, "Crew rest", "Rest of a crew between two coffins")
    w.unit(1503, "Crew pace", "Walking speed of the crews")
    w.unit(1504, "Lounge fee", "Fee per coffin carried", "Charge for the bearers", limit=6)
    w.add(DataId(15011, COUNT, [2, 3, 4, 5, 6], price(150), 1.9, counts=1))
    w.add(DataId(15021, TIME, lin(4, L), price(20), g + 0.05, t1=5.0, t_growth=0.92, t_min=1.5))
    w.add(DataId(15031, SPEED, lin(3, L), price(30), g + 0.08, s1=2.6, s_step=0.3))
    w.add(DataId(15041, CHARGE, lin(10, L), price(25), g, unlock_cost=price(300), charge0=fee(2), charge_growth=h))

    # 16 Vault: tip capacity and the offline cap.
    w.unit(1601, "Vault size", "Tips the vault holds")
    w.unit(1602, "Night safe", "Longest absence that still earns tips")
    w.add(DataId(16011, COUNT, lin(6, L), price(30), g + 0.03,
                 counts=[int(round(300 * k * 1.2 ** i)) for i in range(30)]))
    w.add(DataId(16021, TIME, lin(4, L), price(60), g + 0.05, t1=3600.0, t_growth=1.09))

    if wid == 1:
        W = 4  # building levels of the crematorium wing
        c = 1.0
        # 17 Memorial rooms
        w.unit(1701, "Memorial room", "Ceremony fee per family", "Open another memorial room")
        w.unit(1702, "Ceremony length", "Time of one memorial ceremony")
        for i, (u, f) in enumerate(zip([0, 20000, 120000, 600000], [1, 1, 2, 3])):
            w.add(DataId(17011 + i, CHARGE, staged(f, W, 10), int(400 * 1.6 ** i), g,
                         unlock_cost=u, charge0=int(40 * c), charge_growth=h))
        w.add(DataId(17021, TIME, lin(5, W), 600, g + 0.05, t1=10.0, t_growth=0.93, t_min=4.0))
        # 18 Cremation furnaces
        w.unit(1801, "Furnace", "Cremation fee per body", "Build another furnace")
        w.unit(1802, "Burn time", "Time a cremation takes")
        w.unit(1803, "Ash tidying", "Time to gather the ashes")
        w.unit(1804, "Furnace cooling", "Time a furnace cools down")
        for i, (u, f) in enumerate(zip([0, 60000, 400000], [1, 2, 3])):
            w.add(DataId(18011 + i, CHARGE, staged(f, W, 10), int(500 * 1.7 ** i), g,
                         unlock_cost=u, charge0=int(60 * c), charge_growth=h))
        w.add(DataId(18021, TIME, lin(5, W), 700, g + 0.05, t1=12.0, t_growth=0.93, t_min=4.0))
        w.add(DataId(18031, TIME, lin(5, W), 500, g + 0.05, t1=4.0, t_growth=0.93, t_min=1.5))
        w.add(DataId(18041, TIME, lin(5, W), 500, g + 0.05, t1=5.0, t_growth=0.93, t_min=1.5))
        # 19 Waiting room
        w.unit(1901, "Sofas", "Families that can wait for the urn")
        w.unit(1902, "Refreshments", "Waiting-room fee per family")
        w.add(DataId(19011, COUNT, [1, 2, 3, 4], 8000, 2.5, counts=1))
        w.add(DataId(19021, CHARGE, lin(10, W), 400, g, charge0=int(25 * c), charge_growth=h))
        # 20 Columbarium
        w.unit(2001, "Niche hall", "Niche fee per urn", "Open another niche hall")
        w.unit(2002, "Niche rows", "Urns a hall holds")
        w.unit(2003, "Hall rest", "Time a full hall stays closed")
        for i, (u, f) in enumerate(zip([0, 80000, 500000], [1, 2, 3])):
            w.add(DataId(20011 + i, CHARGE, staged(f, W, 10), int(450 * 1.7 ** i), g,
                         unlock_cost=u, charge0=int(35 * c), charge_growth=h))
        w.add(DataId(20021, COUNT, [1, 2, 3, 4], 15000, 2.5, counts=1))
        w.add(DataId(20031, TIME, lin(5, W), 600, g + 0.05, t1=60.0, t_growth=0.93, t_min=15.0))
        # 21 Buggies
        w.unit(2101, "Buggies", "Buggies that take families back", "Buy a buggy for the families")
        w.unit(2102, "Buggy fare", "Buggy fare per family")
        w.add(DataId(21011, COUNT, [1, 2, 3, 4], 12000, 2.5, unlock_cost=10000, counts=1))
        w.add(DataId(21021, CHARGE, lin(10, W), 500, g, pred=21011, charge0=int(20 * c), charge_growth=h))

    # Building level-ups: coins, stars needed, star value.
    main_coins = [int(round(x * (1 if wid == 1 else 3))) for x in (15, 60, 180, 450)]
    for bid in range(10, 17):
        w.buildings[bid] = dict(levels=L, coins=main_coins, stars=[0, 1, 2, 3])
    if wid == 1:
        for bid in range(17, 22):
            w.buildings[bid] = dict(levels=4, coins=[120, 300, 700], stars=[2, 3, 4])
    return w


BUILDING_NAMES = {10: "Parking", 11: "Hall", 12: "Farewell", 13: "Embalming", 14: "Cemetery", 15: "Staff",
                  16: "Vault", 17: "Memorial", 18: "Cremation", 19: "CremationIdle", 20: "BoneAsh",
                  21: "WhiteCar", 22: "Special"}
TABLE_KEYS = {10: "parkingTable", 11: "hallTable", 12: "farewellTable", 13: "embalmingTable",
              14: "cemeteryTable", 15: "staffTable", 16: "vaultTable", 17: "memorialTable",
              18: "cremationTable", 19: "cremationIdleTable", 20: "boneAshTable", 21: "whiteCarTable"}
BUILDING_VALUE = 10  # star value of a building level-up

# ----------------------------------------------------------------------------------------------
# Per-world tables
# ----------------------------------------------------------------------------------------------


def building_rows(w, bid):
    bdef = w.buildings[bid]
    ids = w.of_building(bid)
    rows = []
    for lv in range(1, bdef["levels"] + 1):
        shown = [d for d in ids if d.maxes[lv - 1] > 0]
        last = lv == bdef["levels"]
        rows.append({
            "level": lv,
            "upgradeCost": 0 if last else bdef["coins"][lv - 1],
            "upgradeValue": 0 if last else BUILDING_VALUE,
            "unlockStar": 0 if last else bdef["stars"][lv - 1],
            "unitDataIDList": [d.id for d in shown],
            # A new building level starts where the last one ended, so its bar starts empty.
            "minLevel": [d.maxes[lv - 2] if lv > 1 else 0 for d in shown],
            "maxLevel": [d.maxes[lv - 1] for d in shown],
            "curModle": "%s_%d" % (BUILDING_NAMES[bid], lv),
        })
    return rows


def total_value(w):
    """Star value of everything the world offers: every unit level and building level-up."""
    levels = sum(d.rows for d in w.data)
    buildings = sum(BUILDING_VALUE * (s["levels"] - 1) for s in w.buildings.values())
    return levels + buildings


def value_up_to(w, building_level, wing=True):
    """Star value with every building at `building_level` and all its units at their maximum."""
    v = 0
    for d in w.data:
        if not wing and d.unit // 100 >= 17:
            continue
        bdef = w.buildings[d.unit // 100]
        lv = min(building_level, bdef["levels"])
        v += d.maxes[lv - 1]
    for bid, bdef in w.buildings.items():
        if not wing and bid >= 17:
            continue
        v += BUILDING_VALUE * (min(building_level, bdef["levels"]) - 1)
    return v


def star_ranges(w):
    # Stars at fixed shares of the world's whole value; checked against the building gates below.
    total = total_value(w)
    shares = [0.10, 0.24, 0.42, 0.62, 0.70] if w.id == 1 else [0.10, 0.25, 0.45, 0.65, 0.88]
    return [int(round(total * s)) for s in shares] + [total]


def star_level_rows(w):
    ranges = star_ranges(w)
    m = 1 if w.id == 1 else 3
    rows = []
    for s in range(6):
        rows.append({
            "StartLevel": s,
            "LevelUpgradeRange": ranges[s],
            "OneSumDiamonds": [5, 6, 8, 10, 12, 15][s],
            "OneSumCoins": [x * m for x in (10, 15, 20, 30, 40, 50)][s],
            # Seconds off the billboard's time between two customers. Small: a site with
            # everything bought serves a family about every seven seconds, and the fourth star
            # comes while the wing is new.
            "SpawnTime": [[0, 1], [0, 1], [1, 2], [2, 3], [1, 3], [2, 3]][s],
            "OfflineTripleDiamonds": [10, 15, 20, 25, 30, 40][s],
            "OfflineBurialTime": [40, 35, 30, 25, 20, 15][s],
            "OfflineVaultTime": [30, 26, 22, 18, 14, 10][s],
            "JewelMaxNumber": [2, 3, 3, 4, 4, 5][s],
        })
    return rows


def unit_tables(w):
    charge, time, speed, count = [], [], [], []
    for d in w.data:
        if d.kind == CHARGE:
            charge.append({"id": d.id, "chargeTables": d.table()})
        elif d.kind == TIME:
            time.append({"id": d.id, "timeTables": d.table()})
        elif d.kind == SPEED:
            speed.append({"id": d.id, "speedTables": d.table()})
        elif d.kind == COUNT:
            count.append({"id": d.id, "unlockCountTableMsgs": d.table()})
    return charge, time, speed, count


def unit_limits(w):
    # Managers lift the last stretch of their building's main unit: a cap until the manager of
    # that building reaches level 2, and a higher one until level 3. The caps bind only at the
    # last building level (units reach 40 at level 4, 50 at level 5), so a player who never
    # raises a manager still reaches every star; manager cards come too rarely to pace stars.
    rows = []
    for lid, mgr in [(1, 2), (2, 1), (3, 3), (4, 4), (5, 5), (6, 6)]:
        rows.append({"id": lid, "managerId": mgr, "limitLv": [UNIT_CAP, UNIT_CAP + 3], "managerLv": [2, 3]})
    return rows


UNIT_CAP = 45  # a main unit's level while its building's manager is below level 2


def world_table(w):
    mission = (lambda n: 100 + n) if w.id == 1 else (lambda n: 200 + n)
    charge, time, speed, count = unit_tables(w)
    t = {}
    t["offlineConfig"] = {"offlineMaxSeconds": 7200, "offlineMinSeconds": 300,
                          "offlineProfitMax": 400000.0 if w.id == 1 else 6000000.0, "Diamonds": 10}
    t["speedSettingData"] = {"guestWalkSpeed": 2.4, "guestDriveSpeed": 10.0, "guestClickSpeed": 5.0,
                             "npcWalkSpeed": 2.0, "npcRunSpeed": 5.0, "busSpeed": 10.0}
    t["timeSettingData"] = {"carWaitTime": 30.0, "receptionWaitTime": 30.0, "addGuestBtnCDTime": 25.0,
                            "busWaitTime": 10.0, "worshipMoney": 0}
    t["costSettingData"] = {"cemeteryResetDiamondCost": 10, "staffLoungeIdleDiamondCost": 5,
                            "furnaceResetDiamondCost": 10, "boneAshResetDiamondCost": 15,
                            "crematoriumDiamondCost": 60}
    t["propmsg"] = {"PianoNoteRenewTime": 40.0, "PianoNoteIntervalTime": 8.0, "PianoNoteMaxNumber": 3,
                    "PianoNotesratio": [0.2, 0.25, 0.3, 0.35, 0.4],
                    "JewelRenewTime": 60.0, "JewelIntervalTime": 20.0, "JewelMaxNumber": 3,
                    "Jewelsratio": [0.05, 0.07, 0.09, 0.11, 0.13]}
    t["guideTalls"] = guide_talls(w.id)
    t["buildingModle"] = [{"buildingID": b, "name": BUILDING_NAMES[b]}
                          for b in sorted(list(w.buildings) + [22])]
    t["unitModle"] = [{"unitID": u, "upgradelimitId": lim, "name": n, "icon": "unit_%d" % u,
                       "lockIcon": "unit_%d_lock" % u if buy else "", "describe": desc, "buyDescribe": buy}
                      for (u, n, desc, buy, lim) in w.units]
    t["unitData"] = [{"id": d.id, "unitID": d.unit, "unlockCost": d.unlock_cost, "unlockValue": 1.0,
                      "dataType": d.kind, "upgradeDataID": d.id, "predecessorDataID": d.pred,
                      "predecessorLevel": d.pred_level if d.pred else 0} for d in w.data]
    t["unitUpgradeLimits"] = unit_limits(w)
    for bid, key in TABLE_KEYS.items():
        t[key] = building_rows(w, bid) if bid in w.buildings else []
    t["upgradeChargeTables"] = charge
    t["upgradeTimeTables"] = time
    t["upgradeSpeedTables"] = speed
    t["upgradeUnlockCountTables"] = count
    t["repairTable"], t["repairEventTable"] = repairs(w.id)
    t["starRewards"] = star_rewards(w.id)
    t["starLevelRelationConfig"] = star_level_rows(w)
    t["adsmessage"] = ads_messages()
    t["originBuildData"] = {"parkingCount": 1, "ReceptionCount": 1, "EmbalmingCount": 1, "staffLoungeCount": 1,
                            "churchSeatCount": 8, "cemeteryRowCount": 2, "cemeteryColumnCount": 3,
                            "cemetertBusCount": 0, "originMoney": 30 if w.id == 1 else 500,
                            "vaultMoney": 500 if w.id == 1 else 3000, "boneAshSize": 3, "whiteCar": 1,
                            "cremationIdleSeat": 1}
    t["Adsratiomsg"] = {"KMoney_A": 6.0 if w.id == 1 else 40.0, "KMoney_B": 150.0 if w.id == 1 else 900.0,
                        "KMoney_C": 60.0 if w.id == 1 else 400.0,
                        "KMoney_Max": 250000.0 if w.id == 1 else 2500000.0,
                        "DoubleDiamonds": 5.0, "DoubleUpperTimeLimit": 14400.0,
                        "DoubleGetDiamondsUnlockTime": 3600.0, "VIPDiamonds": 20.0,
                        "multipleVIPmoney": [5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.0, 14.0, 16.0],
                        "Speedsatio": 0.5, "Flowssatio": 1.0, "ReduceCostssatio": 0.8, "upgradeAdsDelay": 30.0}
    t["userControl"] = {"money": [], "gratuityCoefficientA": 2.0 if w.id == 1 else 6.0,
                        "gratuityCoefficientB": 2.0 if w.id == 1 else 10.0}
    t["missionUnlockSetting"] = {"showX2ButtonProgressMissionId": mission(3),
                                 "vipButtonProgressMissionId": mission(5),
                                 "resetTimeMissonId": mission(4), "upgradeNoMoneyMissonId": mission(2),
                                 "shopMissonId": mission(6), "directorMissonId": mission(8),
                                 "CollectionMissonId": mission(7), "municipalUnlockMissionId": mission(9)}
    # The crematorium wing stands only in world 1; world 2 keeps a row that its stars never reach.
    t["sceneModuleUnlockDatas"] = [{"id": 1, "name": "Crematorium", "needStar": 2 if w.id == 1 else 99,
                                    "costType": "Money", "cost": 30000, "time": 900}]
    # The share of bodies sent to cremation, by star count: small while the wing is new, since a
    # wing at its first levels that takes three bodies in ten backs up the morgue and the bearers.
    t["moduleRatios"] = [{"id": 1, "name": "Crematorium",
                          "ratio": [0.0, 0.0, 0.05, 0.08, 0.12, 0.2] if w.id == 1 else [0.0] * 6}]
    return t


def ads_messages():
    # Offers by their tag + 1, then the pick-up spawners (coins 101, gems 102, money 103).
    # A boost's button at the screen's edge stays a minute: long enough to notice, read and reach.
    rows = [
        (1, "Ads_ASumOfMoney", 120, 300, 300, 0, 20.0, 30.0),
        (2, "Ads_VIP", 600, 900, 900, 0, 30.0, 60.0),
        (3, "Ads_SpeedFast", 180, 420, 420, 120, 60.0, 30.0),
        (4, "Ads_ReduceCosts", 240, 480, 480, 120, 60.0, 30.0),
        (5, "Ads_Double", 60, 600, 600, 1800, 30.0, 0.0),
        (6, "Ads_ASumOfDiamonds", 300, 600, 600, 0, 20.0, 60.0),
        (7, "Ads_CustomerFlows", 200, 450, 450, 120, 60.0, 30.0),
        (8, "Ads_ASumOfCoin", 150, 360, 360, 0, 20.0, 30.0),
        (101, "BagOfCoins", 60, 150, 150, 0, 0.0, 0.0),
        (102, "BagOfGemstones", 120, 400, 400, 0, 0.0, 0.0),
        (103, "PileOfMoney", 45, 90, 90, 0, 0.0, 0.0),
    ]
    return [{"AdsID": i, "AdsType": n, "FirstResurrectionTime": f, "ResurrectionTime": r,
             "noAdsResurrectionTime": na, "EffectiveTime": e, "ReadingTime": rd, "ResurrectionTimeAdd": add}
            for (i, n, f, r, na, e, rd, add) in rows]


def guide_talls(wid):
    if wid == 1:
        lines = [
            ("Welcome to Stillwater. The town has trusted this house with its farewells for a century.", True, 4.0),
            ("A car is pulling in. Every family that parks here is a family we can help.", False, 3.0),
            ("Follow them to the reception.", True, 3.0),
            ("The reception is where every farewell begins. Let us make it quicker.", True, 4.0),
            ("Well done. A visitor served is a fee earned.", True, 3.0),
            ("The family waits in the church while we care for their loved one.", True, 4.0),
            ("In the morgue the deceased is dressed with care and laid in the coffin.", True, 4.0),
            ("Our bearers carry the coffin out. Rested crews work faster.", True, 4.0),
            ("The family has reached the grave. Tap the digger to hurry him along.", False, 4.0),
            ("A dignified burial. The family will remember it.", True, 3.0),
            ("More families will come by themselves, or tap the New guest button to call one.", True, 4.0),
            ("Tasks give you extra rewards. Open the task panel to see them.", True, 4.0),
            ("That is all for now. Stillwater is yours to run.", True, 3.0),
        ]
    else:
        lines = [
            ("Welcome to Harbor Hill. The families here expect a little more.", True, 4.0),
            ("Your first counter and dressing room are ready. The rest is up to you.", True, 4.0),
        ]
    return {"worldId": wid, "talls": [{"id": i + 1, "desc": "", "value": v, "isAutoStip": a, "duration": d}
                                      for i, (v, a, d) in enumerate(lines)]}


def repairs(wid):
    # Renovation points: a few steps each, gated by stars, upgrade value or a mission. The first
    # waits for a star, so no marker stands over a building while the tutorial points at it.
    base = 1 if wid == 1 else 3
    points, events = [], []
    specs = [(1, "Chapel roof", 12, "The church roof lets the rain in."),
             (2, "Morgue tiles", 13, "Cracked tiles in the dressing rooms."),
             (3, "Cemetery gate", 14, "The old iron gate squeaks."),
             (4, "Parking lights", 10, "Half the lamps are out.")]
    eid = wid * 1000
    for pid, name, bid, des in specs:
        ids = []
        for step in range(3):
            eid += 1
            ids.append(eid)
            kind = ["Star", "UpgradeValue", "Mission"][step]
            value = [1 + pid % 2, 80 * (step + 1) * pid, (100 if wid == 1 else 200) + 2 + step][step]
            events.append({"m_limitType": 0, "id": eid,
                           "repairUsed": {"resourceType": 1, "resourceTypeStr": "Coin",
                                          "useValue": (10 + 15 * step) * base},
                           "repairRewards": [{"resourceType": 0, "resourceTypeStr": "Diamond",
                                              "rewardValue": 10 + 5 * step},
                                             {"resourceType": 0, "resourceTypeStr": "Money",
                                              "rewardValue": (2000 * (step + 1) ** 2) * base * base}],
                           "limitType": kind, "limitValue": value})
        points.append({"id": wid * 100 + pid, "name": name, "buildingId": bid, "des": des, "repairEventsId": ids})
    return {"repairPoints": points}, {"repairEvents": events}


def star_rewards(wid):
    m = 1 if wid == 1 else 3
    out = []
    for s in range(1, 6):
        rewards = [{"resourceType": 0, "resourceTypeStr": "Diamond", "rewardValue": 20 * s},
                   {"resourceType": 0, "resourceTypeStr": "Coin", "rewardValue": 30 * s * m}]
        if s in (2, 4):
            rewards.append({"resourceType": 0, "resourceTypeStr": "RareChest" if s == 2 else "EpicChest",
                            "rewardValue": 1})
        out.append({"starCount": s, "starRewards": rewards})
    return out

# ----------------------------------------------------------------------------------------------
# The base table
# ----------------------------------------------------------------------------------------------


def notification(nid, title, message):
    return {"id": nid, "title": title, "message": message}


def tip(icon, message):
    return {"iconType": icon, "message": message}


# What each manager does, read under the name on the card; the effect's own line reads beneath it.
DIRECTOR_DEC = {1: "Greets every family at the reception.", 2: "Keeps the parking lot moving.",
                3: "Leads the services in the church.", 4: "Prepares the departed in the morgue.",
                5: "Looks after the cemetery.", 6: "Keeps the bearers on their feet.", 7: "Minds the vault.",
                8: "Finds savings on every upgrade."}


def director(mid, name, quality, build, employ, condition, effect, explain, values, cards):
    rows = []
    for lv in range(len(values)):
        last = lv == len(values) - 1
        rows.append({"level": lv + 1, "effect": [effect], "effectExplain": [explain],
                     "effectValues": [values[lv]], "needBuildLevel": 0,
                     "needCoin": 0 if last else [20, 50, 120, 300][lv],
                     "needExp": 0 if last else [5, 10, 20, 40][lv]})
    return {"id": mid, "name": name, "headIconName": "director_%d" % mid, "modelName": "Director_%d" % mid,
            "holdType": 0, "quality": quality, "buildType": build, "employType": employ,
            "employCondition": condition, "unlockCount": cards,
            "dec": DIRECTOR_DEC[mid], "order": 1, "directorUpgradeData": rows}


def base_table():
    t = {}
    t["levels"] = [{"id": i, "mapId": 1, "showAd": 0} for i in range(1, 11)]
    t["worldConfigs"] = [
        {"id": 1, "icon": "world_card_1", "name": "Stillwater", "unlockStar": 0, "Kstar": 1.0,
         "desc": "A quiet town by the lake and the family business you take over."},
        {"id": 2, "icon": "world_card_2", "name": "Harbor Hill", "unlockStar": 4, "Kstar": 1.0,
         "desc": "A busy port town. Wealthier families, higher fees, higher prices."},
    ]
    t["adsConfig"] = {"masterSwitch": 1, "retryAdSeq": [30, 60, 120], "retryAdPeriod": 600,
                      "noNextLevelAdsDays": 0, "nextLevelSafeDuration": 0}
    t["loadingConfig"] = {
        "MinLoadtime": 2.0, "RefreshTime": 3.0,
        "LoadingTipText": [
            "Tap a building to see what it can become.",
            "Faster counters mean fewer families leave angry.",
            "Rested bearer crews carry coffins quicker.",
            "Full grave rows are cleared after a while, or at once for diamonds.",
            "Managers raise the fees of their building.",
            "Tips wait in the vault until you collect them.",
            "Stars open new places to run.",
        ],
        "LoadingWorld_1NameText": "Stillwater", "LoadingWorld_2NameText": "Harbor Hill"}
    t["startConfig"] = {
        "firstFreeChestCardId": 1, "offlineNotificationSec": 3600, "firstDayNotificationSec": 7200,
        "offlineSecTips": notification(1, "Stillwater", "Families kept coming while you were away. Come and collect."),
        "offlineMaxTimeTips": notification(2, "Stillwater", "Your staff cannot take any more bookings. Come back!"),
        "firstDayTips": notification(3, "Stillwater", "Your funeral home is waiting for its next family."),
        "onClock12Tips": notification(4, "Stillwater", "The lunchtime rush is on. Your reception needs you."),
        "onClock19Tips": notification(5, "Stillwater", "Evening visitors are arriving. Open the doors."),
        "cremationUnlockTips": notification(6, "Stillwater", "The crematorium is finished and ready to open."),
        "gratuityMaxTips": notification(7, "Stillwater", "The vault is full of tips. Empty it before it overflows."),
        "upgradeBuildingNotResourcesTips": tip("Coin", "Not enough coins"),
        "upgradeBuildingNotStarTips": tip("Star", "More stars needed"),
        "upgradeUnitNotResourcesTips": tip("Money", "Not enough money"),
        "upgradeTranformResourcesTips": tip("Diamond", "Not enough coins. Make up the difference with diamonds?"),
    }
    t["unlockDatas"] = [
        {"id": 1, "typeName": "type1", "typeId": 1, "order": 0, "needLevel": 0, "ad": 0, "level": 1,
         "ticketText": "Classic hearse", "ticketBoughtText": "Owned"},
        {"id": 2, "typeName": "type1", "typeId": 1, "order": 1, "needLevel": 2, "ad": 0, "level": 0,
         "ticketText": "Lily wreath", "ticketBoughtText": "Owned"},
        {"id": 3, "typeName": "type2", "typeId": 2, "order": 2, "needLevel": 3, "ad": 0, "level": 0,
         "ticketText": "Oak coffin", "ticketBoughtText": "Owned"},
        {"id": 4, "typeName": "type2", "typeId": 2, "order": 3, "needLevel": 4, "ad": 1, "level": 0,
         "ticketText": "Stained glass", "ticketBoughtText": "Owned"},
    ]
    t["uitextmsg"] = {
        "AdsMoneyTitle": "Donation", "AdsMoneyexplain": "A grateful family left a donation.",
        "AdsDiamondsTitle": "Diamonds", "AdsDiamondsexplain": "Take these diamonds.",
        "AdsVIPTitle": "VIP funeral", "AdsVIPexplain": "A notable family asks for a VIP funeral. It pays far more.",
        "AdsCoinsTitle": "Coins", "AdsCoinsexplain": "Coins to improve your buildings.",
        "AdsSpeedTitle": "Busy hands", "AdsSpeedexplain": "All staff work faster for a while.",
        "AdsFlowsTitle": "Open day", "AdsFlowsexplain": "More families arrive for a while.",
        "AdsDoubleTitle": "Double income", "AdsDoubleMoneyexplain": "All income is doubled while it lasts.",
        "AdsDoubleDiamondsexplain": "Keep it running long enough to earn diamonds.",
        "OfflineTitle": "Welcome back", "OfflineWarning": "Your staff can only take bookings for so long.",
        "OfflineTime": "Time away", "OfflineexplainTitle": "While you were away",
        "Offlineexplain": "Your staff kept working while you were gone.",
        "WorldTitle": "Map", "NewWorldTitle": "A new town",
        "NewWorldexplain": "Harbor Hill needs a funeral home. Stars open the way.",
        "AdsDiscountTitle": "Discount", "AdsDiscountexplain": "All upgrades cost less for a while.",
    }
    t["mayors"] = [{"id": 1, "name": "Mayor Hollis", "talls": [
        {"id": 1, "desc": "", "value": "Our town is proud of its funeral home.", "isAutoStip": True, "duration": 3.0},
        {"id": 2, "desc": "", "value": "Every family speaks well of your staff.", "isAutoStip": True, "duration": 3.0},
        {"id": 3, "desc": "", "value": "Keep it up and the council will reward you.", "isAutoStip": True, "duration": 3.0},
    ]}]
    customers = [("Init", 0), ("Init", 0), ("Parking", 2), ("Hall", 2), ("Farewell", 2), ("Embalming", 2),
                 ("Cemetery", 3), ("Staff", 3), ("Vault", 3), ("Hall", 4), ("Memorial", 2), ("Star", 6)]
    names = ["Retired teacher", "Fisherman", "Baker", "Soldier", "Violinist", "Judge", "Gardener",
             "Sea captain", "Banker", "Poet", "Inventor", "Old mayor"]
    t["collectionCustomer"] = [{"Id": i + 1, "icon": "customer_%d" % (i + 1), "model": "Customer_%d" % (i + 1),
                                "Name": names[i], "UnlockType": u, "UnlockLevel": lv, "Order": i + 1,
                                "Explain": "A %s came to say goodbye." % names[i].lower()}
                               for i, (u, lv) in enumerate(customers)]
    relics = ["Pocket watch", "Wedding ring", "Old letter", "Medal", "Silver locket", "Pipe", "Spectacles",
              "Harmonica", "Compass", "Rosary"]
    t["collectionRelics"] = [{"Id": i + 1, "icon": "relic_%d" % (i + 1), "model": "Relic_%d" % (i + 1),
                              "Name": n, "UnlockType": "Init" if i < 4 else "Embalming",
                              "UnlockLevel": 0 if i < 4 else 2 + (i - 4) // 2, "Order": i + 1,
                              "Explain": "Found in the morgue: a %s." % n.lower()} for i, n in enumerate(relics)]
    track = [(2, "Coin", 30), (4, "Diamond", 20), (6, "RareChest", 1), (8, "Money", 5000), (10, "EpicChest", 1)]
    t["collectionRelicsRewards"] = [{"RewardId": i + 1, "conditionValue": c, "rewardTypeStr": k, "rewardValue": v}
                                    for i, (c, k, v) in enumerate(track)]
    track = [(2, "Diamond", 20), (4, "Coin", 40), (6, "FreeChest", 1), (9, "Ticket", 3), (12, "EpicChest", 1)]
    t["collectionCustomerRewards"] = [{"RewardId": i + 1, "conditionValue": c, "rewardTypeStr": k, "rewardValue": v}
                                      for i, (c, k, v) in enumerate(track)]

    def product(pid, name, reward, cost, label=""):
        return {"productId": pid, "productName": name, "reward": reward, "cost": cost, "label": label}

    t["shopData"] = {
        "adChestReward": dict(product("101", "FreeChest", 0, 0.0), adReward=0, adCount=2, adCD=1800),
        "chestReward": [product("201", "RareChest", 0, 120.0, "BasePrices"),
                        product("202", "EpicChest", 0, 320.0, "MostPopular")],
        "adDiamondsReward": dict(product("102", "FreeDiamonds", 0, 0.0), adReward=10, adCount=5, adCD=300),
        "timeMachine": [product("301", "Money", 50, 20.0), product("302", "Money", 200, 70.0, "MostPopular"),
                        product("303", "Money", 600, 180.0, "BasePrices")],
        "coinDatas": [product("401", "Coin", 50, 40.0), product("402", "Coin", 150, 110.0, "MostPopular"),
                      product("403", "Coin", 400, 260.0, "BasePrices")],
        "offlineDirector": product("501", "OfflineDirector", 2, 0.0),
    }
    week = [("Coin", 20, 10), ("Diamond", 15, 15), ("Ticket", 1, 10), ("Income", 30, 15), ("Coin", 50, 20),
            ("RareChest", 1, 40), ("Diamond", 40, 40)]
    week2 = [("Coin", 40, 15), ("Diamond", 20, 20), ("Ticket", 2, 15), ("Income", 60, 20), ("Coin", 80, 25),
             ("FreeChest", 1, 30), ("EpicChest", 1, 80)]
    t["dailyLoginData"] = [{"id": i + 1, "dailyReward": [{"name": n, "reward": r, "diamondsReplace": d}
                                                          for (n, r, d) in wk]}
                           for i, wk in enumerate([week, week2])]
    t["shopTextData"] = {"chestExplainText": "Chests hold manager cards, money and coins.",
                         "timeMachineExplainText": "Collect the income of many funerals at once.",
                         "coinExplainText": "Coins improve your buildings."}
    t["chests"] = [
        {"chestType": 1, "id": 1, "chestTypeStr": "Free", "name": "Free Chest", "icon": "chest_free",
         "modle": "Chest_Free", "rareCardCount": 2, "epicCardCount": 0,
         "openCost": {"resourceType": 2, "resourceTypeStr": "", "useValue": 0}, "itemIdList": [1, 2, 3]},
        {"chestType": 2, "id": 2, "chestTypeStr": "Rare", "name": "Rare Chest", "icon": "chest_rare",
         "modle": "Chest_Rare", "rareCardCount": 8, "epicCardCount": 1,
         "openCost": {"resourceType": 2, "resourceTypeStr": "", "useValue": 120}, "itemIdList": [1, 2, 3, 4]},
        {"chestType": 3, "id": 3, "chestTypeStr": "Epic", "name": "Epic Chest", "icon": "chest_epic",
         "modle": "Chest_Epic", "rareCardCount": 14, "epicCardCount": 5,
         "openCost": {"resourceType": 2, "resourceTypeStr": "", "useValue": 320}, "itemIdList": [1, 2, 3, 4]},
        {"chestType": 5, "id": 5, "chestTypeStr": "Special", "name": "Special Chest", "icon": "chest_special",
         "modle": "Chest_Special", "rareCardCount": 0, "epicCardCount": 10,
         "openCost": {"resourceType": 2, "resourceTypeStr": "", "useValue": 0}, "itemIdList": [5, 2]},
    ]
    t["chestItems"] = [
        {"itemType": 0, "id": 1, "chestItemType": "Money", "name": "Money", "minCount": 20, "maxCount": 61,
         "specifiedCardId": 0},
        {"itemType": 0, "id": 2, "chestItemType": "Coin", "name": "Coins", "minCount": 5, "maxCount": 31,
         "specifiedCardId": 0},
        {"itemType": 0, "id": 3, "chestItemType": "RareCard", "name": "Rare card", "minCount": 1, "maxCount": 5,
         "specifiedCardId": 0},
        {"itemType": 0, "id": 4, "chestItemType": "EpicCard", "name": "Epic card", "minCount": 1, "maxCount": 3,
         "specifiedCardId": 0},
        {"itemType": 0, "id": 5, "chestItemType": "SpecifiedCard", "name": "Special card", "minCount": 1,
         "maxCount": 10, "specifiedCardId": 8},
    ]
    t["directorDatas"] = [
        director(1, "Grace", 1, "Hall", "level", 1, "reception_income", "Raises reception fees",
                 [1000, 1500, 2000, 3000, 5000], 5),
        director(2, "Otto", 1, "Parking", "level", 2, "parking_income", "Raises parking fees",
                 [1000, 1500, 2000, 3000, 5000], 5),
        director(3, "Ruth", 1, "Farewell", "level", 2, "church_income", "Raises church fees",
                 [1000, 1500, 2000, 3000, 5000], 5),
        director(4, "Doctor Vance", 2, "Embalming", "level", 3, "morgue_income", "Raises make-up fees",
                 [1500, 2500, 3500, 5000, 8000], 8),
        director(5, "Abel", 1, "Cemetery", "star", 2, "cemetery_income", "Raises burial fees",
                 [1000, 1500, 2000, 3000, 5000], 5),
        director(6, "Marta", 1, "Staff", "level", 3, "stafflounge_move_speed", "Bearers walk faster",
                 [1000, 1500, 2000, 3000, 5000], 5),
        director(7, "Mr. Pell", 2, "Vault", "star", 3, "vault_income", "Raises tips",
                 [1500, 2500, 3500, 5000, 8000], 8),
        director(8, "Sister Agnes", 2, "Special", "event", 0, "upgrade_cost_reduction", "Upgrades cost less",
                 [500, 800, 1100, 1500, 2000], 10),
    ]
    t["directorTextData"] = {
        "directorDiamondsDisplaceText": "Buy the missing cards with diamonds?",
        "directorBottomText": "Managers raise the income of their building.",
        "parkingCardName": "Parking", "hallCardName": "Reception", "churchCardName": "Church",
        "embalmingCardName": "Morgue", "cemeteryCardName": "Cemetery", "staffCardName": "Staff lounge",
        "vaultCardName": "Vault",
        "guideOpenDirectorText": "Managers run a building for you. Hire your first one."}
    t["diamondsValue"] = {"coin": 1, "rareCard": 15, "epicCard": 25}
    t["cdTimeData"] = {"cemeteryResetTimeCd": 60.0, "loungeResetTimeCd": 30.0}
    return t

# ----------------------------------------------------------------------------------------------
# A greedy player on the generated tables
# ----------------------------------------------------------------------------------------------


class Player:
    """Buys the cheapest thing it can as soon as it can; earns what a rough flow model pays."""

    def __init__(self, w, table):
        self.w, self.t = w, table
        self.by_id = {d.id: d for d in w.data}
        self.capped = {m["unitID"] for m in table["unitModle"] if m["upgradelimitId"] > 0}
        self.level = {d.id: 0 for d in w.data}
        self.blevel = {b: 1 for b in w.buildings}
        self.money = float(table["originBuildData"]["originMoney"])
        self.coins = 0.0
        self.sum = 0.0
        self.stars = 0
        self.ranges = [r["LevelUpgradeRange"] for r in table["starLevelRelationConfig"]]
        self.wing = None if w.id != 1 else "locked"
        self.wing_ready_at = None
        self.max_money = self.money
        self.max_cost = 0
        self.spent = 0.0
        self.free_purchases()

    def row_max(self, d):
        b = d.unit // 100
        if b >= 17 and self.wing != "open":
            return 0
        top = d.maxes[self.blevel[b] - 1]
        # This player never raises a manager: its building's main unit stops at the first cap.
        return min(top, UNIT_CAP) if d.unit in self.capped else top

    def pred_ok(self, d):
        return d.pred <= 0 or self.level[d.pred] >= d.pred_level

    def free_purchases(self):
        changed = True
        while changed:
            changed = False
            for d in self.w.data:
                if self.level[d.id] == 0 and self.row_max(d) > 0 and d.unlock_cost == 0 and self.pred_ok(d):
                    self.level[d.id] = 1
                    changed = True

    def candidates(self):
        for d in self.w.data:
            lv, mx = self.level[d.id], self.row_max(d)
            if lv >= mx or not self.pred_ok(d):
                continue
            yield (d.unlock_cost if lv == 0 else d.cost(lv)), d

    def value(self, did, fn):
        d = self.by_id[did]
        return fn(d, max(1, self.level[did]))

    def bought(self, unit):
        return [d for d in self.w.data if d.unit == unit and self.level[d.id] > 0]

    def flow_and_fee(self):
        t = lambda did: self.value(did, DataId.time)
        ch = lambda d: d.charge(self.level[d.id])
        lvl = lambda did: max(1, self.level[did])
        groups = self.bought(1001)
        spaces = 3 * len(groups)
        park = sum(ch(d) for d in groups) / max(1, len(groups))
        counters = self.bought(1101)
        rec_caps = [1.0 / (t(d.id + 10) + 1.5) for d in counters]
        rec_fee = sum(ch(d) for d in counters) / max(1, len(counters))
        lo, hi = self.t["starLevelRelationConfig"][self.stars]["SpawnTime"]
        interval = max(1.0, int(t(11031)) - (lo + hi - 1) / 2.0)
        # The player also calls a customer with the new-customer button each time it lights up.
        walk_ins = 1.0 / t(11041)
        makeup = t(13021)
        rooms = self.bought(1301)
        pews = 8 + (lvl(12011) - 1)
        crews = 1 + (lvl(15011) - 1)
        rest, pace = t(15021), self.value(15031, DataId.speed)
        rows, plots = 2 + (lvl(14011) - 1), 3 + (lvl(14021) - 1)
        dig, fill, reset = t(14071), t(14081), t(14041)
        # A family holds its parking space from arrival to departure. The walks to the graves and
        # back to the car and a bearer crew's round trip are fitted to the game's own greedy
        # player (bench/road_greedy): on the new site a family holds its space about 125 s.
        pipe = 25 + t(11021) + makeup + 15 + 10 + dig + fill + 25
        caps = [1.0 / interval + walk_ins, spaces / pipe, sum(rec_caps), pews / (makeup + 15), len(rooms) / (makeup + 3),
                crews / (rest + 75.0 / pace + 4)]
        cem = rows * plots / (plots * (dig + fill + 3) + reset)
        share = 0.0
        fee = park + rec_fee + self.value(12021, lambda d, l: d.charge(l)) \
            + sum(ch(d) for d in rooms) / max(1, len(rooms))
        if self.level.get(11051, 0):
            fee += self.value(11051, lambda d, l: d.charge(l))
        if self.level.get(15041, 0):
            fee += self.value(15041, lambda d, l: d.charge(l))
        uc = self.t["userControl"]
        fee += uc["gratuityCoefficientB"] + math.sqrt(self.sum) * uc["gratuityCoefficientA"]
        burial = self.value(14031, lambda d, l: d.charge(l))
        if self.level.get(14051, 0):
            burial += self.value(14061, lambda d, l: d.charge(l))
        if self.wing == "open":
            share = self.t["moduleRatios"][0]["ratio"][self.stars]
            mem, fur, halls = self.bought(1701), self.bought(1801), self.bought(2001)
            burn = t(18021) + t(18031) + t(18041)
            places = 3 * (3 + 2 * (lvl(20021) - 1))
            wing_cap = min(len(mem) / (t(17021) + 5), len(fur) / (burn + 3),
                           (1 + lvl(19011) - 1) / (t(18021) + t(18031) + 10),
                           len(halls) * places / (places * 3 + t(20031)))
            caps.append(wing_cap / share)
            wing_fee = (sum(ch(d) for d in mem) / len(mem) + sum(ch(d) for d in fur) / len(fur)
                        + self.value(19021, lambda d, l: d.charge(l)) + sum(ch(d) for d in halls) / len(halls))
            if self.level.get(21011, 0):
                wing_fee += self.value(21021, lambda d, l: d.charge(l))
            fee += share * wing_fee
        caps.append(cem / (1 - share))
        fee += (1 - share) * burial
        return min(caps), fee

    def run(self, hours, log):
        marks = {}
        first_buy = None
        income_flow, income_fee = self.flow_and_fee()
        for sec in range(int(hours * 3600)):
            self.money += income_flow * income_fee
            row = self.t["starLevelRelationConfig"][self.stars]
            self.coins += row["OneSumCoins"] * (1 / 150.0 + 1 / 360.0)
            if "all" not in marks:
                self.max_money = max(self.max_money, self.money)
            changed = False
            if self.wing == "locked":
                unlock = self.t["sceneModuleUnlockDatas"][0]
                if self.stars >= unlock["needStar"] and self.money >= unlock["cost"]:
                    self.money -= unlock["cost"]
                    self.wing, self.wing_ready_at = "building", sec + unlock["time"]
            if self.wing == "building" and sec >= self.wing_ready_at:
                self.wing = "open"
                marks["wing"] = sec
                self.free_purchases()
                changed = True
            for bid, bdef in self.w.buildings.items():
                lv = self.blevel[bid]
                if lv >= bdef["levels"] or (bid >= 17 and self.wing != "open"):
                    continue
                done = all(self.level[d.id] >= self.row_max(d) for d in self.w.of_building(bid))
                if done and self.coins >= bdef["coins"][lv - 1] and self.stars >= bdef["stars"][lv - 1]:
                    self.coins -= bdef["coins"][lv - 1]
                    self.blevel[bid] += 1
                    self.sum += BUILDING_VALUE
                    self.free_purchases()
                    changed = True
            while True:
                best = min(self.candidates(), default=None, key=lambda c: c[0])
                if best is None or best[0] > self.money:
                    break
                cost, d = best
                self.money -= cost
                self.spent += cost
                self.max_cost = max(self.max_cost, cost)
                self.level[d.id] += 1
                self.sum += 1
                if first_buy is None:
                    first_buy = sec
                self.free_purchases()
                changed = True
            while self.stars < 5 and self.sum >= self.ranges[self.stars]:
                self.stars += 1
                marks[self.stars] = sec
            if changed:
                income_flow, income_fee = self.flow_and_fee()
            if "all" not in marks and self.wing in (None, "open") and next(self.candidates(), None) is None \
                    and all(self.blevel[b] == s["levels"] for b, s in self.w.buildings.items()):
                marks["all"] = sec
        marks["first_buy"] = first_buy
        marks["income"] = income_flow * income_fee
        return marks


def hms(sec):
    if sec is None:
        return "-"
    h, m = divmod(int(sec) // 60, 60)
    return "%dh%02d" % (h, m) if h else "%dmin" % m


def check_economy(w, table, quiet=False):
    p = Player(w, table)
    first_fee = p.flow_and_fee()[1]
    marks = p.run(40, None)
    ranges = p.ranges
    # Building gates: stars needed to pass a building level must be reachable below it.
    for lv, need in enumerate([0, 1, 2, 3]):
        reach = value_up_to(w, lv + 1, wing=False)
        assert need == 0 or reach >= ranges[need - 1], (w.id, lv + 1, reach, ranges)
    assert total_value(w) >= ranges[4]
    if not quiet:
        print("world %d: a customer pays %d at first, first upgrade after %ds, stars at %s, wing %s, "
              "everything bought %s, max single price %d, most money held %d, income at the end %.0f/s" % (
                  w.id, first_fee, marks["first_buy"], ", ".join(hms(marks.get(s)) for s in range(1, 6)),
                  hms(marks.get("wing")), hms(marks.get("all")), p.max_cost, p.max_money, marks["income"]))
    # Balances stay far below the 32-bit limit.
    assert p.max_money < 2 ** 31 / 20, p.max_money
    return marks, p

# ----------------------------------------------------------------------------------------------
# Output
# ----------------------------------------------------------------------------------------------


def dump(obj, indent=0):
    """JSON with one key per line at the top, one row per line in arrays of records."""
    pad = " " * indent
    if isinstance(obj, dict) and indent < 2:
        items = ['%s  %s: %s' % (pad, json.dumps(k), dump(v, indent + 2)) for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list) and obj and isinstance(obj[0], dict):
        rows = ['%s  %s' % (pad, json.dumps(r, ensure_ascii=False, separators=(",", ":"))) for r in obj]
        return "[\n" + ",\n".join(rows) + "\n" + pad + "]"
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":"))


# What a task row reads, per kind; {n} is the target.
MISSION_TEXTS = {
    "ClickNewCustomer": "Call a new guest",
    "UpgradeReceptionist": "Raise a receptionist to level {n}",
    "EarnMoney": "Earn {n} money",
    "CompletedBury": "Complete {n} burials",
    "UpgradeAny": "Buy {n} upgrades",
    "UpgradeHall": "Raise the reception to level {n}",
    "ClickGetTips": "Collect the vault's tips {n} times",
    "UpgradeCemetery": "Raise the cemetery to level {n}",
    "UnlockManager": "Hire a manager",
    "UpgradeManagerCount": "Raise managers {n} times",
    "RenovateCount": "Renovate {n} times",
    "UseMoney": "Spend {n} money",
}


def mission_text(kind, target):
    return MISSION_TEXTS[kind].format(n="{:,}".format(target))


def mission_table():
    """Both worlds' missions. Each world's first batch fits the first minutes; the missions that
    switch HUD features on (x02 to x09, see missionUnlockSetting) spread over the first hours."""
    # (kind, target, reward, amount) per mission, three to a batch, then the batch reward.
    plan = [
        ([("ClickNewCustomer", 1, "Money", 20), ("UpgradeReceptionist", 2, "Money", 30),
          ("EarnMoney", 200, "Diamond", 5)], ("Diamond", 10)),
        ([("CompletedBury", 3, "Coin", 10), ("UpgradeAny", 10, "Money", 150),
          ("EarnMoney", 2000, "Diamond", 10)], ("Coin", 20)),
        ([("UpgradeHall", 2, "Money", 600), ("CompletedBury", 30, "Coin", 20),
          ("EarnMoney", 20000, "Diamond", 15)], ("Diamond", 20)),
        ([("UpgradeAny", 60, "Coin", 30), ("ClickGetTips", 5, "Money", 3000),
          ("UpgradeCemetery", 2, "Diamond", 20)], ("RareChest", 1)),
        ([("UnlockManager", 1, "Coin", 40), ("CompletedBury", 150, "Money", 20000),
          ("EarnMoney", 200000, "Diamond", 25)], ("Coin", 60)),
        ([("UpgradeManagerCount", 3, "Diamond", 30), ("RenovateCount", 2, "Coin", 50),
          ("UseMoney", 500000, "Money", 60000)], ("EpicChest", 1)),
    ]
    money_scale = {1: 1, 2: 9}
    worlds, batches, missions, municipal = [], [], [], []
    for wid in (1, 2):
        base = 100 * wid
        ids = []
        for b, (rows, (btype, bvalue)) in enumerate(plan):
            bid = 10 * wid + b + 1
            mids = []
            for i, (kind, target, rtype, rvalue) in enumerate(rows):
                mid = base + 3 * b + i + 1
                scale = money_scale[wid] if kind in ("EarnMoney", "UseMoney") else 1
                reward = rvalue * money_scale[wid] if rtype == "Money" else rvalue
                missions.append({"id": mid, "desc": mission_text(kind, target * scale),
                                 "conditionTypeStr": kind, "conditionValue": target * scale,
                                 "rewardTypeStr": rtype, "rewardValue": reward, "rewardId": 0})
                mids.append(mid)
            batches.append({"id": bid, "desc": "", "tips": "", "missionIds": mids,
                            "rewardTypeStr": btype, "rewardValue": bvalue})
            ids.append(bid)
        worlds.append({"id": wid, "municipalMissionId": wid, "batchMissionIds": ids})
        municipal.append({"id": wid, "missions": [
            {"id": base + 50 + n, "desc": "Complete %d burials" % target,
             "conditionTypeStr": "CompletedBury", "conditionValue": target,
             "rewardTypeStr": "Diamond", "rewardValue": 10 * n, "rewardId": 0}
            for n, target in enumerate((10, 50, 200, 500), start=1)]})
    return {"worldMissions": worlds,
            "batchMissionGroup": {"desc": "Finish every task", "tips": "All tasks done: collect the reward",
                                  "batchMissions": batches},
            "missions": missions, "municipalMissionGroup": municipal}


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(obj) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="simulate only, write nothing")
    args = ap.parse_args()
    worlds = {wid: build_world(wid) for wid in (1, 2)}
    tables = {wid: world_table(w) for wid, w in worlds.items()}
    for wid in (1, 2):
        check_economy(worlds[wid], tables[wid])
    if args.check:
        return 0
    write(os.path.join(DATA, "game_data.json"), base_table())
    for wid, t in tables.items():
        write(os.path.join(DATA, "GameData", "game_scene_data_%d.json" % wid), t)
    write(os.path.join(DATA, "GameData", "MissionData.json"), mission_table())
    return 0


if __name__ == "__main__":
    sys.exit(main())
