#!/usr/bin/env python3
"""Writes the two world scenes and the models of their facility placeholders.

    python3 tools/gen_world_scenes.py   # writes data/scenes/PlayScene.json, PlayScene_2.json and
                                        # README.md, data/Prefabs/Fly*.json, the placeholder
                                        # entries of data/models.json, the facilities' level
                                        # models and the animator data of the pianist, the birds,
                                        # the furnaces and the coffin lift

Both worlds share one site plan (data/scenes/README.md lists it); world 2 has no crematorium
wing. The committed JSON is what the game reads.
"""
import json
import math
import os

from hud_prefab import button, hud_prefab, label, rect

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

BUILDING_LAYER = 10

# The camera looks along the reverse of the facilities' framing offset (the rig sits at the
# look-at point plus this offset).
CAMERA_OFFSET = (-15.6, 20.0, 15.22)
START_LOOK_AT = (-18.0, 0.0, 4.0)
START_SIZE = 20.0

# Look-at points the rig may reach: at the widest zoom (size 30) and the closest (size 10),
# as (x min, x max, z min, z max).
LOOK_BOUNDS_WIDE = (-36.0, 30.0, -20.0, 8.0)
LOOK_BOUNDS_CLOSE = (-52.0, 46.0, -34.0, 18.0)


def camera_euler():
    dx, dy, dz = (-c for c in CAMERA_OFFSET)
    horizontal = math.hypot(dx, dz)
    pitch = math.degrees(math.atan2(-dy, horizontal))
    yaw = math.degrees(math.atan2(dx, dz))
    return [round(pitch, 3), round(yaw, 3), 0.0]


def camera_pullback(distance=60.0):
    # The camera sits back along its view line inside the rig, so that zoomed out its near plane
    # stays above the ground; an orthographic view looks the same from anywhere on that line.
    dx, dy, dz = (-c for c in CAMERA_OFFSET)
    n = math.sqrt(dx * dx + dy * dy + dz * dz)
    return vec(-dx / n * distance, -dy / n * distance, -dz / n * distance)


def rig_bounds(look):
    ox, _, oz = CAMERA_OFFSET
    x0, x1, z0, z1 = look
    return [round(x0 + ox, 3), round(x1 + ox, 3), round(z0 + oz, 3), round(z1 + oz, 3)]


def vec(*v):
    return [round(float(x), 3) for x in v]


# ----------------------------------------------------------------------------------------------
# Site plan: every facility of the registry, its place (ground centre), its footprint (x, z),
# height, tap tag (None: not tappable), component and colour.
# ----------------------------------------------------------------------------------------------

class Site:
    def __init__(self, key, name, component, pos, footprint, height, tag, color, world1_only=False,
                 roof=None, parent=None):
        self.key = key
        self.name = name
        self.component = component
        self.pos = pos
        self.footprint = footprint
        self.height = height
        self.tag = tag
        self.color = color
        self.world1_only = world1_only
        self.roof = roof
        self.parent = parent

    @property
    def model(self):
        return "Model/Placeholder/" + self.name


# The crematorium wing stands in a row behind the staff lounge, its fronts (+z) on one walkway.
WING_SITES = {"crematorium": (-9, 0, -30), "memorial": (2, 0, -30), "cremation": (14, 0, -30),
              "cremationIdle": (25, 0, -30), "boneAsh": (35, 0, -30), "whiteCar": (44, 0, -30)}

SITES = [
    Site("highWay", "Road", "HighWay", (-47, 0, 6), (26, 5), 0.1, None, "#5A5A60"),
    Site("factory", "Factory", "Factory", (-61, 0, 6), (3, 7), 3.0, None, "#8C7A6B"),
    Site("parkingLot", "ParkingLot", "ParkingLot", (-28, 0, 6), (17, 12), 0.15, "parking", "#6E6E74"),
    Site("reception", "Reception", "Reception", (-12, 0, 2), (10, 10), 4.0, "reception", "#E8DCC4",
         roof="#9C4A3C"),
    Site("vault", "Vault", "Vault", (-12, 0, 14), (4, 4), 2.5, "vault", "#D4AF37"),
    Site("church", "Church", "Church", (4, 0, 2), (12, 14), 5.0, "church", "#F2F0EA", roof="#5B6C8F"),
    Site("pianoplayer", "Pianist", "Pianoplayer", (8.6, 0, 8.0), (2, 1.5), 1.2, None, "#202020"),
    Site("morgue", "Morgue", "Morgue", (20, 0, 2), (10, 10), 4.0, "morgue", "#9AA6B2", roof="#46505A"),
    Site("jewel", "Relics", "Jewel", (20, 0, 9), (1.5, 1.5), 1.5, None, "#B05CC8"),
    Site("staffLounge", "StaffLounge", "StaffLounge", (20, 0, -10), (8, 8), 3.0, "staff", "#C8B08C",
         roof="#6B4E31"),
    Site("cemetery", "Cemetery", "Cemetery", (38, 0, 2), (40, 56), 0.3, "cemetery", "#3F6B3A"),
    Site("listenerBuildingStatus", "BuildingStatus", "ListenerBuildingStatus", (-20, 0, 16), (1, 1), 3.0,
         None, "#E05050"),
    Site("crematorium", "Crematorium", "Crematorium", WING_SITES["crematorium"], (6, 8), 4.0, "crematorium",
         "#7A6F66", world1_only=True, roof="#3B3632"),
    Site("memorial", "Memorial", "Memorial", WING_SITES["memorial"], (12, 9), 3.5, "memorial", "#D8D0E0",
         world1_only=True),
    Site("cremation", "Cremation", "Cremation", WING_SITES["cremation"], (10, 9), 4.5, "cremation", "#A05A3C",
         world1_only=True),
    Site("cremationIdle", "CremationIdle", "CremationIdle", WING_SITES["cremationIdle"], (10, 9), 3.0,
         "cremationIdle", "#C9D6C0", world1_only=True),
    Site("boneAsh", "BoneAsh", "BoneAsh", WING_SITES["boneAsh"], (9, 9), 3.5, "boneAsh", "#B8B4A8",
         world1_only=True),
    Site("whiteCar", "Buggies", "WhiteCar", WING_SITES["whiteCar"], (7, 9), 1.5, "whiteCar", "#F4F4F4",
         world1_only=True),
]

# Tap collider groups (counted from 1); the tutorial narrows taps to one group at a time.
# Group 2's first collider stays off during the tutorial; group 5 is left empty (no building).
COLLIDER_GROUPS = [
    ["parkingLot"],
    ["vault", "reception"],
    ["morgue", "staffLounge"],
    ["church"],
    [],
    ["cemetery"],
    ["crematorium", "memorial", "cremation", "cremationIdle", "boneAsh", "whiteCar"],
]


def model_of(site):
    w, d = site.footprint
    h = site.height
    parts = [{"shape": 0, "size": vec(w, h, d), "offset": vec(0, h / 2, 0), "color": site.color}]
    if site.roof:
        parts.append({"shape": 0, "size": vec(w + 0.6, 0.5, d + 0.6), "offset": vec(0, h + 0.25, 0),
                      "color": site.roof})
    if site.key == "church":
        parts = church_shell(w, h, d, site.color, site.roof)
    if site.key == "staffLounge":
        parts = lounge_shell(w, h, d, site.color, site.roof)
    if site.key == "parkingLot":
        # The north block of spaces 13 to 24 beside the lot's west end.
        north_end = 9 + PARKING_PITCH * 5 + 2.5
        parts.append({"shape": 0, "size": vec(13, h, north_end - 6), "offset": vec(PARKING_AISLE_X, h / 2, (6 + north_end) / 2),
                      "color": site.color})
        parts += parking_lines(h)
    if site.key == "cemetery":
        # The ground reaches over the rows, which lie behind the site's centre.
        parts[0]["offset"] = vec(CEMETERY_SHIFT[0], h / 2, CEMETERY_SHIFT[1] + 4)
    if site.key in WING_ROOMS:
        parts = wing_floor(site)
    return {"parts": parts}


def extra_models():
    return {
        # A striped barrier across a parking space that is not bought yet.
        "Model/Placeholder/ParkingClosed": {"parts": [
            {"shape": 0, "size": vec(1.8, 0.5, 0.3), "offset": vec(0, 0.45, 0), "color": "#E08A2E"},
            {"shape": 0, "size": vec(0.2, 0.7, 0.2), "offset": vec(-0.8, 0.35, 0), "color": "#F1F1F1"},
            {"shape": 0, "size": vec(0.2, 0.7, 0.2), "offset": vec(0.8, 0.35, 0), "color": "#F1F1F1"}]},
        "Model/Placeholder/LoungeMask": {"parts": [
            {"shape": 0, "size": vec(3.2, 0.9, 1.2), "offset": vec(0, 0.45, 0), "color": "#6B4E31"}]},
        "Model/Placeholder/Ground": {"parts": [
            {"shape": 0, "size": vec(150, 0.2, 110), "offset": vec(-5, -0.1, -5), "color": "#7FAE6A"}]},
        "Model/Placeholder/Ground_2": {"parts": [
            {"shape": 0, "size": vec(150, 0.2, 110), "offset": vec(-5, -0.1, -5), "color": "#9DB07A"}]},
    }


def site_node(site):
    w, d = site.footprint
    node = {
        "name": site.name,
        "transform": {"position": vec(*site.pos)},
        "components": [
            {"type": site.component},
            {"type": "ModelRenderer", "fields": {"model": site.model}},
        ],
    }
    layout = LAYOUTS.get(site.key, {})
    if layout.get("yaw"):
        node["transform"]["rotation"] = vec(0, layout["yaw"], 0)
    if layout:
        node["children"] = layout_children(layout)
        node["components"][0]["fields"] = layout_fields(site, layout)
    if site.tag:
        node["layer"] = BUILDING_LAYER
        node["tag"] = site.tag
        h = max(site.height, 1.0)
        node["components"].append({"type": "BoxCollider", "fields": {"center": vec(0, h / 2, 0),
                                                                     "size": vec(w, h, d)}})
    return node


# ----------------------------------------------------------------------------------------------
# People and vehicles: one model per look, and the templates the factory and the facilities copy.
# A family, its body and its car share a hue; workers wear one colour per trade.
# ----------------------------------------------------------------------------------------------

MEET_LAYER = 9  # movers touch each other's triggers here
FAMILY_HUES = [("Rose", "#C0506A", "#E08AA0"), ("Teal", "#3F8F8A", "#7CC4BE"),
               ("Amber", "#C08A30", "#E4BC70"), ("Violet", "#6A58A8", "#A394D8")]
TRADES = [("Reception", "#3C78C8"), ("Dresser", "#E0E0E8"), ("Doctor", "#40A878"), ("GraveDigger", "#8A6A3C"),
          ("Driver", "#D8B030"), ("Director", "#8C2A3C"), ("Cremator", "#D06A2C")]
NPC_TYPES = {name: i for i, (name, _) in enumerate(TRADES)}
# A VIP family's members need looks of their own, one for each member beside the visitor.
VIP_FAMILY_HATS = [("Gold", "#C8A030"), ("Silver", "#B8B8C0")]
SKIN = "#E8C4A0"
HAND_PATH = ["Bip002", "Bip002 Pelvis", "Bip002 Spine", "Bip002 Spine1", "Bip002 Spine2", "Bip002 Neck",
             "Bip002 R Clavicle", "Bip002 R UpperArm", "Bip002 R Forearm", "Bip002 R Hand"]


def person_model(color, scale=1.0, hat=None):
    parts = [{"shape": 2, "size": vec(0.55 * scale, 1.2 * scale, 0.55 * scale), "offset": vec(0, 0.75 * scale, 0),
              "color": color},
             {"shape": 3, "size": vec(0.42 * scale, 0.42 * scale, 0.42 * scale), "offset": vec(0, 1.6 * scale, 0),
              "color": SKIN}]
    if hat:
        parts.append({"shape": 1, "size": vec(0.45, 0.12, 0.45), "offset": vec(0, 1.86, 0), "color": hat})
    return {"parts": parts}


def car_model(body, roof, length=4.2):
    wheels = [{"shape": 1, "size": vec(0.6, 0.3, 0.6), "offset": vec(x, 0.3, z * length * 0.32),
               "rotation": vec(0, 0, 90), "color": "#202020"} for x in (0.9, -0.9) for z in (1, -1)]
    return {"parts": [
        {"shape": 0, "size": vec(1.8, 0.7, length), "offset": vec(0, 0.6, 0), "color": body},
        {"shape": 0, "size": vec(1.6, 0.6, length * 0.5), "offset": vec(0, 1.2, -0.2), "color": roof}] + wheels}


def people_models():
    m = {}
    for name, visitor, family in FAMILY_HUES:
        m["Model/People/Visitor_" + name] = person_model(visitor)
        m["Model/People/Family_" + name] = person_model(family, 0.9)
        m["Model/Cars/Car_" + name] = car_model(visitor, family)
    m["Model/People/VipVisitor"] = person_model("#1E1E1E", hat="#D4AF37")
    for name, hat in VIP_FAMILY_HATS:
        m["Model/People/VipFamily_" + name] = person_model("#2A2A30", 0.9, hat=hat)
    m["Model/People/Corpse"] = person_model("#F4F4F4")
    m["Model/People/Bearer"] = person_model("#26262C")
    for trade, color in TRADES:
        m["Model/People/" + trade] = person_model(color)
    m["Model/Cars/Hearse"] = car_model("#18181C", "#3A3A40", 5.0)
    m["Model/Cars/VipCar"] = car_model("#D4AF37", "#F0E0A0", 4.6)
    m["Model/Cars/VipHearse"] = car_model("#2A2418", "#D4AF37", 5.2)
    m["Model/Props/Coffin"] = {"parts": [
        {"shape": 0, "size": vec(0.9, 0.6, 2.2), "offset": vec(0, 0.3, 0), "color": "#7A4A2A"},
        {"shape": 0, "size": vec(0.95, 0.1, 2.25), "offset": vec(0, 0.65, 0), "color": "#5A3418"}]}
    m["Model/Props/Urn"] = {"parts": [
        {"shape": 0, "size": vec(0.45, 0.45, 0.45), "offset": vec(0, 0.22, 0), "color": "#8A8478"},
        {"shape": 1, "size": vec(0.2, 0.1, 0.2), "offset": vec(0, 0.5, 0), "color": "#C8B890"}]}
    m["Model/Props/Flower"] = {"parts": [
        {"shape": 1, "size": vec(0.05, 0.4, 0.05), "offset": vec(0, 0.2, 0), "color": "#3A8A3A"},
        {"shape": 3, "size": vec(0.22, 0.22, 0.22), "offset": vec(0, 0.45, 0), "color": "#E84A6A"}]}
    m["Model/Props/Barrow"] = {"parts": [
        {"shape": 0, "size": vec(0.9, 0.15, 2.0), "offset": vec(0, 0.8, 0), "color": "#A8A8B0"},
        {"shape": 1, "size": vec(0.08, 0.8, 0.08), "offset": vec(0, 0.4, 0), "color": "#606068"}]}
    return m


def character(name, model, animated=True):
    """A look: the drawn model, a hand bone chain for the flower and the animator."""
    hand = {"name": HAND_PATH[-1], "transform": {"position": vec(0.3, 1.0, 0.1)}}
    for bone in reversed(HAND_PATH[:-1]):
        hand = {"name": bone, "children": [hand]}
    comps = [{"type": "ModelRenderer", "fields": {"model": model}}]
    if animated:
        comps.append({"type": "Animator", "fields": {"controller": "Character"}})
    return {"name": name, "components": comps, "children": [hand]}


def actor_node(name, weight=0.0, children=None):
    return {"name": name, "tag": "actor", "layer": MEET_LAYER,
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 0.5, 0),
                                                              "size": vec(0.8, 0.8, 0.8)}},
                           {"type": "Actor", "fields": {"meetWeight": weight}}],
            "children": children or []}


def car_node(name, model):
    # The car body is the first child of the first child: it bobs while the car drives.
    return {"name": name, "components": [{"type": "ActorCar"}],
            "children": [{"name": "Body", "children": [
                {"name": "Model", "components": [{"type": "ModelRenderer", "fields": {"model": model}}]}]}]}


def lifter_slots():
    # Four bearers, two at each side of the coffin; slots 0 and 1 carry with the right hand.
    spots = [(0.75, 0.6), (0.75, -0.6), (-0.75, 0.6), (-0.75, -0.6)]
    return {"name": "LifterSlots", "children": [
        {"name": "Slot_%d" % i, "transform": {"position": vec(x, 0, z)}} for i, (x, z) in enumerate(spots)]}


def worker_node(trade):
    return {"name": trade, "tag": "npc", "layer": MEET_LAYER,
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 0.5, 0),
                                                              "size": vec(0.8, 0.8, 0.8)}},
                           {"type": "NPC", "fields": {"npcType": NPC_TYPES[trade], "meetWeight": 1.0}}],
            "children": [character("Character", "Model/People/" + trade)]}


def mover_templates():
    """The inactive templates under the factory: movers, looks, vehicles and props."""
    looks = [character("Visitor_" + n, "Model/People/Visitor_" + n) for n, _, _ in FAMILY_HUES]
    looks += [character("Family_" + n, "Model/People/Family_" + n) for n, _, _ in FAMILY_HUES]
    looks += [character("VipVisitor", "Model/People/VipVisitor"), character("Corpse", "Model/People/Corpse")]
    looks += [character("VipFamily_" + n, "Model/People/VipFamily_" + n) for n, _ in VIP_FAMILY_HATS]
    cars = [car_node("Car_" + n, "Model/Cars/Car_" + n) for n, _, _ in FAMILY_HUES]
    cars += [car_node("HearseCar", "Model/Cars/Hearse"), car_node("VipCar", "Model/Cars/VipCar"),
             car_node("VipHearseCar", "Model/Cars/VipHearse")]
    corpse = actor_node("CorpseActor", children=[
        {"name": "Coffin", "active": False,
         "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Coffin"}}]},
        lifter_slots(),
        {"name": "BoneAshBox", "active": False, "transform": {"position": vec(0, 0, 0.5)},
         "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Urn"}}]}])
    props = [{"name": "Flower", "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Flower"}}]},
             {"name": "Barrow", "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Barrow"}}]}]
    return {"name": "Templates", "active": False, "children": [
        actor_node("VisitorActor"), corpse,
        actor_node("CoffinLifter", weight=-1.0, children=[character("Character", "Model/People/Bearer")]),
        {"name": "Looks", "children": looks},
        {"name": "Cars", "children": cars},
        {"name": "Workers", "children": [worker_node(t) for t, _ in TRADES]},
        {"name": "Props", "children": props}]}


FACTORY_TEMPLATES = "Site/Factory/Templates"


# ----------------------------------------------------------------------------------------------
# Facility layouts, compact: each facility issue adds an entry here (site coordinates relative
# to the facility's centre) and the generator writes its nodes: the node "Path" with one root per
# path and a child per point, rows of slots and seats, and one root per building level with the
# model names the base loads ("Model/World<w>_Scenes/<Name>_<level>").
#
#   LAYOUTS["church"] = {"paths": [[(0, -7), (0, -3)], ...],
#                        "slots": [("Pews", 8, (-3, -2), (0, 1.1))],   # name, count, first, step
#                        "levels": 3}
# ----------------------------------------------------------------------------------------------

LAYOUTS = {}

# The entry road, relative to its centre (-47, 6): the factory stands at x -14, the lot at x 19.
# Roads: 0 car in to the queue, 1 hearse in, 2 angry car out, 3 VIP car in, 4 VIP hearse in,
# 5 empty VIP car away, 6 VIP home, 7 and 8 VIP car and hearse away when declined.
_IN, _OUT = (-14, 0), (-16, 0)
LAYOUTS["highWay"] = {"paths": [
    [(-14, -1), (8, -1)], [(-14, 2), (5, 2)], [(8, -2.5), (-16, -2.5)],
    [(-14, -1), (14, -1.5)], [(-14, 1), (12, 1.5)], [(14, -1.5), (14, -2.5), (-16, -2.5)],
    [(14, -2.5), (-16, -2.5)], [(14, -2.5), (-16, -2.5)], [(12, 2.5), (-16, 2.5)]],
    # Cars coming in on lane 0 take the next right-of-way weight as they pass; the lanes out
    # (z -2.5) stay clear of it, so a family going home keeps its number.
    "nodes": [{"name": "WeightReset", "layer": MEET_LAYER, "transform": {"position": vec(-9, 0, -0.9)},
               "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 1, 0),
                                                                "size": vec(1.0, 2, 1.0)}},
                              {"type": "WeightResetNode"}]}],
    "fields": {"highwayInPath": ["Site/Road/Path/%d" % i for i in range(9)]}}

# The lot, relative to its centre (-28, 6): two rows of six spaces either side of the lanes;
# lanes 0 and 1 in from the road's queue end, 2 and 3 out to the road's far lane. The parking
# tables open eight groups of three, so spaces 13 to 24 stand in two columns of six along a
# north aisle at x -7, the x where both lanes end: a car turns up it at once and backs in sideways.
PARKING_SPACES = 24
PARKING_AISLE_X = -7
# A car is 2.4 wide and 4.2 long: bays a car's width and a little apart, painted between.
PARKING_PITCH = 2.8
PARKING_DEPTH = 4.2


def parking_space(i):
    """Position and yaw of space i (from 0). A space's forward points into it, away from the
    aisle, so that a car backed in faces the aisle it leaves by."""
    if i < 12:
        row, col = divmod(i, 6)
        return (-7 + PARKING_PITCH * col, -4 + 8 * row), 0 if row else 180
    side, k = divmod(i - 12, 6)
    return (PARKING_AISLE_X + (4 if side == 0 else -4), 9 + PARKING_PITCH * k), 90 if side == 0 else -90


def parking_lines(h):
    """The white lines either side of every bay, on the lot's surface."""
    lines = []
    for i in range(PARKING_SPACES):
        (x, z), yaw = parking_space(i)
        across_x = yaw in (0, 180)  # the bay runs along z
        for side in (-0.5, 0.5):
            if across_x:
                size, at = vec(0.15, 0.05, PARKING_DEPTH), vec(x + side * PARKING_PITCH, h + 0.03, z)
            else:
                size, at = vec(PARKING_DEPTH, 0.05, 0.15), vec(x, h + 0.03, z + side * PARKING_PITCH)
            lines.append({"shape": 0, "size": size, "offset": at, "color": "#F0F0F0"})
    return lines


def parking_spaces_node():
    kids = []
    for i in range(PARKING_SPACES):
        (x, z), yaw = parking_space(i)
        node = {"name": "Spaces_%d" % i, "transform": {"position": vec(x, 0, z)},
                "children": [{"name": "Placeholder", "components": [
                    {"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/ParkingClosed"}}]}]}
        if yaw:
            node["transform"]["rotation"] = vec(0, yaw, 0)
        kids.append(node)
    return {"name": "Spaces", "children": kids}


LAYOUTS["parkingLot"] = {
    "paths": [[(-11, -1), (PARKING_AISLE_X, 0)], [(-11, -1), (PARKING_AISLE_X, 0.5)],
              [(7, 0), (8, -7.5), (-19, -7.5)], [(7, 0.5), (8, -7.5), (-19, -7.5)]],
    "nodes": [parking_spaces_node()],
    "fields": {"builds": [{"build": "Site/ParkingLot/Spaces/Spaces_%d" % i, "unitId": int("1001%d" % (i + 1))}
                          for i in range(PARKING_SPACES)],
               "actorInPath": ["Site/ParkingLot/Path/0", "Site/ParkingLot/Path/1"],
               "actorOutPath": ["Site/ParkingLot/Path/2", "Site/ParkingLot/Path/3"]}}


def point(name, x, z):
    return {"name": name, "transform": {"position": vec(x, 0, z)}}


def lounge_layout():
    """The staff lounge: two rooms of two benches of four seats (facing the morgue, +z), a cover
    per bench, one exit route per bearer position ending at the morgue's holding point, the line
    of standing crews and the coffin models of the lounge levels. Path 0 is the way home (its
    first point the door); paths 1 and 2 lead from the door to the cemetery and the crematorium."""
    root = "Site/StaffLounge"
    rooms = []
    for r in range(2):
        benches = [{"name": "Bench_%d" % b, "transform": {"position": vec(0, 0, -2.5 + 2.5 * b)},
                    "components": [{"type": "SeatShowWithLevel"}],
                    "children": [point("Seat_%d" % k, -1.05 + 0.7 * k, 0) for k in range(4)]}
                   for b in range(2)]
        rooms.append({"name": "Room_%d" % r, "transform": {"position": vec(-2 + 4 * r, 0, 0)},
                      "children": benches})
    masks = {"name": "Masks", "children": [
        {"name": "Mask_%d" % i, "transform": {"position": vec(-2 + 4 * (i // 2), 0, -2.5 + 2.5 * (i % 2))},
         "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/LoungeMask"}}]}
        for i in range(4)]}
    routes = {"name": "OutPath", "children": [
        {"name": "Out_%d" % i, "children": [point("door", -0.9 + 0.6 * i, 4.5),
                                              point("morgue", -0.9 + 0.6 * i, 7.5)]} for i in range(4)]}
    coffins = {"name": "Coffins", "active": False, "children": [
        {"name": "Coffin_%d" % (lv + 1),
         "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Coffin"}}]} for lv in range(3)]}
    return {
        "paths": [[(0, 4.5), (0, 2.5)],
                  [(0, 4.5), (0, 9), (18, 9), (18, 12)],
                  [(0, 4.5), (-6, 4.5), (-6, -18), (-16, -18)]],
        "nodes": rooms + [masks, routes, coffins,
                          {"name": "StandingLine", "transform": {"position": vec(3.5, 0, 3.5),
                                                                 "rotation": vec(0, -90, 0)}},
                          {"name": "CameraOffset"}],
        "fields": {
            "buildIds": [{"build": "%s/Room_%d" % (root, r), "unitId": 1501} for r in range(2)],
            "masks": root + "/Masks",
            "blackMenOutPath": ["%s/OutPath/Out_%d" % (root, i) for i in range(4)],
            "coffins": ["%s/Coffins/Coffin_%d" % (root, lv + 1) for lv in range(3)],
            "surplusBlackMenPrent": root + "/StandingLine",
            "cameraOffsetPoint": root + "/CameraOffset",
            "coffinLifter": FACTORY_TEMPLATES + "/CoffinLifter",
            "coffinAnimator": "Site/Morgue/CoffinLift",
        },
    }


LAYOUTS["staffLounge"] = lounge_layout()


# The church, relative to its centre (4, 2): a hall cut away on the camera's sides (-x, +z), the
# door in the far wall (-z), seven rows of two pews either side of the aisle (x 0), facing the
# altar (+z). Pew k of the slots is seat object k of every level model's "Seat" child.
CHURCH_ROWS = 7
CHURCH_PEW_X = 2.8  # the pew's middle, either side of the aisle
CHURCH_LEVELS = 5   # building levels of the church's level table
CHURCH_LEVEL_COLORS = ["#8A6A4A", "#7A5A3A", "#6A4A2E", "#5A3C24", "#4A2E1A"]


def church_shell(w, h, d, color, roof):
    wall = 0.4
    parts = [{"shape": 0, "size": vec(w, 0.1, d), "offset": vec(0, 0.05, 0), "color": "#D8D0C0"},
             # the far walls stand full height: the back (-z) with its door gap, and the +x side
             {"shape": 0, "size": vec(w / 2 - 1, h, wall), "offset": vec(-w / 4 - 0.5, h / 2, -d / 2), "color": color},
             {"shape": 0, "size": vec(w / 2 - 1, h, wall), "offset": vec(w / 4 + 0.5, h / 2, -d / 2), "color": color},
             {"shape": 0, "size": vec(2, h - 3, wall), "offset": vec(0, 3 + (h - 3) / 2, -d / 2), "color": color},
             {"shape": 0, "size": vec(wall, h, d), "offset": vec(w / 2, h / 2, 0), "color": color},
             {"shape": 0, "size": vec(w + 0.6, 0.4, 1.2), "offset": vec(0, h + 0.2, -d / 2), "color": roof},
             # the near walls only as a low sill
             {"shape": 0, "size": vec(wall, 0.6, d), "offset": vec(-w / 2, 0.3, 0), "color": color},
             {"shape": 0, "size": vec(w, 0.6, wall), "offset": vec(0, 0.3, d / 2), "color": color},
             # the altar and the tower over the door
             {"shape": 0, "size": vec(3, 1.1, 1), "offset": vec(0, 0.55, d / 2 - 1.2), "color": "#E8E0D0"},
             {"shape": 0, "size": vec(2, 4, 2), "offset": vec(0, h + 2, -d / 2 - 0.6), "color": color},
             {"shape": 1, "size": vec(0.4, 1.6, 0.4), "offset": vec(0, h + 4.8, -d / 2 - 0.6), "color": "#C8A040"}]
    return parts


def lounge_shell(w, h, d, color, roof):
    """Like the church: the far walls (+x, -z) full height, the near ones a sill, so that the
    benches and the resting crews show."""
    wall = 0.3
    return [{"shape": 0, "size": vec(w, 0.1, d), "offset": vec(0, 0.05, 0), "color": "#D8C8B0"},
            {"shape": 0, "size": vec(w, h, wall), "offset": vec(0, h / 2, -d / 2), "color": color},
            {"shape": 0, "size": vec(wall, h, d), "offset": vec(w / 2, h / 2, 0), "color": color},
            {"shape": 0, "size": vec(w + 0.6, 0.4, 1.0), "offset": vec(0, h + 0.2, -d / 2), "color": roof},
            {"shape": 0, "size": vec(wall, 0.5, d), "offset": vec(-w / 2, 0.25, 0), "color": color},
            {"shape": 0, "size": vec(w / 2 - 1, 0.5, wall), "offset": vec(-w / 4 - 0.5, 0.25, d / 2), "color": color},
            {"shape": 0, "size": vec(w / 2 - 1, 0.5, wall), "offset": vec(w / 4 + 0.5, 0.25, d / 2), "color": color}]


def church_pews():
    """(x, z) of every pew slot, rows from the door towards the altar, left pew first."""
    return [(side * CHURCH_PEW_X, -4.5 + 1.5 * row) for row in range(CHURCH_ROWS) for side in (-1, 1)]


def church_layout():
    root = "Site/Church"
    pews = church_pews()
    slots = {"name": "Pews", "children": [
        {"name": "Pew_%d" % i, "transform": {"position": vec(x, 0, z)}, "components": [{"type": "SeatShowWithLevel"}]}
        for i, (x, z) in enumerate(pews)]}
    levels = {"name": "Levels", "children": [{"name": "Level_%d" % (i + 1), "active": False}
                                             for i in range(CHURCH_LEVELS)]}
    return {
        # 0 in from the reception's side to the head of the aisle; 1 out from the pews;
        # 2 on towards the morgue and the cemetery after the church
        "paths": [[(-8, -9), (0, -9), (0, -6), (0, -5.5)],
                  [(0, -5.5), (0, -7.5), (2, -9)],
                  [(2, -9), (10, -9), (14, -6)]],
        "nodes": [slots, levels, {"name": "CameraOffset", "transform": {"position": vec(4.12, 0, -3.94)}}],
        "fields": {
            "builds": [{"build": "%s/Pews/Pew_%d" % (root, i), "unitId": 0} for i in range(len(pews))],
            "actorInPath": [root + "/Path/0"],
            "actorOutPath": [root + "/Path/1", root + "/Path/2"],
            "camerOffsetPoint": root + "/CameraOffset",
            "scenes": ["%s/Levels/Level_%d" % (root, i + 1) for i in range(CHURCH_LEVELS)],
            "scenesName": ["Farewell_%d" % (i + 1) for i in range(CHURCH_LEVELS)],
        },
    }


def church_level_model(level):
    """Level model "Farewell_<level>": the pews of that level, in slot order under "Seat"."""
    return {"name": "Farewell_%d" % level, "children": [
        {"name": "Seat", "children": [
            {"name": "Seat_%d" % i, "transform": {"position": vec(x, 0, z)},
             "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Pew_%d" % level}}]}
            for i, (x, z) in enumerate(church_pews())]}]}


LAYOUTS["church"] = church_layout()

# ----------------------------------------------------------------------------------------------
# Building level models of the road, the lot, the reception, the vault, the morgue and the
# staff lounge: level L shows every piece of levels 1 to L, so each level stands more built-up
# than the one before. A piece is one node with its own model (the grow-in scales each piece up
# from the ground, and every third piece sparks). Pieces are given in site offsets (x, z) with
# parts in site axes; a turned facility gets them turned back.
# ----------------------------------------------------------------------------------------------

BUILDING_LEVELS = 5  # levels of the road's, lot's, hall's, vault's, morgue's and lounge's tables

LAMP_POST = "#4A4A52"
LAMP_LIGHT = "#FFE9A0"
HEDGE = "#4F7F45"
STONE = "#B8B0A0"


def box(size, y, color, x=0.0, z=0.0):
    return {"shape": 0, "size": vec(*size), "offset": vec(x, y, z), "color": color}


def cyl(size, y, color, x=0.0, z=0.0):
    return {"shape": 1, "size": vec(*size), "offset": vec(x, y, z), "color": color}


def ball(d, y, color, x=0.0, z=0.0):
    return {"shape": 3, "size": vec(d, d, d), "offset": vec(x, y, z), "color": color}


def lamp(height=3.2):
    return [cyl((0.18, height, 0.18), height / 2, LAMP_POST), box((0.7, 0.12, 0.3), height, LAMP_POST, z=0.0),
            ball(0.4, height - 0.2, LAMP_LIGHT)]


def hedge(length, along_x=True, height=0.7):
    size = (length, height, 0.5) if along_x else (0.5, height, length)
    return [box(size, height / 2, HEDGE)]


ROAD_PIECES = [  # the entry road, centre (-47, 6), 26 x 5; cars keep within 3.4 of its middle
    [("Lamp_0", -8, -3.8, lamp()), ("Lamp_1", 4, -3.8, lamp())],
    [("Kerb_0", 0, -3.2, [box((26, 0.2, 0.3), 0.1, STONE)]), ("Kerb_1", 0, 3.2, [box((26, 0.2, 0.3), 0.1, STONE)])],
    [("Lamp_2", -2, 3.8, lamp()), ("Lamp_3", 10, 3.8, lamp())],
    [("Hedge_0", -6, -4.4, hedge(12)), ("Hedge_1", 7, -4.4, hedge(10))],
    [("Sign", -11, -4.2, [cyl((0.2, 3.4, 0.2), 1.7, LAMP_POST, x=-1.4), cyl((0.2, 3.4, 0.2), 1.7, LAMP_POST, x=1.4),
                          box((3.4, 1.2, 0.2), 3.2, "#2E5E8E"), box((2.8, 0.3, 0.22), 3.2, "#F0F0F0")]),
     ("Lamp_4", -12, 3.8, lamp())],
]

PARKING_PIECES = [  # the lot, centre (-28, 6), 14 x 12; the road comes in at its -x end and
    # cars turn up the aisle at x -7 to the north block (x -13.5 to -0.5, z 6 to 20.5)
    [("Lamp_0", 6.8, 6.4, lamp()), ("Lamp_1", 6.2, -6.6, lamp())],
    [("Booth", 6.9, 3.6, [box((1.2, 2.2, 1.2), 1.1, "#E0D8C8"), box((1.25, 0.7, 1.25), 1.6, "#8CB4C8"),
                          box((1.5, 0.2, 1.5), 2.3, "#9C4A3C")])],
    [("Lamp_2", -13.2, 20.2, lamp()), ("Lamp_3", -0.8, 20.2, lamp()), ("Hedge_0", 0.5, 6.7, hedge(10.6, height=0.6))],
    [("Hedge_1", -7, 20.8, hedge(12.4, height=0.6)),
     ("Planter_0", -14.0, 7.6, [box((0.9, 0.5, 0.9), 0.25, STONE), ball(0.9, 0.8, "#D870A0")]),
     ("Planter_1", -14.0, 18.4, [box((0.9, 0.5, 0.9), 0.25, STONE), ball(0.9, 0.8, "#E0C040")])],
    [("Flag", 0.4, 20.0, [cyl((0.12, 5.0, 0.12), 2.5, "#D0D0D8"), box((0.05, 0.9, 1.4), 4.4, "#C83C3C", z=0.7)]),
     ("Bench", 7.0, 5.3, [box((0.5, 0.1, 1.2), 0.45, "#8A6A4A"), box((0.1, 0.45, 1.2), 0.72, "#8A6A4A", x=0.22)])],
]

RECEPTION_PIECES = [  # the hall, centre (-12, 2), 10 x 10 x 4 under its roof (top at 4.5)
    [("Chimney", 3.6, -3.6, [box((0.9, 1.6, 0.9), 5.3, "#8A5A4A")]),
     ("Sign", 0, 5.2, [box((4.0, 0.9, 0.2), 3.4, "#2E4E6E"), box((3.4, 0.25, 0.22), 3.4, "#F4EBD0")])],
    [("Annex", 6.2, -1.5, [box((2.4, 3.0, 6.0), 1.5, "#E0D2B6"), box((2.8, 0.4, 6.4), 3.2, "#9C4A3C")])],
    [("Upper", 0.5, -0.5, [box((7.0, 2.4, 7.0), 5.7, "#EADFC8"), box((7.06, 0.8, 7.06), 5.9, "#8CB4C8")]),
     ("UpperRoof", 0.5, -0.5, [box((7.6, 0.5, 7.6), 7.15, "#9C4A3C")])],
    [("Tower", 3.0, -3.0, [box((2.2, 4.0, 2.2), 9.4, "#E8DCC4"), dict(cyl((1.2, 0.15, 1.2), 10.2, "#F8F4E8", z=1.15), rotation=vec(90, 0, 0)),
                           box((2.6, 0.5, 2.6), 11.6, "#9C4A3C")])],
    [("Column_%d" % i, -2.7 + 1.8 * i, 5.5, [cyl((0.45, 4.0, 0.45), 2.0, "#F4F0E6")]) for i in range(4)] +
    [("Portico", 0, 5.5, [box((7.0, 0.4, 1.0), 4.2, "#F4F0E6")]),
     ("Spire", 3.0, -3.0, [cyl((0.5, 1.6, 0.5), 12.6, "#C8A040")])],
]

VAULT_PIECES = [  # the vault, centre (-12, 14), 4 x 4 x 2.5; its money heap sits on top
    [("Plinth", 0, 0, [box((5.0, 0.3, 5.0), 0.15, STONE)]),
     ("Door", 0, 2.05, [box((1.2, 1.8, 0.12), 0.9, "#6A5420")])],
    [("Pillar_%d" % i, x, z, [cyl((0.5, 3.0, 0.5), 1.5, "#E8D890")])
     for i, (x, z) in enumerate([(2.3, -2.3), (-2.3, -2.3), (2.3, 2.3)])],
    [("Annex", 3.4, -0.6, [box((2.2, 2.0, 2.8), 1.0, "#C8A030"), box((2.5, 0.3, 3.1), 2.15, "#8C6A20")])],
    [("Cornice_%d" % i, x, z, [box(size, 2.7, "#8C6A20")])
     for i, (x, z, size) in enumerate([(0, -1.9, (4.4, 0.4, 0.5)), (1.9, 0, (0.5, 0.4, 4.4)),
                                       (0, 1.9, (4.4, 0.4, 0.5)), (-1.9, 0, (0.5, 0.4, 4.4))])],
    [("Finial_%d" % i, x, z, [ball(0.7, 3.35, "#F2C230")])
     for i, (x, z) in enumerate([(2.3, -2.3), (-2.3, -2.3), (2.3, 2.3)])] +
    [("Lion_0", -1.6, 3.0, [box((0.6, 0.5, 0.6), 0.25, STONE), ball(0.6, 0.8, "#D4AF37")]),
     ("Lion_1", 1.6, 3.0, [box((0.6, 0.5, 0.6), 0.25, STONE), ball(0.6, 0.8, "#D4AF37")])],
]

MORGUE_PIECES = [  # the morgue, centre (20, 2), 10 x 10 x 4; its rooms show on the roof
    [("Chimney_0", 3.9, -4.0, [box((0.9, 2.0, 0.9), 5.5, "#5A626C")]),
     ("Vent_0", -3.9, -4.1, [cyl((0.6, 0.6, 0.6), 4.8, "#B8C0C8")])],
    [("Annex", 6.5, -1.0, [box((3.0, 3.0, 6.0), 1.5, "#8A96A2"), box((3.4, 0.4, 6.4), 3.2, "#46505A")])],
    [("Chimney_1", 6.5, -3.2, [box((0.8, 1.8, 0.8), 4.3, "#5A626C")]),
     ("Vent_1", 6.5, 0.6, [cyl((0.6, 0.6, 0.6), 3.7, "#B8C0C8")]),
     ("Tank", 6.3, -5.0, [cyl((1.4, 2.4, 1.4), 1.2, "#C8D0D8")])],
    [("AnnexUpper", 6.5, -1.0, [box((3.0, 2.2, 6.0), 4.5, "#9AA6B2"), box((3.05, 0.7, 4.0), 4.6, "#8CB4C8"),
                                box((3.4, 0.4, 6.4), 5.8, "#46505A")])],
    [("Tower", 6.5, 3.8, [box((2.4, 7.0, 2.4), 3.5, "#9AA6B2"), box((2.46, 0.8, 2.46), 5.6, "#B87333"),
                          box((2.8, 0.5, 2.8), 7.25, "#46505A"),
                          cyl((0.9, 1.4, 0.9), 8.2, "#46505A")]),
     ("Hedge", -5.6, -1.0, hedge(5.0, along_x=False, height=0.6))],
]

LOUNGE_PIECES = [  # the staff lounge, centre (20, -10), 8 x 8, open towards the camera; its
    # benches fill x -3.4 to 3.4 between z -2.9 and 0.4, its crews come in at the door (0, 4) and
    # the crews without a bench stand along z 3.5
    [("Locker_0", -3.0, -3.55, [box((1.2, 2.0, 0.7), 1.0, "#7A8A96")])],
    [("Locker_1", -1.7, -3.55, [box((1.2, 2.0, 0.7), 1.0, "#7A8A96")]),
     ("Table", -2.5, 2.6, [box((1.6, 0.1, 0.8), 0.8, "#8A6A4A"), box((1.4, 0.75, 0.6), 0.37, "#6A4A2E")])],
    [("Plant_0", 3.4, -3.4, [cyl((0.6, 0.5, 0.6), 0.25, "#A05A3C"), ball(0.9, 0.9, HEDGE)]),
     ("Lamp", -3.5, 3.4, [cyl((0.1, 1.8, 0.1), 0.9, LAMP_POST), ball(0.45, 1.85, LAMP_LIGHT)])],
    [("Chimney", 3.5, -3.5, [box((0.8, 1.6, 0.8), 3.8, "#8A5A4A")]),
     ("Board", 1.0, -3.75, [box((2.0, 1.1, 0.1), 2.0, "#3A5A3A")])],
    [("Clock", -0.4, -3.75, [dict(cyl((0.7, 0.1, 0.7), 2.4, "#F4F0E6"), rotation=vec(90, 0, 0))]),
     ("Window_0", 3.85, -1.2, [box((0.12, 1.0, 1.6), 1.9, "#8CB4C8")]),
     ("Window_1", 3.85, 1.6, [box((0.12, 1.0, 1.6), 1.9, "#8CB4C8")])],
]

LEVEL_PIECES = {"highWay": ROAD_PIECES, "parkingLot": PARKING_PIECES, "reception": RECEPTION_PIECES,
                "vault": VAULT_PIECES, "morgue": MORGUE_PIECES, "staffLounge": LOUNGE_PIECES}

# The lounge's bench of each level: seat object k of a level model stands on bench k.
LOUNGE_BENCH_COLORS = ["#8A6A4A", "#7A5A3A", "#6A4A2E", "#5A3C24", "#4A2E1A"]
LOUNGE_CUSHION = "#3C6E8C"


def lounge_benches():
    """(x, z) of every bench, rooms in order, benches in order (the layout's Room_r/Bench_b)."""
    return [(-2 + 4 * r, -2.5 + 2.5 * b) for r in range(2) for b in range(2)]


def lounge_bench_model(level):
    color = LOUNGE_BENCH_COLORS[level - 1]
    parts = [box((2.7, 0.12, 0.7), 0.42, color),
             box((0.12, 0.4, 0.6), 0.2, color, x=-1.25), box((0.12, 0.4, 0.6), 0.2, color, x=1.25)]
    if level >= 2:
        parts.append(box((2.7, 0.6, 0.1), 0.8, color, z=-0.32))
    if level >= 3:
        parts.append(box((2.5, 0.1, 0.6), 0.52, LOUNGE_CUSHION))
    if level >= 4:
        parts += [box((0.12, 0.3, 0.6), 0.65, color, x=-1.35), box((0.12, 0.3, 0.6), 0.65, color, x=1.35)]
    if level >= 5:
        parts.append(box((2.8, 0.08, 0.12), 1.14, "#C8A040", z=-0.32))
    return {"parts": parts}


def site_of(key):
    return next(s for s in SITES if s.key == key)


def level_turn(key):
    return LAYOUTS.get(key, {}).get("yaw", 0)


def level_model(key, level):
    """Level model "<Site>_<level>": the pieces of levels 1 to `level`; the lounge's ends with its
    benches under "Seat"."""
    site = site_of(key)
    turn = level_turn(key)
    kids = []
    for pieces in LEVEL_PIECES[key][:level]:
        for name, x, z, _ in pieces:
            kids.append(posed(name, x, z, 0 if turn else None, turn=turn, components=[
                {"type": "ModelRenderer", "fields": {"model": "Model/Levels/%s/%s" % (site.name, name)}}]))
    if key == "staffLounge":
        kids.append({"name": "Benches", "children": [{"name": "Seat", "children": [
            {"name": "Seat_%d" % k, "transform": {"position": vec(x, 0, z)},
             "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/LoungeBench_%d" % level}}]}
            for k, (x, z) in enumerate(lounge_benches())]}]})
    return {"name": "%s_%d" % (site.name, level), "children": kids}


def level_models():
    m = {}
    for key, levels in LEVEL_PIECES.items():
        name = site_of(key).name
        for pieces in levels:
            for piece, _, _, parts in pieces:
                m["Model/Levels/%s/%s" % (name, piece)] = {"parts": parts}
    for level in range(1, BUILDING_LEVELS + 1):
        m["Model/Props/LoungeBench_%d" % level] = lounge_bench_model(level)
    return m



# The pianist, relative to its piano (8.6, 8): the player beside the piano, four note templates
# (pool number as the fifth character of the name) whose tappable child carries the prop on the
# props' tap layer, and the note spots in the church's side aisles and before the altar.
PROP_LAYER = 13
NOTE_COLORS = ["#202028", "#3A3AA8", "#A83A6A", "#2A8A5A"]
PIANO_AT = (8.6, 8.0)
CHURCH_AT = (4, 2)


def pianist_layout():
    root = "Site/Pianist"
    notes = []
    for i, color in enumerate(NOTE_COLORS):
        notes.append({"name": "Note%d" % (i + 1), "active": False, "children": [
            {"name": "Glyph", "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Note_%d" % (i + 1)}}]},
            {"name": "Tap", "layer": PROP_LAYER, "transform": {"position": vec(0, 0.6, 0)},
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": vec(1.2, 1.2, 1.2)}},
                            {"type": "Prop", "fields": {"propType": 0}}]}]})
    # spots in church coordinates: the side aisles and the space before the altar
    spots = [(-5.0, -3.0), (-5.0, 0.0), (-5.0, 3.0), (5.0, -2.0), (5.0, 1.0), (-1.2, 5.6), (1.6, 5.6),
             (-3.6, 5.8), (0.0, 1.5), (0.0, -2.5)]
    ox, oz = CHURCH_AT[0] - PIANO_AT[0], CHURCH_AT[1] - PIANO_AT[1]
    spot_nodes = [point("Spot_%d" % i, x + ox, z + oz) for i, (x, z) in enumerate(spots)]
    return {
        "nodes": [
            {"name": "Player", "transform": {"position": vec(-1.4, 0, 0), "rotation": vec(0, 90, 0)},
             "components": [{"type": "ModelRenderer", "fields": {"model": "Model/People/Pianist"}},
                            {"type": "Animator", "fields": {"controller": "Pianist"}}]},
            {"name": "FX_note", "active": False, "transform": {"position": vec(0, 2.2, 0)},
             "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Props/Note_1"}}]},
            {"name": "Notes", "children": notes},
            {"name": "NoteSpots", "children": spot_nodes},
        ],
        "fields": {
            "Notes": ["%s/Notes/Note%d" % (root, i + 1) for i in range(len(NOTE_COLORS))],
            "transparent": root + "/NoteSpots",
            "FX_note": root + "/FX_note",
            "Player": root + "/Player",
            "pianoplayer": root + "/Player",
        },
    }


LAYOUTS["pianoplayer"] = pianist_layout()

# The birds: a template (root, then the model with the bird and its animator) and the perches
# on the roofs and lawns of the site, in world coordinates.
BIRD_PERCHES = [(-12, 4.6, 0), (-10, 4.6, 5), (-14, 4.6, -2), (-12, 2.6, 14), (9, 5.4, -3), (9, 5.4, 6),
                (20, 4.6, 0), (22, 4.6, 4), (20, 3.1, -10), (32, 0.3, -6), (44, 0.3, 10), (-2, 0, 12),
                (-24, 0, 16), (10, 0, 14)]


def bird_pool_node():
    template = {"name": "BirdTemplate", "active": False, "children": [
        {"name": "Model", "components": [
            {"type": "ModelRenderer", "fields": {"model": "Model/Props/Bird"}},
            {"type": "Animator", "fields": {"controller": "Bird"}},
            {"type": "Bird", "fields": {"flySpeed": 10}}]}]}
    perches = {"name": "Perches", "children": [
        {"name": "Perch_%d" % i, "transform": {"position": vec(*p)}} for i, p in enumerate(BIRD_PERCHES)]}
    return {"name": "Birds", "components": [{"type": "BirdPool", "fields": {
        "bird": "Birds/BirdTemplate",
        "path": ["Birds/Perches/Perch_%d" % i for i in range(len(BIRD_PERCHES))]}}],
            "children": [template, perches]}


def church_models():
    m = {}
    for lv, color in enumerate(CHURCH_LEVEL_COLORS, 1):
        m["Model/Props/Pew_%d" % lv] = {"parts": [
            {"shape": 0, "size": vec(3.6, 0.12, 0.6), "offset": vec(0, 0.45, 0), "color": color},
            {"shape": 0, "size": vec(3.6, 0.7, 0.12), "offset": vec(0, 0.8, -0.32), "color": color},
            {"shape": 0, "size": vec(0.12, 0.45, 0.5), "offset": vec(-1.74, 0.22, 0), "color": color},
            {"shape": 0, "size": vec(0.12, 0.45, 0.5), "offset": vec(1.74, 0.22, 0), "color": color}]}
    for i, color in enumerate(NOTE_COLORS, 1):
        m["Model/Props/Note_%d" % i] = {"parts": [
            {"shape": 3, "size": vec(0.5, 0.4, 0.4), "offset": vec(0, 0.3, 0), "color": color},
            {"shape": 0, "size": vec(0.08, 0.9, 0.08), "offset": vec(0.22, 0.75, 0), "color": color},
            {"shape": 0, "size": vec(0.35, 0.12, 0.08), "offset": vec(0.38, 1.15, 0), "color": color}]}
    m["Model/People/Pianist"] = person_model("#2A2A3A", hat="#E0E0E0")
    m["Model/Props/Bird"] = {"parts": [
        {"shape": 3, "size": vec(0.45, 0.35, 0.7), "offset": vec(0, 0.3, 0), "color": "#3A3A44"},
        {"shape": 3, "size": vec(0.28, 0.28, 0.28), "offset": vec(0, 0.55, 0.3), "color": "#3A3A44"},
        {"shape": 0, "size": vec(0.08, 0.06, 0.18), "offset": vec(0, 0.55, 0.5), "color": "#E0A030"},
        {"shape": 0, "size": vec(0.9, 0.05, 0.3), "offset": vec(0, 0.38, -0.05), "color": "#2A2A30"}]}
    return m


def animation_controllers():
    """The pianist's and the birds' animator data (data/animation/)."""
    pianist = {"defaultState": "Idle",
               "parameters": [{"name": "playpiano", "type": "Bool", "defaultValue": 0}],
               "states": [{"name": "Idle", "clip": "idle", "speed": 1, "loop": True},
                          {"name": "Play", "clip": "play", "speed": 1, "loop": True}],
               "clips": [{"name": "idle", "length": 1.0, "events": []}, {"name": "play", "length": 1.0, "events": []}],
               "transitions": [
                   {"from": "Idle", "to": "Play", "hasExitTime": False, "exitTime": 1,
                    "conditions": [{"parameter": "playpiano", "mode": "If", "threshold": 0}]},
                   {"from": "Play", "to": "Idle", "hasExitTime": False, "exitTime": 1,
                    "conditions": [{"parameter": "playpiano", "mode": "IfNot", "threshold": 0}]}]}
    # A new bird flies (the fly-through ones keep that); a perching bird is set to "idle", whose
    # clip plays once and asks for the next flight at its end.
    bird = {"defaultState": "fly_1", "parameters": [],
            "states": [{"name": "idle", "clip": "idle", "speed": 1, "loop": False},
                       {"name": "idle_2", "clip": "idle_2", "speed": 1, "loop": True},
                       {"name": "fly_1", "clip": "fly", "speed": 1, "loop": True}],
            "clips": [{"name": "idle", "length": 2.0, "events": [{"time": 1.9, "function": "IdleEnd"}]},
                      {"name": "idle_2", "length": 0.5, "events": []},
                      {"name": "fly", "length": 0.6, "events": []}],
            "transitions": []}
    # A furnace idles and burns while a body is in it.
    furnace = {"defaultState": "Idle", "parameters": [],
               "states": [{"name": "Idle", "clip": "idle", "speed": 1, "loop": True},
                          {"name": "Fire", "clip": "fire", "speed": 1, "loop": True}],
               "clips": [{"name": "idle", "length": 1.0, "events": []}, {"name": "fire", "length": 1.0, "events": []}],
               "transitions": []}
    guide = "Coffin/90_coffin_2"
    rest = vec(0, COFFIN_GUIDE_REST, 0)
    up = vec(0, COFFIN_GUIDE_REST + COFFIN_RISE, 0)
    lift = {"defaultState": "prepare", "parameters": [],
            "states": [{"name": "prepare", "clip": "prepare", "speed": 1, "loop": True},
                       {"name": "Reload", "clip": "reload", "speed": 1, "loop": False}],
            "clips": [{"name": "prepare", "length": 1.0, "events": [],
                       "moves": [{"path": guide, "keys": [{"time": 0, "localPosition": rest}]}]},
                      {"name": "reload", "length": 1.0, "events": [],
                       "moves": [{"path": guide, "keys": [{"time": 0, "localPosition": rest},
                                                          {"time": 0.6, "localPosition": up}]}]}],
            "transitions": []}
    return {"Pianist": pianist, "Bird": bird, "Furnace": furnace, "CoffinLift": lift}


# The morgue, relative to its centre (20, 2): six dressing rooms in two rows of three (data ids
# 13011 to 13016, room order), the hearse's stop beside the west wall, the holding point where the
# lounge's bearer routes end (south wall), and the routes on from the routing point.
MORGUE_ROOMS = 6
MORGUE_DOOR = (-7, 5)      # where hearses stop
MORGUE_HOLD = (0, -4.5)    # the hidden holding point, at the end of the lounge's bearer routes
MORGUE_ROUTING = (-2, -7)  # the end of exit path 4
CEMETERY_GATE_FROM_MORGUE = (7, -7)  # the cemetery's gate at the head of its aisle, world (27, -5)


def morgue_room_pos(i):
    return (-3.3 + 3.3 * (i % 3), 2.5 - 3.5 * (i // 3))


COFFIN_GUIDE_REST = 1.25  # the lift's guide stands this far above the coffin it carries
COFFIN_RISE = 0.8


def coffin_lift_node(x, z):
    """The coffin lift at the holding point: a crew's coffin follows the guide
    "Coffin/90_coffin_2" up while the animator plays "Reload", and the guide goes back down on
    "prepare"."""
    return {"name": "CoffinLift", "transform": {"position": vec(x, 0, z)},
            "components": [{"type": "Animator", "fields": {"controller": "CoffinLift"}}],
            "children": [{"name": "Coffin", "children": [
                {"name": "90_coffin_2", "transform": {"position": vec(0, COFFIN_GUIDE_REST, 0)}}]}]}


def morgue_layout():
    """The morgue: per room slot child 0 the closed look (its child 0 the unlock-effect anchor),
    child 1 the open look, and its doctor (worker "Doctor", hidden until the room opens) whose
    path 0 leads to the hearse door and path 1 to the coffin point. Paths 0 and 1 of the facility
    lead to the VIP graves and to the crematorium wing; drive-in 0 brings the hearse from the
    parking lot, exit paths 0 to 4 are the cemetery, bearers to the doctor, hearse away, coffin
    out of the room and on to the routing point."""
    root = "Site/Morgue"
    rooms = []
    for i in range(MORGUE_ROOMS):
        x, z = morgue_room_pos(i)
        doctor = worker_node("Doctor")
        doctor["active"] = False
        npc = next(c for c in doctor["components"] if c["type"] == "NPC")
        base = "%s/Rooms/Room_%d" % (root, i)
        npc["fields"]["path"] = [{"pathList": ["%s/DoctorPath_0/p%d" % (base, k) for k in range(2)]},
                                 {"pathList": ["%s/DoctorPath_1/p0" % base]}]
        # Doctor paths are children of the room, so their points are relative to it.
        door_rel = (MORGUE_DOOR[0] + 1 - x, MORGUE_DOOR[1] - z)
        coffin_rel = (-x * 0.5, -1.2)
        rooms.append({"name": "Room_%d" % i, "transform": {"position": vec(x, 0, z)}, "children": [
            {"name": "Closed", "components": [{"type": "ModelRenderer", "fields": {
                "model": "Model/Placeholder/MorgueRoomClosed"}}],
             "children": [{"name": "UnlockFx", "transform": {"position": vec(0, 1, 0)}}]},
            {"name": "Open", "active": False, "components": [{"type": "ModelRenderer", "fields": {
                "model": "Model/Placeholder/MorgueRoom"}}]},
            doctor,
            {"name": "DoctorPath_0", "children": [point("p0", 0, door_rel[1]), point("p1", *door_rel)]},
            {"name": "DoctorPath_1", "children": [point("p0", *coffin_rel)]}]})
    hx, hz = MORGUE_HOLD
    rx, rz = MORGUE_ROUTING
    routes = lambda name, paths: {"name": name, "children": [
        {"name": "%s_%d" % (name, i), "children": [point("p%d" % k, x, z) for k, (x, z) in enumerate(pts)]}
        for i, pts in enumerate(paths)]}
    drive_in = routes("In", [[(-56, 5), (-56, 16), (-7, 16), MORGUE_DOOR]])
    drive_out = routes("Out", [
        [(rx, rz), CEMETERY_GATE_FROM_MORGUE],         # 0 along the road to the cemetery's gate
        [(hx, hz), (hx, hz + 1.0)],                    # 1 holding point to the doctor
        [(-7, 16), (-59, 16), (-59, 1.5), (-83, 1.5)],  # 2 the hearse away
        [(hx, hz + 0.5), (hx, -6)],                    # 3 the coffin out of the room
        [(hx, -6), (rx, rz)]])                         # 4 on to the routing point
    return {
        "paths": [[(rx, rz), (14, rz), (14, 8)],              # 0 to the VIP graves
                  [(rx, rz), (rx, -26), (-16, -26)]],         # 1 to the crematorium wing
        "nodes": [{"name": "Rooms", "children": rooms}, drive_in, drive_out,
                  point("BlackHouse", hx, hz), coffin_lift_node(hx, hz),
                  {"name": "CameraOffset", "transform": {"position": vec(0, 0, 0)}}],
        "fields": {
            "builds": [{"build": "%s/Rooms/Room_%d" % (root, i), "unitId": 13011 + i} for i in range(MORGUE_ROOMS)],
            "actorInPath": [root + "/In/In_0"],
            "actorOutPath": ["%s/Out/Out_%d" % (root, i) for i in range(5)],
            "blackHouse": root + "/BlackHouse",
            "staffLounge": "Site/StaffLounge",
            "camerOffsetPoint": root + "/CameraOffset",
            "upgradePointList": [{"build": "%s/Rooms/Room_%d" % (root, i), "unitId": 13011 + i}
                                 for i in range(MORGUE_ROOMS)] + [{"build": root + "/CameraOffset", "unitId": 13021}],
        },
    }


LAYOUTS["morgue"] = morgue_layout()


def relics_layout():
    """Relic spots, relative to the relics' centre (20, 9), in front of the morgue: one anchor per
    room, each under a holder named "Relics_Room<n>" (the twelfth character is the room, from
    1, as a tapped relic reads it), with four spots."""
    holders = []
    for i in range(MORGUE_ROOMS):
        x = -5 + 2 * i
        holders.append({"name": "Relics_Room%d" % (i + 1), "children": [
            {"name": "Anchor", "children": [point("Spot_%d" % k, x + 0.8 * (k % 2), -0.6 + 1.2 * (k // 2))
                                            for k in range(4)]}]})
    return {"nodes": holders,
            "fields": {"TransbuildId": ["Site/Relics/Relics_Room%d/Anchor" % (i + 1) for i in range(MORGUE_ROOMS)]}}


LAYOUTS["jewel"] = relics_layout()

# The vault, relative to its centre (-12, 14): the money heap (shown while it holds tips), the
# empty marker, the camera anchor and the upgrade sparkle.
LAYOUTS["vault"] = {
    "nodes": [{"name": "Fx_Mesh_money", "active": False, "transform": {"position": vec(0, 2.5, 0)},
               "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/MoneyHeap"}}]},
              {"name": "EmptyMarker", "transform": {"position": vec(0, 2.5, 0)},
               "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/EmptyMarker"}}]},
              {"name": "CameraOffset"},
              {"name": "UpgradeFx", "transform": {"position": vec(0, 3, 0)}}],
    "fields": {"triangularPyramid": "Site/Vault/EmptyMarker", "cameraOffsetPoint": "Site/Vault/CameraOffset",
               "upgradeFxPoint": "Site/Vault/UpgradeFx"}}


# Manager posts: one per configured manager, beside its building (the site of its buildType),
# under DirectorManager / Posts / group / post, each with two stroll points of its own.
MANAGER_POSTS = [(1, "reception"), (2, "parkingLot"), (3, "church"), (4, "morgue"), (5, "cemetery"),
                 (6, "staffLounge"), (7, "vault"), (8, "reception")]


def manager_posts_node(sites):
    by_key = {s.key: s for s in sites}
    groups = []
    for n, (mid, key) in enumerate(MANAGER_POSTS):
        site = by_key[key]
        w, d = site.footprint
        x, z = site.pos[0] + w / 2 + 1.0 - 2.0 * (n % 2), site.pos[2] - d / 2 - 1.5
        post = {"name": "Director_%d" % mid, "tag": "director", "transform": {"position": vec(x, 0, z)},
                "components": [{"type": "BoxCollider", "fields": {"center": vec(0, 0.9, 0), "size": vec(0.9, 1.8, 0.9)}},
                               {"type": "DirectorPost", "fields": {"id": mid, "npcType": 5, "walkSpeed": 1.5}}],
                "children": [{"name": "Path", "children": [point("Stroll_0", x - 1.5, z), point("Stroll_1", x + 1.5, z)]}]}
        # The points are laid in world units; the post's own child keeps them there once moved.
        for p in post["children"][0]["children"]:
            p["transform"]["position"] = vec(p["transform"]["position"][0] - x, 0, 0)
        groups.append({"name": "Group_%d" % mid, "children": [post]})
    return {"name": "Posts", "children": groups + [{"name": "Path"}]}


# The cemetery, relative to its centre (38, 2): seven ordinary rows of eight plots (plots along +x
# 3.85 apart, rows 6 apart along +z, each row's walkway 5.5 in front of it, -z) and two VIP rows
# of four behind them. The aisle runs along x -11; the gate sits at its head (world (27, -5)),
# where the morgue's exit path 0 brings the coffin from the routing point (world (18, -5)), and
# the bearers' way out ends at the staff lounge's door (world (20, -5.5)).
CEMETERY_SHIFT = (6, 4)  # the rows' block sits this far from the site's centre


def cem(x, z):
    return vec(x + CEMETERY_SHIFT[0], 0, z + CEMETERY_SHIFT[1])


CEMETERY_ROWS = 7
CEMETERY_PLOTS = 8
CEMETERY_VIP_ROWS = 2
CEMETERY_VIP_PLOTS = 4
CEMETERY_SPACING = 3.85
CEMETERY_LEVELS = 5
CEMETERY_FENCE_COLORS = ["#7A6A5A", "#8A7A6A", "#9A8A7A", "#AA9A8A", "#BAAA9A"]


def cemetery_plot(i, first):
    kids = [{"name": "Grave", "components": [{"type": "ModelRenderer", "fields": {
        "model": "Model/Placeholder/GraveLocked"}}]}]
    if first:
        segments = [{"name": "Segment_%d" % k, "transform": {"position": vec(CEMETERY_SPACING * (k + 0.5), 0, 0)},
                     "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/RowFence"}}]}
                    for k in range(CEMETERY_PLOTS - 1)]
        kids += [{"name": "Lock", "transform": {"position": vec(0, 0.6, 0)},
                  "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/PlotLock"}}]},
                 {"name": "Board", "active": False, "children": [{"name": "Frame", "children": [
                     {"name": "Segments", "children": segments},
                     {"name": "End", "components": [{"type": "ModelRenderer", "fields": {
                         "model": "Model/Placeholder/RowFence"}}]}]}]}]
    return {"name": "Plot_%d" % i, "transform": {"position": vec(CEMETERY_SPACING * i, 0, 0)}, "children": kids}


# The bus line, in world units: a road along the rows' west ends (x 29, between the aisle and the
# first plots, where the camera reaches) with one stop per row at its walkway, turning west along
# z -20 past the staff lounge to the depot by the reception, where three bays face north; riders
# walk from there past the reception's west side to the lot.
BUS_LINE_AT = (29, -20)      # the road's corner: the line's own origin
BUS_BAYS_X = [-16, -12, -8]  # bays at z -17, facing +z
BUS_BAY_Z = -17
BUS_DEPOT_GATE = (-4, -20)   # where buses leave the road for their bays and join it again
BUS_RIDERS_WAY = [(-20, -14), (-20, -2)]
BUS_SEATS = [(-0.6, 1.5), (0.6, 1.5), (-0.6, 0), (0.6, 0), (-0.6, -1.5), (0.6, -1.5)]


def bus_at(x, z):
    """A world point as a position under the bus line."""
    return vec(x - BUS_LINE_AT[0], 0, z - BUS_LINE_AT[1])


def bus_bay(i, x):
    seats = [{"name": "Seat_%d" % k, "transform": {"position": vec(sx, 0.6, sz)}} for k, (sx, sz) in enumerate(BUS_SEATS)]
    driver = {"name": "Bus", "tag": "npc", "layer": MEET_LAYER,
              "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 1.1, 0),
                                                                "size": vec(2.4, 2.2, 6)}},
                             {"type": "NPC", "fields": {"npcType": NPC_TYPES["Driver"], "speed": 8, "walkSpeed": 8}}],
              "children": [{"name": "Car_Minibus_1", "components": [{"type": "ModelRenderer", "fields": {
                  "model": "Model/Vehicles/Minibus"}}]},
                           {"name": "Seats", "children": seats}]}
    return {"name": "Bay_%d" % i, "layer": BUILDING_LAYER, "tag": "unit",
            "transform": {"position": bus_at(x, BUS_BAY_Z)},
            "components": [{"type": "Bus"},
                           {"type": "BuildingTag", "fields": {"buildingType": 14, "tagId": 14051}},
                           {"type": "BoxCollider", "fields": {"center": vec(0, 1.1, 0), "size": vec(3, 2.2, 6.5)}},
                           {"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/BusBay"}}],
            "children": [driver, {"name": "BusLock", "transform": {"position": vec(0, 2.5, 0)},
                                  "components": [{"type": "ModelRenderer", "fields": {
                                      "model": "Model/Placeholder/PlotLock"}}]}]}


def bus_line_node(rows_z):
    """The bus line under the cemetery: bays (child 0), stops (child 1), routes, camera anchor."""
    stops = [{"name": "Stop_%d" % k, "transform": {"position": bus_at(BUS_LINE_AT[0], z - 5.5)},
              "components": [{"type": "BusStation", "fields": {"cemeteryUnitId": 14011 + k}},
                             {"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/BusStop"}}]}
             for k, z in enumerate(rows_z)]
    route = lambda name, pts: {"name": name, "children": [
        {"name": "p%d" % i, "transform": {"position": bus_at(x, z)}} for i, (x, z) in enumerate(pts)]}
    root = "Site/Cemetery/BusLine"
    cx, cz = BUS_LINE_AT[0] - 38, BUS_LINE_AT[1] - 2  # the cemetery's centre is (38, 2)
    return {
        "name": "BusLine", "transform": {"position": vec(cx, 0, cz)},
        "components": [{"type": "ElectricVehicle", "fields": {
                           "busInPath": root + "/InPath", "busOutPath": root + "/OutPath",
                           "actorOutPath": root + "/RidersWay"}},
                       {"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/BusLine"}}],
        "children": [{"name": "Buses", "children": [bus_bay(i, x) for i, x in enumerate(BUS_BAYS_X)]},
                     {"name": "Stations", "children": stops},
                     route("InPath", [BUS_LINE_AT, BUS_DEPOT_GATE]),
                     route("OutPath", [BUS_DEPOT_GATE, BUS_LINE_AT]),
                     route("RidersWay", BUS_RIDERS_WAY),
                     {"name": "CameraOffset", "transform": {"position": bus_at(-12, BUS_BAY_Z)}}]}


def bus_line_models():
    """The road, a bay's pad, a stop's sign and the minibus."""
    (lx, lz), top = BUS_LINE_AT, max(z for z in range(-12, -12 + 6 * CEMETERY_ROWS, 6)) - 5.5
    west = BUS_BAYS_X[0] - 5
    # Laid on top of the cemetery's ground (0.3 high), which the east road runs along.
    road = [{"shape": 0, "size": vec(3, 0.06, top - lz + 3), "offset": vec(0, 0.33, (top - lz) / 2), "color": "#5A5A60"},
            {"shape": 0, "size": vec(lx - west + 1.5, 0.06, 3), "offset": vec((west - lx) / 2, 0.33, 0), "color": "#5A5A60"}]
    return {"Model/Placeholder/BusLine": {"parts": road},
            "Model/Placeholder/BusBay": {"parts": [
                {"shape": 0, "size": vec(3.2, 0.06, 6.6), "offset": vec(0, 0.12, 0), "color": "#8A8A92"}]},
            "Model/Placeholder/BusStop": {"parts": [
                {"shape": 1, "size": vec(0.2, 2.4, 0.2), "offset": vec(1.9, 1.2, 0), "color": "#D0D0D0"},
                {"shape": 0, "size": vec(0.1, 0.7, 0.9), "offset": vec(1.9, 2.4, 0), "color": "#3C8CC8"}]},
            "Model/Vehicles/Minibus": {"parts": [
                {"shape": 0, "size": vec(2.4, 1.6, 6), "offset": vec(0, 1.3, 0), "color": "#3C8CC8"},
                {"shape": 0, "size": vec(2.3, 0.6, 5), "offset": vec(0, 2.4, -0.3), "color": "#BFE0F2"},
                {"shape": 0, "size": vec(2.5, 0.3, 6.1), "offset": vec(0, 0.55, 0), "color": "#2A2A30"}]}}


def cemetery_layout():
    root = "Site/Cemetery"
    rows = [{"name": "Row_%d" % k, "transform": {"position": cem(-13, -18 + 6 * k)},
             "children": [cemetery_plot(i, i == 0) for i in range(CEMETERY_PLOTS)]} for k in range(CEMETERY_ROWS)]
    vip_rows = [{"name": "VipRow_%d" % k, "transform": {"position": cem(-13, 24 + 6 * k)},
                 "children": [cemetery_plot(i, False) for i in range(CEMETERY_VIP_PLOTS)]}
                for k in range(CEMETERY_VIP_ROWS)]
    vip_tombs = {"name": "VipTombstones", "active": False, "children": [
        {"name": "VipTomb_%d" % t, "components": [{"type": "ModelRenderer", "fields": {
            "model": "Model/Placeholder/VipTombstone_%d" % (t % 2)}}]}
        for t in range(CEMETERY_VIP_ROWS * CEMETERY_VIP_PLOTS)]}
    vip_fence = {"name": "VipFence", "active": False, "components": [{"type": "ModelRenderer", "fields": {
        "model": "Model/Placeholder/VipFence"}}]}
    tombs = {"name": "Tombstones", "active": False, "children": [
        {"name": "Tomb_%d" % t, "components": [{"type": "ModelRenderer", "fields": {
            "model": "Model/Placeholder/Tombstone_%d" % t}}],
         "children": [{"name": "fence", "components": [{"type": "ModelRenderer", "fields": {
             "model": "Model/Placeholder/TombFence_1"}}]}]} for t in range(2)]}
    routes = lambda name, paths: {"name": name, "children": [
        {"name": "%s_%d" % (name, i), "children": [point("p%d" % k, x, z) for k, (x, z) in enumerate(pts)]}
        for i, pts in enumerate(paths)]}
    gate_in = routes("In", [[(-11, -7)]])
    ways_out = routes("Out", [[(-11, -7), (-20, -7)],       # 0 families to the gate
                              [(-11, -8), (-18, -7.5)]])    # 1 bearers to the lounge door
    return {
        # 0 VIP family out, 1 VIP bearers out, 2 and 3 a worship visitor's drive in and away,
        # 4 and 5 its walk from and back to the car.
        "paths": [[(-11, 28), (-11, -7), (-20, -7)], [(-11, 27), (-11, -8), (-18, -7.5)],
                  [(-24, 40), (-14, 40)], [(-14, 40), (-24, 40)], [(-14, 38), (-11, 28)], [(-11, 28), (-14, 38)]],
        "nodes": [{"name": "Rows", "children": rows}, {"name": "VipRows", "children": vip_rows}, tombs,
                  vip_tombs, vip_fence, gate_in, ways_out,
                  # the middle of the rows: what the building's framing looks at
                  {"name": "CameraOffset", "transform": {"position": cem(1, 0)}},
                  bus_line_node([-12 + 6 * k for k in range(CEMETERY_ROWS)])],
        "fields": {
            "builds": [{"build": "%s/Rows/Row_%d" % (root, k), "unitId": 1401 * 10 + k + 1}
                       for k in range(CEMETERY_ROWS)],
            "buildsVIP": [{"build": "%s/VipRows/VipRow_%d" % (root, k), "unitId": 1409 * 10 + k + 1}
                          for k in range(CEMETERY_VIP_ROWS)],
            "actorInPath": [root + "/In/In_0"],
            "actorOutPath": [root + "/Out/Out_0", root + "/Out/Out_1"],
            "tombsTones": ["%s/Tombstones/Tomb_%d" % (root, t) for t in range(2)],
            "fences": ["Model/Placeholder/TombFence_%d" % (lv + 1) for lv in range(CEMETERY_LEVELS)],
            "cemeteryCameraOffsetPoint": root + "/CameraOffset",
            "vipTombstone": ["%s/VipTombstones/VipTomb_%d" % (root, t)
                             for t in range(CEMETERY_VIP_ROWS * CEMETERY_VIP_PLOTS)],
            "vipFences": root + "/VipFence",
            "electricVehicle": root + "/BusLine",
            "busCameraOffsetPoint": root + "/BusLine/CameraOffset",
        },
    }


LAYOUTS["cemetery"] = cemetery_layout()


# ----------------------------------------------------------------------------------------------
# The crematorium wing (world 1), each building relative to its centre (WING_SITES), fronts to
# +z on the walkway at world z WING_WALK. Rooms stand open to the camera (floor and back wall
# only) so the ceremonies, furnaces, sofas and urns show. The lock covers the whole row until
# the wing opens.
# ----------------------------------------------------------------------------------------------

WING_ROOMS = {"crematorium", "memorial", "cremation", "cremationIdle", "boneAsh", "whiteCar"}
WING_WALK = -23.0    # the walkway in front of the wing
WING_LANE = -19.5    # the buggies' lane, nearer the lounge
MEMORIAL_ROOMS = 4
FURNACES = 3
WAITING_GROUPS = 4
COLUMBARIUM_HALLS = 3
BUGGIES = 4
LOUNGE_DOOR = (19.4, -5.5)
DROP_OFF = (-19.0, -1.0)  # between the reception and the parking lot


def wing_floor(site):
    w, d = site.footprint
    return [{"shape": 0, "size": vec(w, 0.12, d), "offset": vec(0, 0.06, 0), "color": site.color},
            {"shape": 0, "size": vec(w, site.height, 0.3), "offset": vec(0, site.height / 2, -d / 2 + 0.15),
             "color": site.color},
            {"shape": 0, "size": vec(w, 0.4, 0.4), "offset": vec(0, site.height + 0.2, -d / 2 + 0.2),
             "color": site.roof or "#5A5048"}]


def wing_rel(key, x, z):
    """A world point (x, z) in the coordinates of the wing building `key`."""
    cx, _, cz = WING_SITES[key]
    return (round(x - cx, 3), round(z - cz, 3))


def model_node(name, model, pos=(0, 0, 0), active=True, rot=None, children=None):
    node = {"name": name, "transform": {"position": vec(*pos)},
            "components": [{"type": "ModelRenderer", "fields": {"model": model}}]}
    if rot is not None:
        node["transform"]["rotation"] = vec(0, rot, 0)
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def posed_point(name, x, z, yaw=0, y=0):
    return {"name": name, "transform": {"position": vec(x, y, z), "rotation": vec(0, yaw, 0)}}


def path_node(name, paths):
    """A node "name" whose children are paths (lists of local (x, z) points)."""
    return {"name": name, "children": [{"name": str(i), "children": [point("p%d" % k, x, z) for k, (x, z) in
                                                                        enumerate(pts)]}
                                       for i, pts in enumerate(paths)]}


def carrier(name, x, z):
    npc = worker_node("Cremator")
    npc["name"] = name
    npc["transform"] = {"position": vec(x, 0, z)}
    npc["children"].append(model_node("barrow", "Model/Props/Barrow", (0, 0.3, 0.8), active=False))
    return npc


def memorial_layout():
    """Four rooms in a row, 3 wide: the coffin stand at the back, four seats in front of it
    facing it (one is left out at random, a family takes three), the door on the walkway side and
    the cover shown until the room is bought. Path 0 takes the morgue's arrivals onto the walkway,
    path 2 takes the bearers to the staff lounge's door."""
    root = "Site/Memorial"
    rooms = []
    for i in range(MEMORIAL_ROOMS):
        x = -4.5 + 3 * i
        seats = [posed_point("Seat_%d" % k, -1.05 + 0.7 * k, 1.5, 180) for k in range(4)]
        rooms.append({"name": "Room_%d" % i, "transform": {"position": vec(x, 0, 0)}, "children": [
            model_node("Stand", "Model/Placeholder/CoffinStand", (0, 0, -2)),
            posed_point("CoffinSeat", 0, -2, 0, 0.9),
            {"name": "Seats", "children": seats},
            point("Door", 0, 4.5),
            model_node("blackmask", "Model/Placeholder/WingRoomMask")]})
    walk = WING_WALK - WING_SITES["memorial"][2]
    return {
        "paths": [[wing_rel("memorial", 4, -24), wing_rel("memorial", 4, WING_WALK)],
                  [],
                  [wing_rel("memorial", 10, WING_WALK), wing_rel("memorial", 12.5, WING_WALK),
                   wing_rel("memorial", 12.5, LOUNGE_DOOR[1]), wing_rel("memorial", *LOUNGE_DOOR)]],
        "nodes": [{"name": "Rooms", "children": rooms}, {"name": "CameraOffset", "transform": {
            "position": vec(0, 0, walk)}}],
        "fields": {
            "buildIds": [{"build": "%s/Rooms/Room_%d" % (root, i), "unitId": 17011 + i} for i in range(MEMORIAL_ROOMS)],
            "cameraOffsetPoint": root + "/CameraOffset",
        },
    }


def cremation_layout():
    """Three furnace rooms, 3.2 wide: the furnace at the back with its fire and the sliding tray
    in front of it, the mourning spot, the coffin carrier and the ash carrier with their barrows.
    A room's paths (in world terms): 0 the coffin carrier out to the walkway towards the memorial,
    1 back in to the furnace, 2 the ash carrier out towards the waiting room. The building's
    path 1 takes mourning families to the waiting room's door."""
    root = "Site/Cremation"
    cx, _, cz = WING_SITES["cremation"]
    rooms = []
    for i in range(FURNACES):
        x = -3.2 + 3.2 * i
        walk = WING_WALK - cz
        room_paths = [[(0, 4.5), (0, walk), (-x - 5.5, walk)],
                      [(-x - 5.5, walk), (0, walk), (0, 4.5), (0, -1.2)],
                      [(1.0, -1.8), (0, 4.5), (0, walk), (-x + 8.5, walk)]]
        furnace = model_node("Furnace", "Model/Placeholder/Furnace", (0, 0, -3.6), children=[
            model_node("Fx_IncineratorFirePlane_1", "Model/Placeholder/FurnaceFire", (0, 0, 0.95), active=False)])
        furnace["components"].append({"type": "Animator", "fields": {"controller": "Furnace"}})
        rooms.append({"name": "Room_%d" % i, "transform": {"position": vec(x, 0, 0)}, "children": [
            {"name": "StoveSeat", "transform": {"position": vec(0, 0.9, -2.6)},
             "children": [model_node("Tray", "Model/Placeholder/FurnaceTray")]},
            furnace,
            point("Door", 0, 4.5),
            posed_point("CryNode", 0.6, 1.2, 180),
            model_node("blackmask", "Model/Placeholder/WingRoomMask"),
            {"name": "NPC", "children": [carrier("npcCoffin", -1.0, -1.2), carrier("npcBoneAsh", 1.0, -1.8)]},
            path_node("Path", room_paths)]})
    walk = WING_WALK - cz
    return {
        "paths": [[], [(-3.2, walk + 0.5), (8.5, walk + 0.5)]],
        "nodes": [{"name": "BurnRoom", "children": rooms},
                  {"name": "CameraOffset", "transform": {"position": vec(0, 0, walk)}}],
        "fields": {
            "buildIds": [{"build": "%s/BurnRoom/Room_%d" % (root, i), "unitId": 18011 + i} for i in range(FURNACES)],
            "cameraOffsetPoint": root + "/CameraOffset",
        },
    }


def waiting_room_layout():
    """Four sofa groups of four seats in two rows, two sofas per group (shown once the group is
    open), and the door on the walkway."""
    groups, sofas = [], []
    for g in range(WAITING_GROUPS):
        gx, gz = -2.4 + 4.8 * (g % 2), -2.2 + 3.4 * (g // 2)
        groups.append({"name": "Seat_%d" % g, "transform": {"position": vec(gx, 0, gz)},
                       "children": [posed_point("S%d" % k, -1.2 + 0.8 * k, 0, 0) for k in range(4)]})
        for half in range(2):
            sofas.append(model_node("Sofa_%d_%d" % (g, half), "Model/Placeholder/Sofa",
                                    (gx - 0.8 + 1.6 * half, 0, gz - 0.3)))
    return {
        "nodes": [{"name": "CrematoriumIdleRoom", "children": [{"name": "Room", "children": groups + [
            {"name": "Sofa", "children": sofas}, point("Door", 0, 4.5)]}]},
                  {"name": "CameraOffset", "transform": {"position": vec(0, 0, WING_WALK - WING_SITES["cremationIdle"][2])}}],
        "fields": {"cameraOffsetPoint": "Site/CremationIdle/CameraOffset"},
    }


def columbarium_layout():
    """Three halls, 2.9 wide: a cabinet of 27 urn places on the back wall (nine columns of three,
    each column under its own cover until the capacity opens it), the storage point before it and
    the cover of a hall not yet bought. Path 0 leads in from the walkway, path 1 out towards the
    buggies."""
    root = "Site/BoneAsh"
    cx, _, cz = WING_SITES["boneAsh"]
    walk = WING_WALK - cz
    halls = []
    for i in range(COLUMBARIUM_HALLS):
        x = -2.9 + 2.9 * i
        boxes = []
        for r in range(3):
            for c in range(9):
                boxes.append(model_node("Box_%d" % (c + 9 * r), "Model/Placeholder/UrnBox",
                                        (-1.12 + 0.28 * c, 0.7 + 0.55 * r, -4.0), active=False))
        covers = [model_node("Cover_%d" % c, "Model/Placeholder/ColumnCover", (-1.12 + 0.28 * c, 0, -3.9))
                  for c in range(9)]
        halls.append({"name": "Room_%d" % i, "transform": {"position": vec(x, 0, 0)}, "children": [
            point("Door", 0, 4.5), point("StoragePoint", 0, -2.8),
            model_node("blackmask", "Model/Placeholder/WingRoomMask"),
            {"name": "LockMask", "children": covers}, {"name": "Boxes", "children": boxes},
            path_node("Path", [[(0, walk), (0, 4.5), (0, -2.2)],
                               [(0, 4.5), (0, walk), (-x + 6.5, walk)]])]})
    return {
        "nodes": [{"name": "BoneAshRoom", "children": halls},
                  {"name": "CameraOffset", "transform": {"position": vec(0, 0, walk)}}],
        "fields": {
            "buildIds": [{"build": "%s/BoneAshRoom/Room_%d" % (root, i), "unitId": 20011 + i}
                         for i in range(COLUMBARIUM_HALLS)],
            "cameraOffsetPoint": root + "/CameraOffset",
        },
    }


def buggy_layout():
    """Four bays facing the walkway, each with its buggy (a driver worker carrying the buggy's
    model and three seats) and the lock icon shown until it is bought. Path 0 is the walk to the
    cars when no buggy runs, 1 the drive to the drop-off by the parking lot, 2 the way back."""
    root = "Site/Buggies"
    bays = []
    for i in range(BUGGIES):
        driver = worker_node("Driver")
        driver["children"] += [model_node("Model", "Model/Placeholder/Buggy", active=False),
                               {"name": "Seats", "children": [posed_point("S%d" % k, -0.35 + 0.7 * (k % 2), 0.2,
                                                                          0, 0.5 - 0.0 * k)
                                                              for k in range(3)]}]
        for k, seat in enumerate(driver["children"][-1]["children"]):
            seat["transform"]["position"] = vec(-0.35 + 0.7 * (k % 2), 0.45, -0.6 * (k // 2) - 0.2)
        bays.append({"name": "Bay_%d" % i, "transform": {"position": vec(-2.7 + 1.8 * i, 0, -1.0)},
                     "children": [driver, model_node("BusLock", "Model/Placeholder/BuggyLock", (0, 0.2, 0))]})
    r = lambda x, z: wing_rel("whiteCar", x, z)
    return {
        "paths": [[r(44, WING_WALK + 1), r(12.5, WING_WALK + 1), r(12.5, -5.5), r(16, -5.5)],
                  [r(44, WING_LANE), r(-14, WING_LANE), r(-14, DROP_OFF[1]), r(*DROP_OFF)],
                  [r(-19, -3), r(-15.5, -3), r(-15.5, WING_LANE - 0.8), r(44, WING_LANE - 0.8)]],
        "nodes": [{"name": "Bus", "children": bays},
                  {"name": "CameraOffset", "transform": {"position": vec(0, 0, WING_WALK - WING_SITES["whiteCar"][2])}}],
        "fields": {"buildIds": [{"build": root + "/Bus", "unitId": 21011}],
                   "cameraOffsetPoint": root + "/CameraOffset"},
    }


def crematorium_layout():
    """The lock over the whole row: a cover over every wing building with the padlock on the
    office; the scaffolding of the countdown; and the open wing's sign."""
    cx, _, cz = WING_SITES["crematorium"]
    covers = []
    for key in ["memorial", "cremation", "cremationIdle", "boneAsh", "whiteCar"]:
        site = next(s for s in SITES if s.key == key)
        x, _, z = site.pos
        covers.append(model_node("Cover_" + key, "Model/Placeholder/WingCover_" + key, (x - cx, 0, z - cz)))
    return {
        "nodes": [{"name": "Lock", "children": [
                      {"name": "LockModel", "children": [model_node("Lock", "Model/Placeholder/Padlock", (0, 4.5, 4.2))]},
                      {"name": "Covers", "children": covers}]},
                  {"name": "Unlocking", "active": False, "children": [
                      model_node("Scaffold", "Model/Placeholder/Scaffold", (0, 0, 0))]},
                  {"name": "Unlock", "active": False, "children": [
                      model_node("Sign", "Model/Placeholder/WingSign", (0, 0, 4.6))]}],
    }


LAYOUTS["memorial"] = memorial_layout()
LAYOUTS["cremation"] = cremation_layout()
LAYOUTS["cremationIdle"] = waiting_room_layout()
LAYOUTS["boneAsh"] = columbarium_layout()
LAYOUTS["whiteCar"] = buggy_layout()
LAYOUTS["crematorium"] = crematorium_layout()


def wing_models():
    box = lambda size, offset, color: {"shape": 0, "size": vec(*size), "offset": vec(*offset), "color": color}
    m = {"Model/Placeholder/WingRoomMask": {"parts": [box((2.8, 0.5, 8.6), (0, 0.25, 0), "#2E2A28")]},
         "Model/Placeholder/CoffinStand": {"parts": [box((1.0, 0.8, 2.4), (0, 0.4, 0), "#6B5A4A")]},
         "Model/Placeholder/Furnace": {"parts": [box((2.2, 2.6, 1.8), (0, 1.3, 0), "#5A4A40"),
                                                 box((0.6, 2.0, 0.6), (0.6, 3.6, -0.4), "#4A3A30")]},
         "Model/Placeholder/FurnaceFire": {"parts": [box((1.4, 1.0, 0.05), (0, 0.9, 0), "#F07A2A")]},
         "Model/Placeholder/FurnaceTray": {"parts": [box((0.9, 0.1, 2.0), (0, 0, 0), "#A0A0A8")]},
         "Model/Placeholder/Sofa": {"parts": [box((1.5, 0.5, 0.8), (0, 0.25, 0), "#7A8F6E"),
                                              box((1.5, 0.6, 0.2), (0, 0.6, -0.35), "#6A7F5E")]},
         "Model/Placeholder/UrnBox": {"parts": [box((0.22, 0.4, 0.22), (0, 0, 0), "#D8C8A0")]},
         "Model/Placeholder/ColumnCover": {"parts": [box((0.26, 1.7, 0.1), (0, 1.25, 0), "#4A4440")]},
         "Model/Placeholder/Buggy": {"parts": [box((1.4, 0.5, 2.4), (0, 0.35, -0.4), "#F4F4F4"),
                                               box((1.4, 0.1, 1.8), (0, 1.5, -0.4), "#DADADA")]},
         "Model/Placeholder/BuggyLock": {"parts": [box((0.6, 0.6, 0.2), (0, 0.5, 0), "#E0B040")]},
         "Model/Placeholder/Padlock": {"parts": [box((1.4, 1.2, 0.4), (0, 0, 0), "#E0B040")]},
         "Model/Placeholder/Scaffold": {"parts": [box((6.4, 0.2, 8.4), (0, 2.5, 0), "#C89040"),
                                                  box((0.2, 5.0, 0.2), (3.1, 2.5, 4.1), "#C89040"),
                                                  box((0.2, 5.0, 0.2), (-3.1, 2.5, 4.1), "#C89040")]},
         "Model/Placeholder/WingSign": {"parts": [box((4.0, 1.0, 0.2), (0, 3.5, 0), "#3B3632")]}}
    for s in SITES:
        if s.key in WING_ROOMS and s.key != "crematorium":
            w, d = s.footprint
            m["Model/Placeholder/WingCover_" + s.key] = {"parts": [box((w + 0.4, 3.0, d + 0.4), (0, 1.5, 0), "#8A8580")]}
    return m


def cemetery_models():
    """Plot looks (locked, open, filled), the lock marker, row fence, tombstones and their fences."""
    m = {"Model/Placeholder/GraveLocked": {"parts": [
            {"shape": 0, "size": vec(2.6, 0.08, 3.2), "offset": vec(1.75, 0.35, -1.75), "color": "#5E7A4E"}]},
         "Model/Placeholder/GraveOpen": {"parts": [
            {"shape": 0, "size": vec(2.6, 0.08, 3.2), "offset": vec(1.75, 0.35, -1.75), "color": "#4A3626"}]},
         "Model/Placeholder/GraveFilled": {"parts": [
            {"shape": 0, "size": vec(2.2, 0.5, 2.8), "offset": vec(1.75, 0.55, -1.75), "color": "#6B5040"}]},
         "Model/Placeholder/PlotLock": {"parts": [
            {"shape": 0, "size": vec(0.8, 0.8, 0.3), "offset": vec(1.75, 0.6, -1.75), "color": "#E0B040"}]},
         "Model/Placeholder/RowFence": {"parts": [
            {"shape": 0, "size": vec(3.85, 0.8, 0.15), "offset": vec(0, 0.4, 0), "color": "#C8C0B0"}]}}
    for t, color in enumerate(["#9A9A9A", "#B0AAA0"]):
        m["Model/Placeholder/Tombstone_%d" % t] = {"parts": [
            {"shape": 0, "size": vec(1.2, 1.6, 0.35), "offset": vec(1.75, 1.1, 0.3), "color": color}]}
    for t, color in enumerate(["#C8B070", "#D8D8E0"]):
        # A monument on the grave: the VIP tombstone stands 1 above the plot.
        m["Model/Placeholder/VipTombstone_%d" % t] = {"parts": [
            {"shape": 0, "size": vec(1.8, 0.4, 1.4), "offset": vec(0, -0.8, 0), "color": "#8A8A8A"},
            {"shape": 0, "size": vec(1.3, 2.2, 0.5), "offset": vec(0, 0.5, 0), "color": color}]}
    rail = "#E8D8A0"
    m["Model/Placeholder/VipFence"] = {"parts": [
        {"shape": 0, "size": vec(3.0, 0.4, 0.12), "offset": vec(0, -0.6, 1.7), "color": rail},
        {"shape": 0, "size": vec(3.0, 0.4, 0.12), "offset": vec(0, -0.6, -1.7), "color": rail},
        {"shape": 0, "size": vec(0.12, 0.4, 3.4), "offset": vec(1.5, -0.6, 0), "color": rail},
        {"shape": 0, "size": vec(0.12, 0.4, 3.4), "offset": vec(-1.5, -0.6, 0), "color": rail}]}
    m.update(bus_line_models())
    for lv, color in enumerate(CEMETERY_FENCE_COLORS):
        m["Model/Placeholder/TombFence_%d" % (lv + 1)] = {"parts": [
            {"shape": 0, "size": vec(2.8, 0.3, 0.1), "offset": vec(1.75, 0.5, -3.4), "color": color}]}
    return m


HINTS = [("PointHand", "the vault's tip hint"), ("RemainsGuide", "the first relic's hint")]


def hints_node():
    """The registry of hints that game code shows and hides by key, each hidden until asked for."""
    return {"name": "ObjectsShowOrHide",
            "components": [{"type": "ObjectsShowOrHide", "fields": {"objectItems": [
                {"key": key, "obj": "ObjectsShowOrHide/" + key} for key, _ in HINTS]}}],
            "children": [{"name": key, "active": False, "components": [{"type": "ModelRenderer", "fields": {
                "model": "Model/Placeholder/" + key}}]} for key, _ in HINTS]}


def morgue_models():
    """Placeholders of the morgue's rooms, the vault's money heap and empty marker, and the relics."""
    m = {"Model/Placeholder/MorgueRoom": {"parts": [
            {"shape": 0, "size": vec(2.8, 0.1, 2.8), "offset": vec(0, 4.3, 0), "color": "#E8F0F4"}]},
         "Model/Placeholder/MorgueRoomClosed": {"parts": [
            {"shape": 0, "size": vec(2.8, 0.1, 2.8), "offset": vec(0, 4.3, 0), "color": "#3A3F45"}]},
         "Model/Placeholder/MoneyHeap": {"parts": [
            {"shape": 0, "size": vec(1.6, 0.6, 1.2), "offset": vec(0, 0.3, 0), "color": "#F2C230"}]},
         "Model/Placeholder/PointHand": {"parts": [
            {"shape": 0, "size": vec(0.4, 1.2, 0.4), "offset": vec(0, 2.2, 0), "color": "#F4F4F4"},
            {"shape": 3, "size": vec(0.6, 0.6, 0.6), "offset": vec(0, 3.0, 0), "color": "#F4F4F4"}]},
         "Model/Placeholder/RemainsGuide": {"parts": [
            {"shape": 1, "size": vec(1.4, 0.05, 1.4), "offset": vec(0, 0.05, 0), "color": "#F0E060"}]},
         "Model/Placeholder/EmptyMarker": {"parts": [
            {"shape": 1, "size": vec(0.6, 0.8, 0.6), "offset": vec(0, 0.4, 0), "color": "#5080C0"}]}}
    # One per relic of the handbook's table.
    hues = ["#C8A040", "#D8D8E0", "#E0E0D0", "#C08A30", "#C0C0C8", "#6A4A2A", "#A0A0B0", "#8A8A9A", "#B08040",
            "#7A3A5A"]
    for i, color in enumerate(hues, 1):
        m["Model/Jewel/Relic_%d" % i] = {"parts": [
            {"shape": 3, "size": vec(0.5, 0.5, 0.5), "offset": vec(0, 0.25, 0), "color": color}]}
    return m


RECEPTION_DESKS = 4          # receptionists 11011 to 11014
RECEPTION_LANE_Z = [6.0, 7.2, 8.4, 9.6]  # the lanes run along the hall's front, facing the camera
RECEPTION_DESK_X = 3.3       # where a served visitor stands; the receptionist 1.2 further


RECEPTION_YAW = 90  # the hall faces +x, its lanes run along its forward axis


def posed(name, x, z, yaw=None, children=None, components=None, active=True, turn=0):
    """A node at site offset (x, z) and site yaw; `turn` is the yaw of the facility it stands in,
    so that a child of a turned facility still lands at those site coordinates."""
    a = math.radians(turn)
    lx, lz = x * math.cos(a) - z * math.sin(a), x * math.sin(a) + z * math.cos(a)
    node = {"name": name, "transform": {"position": vec(lx, 0, lz)}}
    if yaw is not None:
        node["transform"]["rotation"] = vec(0, yaw - turn, 0)
    if not active:
        node["active"] = False
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def placeholder(name, model, x, z, yaw=None, active=True, turn=0):
    return posed(name, x, z, yaw, components=[{"type": "ModelRenderer", "fields": {"model": model}}],
                 active=active, turn=turn)


# Between the VIP's seat and each family seat: wide enough that a member walking in at a slant
# does not touch the seated VIP (contact boxes of 0.8) and wait there for good.
VIP_FAMILY_SPACING = 1.2


def reception_layout():
    """The reception: four desks along the hall's front (+z, the camera's side), one queue lane
    per desk from the parking lot's side, two exit routes toward the church, the VIP desk on the
    lot side, the flower stand at the church end, the passenger-flow billboard by the lot and a
    sliding door over the lane entrances. Hall paths: 0 the VIP's walk to the VIP desk, 1 the
    VIP's way out, 2 and 3 the VIP family's seats, 4 from the flower stand (its first point, where
    a buyer stands) toward the church. PathDirection turns the walk from a parked car toward the
    hall (+x)."""
    root = "Site/Reception"
    P = lambda *a, **k: posed(*a, turn=RECEPTION_YAW, **k)  # site offsets in the turned hall
    Q = lambda *a, **k: placeholder(*a, turn=RECEPTION_YAW, **k)
    worker = lambda name, x, z, yaw, active: dict(P(name, x, z, yaw, active=active), **{
        k: v for k, v in worker_node("Reception").items() if k not in ("name",)})
    desks = [worker("Desk_%d" % i, RECEPTION_DESK_X + 1.2, z, -90, False) for i, z in enumerate(RECEPTION_LANE_Z)]
    counters = [Q("Counter_%d" % i, "Model/Placeholder/ReceptionCounter", RECEPTION_DESK_X + 0.6, z)
                for i, z in enumerate(RECEPTION_LANE_Z)]
    lanes = [P("Lane_%d" % i, 0, 0, children=[P("p0", -6, z), P("p1", -4, z),
                                                   P("p2", RECEPTION_DESK_X, z)])
             for i, z in enumerate(RECEPTION_LANE_Z)]
    exits = [P("Exit_0", 0, 0, children=[P("p0", 6, 6.0), P("p1", 8.5, 5.0)]),
             P("Exit_1", 0, 0, children=[P("p0", 6, 10.2), P("p1", 8.5, 9.0)])]
    vip_seat = (-6.6, 0.0)
    hall_paths = [
        [P("p0", -9, 1.5), P("p1", vip_seat[0], vip_seat[1], 90)],
        [P("p0", -8, -4.5), P("p1", 8.5, -4.5)],
        [P("p0", -9, -1.0), P("p1", vip_seat[0], -VIP_FAMILY_SPACING, 90)],
        [P("p0", -9, 2.5), P("p1", vip_seat[0], VIP_FAMILY_SPACING, 90)],
        [P("p0", 5.6, 11.0), P("p1", 7, 10.6), P("p2", 8.5, 9.6)],
    ]
    seller = worker("FlowerSeller", 6.6, 11.0, -90, False)
    seller["children"] = seller.get("children", []) + [{"name": "Marker"}]
    vip = worker("VipDesk", -5.4, 0.0, -90, True)
    door = P("Door", -5.2, 7.8, 90, components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 1, 0), "size": vec(5, 2, 1.2)}},
        {"type": "ReceptionDoor", "fields": {"doorMoveType": 0, "doorType": 0,
                                             "leftDoor": root + "/Door/Left", "rightDoor": root + "/Door/Right"}}],
        children=[posed("Left", 0, 0, children=[placeholder("Leaf", "Model/Placeholder/DoorLeaf", 1.25, 0)]),
                  posed("Right", 0, 0, children=[placeholder("Leaf", "Model/Placeholder/DoorLeaf", -1.25, 0)])])
    door["layer"] = MEET_LAYER
    nodes = [
        {"name": "Desks", "children": desks},
        {"name": "Counters", "children": counters},
        {"name": "Lanes", "children": lanes},
        {"name": "Exits", "children": exits},
        vip, Q("VipTable", "Model/Placeholder/ReceptionCounter", -6.0, 0.0, 90),
        seller,
        Q("FlowerPlaceholder", "Model/Placeholder/FlowerPlaceholder", 6.6, 11.0),
        Q("FlowerStand", "Model/Placeholder/ReceptionCounter", 6.0, 11.0, 90),
        P("Billboard_1", -6.5, 11.5, active=False, children=[
            placeholder("Board", "Model/Placeholder/Billboard", 0, 0, -45), {"name": "Marker"}]),
        P("PathDirection", 0, 0, -90),
        P("Table", RECEPTION_DESK_X + 0.6, 7.8),
        door,
    ]
    return {
        "yaw": RECEPTION_YAW,
        "path_nodes": hall_paths,
        "nodes": nodes,
        "fields": {
            "builds": [{"build": "%s/Desks/Desk_%d" % (root, i), "unitId": 11011 + i}
                       for i in range(RECEPTION_DESKS)],
            "actorInPath": ["%s/Lanes/Lane_%d" % (root, i) for i in range(RECEPTION_DESKS)],
            "actorOutPath": [root + "/Exits/Exit_0", root + "/Exits/Exit_1"],
            "vipNpc": root + "/VipDesk",
            "flowersNpc": root + "/FlowerSeller",
            "tableposition": root + "/Table",
            "flowerPosion": root + "/FlowerSeller/Marker",
            "passengerFlowBillboard": root + "/Billboard_1/Marker",
            "flowerOccupiedObject": [root + "/FlowerPlaceholder"],
        },
    }


def reception_models():
    return {
        "Model/Placeholder/ReceptionCounter": {"parts": [
            {"shape": 0, "size": vec(0.6, 1.0, 1.0), "offset": vec(0, 0.5, 0), "color": "#7A5230"}]},
        "Model/Placeholder/FlowerPlaceholder": {"parts": [
            {"shape": 0, "size": vec(1.0, 0.6, 1.0), "offset": vec(0, 0.3, 0), "color": "#A0A0A0"}]},
        "Model/Placeholder/Billboard": {"parts": [
            {"shape": 1, "size": vec(0.25, 3.0, 0.25), "offset": vec(0, 1.5, 0), "color": "#606068"},
            {"shape": 0, "size": vec(3.0, 1.6, 0.2), "offset": vec(0, 3.6, 0), "color": "#E8B040"}]},
        "Model/Placeholder/DoorLeaf": {"parts": [
            {"shape": 0, "size": vec(2.4, 1.6, 0.15), "offset": vec(0, 0.8, 0), "color": "#8CB4C8"}]},
    }


LAYOUTS["reception"] = reception_layout()

# Every facility with level models gets one level root per building level.
for _key in LEVEL_PIECES:
    LAYOUTS[_key]["levels"] = BUILDING_LEVELS


def layout_children(layout):
    nodes = []
    if layout.get("paths"):
        nodes.append({"name": "Path", "children": [
            {"name": str(i), "children": [{"name": "p%d" % k, "transform": {"position": vec(x, 0, z)}}
                                          for k, (x, z) in enumerate(points)]}
            for i, points in enumerate(layout["paths"])]})
    if layout.get("path_nodes"):
        # Points with a facing of their own (a seat's last point turns the sitter).
        nodes.append({"name": "Path", "children": [{"name": str(i), "children": points}
                                                   for i, points in enumerate(layout["path_nodes"])]})
    for name, count, (x0, z0), (dx, dz) in layout.get("slots", []):
        per_row = layout.get("slot_rows", {}).get(name, count)
        kids = []
        for i in range(count):
            row, col = divmod(i, per_row)
            node = {"name": "%s_%d" % (name, i),
                    "transform": {"position": vec(x0 + dx * col, 0, z0 + dz * col + 8 * row)}}
            if row % 2:
                node["transform"]["rotation"] = vec(0, 180, 0)
            if layout.get("slot_child"):
                child = {"name": layout["slot_child"]}
                # What stands in a slot until it is bought (hidden when the slot opens).
                if layout.get("slot_child_model"):
                    child["components"] = [{"type": "ModelRenderer", "fields": {"model": layout["slot_child_model"]}}]
                node["children"] = [child]
            kids.append(node)
        nodes.append({"name": name, "children": kids})
    levels = layout.get("levels", 0)
    if levels:
        nodes.append({"name": "Levels", "children": [{"name": "Level_%d" % (i + 1), "active": False}
                                                     for i in range(levels)]})
    # A facility with nodes of its own shape (rooms, covers, routes) builds them itself.
    nodes.extend(layout.get("nodes", []))
    return nodes


def layout_fields(site, layout):
    fields = dict(layout.get("fields", {}))
    levels = layout.get("levels", 0)
    if levels:
        fields["scenes"] = ["Site/%s/Levels/Level_%d" % (site.name, i + 1) for i in range(levels)]
        fields["scenesName"] = ["%s_%d" % (site.name, i + 1) for i in range(levels)]
    return fields


# ----------------------------------------------------------------------------------------------
# Upgrade anchors: one pass over the facility roots present in a world, after their own layouts.
# Each root gets an "UpgradeAnchors" group with the next-upgrade pointers and the upgrade-effect
# anchors of its units, the building marker, and a lock sign per building level at which the
# world's level table adds units (at the slot of the first of them the facility lists, else at a
# corner of the site). Roots are found by their facility component, so a root another layout
# renames or moves keeps its anchors.
# ----------------------------------------------------------------------------------------------

ANCHOR_BUILDINGS = {"ParkingLot": 10, "Reception": 11, "Church": 12, "Morgue": 13, "Cemetery": 14,
                    "StaffLounge": 15, "Vault": 16, "Memorial": 17, "Cremation": 18, "CremationIdle": 19,
                    "BoneAsh": 20, "WhiteCar": 21}
LEVEL_TABLES = {10: "parkingTable", 11: "hallTable", 12: "farewellTable", 13: "embalmingTable",
                14: "cemeteryTable", 15: "staffTable", 16: "vaultTable", 17: "memorialTable",
                18: "cremationTable", 19: "cremationIdleTable", 20: "boneAshTable", 21: "whiteCarTable"}
# The units whose next purchase the upgrade panel points at, and those that play the effect.
POINTER_UNITS = {11: [1101, 1103, 1104, 1105], 12: [1201], 13: [1301], 14: [1405], 15: [1501],
                 18: [1801], 21: [2101]}
FX_UNITS = {10: [1001], 11: [1101, 1103, 1105], 13: [1301], 16: [1601], 17: [1701], 18: [1801], 20: [2001]}
FX_SCALE = {1103: 1.4, 1601: 0.8}
MARKER_ORDER = [11, 13, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21]
SIGN_ABOVE = 1.4  # a sign's board above the site's roof
SIGN_STEP = 2.8   # each later level's sign stands this much higher, so neighbours do not overlap
SIGN_CANVAS_SCALE = 0.015
ANCHORS = "UpgradeAnchors"


def upgrade_models():
    return {
        # A gold arrow hovering over the spot the next purchase fills.
        "Model/Placeholder/UpgradePointer": {"parts": [
            {"shape": 0, "size": vec(0.35, 1.2, 0.35), "offset": vec(0, 2.6, 0), "color": "#FFC21A"},
            {"shape": 0, "size": vec(1.0, 0.5, 1.0), "offset": vec(0, 1.85, 0), "rotation": vec(0, 45, 0),
             "color": "#FFC21A"},
            {"shape": 0, "size": vec(0.5, 0.4, 0.5), "offset": vec(0, 1.45, 0), "rotation": vec(0, 45, 0),
             "color": "#FFD95A"}]},
        # A short-lived burst of sparks where a unit was bought.
        "Model/Placeholder/UpgradeFx": {"parts": [
            {"shape": 3, "size": vec(0.5, 0.5, 0.5), "offset": vec(dx, 1.2 + dy, dz), "color": "#FFF27A"}
            for dx, dy, dz in [(1, 0, 0), (-1, 0, 0), (0, 0, 1), (0, 0, -1), (0, 0.8, 0), (0.7, 0.5, 0.7)]]},
        # The building marker: a disc on a stalk, tinted by what can be bought.
        "Model/Placeholder/UpgradeMarker": {"parts": [
            {"shape": 1, "size": vec(0.15, 0.8, 0.15), "offset": vec(0, 0.4, 0), "color": "#FFFFFF"},
            {"shape": 3, "size": vec(0.9, 0.9, 0.9), "offset": vec(0, 1.2, 0), "color": "#FFFFFF"}]},
        # The tutorial's plain lock.
        "Model/Placeholder/Padlock": {"parts": [
            {"shape": 0, "size": vec(1.0, 0.8, 0.4), "offset": vec(0, 0.4, 0), "color": "#C8A040"},
            {"shape": 1, "size": vec(0.7, 0.6, 0.2), "offset": vec(0, 0.95, 0), "color": "#8A8A92"}]},
        # The ground plate a sign holds back: a new place that can now be bought.
        "Model/Placeholder/BuildSpot": {"parts": [
            {"shape": 0, "size": vec(2.0, 0.06, 2.0), "offset": vec(0, 0.05, 0), "color": "#F4E08A"}]},
    }


def first_levels(world):
    """Building id -> {level: [data ids the level row lists first]} for levels above 1."""
    with open(os.path.join(DATA, "GameData", "game_scene_data_%d.json" % world), encoding="utf-8") as f:
        tables = json.load(f)
    out = {}
    for building, name in LEVEL_TABLES.items():
        seen, late = set(), {}
        for row in sorted(tables.get(name, []), key=lambda r: r.get("level", 0)):
            for data_id in row.get("unitDataIDList", []):
                if data_id in seen:
                    continue
                seen.add(data_id)
                if row.get("level", 0) > 1:
                    late.setdefault(row["level"], []).append(data_id)
        out[building] = late
    return out


def local_position(root, path):
    """The position, in the root's own frame, of the node at `path` (names below the root), or
    None. Nodes turn about y only."""
    node, pos, yaw = root, [0.0, 0.0, 0.0], 0.0
    for name in path:
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
        t = node.get("transform", {})
        x, y, z = (t.get("position") or [0, 0, 0])
        a = math.radians(yaw)
        # A turn by yaw about y, as the engine's Euler angles make it.
        pos = [pos[0] + x * math.cos(a) + z * math.sin(a), pos[1] + y, pos[2] - x * math.sin(a) + z * math.cos(a)]
        yaw += (t.get("rotation") or [0, 0, 0])[1]
    return pos


def slot_paths(root):
    """Data id -> the slot's path below the root, from the facility's slot lists."""
    prefix = "Site/%s/" % root["name"]
    slots = {}
    for c in root.get("components", []):
        for key in ("builds", "buildIds"):
            for entry in (c.get("fields") or {}).get(key, []) or []:
                if isinstance(entry, dict) and str(entry.get("build", "")).startswith(prefix):
                    slots.setdefault(entry.get("unitId"), entry["build"][len(prefix):].split("/"))
    return slots


def tip_item(name, building, unit, model, transform=None):
    node = {"name": name, "components": [
        {"type": "UpgradeTipItem", "fields": {"buildingType": building, "focusOnUnitId": unit}},
        {"type": "ModelRenderer", "fields": {"model": model}}]}
    if transform:
        node["transform"] = transform
    return node


def lock_sign(root_path, building, level, at, height):
    """A sign for `level` at `at` (root frame), its board `height` above the ground, and the spot
    it holds back on the ground below."""
    sign_name, spot_name = "Sign_L%d" % level, "Spot_L%d" % level
    base = "%s/%s/%s" % (root_path, ANCHORS, sign_name)
    # The canvas sits on a plain node: a canvas's own rectangle would put it back on the ground.
    board = {"name": "LevelTip", "transform": {"position": vec(0, height, 0)}, "children": [{
        "name": "Face", "transform": {"scale": vec(SIGN_CANVAS_SCALE, SIGN_CANVAS_SCALE, SIGN_CANVAS_SCALE)},
        "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "sizeDelta": [280, 130]}},
            {"type": "Canvas", "fields": {"renderMode": 1, "faceCamera": True}}],
        "children": [{"name": "Board", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"sprite": "UI/board_bg", "raycastTarget": False}}],
            "children": [{"name": "Text", "transform": {"position": vec(0, 0, -1)}, "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "sizeDelta": [-16, -12]}},
                {"type": "Text", "fields": {"text": "", "fontSize": 30, "color": "#2B3A33", "alignment": 4,
                                            "raycastTarget": False, "fontStyle": 1}}]}]}]}]}
    lock = {"name": "LockTip", "active": False, "transform": {"position": vec(0, height - 0.6, 0)},
            "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/Padlock"}}]}
    sign = {"name": sign_name, "transform": {"position": vec(*at)}, "children": [board, lock],
            "components": [{"type": "LockUI", "fields": {
                "levelTip": base + "/LevelTip", "lockTip": base + "/LockTip",
                "hideShowObjs": ["%s/%s/%s" % (root_path, ANCHORS, spot_name)],
                "buildingType": building, "focusOnBuildingLevel": level}}]}
    spot = {"name": spot_name, "transform": {"position": vec(*at)},
            "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/BuildSpot"}}]}
    return [sign, spot]


def upgrade_anchor_pass(site_children, sites, world):
    """Adds the anchors to every facility root present; returns the scene's UpgradeTips root and
    points the building-status listener at the markers."""
    heights = {s.name: s for s in sites}
    levels = first_levels(world)
    pointers, effects, markers = [], [], {}
    for root in site_children:
        kinds = [c["type"] for c in root.get("components", [])]
        building = next((ANCHOR_BUILDINGS[k] for k in kinds if k in ANCHOR_BUILDINGS), None)
        if building is None:
            continue
        site = heights.get(root["name"])
        height = site.height if site else 2.0
        w, d = site.footprint if site else (4, 4)
        root_path = "Site/" + root["name"]
        group = []
        for unit in POINTER_UNITS.get(building, []):
            group.append(tip_item("Pointer_%d" % unit, building, unit, "Model/Placeholder/UpgradePointer"))
            pointers.append("%s/%s/Pointer_%d" % (root_path, ANCHORS, unit))
        for unit in FX_UNITS.get(building, []):
            s = FX_SCALE.get(unit, 1.0)
            group.append(tip_item("Fx_%d" % unit, building, unit, "Model/Placeholder/UpgradeFx",
                                  {"scale": vec(s, s, s)}))
            effects.append("%s/%s/Fx_%d" % (root_path, ANCHORS, unit))
        group.append({"name": "Marker", "transform": {"position": vec(0, height + 0.8, 0)},
                      "components": [{"type": "ModelRenderer", "fields": {"model": "Model/Placeholder/UpgradeMarker"}}]})
        markers[building] = "%s/%s/Marker" % (root_path, ANCHORS)
        slots = slot_paths(root)
        for k, (level, data_ids) in enumerate(sorted(levels.get(building, {}).items())):
            at = None
            for data_id in data_ids:
                if data_id in slots:
                    at = local_position(root, slots[data_id])
                    if at:
                        break
            if at is None:
                # No slot of its own: along the site's front edge, one place per level.
                at = [-w / 2 + 1.5 + 2.5 * k, 0, d / 2 - 1]
            group += lock_sign(root_path, building, level, [at[0], 0, at[2]], height + SIGN_ABOVE + SIGN_STEP * k)
        root.setdefault("children", []).append({"name": ANCHORS, "children": group})
    status = next((r for r in site_children
                   if any(c["type"] == "ListenerBuildingStatus" for c in r.get("components", []))), None)
    if status:
        order = [markers[b] for b in MARKER_ORDER if b in markers]
        for c in status["components"]:
            if c["type"] == "ListenerBuildingStatus":
                c.setdefault("fields", {})["aimTipRenderers"] = order if len(order) >= 12 else order[:7]
    return {"name": "UpgradeTips", "components": [{"type": "UpgradeTips", "fields": {
        "upgradeTipItems": pointers, "upgradeFxItems": effects}}]}


# ----------------------------------------------------------------------------------------------
# Renovation points: one RestorePoint per record of the world's repair table, on the facility root
# of its building, with a hidden marker over the roof's front corner whose tappable part is tagged
# "repairPoint" (a tap layer of the hub).
# ----------------------------------------------------------------------------------------------

REPAIR_TAP_LAYER = 12
REPAIR_MARKER = "Model/Placeholder/RepairMarker"


def repair_models():
    return {
        # A hammer over a plank: something here wants mending.
        REPAIR_MARKER: {"parts": [
            {"shape": 0, "size": vec(1.6, 0.25, 0.5), "offset": vec(0, 0.2, 0), "color": "#A0683A"},
            {"shape": 1, "size": vec(0.18, 1.2, 0.18), "offset": vec(0.2, 0.9, 0), "rotation": vec(0, 0, 30),
             "color": "#7A5230"},
            {"shape": 0, "size": vec(0.7, 0.3, 0.35), "offset": vec(-0.1, 1.5, 0), "rotation": vec(0, 0, 30),
             "color": "#D9D9DE"}]},
    }


def repair_point_pass(site_children, sites, world):
    from gen_game_data import repairs
    points, _ = repairs(world)
    count = {}
    for p in points["repairPoints"]:
        count[p["buildingId"]] = count.get(p["buildingId"], 0) + 1
    by_name = {s.name: s for s in sites}
    for root in site_children:
        kinds = [c["type"] for c in root.get("components", [])]
        building = next((ANCHOR_BUILDINGS[k] for k in kinds if k in ANCHOR_BUILDINGS), None)
        if building not in count:
            continue
        site = by_name.get(root["name"])
        w, d = site.footprint if site else (4, 4)
        h = site.height if site else 2.0
        for i in range(count[building]):
            name = "RepairPoint_%d" % i
            marker = "Site/%s/%s/Marker" % (root["name"], name)
            root.setdefault("children", []).append({
                "name": name, "transform": {"position": vec(-w / 2 + 1.0 + 2.0 * i, h + 1.2, d / 2 - 1.0)},
                "components": [{"type": "RestorePoint", "fields": {"showPoint": marker, "buildingType": building}}],
                "children": [{"name": "Marker", "active": False, "children": [{
                    "name": "Tap", "tag": "repairPoint", "layer": REPAIR_TAP_LAYER,
                    "components": [{"type": "ModelRenderer", "fields": {"model": REPAIR_MARKER}},
                                   {"type": "BoxCollider", "fields": {"center": vec(0, 0.8, 0),
                                                                      "size": vec(1.8, 1.8, 1.0)}}]}]}]})


# The HUD canvas's pop-ups and overlays above the HUD, in draw order (the reward bursts over the
# panels, the toast last, so it shows over every panel).
HUD_PANELS = ["BulletCharPanel", "ExplainPanel", "ResourcesTips", "SettingsUI", "ResultUI", "UIEffect"]


def review_dialog():
    # The rating prompt's dialog: what it asks and the one button that answers it.
    rate = button("ReviewButton", (0.5, 0.0), (0, 110), "Rate", size=(320, 110), font=40, color="#E9894A")
    rate["components"][-1]["fields"] = {"onClickCalls": [
        {"target": "Canvas/Additional/ReviewUI", "type": "ReviewUI", "method": "ShowReview"}]}
    return {"name": "Dialog", "components": [rect(size=(800, 520)), {"type": "Image", "fields": {"sprite": "UI/panel"}}],
            "children": [label("Text", (0.5, 1.0), (0, -170), (700, 200), 40, "#3A2E28", 4,
                               "Enjoying the home? A rating in the store helps a lot."),
                         rate]}


def hud_node():
    # The HUD canvas: the HUD prefab (kept clear of the screen's cut-out by SafeArea_All, with the
    # filler "Safe_Image" over the cut-out), the manager panel beside it, the overlays above it
    # and the toast.
    return {
        "name": "Canvas",
        "components": [
            rect(stretch=True),
            {"type": "Canvas", "fields": {"scaleMode": 1, "referenceResolution": [1080, 1920],
                                          "matchWidthOrHeight": 0.5}},
        ],
        "children": [
            # The HUD's own file can't reach the scene's hub, so the scene wires the settings
            # button to it.
            {"prefab": "UI/PlayUI", "overrides": [
                {"path": ".", "components": [{"type": "PlayUI", "fields": {
                    "directorPanel": "Canvas/DirectorPlane",
                    "bulletCharPanel": "Canvas/BulletCharPanel"}}]},
                {"path": "SettingButton", "components": [{"type": "Button", "fields": {
                    "onClickCalls": [{"target": "GameManager", "method": "ShowSettings"}]}}]},
                {"path": "AdsCtrl", "components": [{"type": "AdsCtrl", "fields": {
                    "planeperfab": "GameSceneManager/Ads/OfferPlane"}}]},
                {"path": "StarRewardPanel", "components": [{"type": "StarRewardPanel", "fields": {
                    "handGuide": "Canvas/Additional/HandGuide"}}]}],
             "components": [{"type": "SafeArea_All"}]},
            # The manager panel (tools/director_panel_prefab.py); its dot is on the HUD's button.
            {"prefab": "UI/DirectorPlane", "name": "DirectorPlane", "overrides": [
                {"path": ".", "components": [{"type": "DirectorPanel", "fields": {
                    "redNode": "Canvas/PlayUI/ManagerButton/RedNode"}}]}]},
            # The shop (tools/shop_panel_prefab.py), and the chest screen over it
            # (tools/chest_panel_prefab.py) so a chest bought there opens on top.
            # The draw-order keeper: when the scene starts the HUD's currency bar (and a shop window
            # already reached) comes under it, the bar drawn over the shop window; the shop's own
            # confirmations, after it, stay over both.
            {"name": "UIOrder", "components": [rect(stretch=True), {"type": "UIOrder"}]},
            {"prefab": "UI/ShopPanel", "name": "ShopPanel"},
            {"prefab": "UI/ChestPanel", "name": "ChestPanel"},
            {"name": "Additional", "components": [rect(stretch=True)], "children": [
                {"name": "ReviewUI", "active": False, "components": [
                    rect(stretch=True), {"type": "ReviewUI"},
                    {"type": "Image", "fields": {"sprite": "UI/dim"}}],
                 "children": [review_dialog()]},
                # The pointing hand (tools/hand_guide_prefab.py), over the HUD and the manager
                # panel; its tour starts at the HUD's manager button.
                {"prefab": "UI/HandGuide", "name": "HandGuide", "overrides": [
                    {"path": ".", "components": [{"type": "HandGuide", "fields": {
                        "managerButton": "Canvas/PlayUI/ManagerButton"}}]}]}]},
        ] + [{"prefab": "UI/" + name, "name": name} for name in HUD_PANELS] + [
            {"name": "Safe_Image", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "sizeDelta": [0, 0]}},
                {"type": "Image", "fields": {"sprite": "UI/white", "color": "#2E3B36", "raycastTarget": False}}]},
            {"prefab": "UI/Toast", "name": "Toast"},
        ],
    }


def switch_screen_node():
    # The world-switch loading screen: hidden until a switch, then the target world's card,
    # name, a tip and the bar.
    def text(name, anchor, size, font, color):
        return {"name": name, "components": [rect(anchor, (0, 0), size),
                                             {"type": "Text", "fields": {"fontSize": font, "alignment": 4,
                                                                         "color": color}}]}
    return {
        "name": "Switchmaploading",
        "components": [
            rect(stretch=True),
            {"type": "Canvas", "fields": {"sortingOrder": 150, "scaleMode": 1, "referenceResolution": [1080, 1920],
                                          "matchWidthOrHeight": 0.5}},
            {"type": "Switchmaploading", "fields": {
                "progress": "Switchmaploading/loading/progressbg/progress",
                "loading": "Switchmaploading/loading",
                "worldicon": "Switchmaploading/loading/worldicon",
                "worldname": "Switchmaploading/loading/worldname",
                "TipText": "Switchmaploading/loading/TipText"}},
        ],
        "children": [{
            "name": "loading", "active": False,
            "components": [rect(stretch=True), {"type": "Image", "fields": {"sprite": "UI/white", "color": "#2E3B36"}}],
            "children": [
                {"name": "worldicon", "components": [rect((0.5, 0.6), (0, 0), (640, 640)),
                                                     {"type": "Image", "fields": {"sprite": "UI/world_card_1"}}]},
                text("worldname", (0.5, 0.36), (900, 120), 64, "#F4EEE4"),
                {"name": "progressbg", "components": [
                    rect((0.5, 0.2), (0, 0), (760, 40)),
                    {"type": "Image", "fields": {"sprite": "UI/white", "color": "#1B2421"}}],
                 "children": [{"name": "progress", "components": [
                     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                          "sizeDelta": [-8, -8]}},
                     {"type": "Image", "fields": {"sprite": "UI/white", "color": "#C9A66B", "type": 1,
                                                  "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}}]}]},
                text("TipText", (0.5, 0.14), (900, 120), 36, "#E6DED2"),
            ],
        }],
    }


# ---- offers: the plane's markers and template, the pick-up spawners --------------------------
# The plane flies in high from the west, lands on the lawn north of the parking lot and leaves
# to the east; the pick-ups appear on free spots of the lawns and paths.
PLANE_MARKERS = {"Start": (-100, 14, 30), "airport": (-25, 0, 17), "end": (70, 14, 50)}
PICKUP_POINTS = [(-20, -5), (-3, -7), (12, -5), (-36, -3), (28, -16), (-2, 11), (-22, 20), (12, 14)]
# (spawner, component, tag, data id, most at once, model)
PICKUP_SPAWNERS = [("CoinBags", "BagOfCoins", "SceneMoney", 101, 2, "Model/Offers/CoinBag"),
                   ("GemBags", "BagOfGemstones", "SceneDiamonds", 102, 1, "Model/Offers/GemBag"),
                   ("MoneyPiles", "PileOfMoney", "SceneMoney", 103, 2, "Model/Offers/MoneyPile")]


def offer_markers_node():
    # Under the registry: "Ads/PlanePos/{Start,airport,end}" and the hidden plane template.
    return {"name": "Ads", "children": [
        {"name": "PlanePos", "children": [{"name": n, "transform": {"position": vec(*p)}}
                                          for n, p in PLANE_MARKERS.items()]},
        {"prefab": "Prefabs/OfferPlane", "name": "OfferPlane", "active": False}]}


def pickups_node():
    # Each spawner keeps a hidden template and its own list of spawn points; the points are
    # shared out in turn so no two spawners drop on one spot.
    spawners, children = [], []
    for i, (name, kind, tag, data_id, most, model) in enumerate(PICKUP_SPAWNERS):
        points = [p for j, p in enumerate(PICKUP_POINTS) if j % len(PICKUP_SPAWNERS) == i]
        children.append({"name": name, "children": [
            {"name": "Template", "active": False, "tag": tag, "layer": MEET_LAYER,
             "components": [{"type": kind},
                            {"type": "BoxCollider", "fields": {"isTrigger": True, "center": vec(0, 0.6, 0),
                                                               "size": vec(1.6, 1.2, 1.6)}},
                            {"type": "ModelRenderer", "fields": {"model": model}}]},
            {"name": "Points", "children": [{"name": "P%d" % k, "transform": {"position": vec(x, 0, z)}}
                                            for k, (x, z) in enumerate(points)]}]})
        spawners.append({"configId": data_id, "maxCount": most, "pickupTemplate": "SceneItems/%s/Template" % name,
                         "pointListRoot": "SceneItems/%s/Points" % name})
    return {"name": "SceneItems", "components": [{"type": "SceneItemRandomManager", "fields": {
        "randomMsgs": spawners}}], "children": children}


def offer_models():
    from offers_prefab import plane_model
    gold, gem, cash = "#E0B040", "#3CC8F0", "#5FA85A"
    return {
        "Model/Offers/Plane": plane_model(),
        "Model/Offers/CoinBag": {"parts": [
            {"shape": 1, "size": vec(1.0, 0.9, 1.0), "offset": vec(0, 0.45, 0), "color": "#8C6A3C"},
            {"shape": 1, "size": vec(0.5, 0.2, 0.5), "offset": vec(0, 0.95, 0), "color": gold}]},
        "Model/Offers/GemBag": {"parts": [
            {"shape": 1, "size": vec(1.0, 0.9, 1.0), "offset": vec(0, 0.45, 0), "color": "#6A4C8C"},
            {"shape": 0, "size": vec(0.4, 0.4, 0.4), "offset": vec(0, 1.05, 0), "rotation": vec(45, 0, 45),
             "color": gem}]},
        "Model/Offers/MoneyPile": {"parts": [
            {"shape": 0, "size": vec(1.2, 0.25, 0.7), "offset": vec(0, 0.125, 0), "color": cash},
            {"shape": 0, "size": vec(1.1, 0.25, 0.65), "offset": vec(0.1, 0.375, 0.05), "rotation": vec(0, 15, 0),
             "color": cash},
            {"shape": 0, "size": vec(1.0, 0.25, 0.6), "offset": vec(-0.05, 0.625, 0), "rotation": vec(0, -10, 0),
             "color": cash}]},
    }


def grow_reference_node():
    """The grow-in's reference: a new level model's pieces follow its x and y scale, which its
    show animation takes from nearly nothing up past full size and back in 0.8 s."""
    return {"name": "BuildUpgrade", "components": [{"type": "UIAnimation", "fields": {
        "animationCurveShow": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                        {"time": 0.6, "value": 1.08}, {"time": 0.8, "value": 1}]},
        "animationType": 3, "initialV3": vec(0.05, 0.05, 1), "targetV3": vec(1, 1, 1)}}]}


def scene(world):
    sites = [s for s in SITES if world == 1 or not s.world1_only]
    keys = {s.key for s in sites}
    path = {s.key: "Site/" + s.name for s in sites}

    rig_start = [START_LOOK_AT[i] + CAMERA_OFFSET[i] for i in range(3)]
    rig = {
        "name": "CameraRig",
        "transform": {"position": vec(*rig_start)},
        "children": [{
            "name": "Main Camera",
            "tag": "MainCamera",
            "transform": {"position": camera_pullback(), "rotation": camera_euler()},
            "components": [
                {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": START_SIZE,
                                              "nearClipPlane": 0.3, "farClipPlane": 400,
                                              "backgroundColor": "#BFD8E8"}},
                {"type": "CameraManager", "fields": {
                    "moveSpeed": 22.5, "inertialDecaySpeed": 0.05, "inertialIndexSpeed": 1,
                    "inertialMoveCount": 5, "smoothTime": 0.025,
                    "minBoundary": rig_bounds(LOOK_BOUNDS_WIDE), "maxBoundary": rig_bounds(LOOK_BOUNDS_CLOSE)}},
                {"type": "CameraDepthMode"},
            ],
        }],
    }

    site_children = [site_node(s) for s in sites]
    upgrade_tips = upgrade_anchor_pass(site_children, sites, world)
    repair_point_pass(site_children, sites, world)
    factory = next(n for n in site_children if n["name"] == "Factory")
    factory.setdefault("children", []).append(mover_templates())
    factory["children"] += [
        {"name": "VisitorCreatePoint", "transform": {"position": vec(0, 0, -1)}, "children": [{"name": "First"}]},
        {"name": "CorpseCreatePoint", "transform": {"position": vec(0, 0, 1)}, "children": [{"name": "First"}]}]
    tpl = lambda rel: FACTORY_TEMPLATES + "/" + rel
    factory["components"][0]["fields"] = {
        "visitorActor": tpl("VisitorActor"), "corpseAcort": tpl("CorpseActor"),
        "car": [tpl("Cars/Car_" + n) for n, _, _ in FAMILY_HUES], "hearseCar": tpl("Cars/HearseCar"),
        "vipCar": [tpl("Cars/VipCar")], "vipHearseCar": tpl("Cars/VipHearseCar"),
        "visitorCreatePoint": "Site/Factory/VisitorCreatePoint", "corpseCreatePoint": "Site/Factory/CorpseCreatePoint",
        "variant": [tpl("Looks/Visitor_" + n) for n, _, _ in FAMILY_HUES]
                   + [tpl("Looks/Family_" + n) for n, _, _ in FAMILY_HUES],
        "corpse": [tpl("Looks/Corpse")], "variantVip": [tpl("Looks/VipVisitor")]
                                                   + [tpl("Looks/VipFamily_" + n) for n, _ in VIP_FAMILY_HATS],
        "graveDigger": tpl("Workers/GraveDigger"), "coffinLifter": tpl("CoffinLifter"),
        "flowerPrefabs": [tpl("Props/Flower")], "barrow": tpl("Props/Barrow")}

    registry_fields = {k: path.get(k) for k in [
        "highWay", "parkingLot", "reception", "church", "morgue", "cemetery", "staffLounge", "vault",
        "memorial", "cremation", "cremationIdle", "boneAsh", "whiteCar", "crematorium", "factory",
        "pianoplayer", "jewel", "listenerBuildingStatus"]}
    registry_fields.update({
        "plane": "Planes",
        "prop": "Props",
        "buildUpgreateObj": "BuildUpgrade",
        "sceneCanvas": "SceneCanvas",
        "VIPAdsPos": "Site/VIPAdsPos",
        "collidersList": [{"colliders": [path[k] for k in group if k in keys]} for group in COLLIDER_GROUPS],
    })

    fly = lambda name: "Prefabs/" + name
    hub = {
        "name": "GameManager",
        "components": [{"type": "GameManager", "fields": {
            "m_iWorldID": world,
            "settingsUI": "Canvas/SettingsUI",
            "playUI": "Canvas/PlayUI",
            "resultUI": "Canvas/ResultUI",
            "canvas": "Canvas",
            "toast": "Canvas/Toast",
            "cameraManager": "CameraRig/Main Camera",
            "flyMoneyPrefab": fly("FlyMoney"), "flyDiamondPrefab": fly("FlyDiamond"),
            "flyStarPrefab": fly("FlyStar"), "flyCoinPrefab": fly("FlyCoin"),
            "flyTicketPrefab": fly("FlyTicket"), "flyTimePrefab": fly("FlyTime"),
            "flyMunicipalPrefab": fly("FlyMunicipal"), "MunicipalPrefab": fly("Municipal")}}],
    }

    roots = [
        {"name": "Ground", "components": [{"type": "ModelRenderer", "fields": {
            "model": "Model/Placeholder/Ground" if world == 1 else "Model/Placeholder/Ground_2"}}]},
        rig,
        hub,
        {"name": "GameSceneManager", "components": [{"type": "GameSceneManager", "fields": registry_fields}],
         "children": [offer_markers_node()]},
        {"name": "DirectorManager", "components": [{"type": "DirectorManager"}],
         "children": [manager_posts_node(sites)]},
        {"name": "Site", "children": site_children + [
            {"name": "VIPAdsPos", "transform": {"position": vec(-40, 0, 12)}}]},
        upgrade_tips,
        {"prefab": "UI/SceneCanvas", "name": "SceneCanvas"},
        {"prefab": "UI/Effects/EffectManager", "name": "EffectManager", "overrides": [
            {"path": ".", "components": [{"type": "EffectManager", "fields": {"StarEffect": [
                "Canvas/PlayUI/StarProgress/bg/starfx/fx" + str(i) for i in range(5)]}}]}]},
        {"name": "TimeManager", "components": [{"type": "TimeManager"}]},
        bird_pool_node(),
        hints_node(),
        {"name": "Props", "active": False},
        {"name": "Planes"},
        grow_reference_node(),
        pickups_node(),
        hud_node(),
        switch_screen_node(),
    ]
    return {"roots": roots}


FLY_ICONS = [("FlyMoney", 100, "#F2C230"), ("FlyDiamond", 100, "#3CC8F0"), ("FlyStar", 30, "#FFE040"),
             ("FlyCoin", 100, "#E08A30"), ("FlyTicket", 100, "#D05A9A"), ("FlyTime", 100, "#7AD07A"),
             ("FlyMunicipal", 60, "#A0A0F0")]


def fly_prefab(name, rng, color):
    return {"name": name, "components": [
        rect(size=(72, 72)),
        {"type": "Image", "fields": {"sprite": "UI/circle", "color": color, "raycastTarget": False}},
        {"type": "FlyCoin", "fields": {"range": rng}}]}


def municipal_label():
    # The pooled "+N" that rises over the town button. Its plate and number are tinted white as
    # they fade, so the plate's dark comes from its sprite.
    return {"name": "Municipal", "components": [
        rect(size=(110, 52)),
        {"type": "Image", "fields": {"sprite": "UI/toast_bg", "raycastTarget": False}},
        {"type": "MbuttonUp", "fields": {"images": ["."], "texts": ["Text"], "Targety": 90}}],
        "children": [{"name": "Text", "components": [
            rect(size=(110, 52)),
            {"type": "Text", "fields": {"text": "+0", "fontSize": 34, "alignment": 4, "color": "#FFFFFF",
                                        "raycastTarget": False}}]}]}


def dumps(value, indent=0):
    """Indented JSON with lists of plain values and small objects on one line."""
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, list):
        if all(not isinstance(v, (list, dict)) for v in value):
            return json.dumps(value, ensure_ascii=False)
        return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    if isinstance(value, dict):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) <= 90:
            return flat
        items = [inner + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return json.dumps(value, ensure_ascii=False)


def write_json(rel, value):
    p = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


README_HEAD = """# World scenes

`PlayScene.json` (world 1) and `PlayScene_2.json` (world 2) are written by
`tools/gen_world_scenes.py` together with the placeholder models in `models.json` and the
flying reward icons in `Prefabs/`, the level models `Model/World<w>_Scenes/<Name>_<n>` (the
church's `Farewell_<n>`, each with its "Seat" child: seat k for pew slot k; the road's, the lot's,
the reception's, the vault's, the morgue's and the staff lounge's, each with the pieces of levels 1
to n, the lounge's ending with its benches under "Seat") and the animator data of the pianist, the
birds, the furnaces and the coffin lift (`animation/Pianist.json`, `Bird.json`, `Furnace.json`,
`CoffinLift.json`); edit the generator and run it again rather than the JSON.

## Site plan

Ground coordinates in world units (y up, the ground at y = 0). The camera looks along
(15.6, -20, -15.22), the reverse of the facilities' framing offset (-15.6, 20, 15.22), so the
world's axes run diagonally across the screen: +x goes up and to the left, +z down and to the
left. The road enters at the lower right edge of the start view (low x) and the site runs up
the screen: parking lot, then reception with the vault beside it, church, morgue with the staff
lounge beside it, and the cemetery with its bus line behind. The crematorium wing stands to one
side (low z, up and to the right on screen); world 2 has no wing.

| facility | node | component | centre (x, z) | footprint x by z | tap tag | worlds |
|---|---|---|---|---|---|---|
"""

README_TAIL = """
The lot holds the 24 spaces of the parking tables' eight groups: spaces 1 to 12 in two rows of six
either side of the lanes (z 6), spaces 13 to 24 in two columns of six either side of a north aisle
at x -35, where both lanes end, on the lot's north block (13 x 14.5 at (-35, 19.25), z 15 to 25).

Every tappable placeholder carries a `BoxCollider` on layer 10 with its tag; the others (road,
factory, pianist, relics, building-status markers) have no tap collider. The cemetery's bus line
is its child `Site/Cemetery/BusLine` (`ElectricVehicle`): a road along the rows' west ends (x 29)
with one stop per row (`Stations/Stop_k`, at the row's walkway), turning west along z -20 to the
depot's three bays (`Buses/Bay_0..2`, x -16 to -8, z -17, tappable: the bus card); riders walk on
past the reception's west side (x -20) to the lot.

The reception (`Site/Reception`, turned to face +x) has four desks (`Desks/Desk_0..3`, the
receptionists 11011 to 11014, hidden until opened) along its front (+z, the camera's side), one
lane per desk (`Lanes/Lane_i`, z 8 to 11.6) from the lot's side to its desk, two exits toward the
church (`Exits/Exit_0`, `Exit_1`), the hall paths `Path/0..4` (the VIP's walk, the VIP's exit,
the VIP family's two seats, the flower route from the stand), the VIP desk on the lot side, the
flower stand at the church end, `Billboard_1` by the lot and a sliding door over the lane
entrances. The road's hearses stop at (-42, 8), clear of the cars' way into the lot.

## Camera rig

`CameraRig` (the root every move moves) starts over the look-at point ({look}) plus the offset;
its child `Main Camera` (tag "MainCamera", orthographic, size {size}) carries the tilt and the
`CameraManager`. The rig's bounds, as (x min, x max, z min, z max) of the rig root:
`minBoundary` {wide} at the widest zoom (size 30), `maxBoundary` {close} at the closest (size 10);
they let the look-at point reach x {lw0}..{lw1}, z {lw2}..{lw3} when zoomed out and
x {lc0}..{lc1}, z {lc2}..{lc3} when zoomed in.

## Tap collider groups

`GameSceneManager.collidersList`, counted from 1 (the tutorial leaves one group tappable):

{groups}

## Other roots

`GameManager` (the hub, `m_iWorldID` 1 or 2, with its settings panel, result screen and toast),
`GameSceneManager` (the registry; its child `Ads` holds the offer plane's markers `PlanePos/Start`,
`PlanePos/airport`, `PlanePos/end` and the hidden plane template data/Prefabs/OfferPlane.json),
`SceneItems` (the pick-up spawners: per spawner a hidden template and its spawn points), `DirectorManager`, `SceneCanvas` (the world-space overlay,
data/UI/SceneCanvas.json: bar, countdown board, emoji bubble and money label templates, the capacity
counters), `EffectManager` (the effects, data/UI/Effects/EffectManager.json), `TimeManager` (the day
clock), `Birds` (the bird pool: its template and the perches), `Props` (tappable props, inactive until the tutorial shows them), `Planes`, `BuildUpgrade`,
`Site/VIPAdsPos`, `Canvas` (the HUD canvas, in draw order: `PlayUI` (the HUD prefab data/UI/PlayUI.json:
counters, level, star bar, buttons, the offer controller, the stick; its `SafeArea_All` keeps it
clear of the screen's cut-out), `DirectorPlane` (the manager panel, data/UI/DirectorPlane.json), `ShopPanel` (data/UI/ShopPanel.json), `ChestPanel` (data/UI/ChestPanel.json), `Additional/ReviewUI` (the rating prompt), `Additional/HandGuide` (the pointing hand, data/UI/HandGuide.json), the
panels {panels} from data/UI/, `Safe_Image` (the filler over the cut-out) and `Toast`) and
`Switchmaploading` (the world-switch loading screen, hidden until a switch).

Every component type these scenes name is registered in src/hub (HubComponents, UIComponents,
StartupComponents); a scene that names an unregistered type fails to load with the node's path.
"""


def readme():
    rows = []
    for site in SITES:
        w, d = site.footprint
        rows.append("| {} | `Site/{}` | `{}` | ({:g}, {:g}) | {:g} x {:g} | {} | {} |".format(
            site.key, site.name, site.component, site.pos[0], site.pos[2], w, d,
            '"' + site.tag + '"' if site.tag else "-", "1" if site.world1_only else "1, 2"))
    names = {s.key: s.name for s in SITES}
    groups = []
    for i, group in enumerate(COLLIDER_GROUPS, 1):
        members = ", ".join(names[k] for k in group) if group else "(empty: nothing tappable)"
        groups.append("{}. {}".format(i, members))
    tail = README_TAIL.format(
        look=", ".join("{:g}".format(v) for v in START_LOOK_AT), size="{:g}".format(START_SIZE),
        wide=rig_bounds(LOOK_BOUNDS_WIDE), close=rig_bounds(LOOK_BOUNDS_CLOSE),
        lw0=LOOK_BOUNDS_WIDE[0], lw1=LOOK_BOUNDS_WIDE[1], lw2=LOOK_BOUNDS_WIDE[2], lw3=LOOK_BOUNDS_WIDE[3],
        lc0=LOOK_BOUNDS_CLOSE[0], lc1=LOOK_BOUNDS_CLOSE[1], lc2=LOOK_BOUNDS_CLOSE[2], lc3=LOOK_BOUNDS_CLOSE[3],
        groups="\n".join(groups), panels=", ".join("`" + p + "`" for p in HUD_PANELS))
    return README_HEAD + "\n".join(rows) + "\n" + tail


def main():
    with open(os.path.join(DATA, "scenes", "README.md"), "w", encoding="utf-8") as f:
        f.write(readme())
    write_json("scenes/PlayScene.json", scene(1))
    write_json("scenes/PlayScene_2.json", scene(2))
    write_json("UI/PlayUI.json", hud_prefab())
    import offers_prefab
    offers_prefab.main()
    for name, rng, color in FLY_ICONS:
        write_json("Prefabs/" + name + ".json", fly_prefab(name, rng, color))
    write_json("Prefabs/Municipal.json", municipal_label())
    for world in (1, 2):
        for level in range(1, CHURCH_LEVELS + 1):
            write_json("Model/World%d_Scenes/Farewell_%d.json" % (world, level), church_level_model(level))
        for key in LEVEL_PIECES:
            for level in range(1, BUILDING_LEVELS + 1):
                write_json("Model/World%d_Scenes/%s_%d.json" % (world, site_of(key).name, level), level_model(key, level))
    for name, controller in animation_controllers().items():
        write_json("animation/%s.json" % name, controller)

    models_path = os.path.join(DATA, "models.json")
    models = {}
    if os.path.exists(models_path):
        with open(models_path, encoding="utf-8") as f:
            models = json.load(f)
    models = {k: v for k, v in models.items() if not k.startswith(("Model/Placeholder/", "Model/Jewel/"))}
    for s in SITES:
        models[s.model] = model_of(s)
    models.update(extra_models())
    models.update(morgue_models())
    models.update(cemetery_models())
    models.update(reception_models())
    models.update(wing_models())
    models = {k: v for k, v in models.items()
              if not k.startswith(("Model/People/", "Model/Cars/", "Model/Props/", "Model/Levels/"))}
    models.update(people_models())
    models.update(church_models())
    models.update(level_models())
    models = {k: v for k, v in models.items() if not k.startswith("Model/Offers/")}
    models.update(offer_models())
    models.update(upgrade_models())
    models.update(repair_models())
    write_json("models.json", dict(sorted(models.items())))


if __name__ == "__main__":
    main()
