#!/usr/bin/env python3
"""Writes the stand-in mother skeleton: mama.json (skeleton JSON, 2.1 generation), mama.atlas
and mama.png, into ../SkeletalAnimation/mama/.

Two pregnant mothers stand side by side facing the viewer: "rw2" on the left, "rw1" on the right.
Every body part and piece of clothing is a region drawn as a coloured block, so a screenshot shows
which parts are where. Animations move bones only, except where a stage relies on an animation to
show a prop (the phone, the mask, the cloth, the music notes).

After writing, the output is checked against NAMES.txt, the list of names the stages use.

Standard library only. Run: python3 resources/standin/tools/make_mama.py
"""

import json
import math
import os
import re
import sys

import pictures

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "SkeletalAnimation", "mama"))

SPINE_VERSION = "2.1.27"
FIGURE_X = {"rw2": -150.0, "rw1": 150.0}  # left figure first
FIGURES = ("rw2", "rw1")
DIGITS = 2  # rounding of every number written to the JSON

REGION_PX = 24      # each atlas region is a block of this many pixels square
REGION_GAP = 2      # pixels between blocks, so filtering never bleeds
BORDER_PX = 2       # darker outline inside each block
ATLAS_COLUMNS = 16

# ---------------------------------------------------------------------------------------------
# Bones. World positions are relative to the figure's feet; rotations are world degrees,
# counter-clockwise. "end" places a bone at the tip of its parent.
# ---------------------------------------------------------------------------------------------

FIGURE_BONES = [
    # name, parent, x, y, world rotation, length
    ("kua", "", 0, 330, 90, 60),
    ("yao", "kua", 0, 390, 90, 90),
    ("duzi", "yao", 0, 405, 0, 45),
    ("xiong", "yao", 0, 480, 90, 90),
    ("bozi", "xiong", 0, 570, 90, 25),
    ("tou", "bozi", 0, 595, 90, 110),
    ("toufa_1", "tou", 0, 690, 90, 30),
    ("toufa_2", "tou", -52, 680, -95, 90),
    ("zuiba", "tou", 0, 622, 0, 16),
    ("dabi_y", "xiong", -62, 550, -100, 110),
    ("xiaobi_y", "dabi_y", "end", None, -95, 100),
    ("shou_y", "xiaobi_y", "end", None, -90, 35),
    ("dabi_z", "xiong", 62, 550, -80, 110),
    ("xiaobi_z", "dabi_z", "end", None, -85, 100),
    ("shou_z", "xiaobi_z", "end", None, -90, 35),
    ("datui_y", "kua", -30, 320, -92, 150),
    ("xiaotui_y", "datui_y", "end", None, -90, 140),
    ("foot_y_1", "xiaotui_y", "end", None, -90, 12),
    ("foot_y_2", "foot_y_1", "end", None, -150, 14),
    ("foot_y_3", "foot_y_2", "end", None, 180, 12),
    ("foot_y_4", "foot_y_3", "end", None, 180, 10),
    ("datui_z", "kua", 30, 320, -88, 150),
    ("xiaotui_z", "datui_z", "end", None, -90, 140),
    ("foot_z_1", "xiaotui_z", "end", None, -90, 12),
    ("foot_z_2", "foot_z_1", "end", None, -30, 14),
    ("foot_z_3", "foot_z_2", "end", None, 0, 12),
    ("foot_z_4", "foot_z_3", "end", None, 0, 10),
]

# Bones that belong to one figure only: name, parent, world x, world y (scene), rotation, length.
EXTRA_BONES = [
    ("bone4", "rw2_tou", -150 + 28, 640, 0, 10),  # her cheek: where the pear and first cup go
    ("home_yinfu_1", "rw1_xiong", 150 - 45, 725, 0, 14),  # music notes of the headphones
    ("home_yinfu_2", "rw1_xiong", 150 + 48, 740, 0, 14),
    ("home_yinfu_3", "rw1_xiong", 150 + 5, 770, 0, 14),
    ("home_yinfu_4", "rw1_xiong", 150, 500, 0, 14),       # on her chest
    ("home_yinfu_5", "rw2_xiong", -150 - 45, 725, 0, 14),
    ("home_yinfu_6", "rw2_xiong", -150 + 48, 740, 0, 14),
    ("home_yinfu_7", "rw2_xiong", -150 + 5, 770, 0, 14),
    ("home_yinfu_8", "rw2_xiong", -150, 500, 0, 14),
    ("shengchan_huxiqi", "rw2_tou", -150, 612, 0, 20),  # respirator over her mouth
    ("hushi_gongju", "rw2_xiong", -150 + 80, 470, 0, 20),  # where the care tools are handed in
]


def figure_bone_defs():
    """World definitions of every bone, parents before children."""
    defs = [("root", None, 0.0, 0.0, 0.0, 0.0)]
    for fig in FIGURES:
        ox = FIGURE_X[fig]
        defs.append((fig, "root", ox, 0.0, 0.0, 0.0))
        tips = {}
        for name, parent, x, y, rot, length in FIGURE_BONES:
            full = "%s_%s" % (fig, name)
            parent_full = fig if parent == "" else "%s_%s" % (fig, parent)
            if x == "end":
                wx, wy = tips[parent_full]
            else:
                wx, wy = ox + x, float(y)
            defs.append((full, parent_full, wx, wy, float(rot), float(length)))
            rad = math.radians(rot)
            tips[full] = (wx + length * math.cos(rad), wy + length * math.sin(rad))
    for name, parent, x, y, rot, length in EXTRA_BONES:
        defs.append((name, parent, float(x), float(y), float(rot), float(length)))
    return defs


def to_local(world, parent_world):
    """Local x, y, rotation of a bone whose world placement and whose parent's are given."""
    wx, wy, wr = world
    px, py, pr = parent_world
    dx, dy = wx - px, wy - py
    rad = math.radians(-pr)
    lx = dx * math.cos(rad) - dy * math.sin(rad)
    ly = dx * math.sin(rad) + dy * math.cos(rad)
    return lx, ly, wr - pr


def build_bones(defs):
    world = {}
    bones = []
    for name, parent, wx, wy, wr, length in defs:
        world[name] = (wx, wy, wr)
        bone = {"name": name}
        if parent is not None:
            bone["parent"] = parent
            lx, ly, lr = to_local((wx, wy, wr), world[parent])
            if length:
                bone["length"] = r(length)
            if name.endswith(("_xiaotui_y", "_xiaotui_z")):
                # Shins keep their length when a seated pose shortens the thighs.
                bone["inheritScale"] = False
            if abs(lx) > 1e-6:
                bone["x"] = r(lx)
            if abs(ly) > 1e-6:
                bone["y"] = r(ly)
            if abs(norm_angle(lr)) > 1e-6:
                bone["rotation"] = r(norm_angle(lr))
        bones.append(bone)
    return bones, world


def norm_angle(a):
    while a > 180:
        a -= 360
    while a <= -180:
        a += 360
    return a


def r(v):
    v = round(float(v), DIGITS)
    if v == int(v):
        return int(v)
    return v


# ---------------------------------------------------------------------------------------------
# Colours of the blocks, by what they show.
# ---------------------------------------------------------------------------------------------

SKIN = (240, 200, 170)
BELLY = (250, 185, 155)
HAIR = {"rw2": (95, 60, 40), "rw1": (60, 40, 30)}
HOME_WEAR = {"rw2": (150, 190, 230), "rw1": (170, 210, 170)}
INNER = (245, 245, 235)
STARTING_SHOES = (120, 90, 70)
DRESS = [(230, 80, 120), (250, 170, 60), (120, 90, 200), (60, 170, 160), (200, 60, 60)]
TOP = [(250, 120, 160), (90, 160, 240), (240, 220, 80), (160, 200, 90), (190, 120, 230)]
TROUSERS = [(60, 80, 140), (140, 100, 70), (90, 90, 90), (40, 120, 90), (150, 60, 110)]
SHOES = [(200, 30, 60), (30, 30, 30), (240, 240, 240), (230, 150, 30), (90, 60, 200)]


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour)


# ---------------------------------------------------------------------------------------------
# Slots and attachments. A region is given in world terms: either upright with its centre and
# size, or laid along its bone (centre at the bone's middle, width = bone length).
# ---------------------------------------------------------------------------------------------

class Builder:
    def __init__(self, world, bone_defs):
        self.world = world
        self.lengths = {d[0]: d[5] for d in bone_defs}
        self.slots = []          # in draw order
        self.skins = {"default": {}, "1": {}}
        self.regions = {}        # region name -> colour

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if color:
            s["color"] = color
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)

    def region(self, slot, name, bone, colour, centre=None, size=None, along=None,
               path=None, skin="default"):
        """centre/size: an upright block in world space; along=(thickness, start, end) as
        fractions of the bone's length: a block laid along the bone."""
        bx, by, br = self.world[bone]
        if along is not None:
            thickness, start, end = along
            length = self.lengths[bone] or 20.0
            mid = length * (start + end) / 2.0
            rad = math.radians(br)
            wx, wy = bx + mid * math.cos(rad), by + mid * math.sin(rad)
            w, h, wr = length * (end - start), thickness, br
        else:
            (wx, wy), (w, h), wr = centre, size, 0.0
        lx, ly, lr = to_local((wx, wy, wr), (bx, by, br))
        att = {"x": r(lx), "y": r(ly), "width": r(w), "height": r(h)}
        if abs(norm_angle(lr)) > 1e-6:
            att["rotation"] = r(norm_angle(lr))
        region_name = path or name
        if path:
            att["path"] = path
        self.skins[skin].setdefault(slot, {})[name] = att
        self.regions.setdefault(region_name, colour)


def build_slots(world, bone_defs):
    b = Builder(world, bone_defs)
    for fig in FIGURES:
        ox = FIGURE_X[fig]
        n = "1" if fig == "rw1" else "2"
        left = fig == "rw2"
        p = lambda s: "%s_%s" % (fig, s)  # noqa: E731 - a figure's own part name

        b.slot(p("toufa_1"), p("toufa_1"), p("toufa_1"))
        b.region(p("toufa_1"), p("toufa_1"), p("toufa_1"), HAIR[fig],
                 centre=(ox, 670), size=(130, 120))
        # Skin "1" gives the mother of person 1 a lighter hair block.
        b.region(p("toufa_1"), p("toufa_1"), p("toufa_1"), shade(HAIR[fig], 1.6),
                 centre=(ox, 670), size=(130, 120), path=p("toufa_1_1"), skin="1")
        for side in ("y", "z"):
            b.slot(p("datui_" + side), p("datui_" + side), p("datui_" + side))
            b.region(p("datui_" + side), p("datui_" + side), p("datui_" + side), SKIN,
                     along=(48, 0, 1))
            b.slot(p("xiaotui_" + side), p("xiaotui_" + side), p("xiaotui_" + side))
            b.region(p("xiaotui_" + side), p("xiaotui_" + side), p("xiaotui_" + side),
                     shade(SKIN, 0.95), along=(38, 0, 1))
        for side in ("y", "z"):
            sx = -1 if side == "y" else 1
            b.slot(p("xie_" + side), p("foot_%s_1" % side), p("xie_" + side))
            b.region(p("xie_" + side), p("xie_" + side), p("foot_%s_1" % side), STARTING_SHOES,
                     centre=(ox + sx * 42, 14), size=(50, 28))
        # Shoe slots: A on the right foot, B on the left. Both take "dressup_xz_zuo_<k>";
        # on the right foot that name shows the right shoe's picture.
        shoe_a = "dressup_xz_y_" + n
        shoe_b = "dressup_xz_z_" + n
        b.slot(shoe_a, p("foot_y_1"))
        b.slot(shoe_b, p("foot_z_1"))
        for k in range(1, 6):
            b.region(shoe_a, "dressup_xz_zuo_%d" % k, p("foot_y_1"), SHOES[k - 1],
                     centre=(ox - 42, 14), size=(54, 30), path="dressup_xz_you_%d" % k)
            b.region(shoe_b, "dressup_xz_zuo_%d" % k, p("foot_z_1"), shade(SHOES[k - 1], 0.85),
                     centre=(ox + 42, 14), size=(54, 30))

        b.slot(p("kua"), p("kua"), p("kua"))
        b.region(p("kua"), p("kua"), p("kua"), SKIN, centre=(ox, 335), size=(112, 70))
        b.slot(p("shenti"), p("xiong"), p("shenti"))
        b.region(p("shenti"), p("shenti"), p("xiong"), SKIN, centre=(ox, 470), size=(120, 200))
        b.slot(p("bozi"), p("bozi"), p("bozi"))
        b.region(p("bozi"), p("bozi"), p("bozi"), shade(SKIN, 0.9), centre=(ox, 582),
                 size=(36, 34))
        # Inner wear: 1 is the upper piece, 2 the lower; empty until the stage sets them.
        b.slot(p("hz_neiyi_2"), p("kua"))
        b.region(p("hz_neiyi_2"), p("hz_neiyi_2"), p("kua"), INNER, centre=(ox, 328),
                 size=(118, 62))
        b.slot(p("hz_neiyi_1"), p("xiong"))
        b.region(p("hz_neiyi_1"), p("hz_neiyi_1"), p("xiong"), shade(INNER, 0.95),
                 centre=(ox, 505), size=(126, 80))

        # Starting clothes (home wear).
        top_name = p("jiajufu_top") if left else p("jiajufu_up")
        b.slot(p("jiajufu_down"), p("kua"), p("jiajufu_down"))
        b.region(p("jiajufu_down"), p("jiajufu_down"), p("kua"), HOME_WEAR[fig],
                 centre=(ox, 245), size=(124, 190))
        b.slot(top_name, p("xiong"), top_name)
        b.region(top_name, top_name, p("xiong"), shade(HOME_WEAR[fig], 1.1),
                 centre=(ox, 462), size=(134, 216))

        # The belly shows over the home wear; whatever is put on covers it.
        b.slot(p("duzi"), p("duzi"), p("duzi"))
        b.region(p("duzi"), p("duzi"), p("duzi"), BELLY, centre=(ox, 408), size=(112, 96))

        # Trousers: legs A (right) and B (left), the crotch, and the one-piece slot.
        leg_a = "dressup_xz_datuiy_" + n
        leg_b = "dressup_xz_datui_z_" + n
        crotch = "dressup_xz_kudang_" + ("z" if left else "y")
        one_piece = "dressup_xz_" + ("z" if left else "y")
        b.slot(leg_a, p("datui_y"))
        b.slot(leg_b, p("datui_z"))
        b.slot(crotch, p("kua"))
        b.slot(one_piece, p("kua"))
        for k in (2, 3):
            b.region(leg_a, "dressup_xz_datuiy_%d" % k, p("datui_y"), TROUSERS[k - 1],
                     along=(58, 0, 1.05))
            b.region(leg_b, "dressup_xz_datuiz_%d" % k, p("datui_z"),
                     shade(TROUSERS[k - 1], 0.9), along=(58, 0, 1.05))
            b.region(crotch, "dressup_xz_kudang_%d" % k, p("kua"), shade(TROUSERS[k - 1], 1.15),
                     centre=(ox, 322), size=(122, 56))
        for k in (1, 4, 5):
            b.region(one_piece, "dressup_xz_%d" % k, p("kua"), TROUSERS[k - 1],
                     centre=(ox, 190), size=(130, 300))

        # Top and one-piece dress.
        top_slot = "dressup_sz_" + n
        dress_slot = "dressup_lyq_" + n
        b.slot(top_slot, p("xiong"))
        b.slot(dress_slot, p("xiong"))
        for k in range(1, 6):
            b.region(top_slot, "dressup_sz_%d" % k, p("xiong"), TOP[k - 1],
                     centre=(ox, 458), size=(140, 232))
            b.region(dress_slot, "dressup_lyq_%d" % k, p("xiong"), DRESS[k - 1],
                     centre=(ox, 400), size=(156, 340))

        # The cloth of the birth stage lies on the belly, over the clothes.
        b.slot(p("gaibu"), p("duzi"))
        b.region(p("gaibu"), p("gaibu"), p("duzi"), (225, 250, 225), centre=(ox, 400),
                 size=(150, 120))

        # Arms, then the sleeves over them.
        for side in ("y", "z"):
            for part, thick, tone in (("dabi", 32, 1.0), ("xiaobi", 28, 0.96), ("shou", 30, 0.9)):
                bone = p("%s_%s" % (part, side))
                b.slot(bone, bone, bone)
                b.region(bone, bone, bone, shade(SKIN, tone), along=(thick, 0, 1))
        for side in ("y", "z"):
            name = p("jiajuxiu_" + side)
            b.slot(name, p("dabi_" + side), name)
            b.region(name, name, p("dabi_" + side), shade(HOME_WEAR[fig], 1.1),
                     along=(42, 0, 0.6))
        top_sleeves = (("dressup_sz_z_" + n, "dressup_sz_zuoxiu_%d", "z"),
                       ("dressup_sz_youxiu_" + n, "dressup_sz_youxiu_%d", "y"))
        dress_sleeves = (("dressup_dress_z_" + n, "dressup_lyq_zuoxiu_%d", "z"),
                         ("dressup_lyq_youxiu_" + n, "dressup_lyq_youxiu_%d", "y"))
        for slot_name, pattern, side in top_sleeves:
            b.slot(slot_name, p("dabi_" + side))
            for k in (1, 2, 3, 5):
                b.region(slot_name, pattern % k, p("dabi_" + side), shade(TOP[k - 1], 0.9),
                         along=(42, 0, 0.95))
        for slot_name, pattern, side in dress_sleeves:
            b.slot(slot_name, p("dabi_" + side))
            for k in (1, 2, 4, 5):
                b.region(slot_name, pattern % k, p("dabi_" + side), shade(DRESS[k - 1], 0.9),
                         along=(42, 0, 0.5))

        # Head, the hair in front, and the mask of the birth stage.
        b.slot(p("tou"), p("tou"), p("tou"))
        b.region(p("tou"), p("tou"), p("tou"), SKIN, centre=(ox, 650), size=(100, 118))
        b.slot(p("zuiba"), p("zuiba"), p("zuiba"))
        b.region(p("zuiba"), p("zuiba"), p("zuiba"), (200, 70, 80), centre=(ox, 622),
                 size=(30, 10))
        b.slot(p("toufa_2"), p("toufa_2"), p("toufa_2"))
        b.region(p("toufa_2"), p("toufa_2"), p("toufa_2"), shade(HAIR[fig], 1.15),
                 along=(26, 0, 1))
        b.slot(p("huxiqi"), p("tou"))
        b.region(p("huxiqi"), p("huxiqi"), p("tou"), (170, 225, 255), centre=(ox, 618),
                 size=(54, 40))

    # Props that belong to one mother.
    b.slot("rw1_shigu_shouji", "rw1_shou_y")
    b.region("rw1_shigu_shouji", "rw1_shigu_shouji", "rw1_shou_y", (40, 40, 50),
             centre=(world["rw1_shou_y"][0] - 6, world["rw1_shou_y"][1] - 14), size=(26, 46))
    hidden = "ffffff00"  # the ambulance stage writes their alpha
    b.slot("jhc_xzt_twj_1", "rw2_dabi_z", "jhc_xzt_twj_1", color=hidden)
    b.region("jhc_xzt_twj_1", "jhc_xzt_twj_1", "rw2_dabi_z", (250, 80, 80),
             centre=(-150 + 72, 520), size=(14, 60))
    b.slot("jhc_xzt_sj", "rw2_tou", "jhc_xzt_sj", color=hidden)
    b.region("jhc_xzt_sj", "jhc_xzt_sj", "rw2_tou", (250, 250, 200), centre=(-150, 682),
             size=(96, 30))
    for k in range(1, 9):
        name = "home_yinfu_%d" % k
        on_chest = k in (4, 8)
        b.slot(name, name, name, color=hidden)
        b.region(name, name, name, (250, 220, 40) if not on_chest else (250, 170, 40),
                 centre=world[name][:2], size=(26, 34))
    return b


# ---------------------------------------------------------------------------------------------
# Animations. Each is built from motions on one or both figures; a motion writes keys that
# start and end on the setup value, so loops join without a jump.
# ---------------------------------------------------------------------------------------------

EASE = [0.25, 0, 0.75, 1]


class Anim:
    def __init__(self, duration):
        self.duration = float(duration)
        self.bones = {}
        self.slots = {}
        self.events = []

    def keys(self, bone, kind, points, curve=EASE):
        """points: [(fraction of the duration, value or (x, y)), ...]."""
        timeline = self.bones.setdefault(bone, {}).setdefault(kind, [])
        existing = {k["time"] for k in timeline}
        for frac, value in points:
            t = r(frac * self.duration)
            if t in existing:
                continue
            existing.add(t)
            key = {"time": t}
            if kind == "rotate":
                key["angle"] = r(value)
            else:
                key["x"], key["y"] = r(value[0]), r(value[1])
            if curve:
                key["curve"] = curve
            timeline.append(key)
        timeline.sort(key=lambda k: k["time"])
        timeline[-1].pop("curve", None)

    def swing(self, bone, amplitude, cycles=1, phase=0.0, start=0.0, end=1.0):
        """Rotation back and forth around the setup angle, ending where it started."""
        steps = max(2, int(cycles * 4))
        pts = []
        for i in range(steps + 1):
            frac = start + (end - start) * i / steps
            pts.append((frac, amplitude * math.sin(2 * math.pi * cycles * i / steps + phase)
                        - amplitude * math.sin(phase)))
        self.keys(bone, "rotate", pts)

    def pose(self, bone, kind, value, hold_from=0.25, hold_to=0.75):
        """Go to a value, hold it, come back."""
        rest = 0 if kind == "rotate" else ((0, 0) if kind == "translate" else (1, 1))
        self.keys(bone, kind, [(0, rest), (hold_from, value), (hold_to, value), (1, rest)])

    def hold(self, bone, kind, value):
        """Keep a value for the whole animation (a pose reached by an earlier one)."""
        self.keys(bone, kind, [(0, value), (1, value)], curve=None)

    def to(self, bone, kind, value, arrive=0.6):
        """Move to a value and stay there (the pose holds after the animation ends)."""
        rest = 0 if kind == "rotate" else ((0, 0) if kind == "translate" else (1, 1))
        self.keys(bone, kind, [(0, rest), (arrive, value), (1, value)])

    def attach(self, slot, name, time=0.0):
        self.slots.setdefault(slot, {}).setdefault("attachment", []).append(
            {"time": r(time), "name": name})

    def colour(self, slot, points):
        self.slots.setdefault(slot, {})["color"] = [
            {"time": r(f * self.duration), "color": c} for f, c in points]

    def event(self, name, time, **values):
        e = {"time": r(time), "name": name}
        e.update(values)
        self.events.append(e)

    def to_json(self):
        out = {}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


def figs(which):
    return FIGURES if which == "both" else (which,)


def breathe(a, which="both", depth=1.03):
    for f in figs(which):
        a.keys(f + "_xiong", "scale", [(0, (1, 1)), (0.5, (depth, depth)), (1, (1, 1))])
        a.keys(f + "_duzi", "scale", [(0, (1, 1)), (0.5, (depth + 0.02, depth)), (1, (1, 1))])
        a.swing(f + "_tou", 2.5)


def speak(a, which="both", cycles=3):
    for f in figs(which):
        pts = []
        for i in range(cycles * 2 + 1):
            pts.append((i / (cycles * 2.0), (1, 1.8) if i % 2 else (1, 1)))
        a.keys(f + "_zuiba", "scale", pts)
        a.swing(f + "_tou", 6, cycles=1)
        a.pose(f + "_dabi_z", "rotate", 35, 0.2, 0.8)
        a.pose(f + "_xiaobi_z", "rotate", 50, 0.3, 0.7)


def walk(a, which="both", cycles=1):
    for f in figs(which):
        a.swing(f + "_datui_y", 22, cycles)
        a.swing(f + "_datui_z", 22, cycles, phase=math.pi)
        a.swing(f + "_xiaotui_y", 10, cycles, phase=math.pi / 2)
        a.swing(f + "_xiaotui_z", 10, cycles, phase=3 * math.pi / 2)
        a.swing(f + "_dabi_y", 15, cycles, phase=math.pi)
        a.swing(f + "_dabi_z", 15, cycles)
        bob = [(i / (cycles * 4.0), (0, -8 if i % 2 else 0)) for i in range(cycles * 4 + 1)]
        a.keys(f, "translate", bob)


def hand_to_mouth(a, which, side="z", lift=120):
    f = which
    sign = 1 if side == "z" else -1
    a.pose("%s_dabi_%s" % (f, side), "rotate", sign * lift, 0.3, 0.7)
    a.pose("%s_xiaobi_%s" % (f, side), "rotate", sign * 70, 0.3, 0.7)
    pts = [(0, (1, 1)), (0.35, (1, 1.6)), (0.45, (1, 1)), (0.55, (1, 1.6)), (0.65, (1, 1)),
           (1, (1, 1))]
    a.keys(f + "_zuiba", "scale", pts)


def hands_on_belly(a, which="both", rub=False):
    for f in figs(which):
        a.pose(f + "_dabi_y", "rotate", 25)
        a.pose(f + "_xiaobi_y", "rotate", -60 if not rub else -70)
        a.pose(f + "_dabi_z", "rotate", -25)
        a.pose(f + "_xiaobi_z", "rotate", 60 if not rub else 70)
        if rub:
            a.swing(f + "_shou_y", 25, cycles=2, start=0.25, end=0.75)
            a.swing(f + "_shou_z", 25, cycles=2, start=0.25, end=0.75, phase=math.pi)


def notes(a, which="both", float_up=60):
    """The music notes of the headphones show and rise."""
    ks = {"rw1": (1, 2, 3, 4), "rw2": (5, 6, 7, 8)}
    for f in figs(which):
        for k in ks[f]:
            name = "home_yinfu_%d" % k
            a.colour(name, [(0, "ffffff00"), (0.2, "ffffffff"), (0.7, "ffffffff"),
                            (0.8, "ffffff00"), (1, "ffffff00")])
            if k not in (4, 8):
                # back down while hidden, so a loop starts again from the chest
                a.keys(name, "translate", [(0, (0, 0)), (0.8, (0, float_up)), (1, (0, 0))])


def sway(a, which="both", amount=8):
    for f in figs(which):
        a.swing(f + "_yao", amount * 0.5)
        a.swing(f + "_toufa_2", amount * 1.5, cycles=2)


def twirl(a, which):
    f = which
    a.keys(f, "scale", [(0, (1, 1)), (0.3, (0.75, 1)), (0.6, (1.05, 1)), (1, (1, 1))])
    a.pose(f + "_dabi_y", "rotate", -40, 0.3, 0.7)
    a.pose(f + "_dabi_z", "rotate", 40, 0.3, 0.7)
    a.swing(f + "_tou", 8)


def arms_up(a, which="both", angle=150):
    for f in figs(which):
        a.pose(f + "_dabi_y", "rotate", -angle, 0.3, 0.8)
        a.pose(f + "_dabi_z", "rotate", angle, 0.3, 0.8)


SEATED = {  # the pose after the fall of the street stage
    "translate": (0, -150),
    "datui": 0.35,
    "xiaotui_y": -55,
    "xiaotui_z": 55,
    "yao": 6,
}


def fall(a, which="both"):
    for f in figs(which):
        a.to(f + "_kua", "translate", SEATED["translate"], 0.5)
        a.to(f + "_datui_y", "scale", (SEATED["datui"], 1), 0.5)
        a.to(f + "_datui_z", "scale", (SEATED["datui"], 1), 0.5)
        a.to(f + "_xiaotui_y", "rotate", SEATED["xiaotui_y"], 0.5)
        a.to(f + "_xiaotui_z", "rotate", SEATED["xiaotui_z"], 0.5)
        a.to(f + "_yao", "rotate", SEATED["yao"], 0.5)


def seated(a, which="both"):
    for f in figs(which):
        a.hold(f + "_kua", "translate", SEATED["translate"])
        a.hold(f + "_datui_y", "scale", (SEATED["datui"], 1))
        a.hold(f + "_datui_z", "scale", (SEATED["datui"], 1))
        a.hold(f + "_xiaotui_y", "rotate", SEATED["xiaotui_y"])
        a.hold(f + "_xiaotui_z", "rotate", SEATED["xiaotui_z"])


def wipe_sweat(a, which):
    a.pose(which + "_tou", "rotate", 12, 0.2, 0.8)
    a.pose(which + "_dabi_y", "rotate", -130, 0.3, 0.7)
    a.pose(which + "_xiaobi_y", "rotate", -60, 0.3, 0.7)


def turn(a, which, start, end):
    """The mother turns over while the screen is black: squash and come back."""
    for f in figs(which):
        mid = (start + end) / 2.0
        a.keys(f, "scale", [(0, (1, 1)), (start, (1, 1)), (mid, (0.15, 1)), (end, (1, 1)),
                            (1, (1, 1))])


def build_animations():
    A = {}

    def anim(name, duration):
        A[name] = Anim(duration)
        return A[name]

    # Home care.
    breathe(anim("home_0_normal", 2.0))
    speak(anim("home_1_speak", 2.4))
    hand_to_mouth(anim("home_2_eat_1", 1.6), "rw2")
    hand_to_mouth(anim("home_2_eat_2", 1.6), "rw1", side="y")
    a = anim("home_3_juice_1", 1.6)
    hand_to_mouth(a, "rw2", lift=140)
    a.pose("rw2_tou", "rotate", -10, 0.35, 0.65)
    sway(anim("home_3_juice_2", 1.0), "rw2", 6)
    a = anim("home_3_juice_3", 1.6)
    hand_to_mouth(a, "rw1", side="y", lift=140)
    a.pose("rw1_tou", "rotate", 10, 0.35, 0.65)
    a = anim("home_3_juice_5", 1.2)
    sway(a, "both", 6)
    speak(a, "rw1", 2)
    a = anim("home_4_erji_1", 1.4)
    hands_on_belly(a, "rw2")
    notes(a, "rw2")
    a = anim("home_4_erji_2", 1.2)
    notes(a, "rw2")
    sway(a, "rw2", 6)
    a = anim("home_4_erji_3", 1.4)
    hands_on_belly(a, "rw1")
    notes(a, "rw1")
    a = anim("home_4_erji_4", 2.4)
    notes(a, "both", 90)
    sway(a, "both", 10)
    a = anim("home_4_erji_5", 1.0)
    speak(a, "both", 2)
    hands_on_belly(anim("home_5_you_1", 1.2), "rw2", rub=True)
    a = anim("home_5_you_2", 1.0)
    breathe(a, "rw2", 1.05)
    a.swing("rw2_tou", 5)
    hands_on_belly(anim("home_5_you_3", 1.2), "rw1", rub=True)
    a = anim("home_5_you_4", 1.0)
    breathe(a, "both", 1.05)
    a = anim("home_6_fan_1", 1.2)
    wipe_sweat(a, "rw1")
    wipe_sweat(a, "rw2")
    a = anim("home_6_fan_2", 1.0)
    sway(a, "both", 4)
    a.swing("rw1_tou", 4, cycles=2)
    a = anim("home_6_fan_3", 1.4)
    sway(a, "rw1", 16)
    a.pose("rw1_tou", "rotate", 12)
    a = anim("home_6_fan_4", 1.2)
    sway(a, "both", 12)
    a = anim("home_6_fan_5", 1.0)
    speak(a, "rw1", 2)
    speak(anim("photo_1_speak", 2.4), "both", 4)

    # Walk-in and dressing room.
    walk(anim("photo_2_walk", 0.8))
    a = anim("photo_3_hz_0", 2.0)
    breathe(a)
    sway(a, "both", 4)
    for cat in ("dress", "top", "down", "shose"):
        for suffix, f in (("z", "rw2"), ("y", "rw1")):
            a = anim("photo_3_hz_%s_%s" % (cat, suffix), 1.2)
            twirl(a, f)
            if cat == "shose":
                a.pose(f + "_datui_y", "rotate", 12, 0.3, 0.6)
    a = anim("photo_4_deng_2", 1.5)
    arms_up(a, "both", 60)
    a.swing("rw1_tou", 6)
    a.swing("rw2_tou", 6, phase=math.pi)
    # The camera's event in the lights too: the room must flash only while the camera plays.
    a.event("photo_camera", 0.6)
    a = anim("photo_5_camera_2", 1.6)
    arms_up(a, "both", 150)
    for f in FIGURES:
        a.keys(f + "_zuiba", "scale", [(0, (1, 1)), (0.4, (1.4, 1.3)), (0.8, (1.4, 1.3)),
                                       (1, (1, 1))])
    a.event("photo_camera", 0.8)
    a = anim("photo_5_camera_1", 1.0)
    arms_up(a, "both", 90)

    # Street accident.
    walk(anim("SG_0_walk", 0.8))
    walk(anim("YF_zoulu", 1.0))
    a = anim("SG_1_shuaidao_1", 1.2)
    fall(a)
    for f in FIGURES:
        a.pose(f + "_tou", "rotate", -15, 0.4, 0.7)
    for name in ("SG_1_shuaidao_2", "SG_2_hanshui_2", "SG_2_hanshui_4", "SG_3_dianhua_2"):
        # Loops on track 1 over the held seated pose: only the head and hair move.
        a = anim(name, 1.0)
        for f in FIGURES:
            a.swing(f + "_tou", 5 if "hanshui_4" not in name else 3)
            a.swing(f + "_toufa_2", 8, cycles=2)
    a = anim("SG_2_hanshui_1", 1.4)
    seated(a)
    wipe_sweat(a, "rw2")
    a = anim("SG_2_hanshui_3", 1.4)
    seated(a)
    wipe_sweat(a, "rw1")
    a = anim("SG_3_dianhua_1", 1.4)
    seated(a)
    a.attach("rw1_shigu_shouji", "rw1_shigu_shouji", 0.3)
    a.to("rw1_dabi_y", "rotate", -120, 0.5)
    a.to("rw1_xiaobi_y", "rotate", -80, 0.5)
    a = anim("SG_3_dianhua_3", 1.6)
    seated(a)
    a.attach("rw1_shigu_shouji", "rw1_shigu_shouji", 0)
    a.keys("rw1_dabi_y", "rotate", [(0, -120), (0.7, -120), (1, 0)])
    a.keys("rw1_xiaobi_y", "rotate", [(0, -80), (0.7, -80), (1, 0)])
    speak(a, "rw1", 3)
    a = anim("YF_diedao", 1.2)
    fall(a)
    a.pose("rw1_tou", "rotate", 20)
    a = anim("SG_daiji", 1.0)
    seated(a)
    a.swing("rw1_tou", 4)
    a.swing("rw2_tou", 4, phase=math.pi)

    # Ambulance: each first care animation turns the mother twice under the black, with the
    # sub-screen events after the second drop.
    breathe(anim("JHC_0_normal", 2.0))
    care = {
        "JHC_1_huxiji_1": ("rw2_tou", None),
        "JHC_2_diaozhen_1": ("rw2_dabi_z", "JHC_diaozhen"),
        "JHC_3_xindiantu_1": ("rw2_xiong", None),
        "JHC_4_wendu_1": ("rw2_dabi_z", "JHC_wendu"),
        "JHC_5_han_1": ("rw2_tou", None),
    }
    for name, (bone, sub_event) in care.items():
        a = anim(name, 3.0)
        turn(a, "rw2", 0.2, 0.4)
        turn(a, "rw2", 0.8, 0.95)
        a.keys(bone, "rotate", [(0, 0), (0.45, 0), (0.6, 12), (0.75, -12), (0.8, 0), (1, 0)])
        a.event("JHC_zhuanshen", 0.6, int=1)
        a.event("JHC_zhuanshen", 1.3, int=2)
        if sub_event:
            a.event(sub_event, 1.8)
        a.event("JHC_zhuanshen", 2.4, int=3)
    for name, bone, angle in (("JHC_1_huxiji_2", "rw2_tou", 4), ("JHC_2_diaozhen_2", "rw2_dabi_z", 6),
                              ("JHC_3_xindiantu_2", "rw2_xiong", 3), ("JHC_4_wendu_2", "rw2_dabi_z", 5)):
        a = anim(name, 2.0)
        breathe(a, "rw2")
        a.swing(bone, angle)

    # Birth: the placings show the mask and the cloth; they stay after the one-shot ends.
    breathe(anim("SC_0_normal", 2.0), "both", 1.05)
    for name, f, slot in (("SC_1_huxiji_1", "rw2", "rw2_huxiqi"), ("SC_1_huxiji_3", "rw1", "rw1_huxiqi"),
                          ("SC_2_gb_1", "rw2", "rw2_gaibu"), ("SC_2_gb_3", "rw1", "rw1_gaibu")):
        a = anim(name, 1.2)
        a.attach(slot, slot, 0)
        if "huxiji" in name:
            a.pose(f + "_tou", "rotate", 8)
        else:
            a.keys(f + "_duzi", "scale", [(0, (1, 1)), (0.5, (1.08, 1.06)), (1, (1, 1))])
    return A


EVENT_DEFAULTS = {
    "photo_camera": {"string": "flash"},
    "JHC_zhuanshen": {"int": 0, "string": "turn"},
    "JHC_diaozhen": {"string": "drip"},
    "JHC_wendu": {"float": 37.5, "string": "temperature"},
}


# ---------------------------------------------------------------------------------------------
# Atlas and picture.
# ---------------------------------------------------------------------------------------------

def layout_regions(regions):
    names = sorted(regions)
    cell = REGION_PX + REGION_GAP
    rows = (len(names) + ATLAS_COLUMNS - 1) // ATLAS_COLUMNS
    width = next_pow2(ATLAS_COLUMNS * cell)
    height = next_pow2(rows * cell)
    places = {}
    for i, name in enumerate(names):
        places[name] = ((i % ATLAS_COLUMNS) * cell + REGION_GAP // 2,
                        (i // ATLAS_COLUMNS) * cell + REGION_GAP // 2)
    return width, height, places


def next_pow2(v):
    p = 1
    while p < v:
        p *= 2
    return p


def write_atlas(path, png_name, width, height, places):
    lines = ["", png_name, "size: %d,%d" % (width, height), "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for name in sorted(places):
        x, y = places[name]
        lines += [name, "  rotate: false", "  xy: %d, %d" % (x, y),
                  "  size: %d, %d" % (REGION_PX, REGION_PX),
                  "  orig: %d, %d" % (REGION_PX, REGION_PX), "  offset: 0, 0", "  index: -1"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(path, width, height, places, regions):
    pixels = bytearray(width * height * 4)  # transparent
    for name, (x0, y0) in places.items():
        fill = regions[name]
        edge = shade(fill, 0.6)
        for y in range(REGION_PX):
            for x in range(REGION_PX):
                border = (x < BORDER_PX or y < BORDER_PX or x >= REGION_PX - BORDER_PX
                          or y >= REGION_PX - BORDER_PX)
                c = edge if border else fill
                i = ((y0 + y) * width + (x0 + x)) * 4
                pixels[i:i + 4] = bytes((c[0], c[1], c[2], 255))
    with open(path, "wb") as f:
        f.write(pictures.png_bytes(width, height, pixels, channels=4))


# ---------------------------------------------------------------------------------------------
# Check against the list of names the stages use.
# ---------------------------------------------------------------------------------------------

def last_key_time(anim_json):
    t = 0.0
    for timelines in list(anim_json.get("bones", {}).values()) + list(anim_json.get("slots", {}).values()):
        for keys in timelines.values():
            for k in keys:
                t = max(t, k["time"])
    for e in anim_json.get("events", []):
        t = max(t, e["time"])
    return t


def check_manifest(doc, manifest_path):
    problems = []
    bones = {b["name"] for b in doc["bones"]}
    slots = {s["name"] for s in doc["slots"]}
    with open(manifest_path) as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            kind, rest = words[0], words[1:]
            where = "NAMES.txt:%d" % number
            if kind == "animation":
                anim = doc["animations"].get(rest[0])
                if anim is None:
                    problems.append("%s: no animation %s" % (where, rest[0]))
                elif abs(last_key_time(anim) - float(rest[1])) > 1e-3:
                    problems.append("%s: %s lasts %s" % (where, rest[0], last_key_time(anim)))
            elif kind == "event":
                anim = doc["animations"].get(rest[1], {})
                if not any(e["name"] == rest[0] and abs(e["time"] - float(rest[2])) < 1e-3
                           for e in anim.get("events", [])):
                    problems.append("%s: no event %s in %s at %s" % (where, rest[0], rest[1], rest[2]))
            elif kind == "bone" and rest[0] not in bones:
                problems.append("%s: no bone %s" % (where, rest[0]))
            elif kind == "slot" and rest[0] not in slots:
                problems.append("%s: no slot %s" % (where, rest[0]))
            elif kind == "skin" and rest[0] not in doc["skins"]:
                problems.append("%s: no skin %s" % (where, rest[0]))
            elif kind == "attachment":
                if not any(rest[1] in skin.get(rest[0], {}) for skin in doc["skins"].values()):
                    problems.append("%s: no attachment %s in slot %s" % (where, rest[1], rest[0]))
    return problems


def compact_json(doc):
    """Indented JSON with every innermost object or list (a key, a bone) on one line."""
    text = json.dumps(doc, indent=1)
    innermost = re.compile(r"[\[{][^\[\]{}]*[\]}]")
    # then objects whose only nested parts are lists already on one line (keys with a curve)
    keyframe = re.compile(r"\{[^{}\[\]]*(?:\[[^\[\]\n]*\][^{}\[\]]*)+\}")

    def one_line(m):
        return re.sub(r"\s*\n\s*", " ", m.group(0)).replace("[ ", "[").replace(" ]", "]") \
            .replace("{ ", "{").replace(" }", "}")
    return keyframe.sub(one_line, innermost.sub(one_line, text)) + "\n"


def main():
    defs = figure_bone_defs()
    bones, world = build_bones(defs)
    b = build_slots(world, defs)
    animations = build_animations()
    doc = {
        "skeleton": {"hash": "standin-mama", "spine": SPINE_VERSION, "width": 620,
                     "height": 800, "images": "./images/"},
        "bones": bones,
        "ik": [],
        "slots": b.slots,
        "skins": b.skins,
        "events": EVENT_DEFAULTS,
        "animations": {name: a.to_json() for name, a in sorted(animations.items())},
    }
    os.makedirs(OUT_DIR, exist_ok=True)
    with open(os.path.join(OUT_DIR, "mama.json"), "w") as f:
        f.write(compact_json(doc))
    width, height, places = layout_regions(b.regions)
    write_atlas(os.path.join(OUT_DIR, "mama.atlas"), "mama.png", width, height, places)
    write_png(os.path.join(OUT_DIR, "mama.png"), width, height, places, b.regions)

    problems = check_manifest(doc, os.path.join(OUT_DIR, "NAMES.txt"))
    for p in problems:
        print(p, file=sys.stderr)
    print("%d bones, %d slots, %d regions, %d animations" % (
        len(bones), len(b.slots), len(b.regions), len(animations)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
