#!/usr/bin/env python3
"""Draws the stand-in mother into a PNG, to look at a pose without the game.

    python3 preview_mama.py OUT.png [ANIMATION [TIME]]

Reads only mama.json, mama.atlas and mama.png. Poses an animation at a time (keys interpolated
linearly; curves ignored), or the setup pose. Bones and slots follow the skeleton JSON of the 2.1
generation; only region attachments are drawn. Standard library only.
"""

import json
import math
import os
import sys

from pictures import png_bytes, read_png

HERE = os.path.dirname(os.path.abspath(__file__))
MAMA = os.path.normpath(os.path.join(HERE, "..", "SkeletalAnimation", "mama"))
CANVAS = (640, 960)
ORIGIN = (320, 60)  # where the skeleton's root lands on the canvas


def read_atlas(path):
    regions, name = {}, None
    for line in open(path):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        if line.startswith(" "):
            key, value = [s.strip() for s in line.split(":", 1)]
            if name and key in ("xy", "size"):
                regions[name][key] = [int(v) for v in value.split(",")]
        elif ":" not in line and not line.endswith(".png"):
            name = line.strip()
            regions[name] = {}
    return regions


def lerp_keys(keys, t, fields):
    if not keys or t < keys[0]["time"]:
        return None
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            u = (t - a["time"]) / (b["time"] - a["time"])
            return [a[f] + (b[f] - a[f]) * u for f in fields]
    return [keys[-1][f] for f in fields]


def pose(doc, animation, t):
    bones = {}
    for b in doc["bones"]:
        bones[b["name"]] = dict(x=b.get("x", 0), y=b.get("y", 0), rot=b.get("rotation", 0),
                                sx=b.get("scaleX", 1), sy=b.get("scaleY", 1), parent=b.get("parent"),
                                inherit_scale=b.get("inheritScale", True),
                                inherit_rotation=b.get("inheritRotation", True))
    slots = {s["name"]: dict(bone=s["bone"], attachment=s.get("attachment"),
                             alpha=int(s.get("color", "ffffffff")[6:8], 16) / 255.0)
             for s in doc["slots"]}
    anim = doc["animations"].get(animation, {}) if animation else {}
    for name, timelines in anim.get("bones", {}).items():
        b = bones[name]
        v = lerp_keys(timelines.get("rotate", []), t, ["angle"])
        if v:
            b["rot"] += v[0]
        v = lerp_keys(timelines.get("translate", []), t, ["x", "y"])
        if v:
            b["x"] += v[0]
            b["y"] += v[1]
        v = lerp_keys(timelines.get("scale", []), t, ["x", "y"])
        if v:
            b["sx"] *= v[0]
            b["sy"] *= v[1]
    for name, timelines in anim.get("slots", {}).items():
        keys = [k for k in timelines.get("attachment", []) if k["time"] <= t]
        if keys:
            slots[name]["attachment"] = keys[-1]["name"]
        colours = timelines.get("color", [])
        if colours:
            for k in colours:
                k["a"] = int(k["color"][6:8], 16) / 255.0
            v = lerp_keys(colours, t, ["a"])
            if v:
                slots[name]["alpha"] = v[0]
    for b in bones.values():  # parents come first in the JSON
        p = bones.get(b["parent"]) if b["parent"] else None
        if p:
            b["wx"] = b["x"] * p["m00"] + b["y"] * p["m01"] + p["wx"]
            b["wy"] = b["x"] * p["m10"] + b["y"] * p["m11"] + p["wy"]
            b["wsx"] = p["wsx"] * b["sx"] if b["inherit_scale"] else b["sx"]
            b["wsy"] = p["wsy"] * b["sy"] if b["inherit_scale"] else b["sy"]
            b["wrot"] = p["wrot"] + b["rot"] if b["inherit_rotation"] else b["rot"]
        else:
            b.update(wx=b["x"], wy=b["y"], wsx=b["sx"], wsy=b["sy"], wrot=b["rot"])
        c, s = math.cos(math.radians(b["wrot"])), math.sin(math.radians(b["wrot"]))
        b.update(m00=c * b["wsx"], m01=-s * b["wsy"], m10=s * b["wsx"], m11=c * b["wsy"])
    return bones, slots


def draw(doc, regions, atlas, bones, slots, out):
    aw, ah, arows = atlas
    w, h = CANVAS
    canvas = bytearray(b"\xf0\xf0\xf0" * (w * h))
    skin = doc["skins"]["default"]
    for s in doc["slots"]:
        st = slots[s["name"]]
        att_name = st["attachment"]
        att = skin.get(s["name"], {}).get(att_name) if att_name else None
        if not att or st["alpha"] <= 0:
            continue
        reg = regions[att.get("path", att_name)]
        b = bones[st["bone"]]
        rad = math.radians(att.get("rotation", 0))
        ca, sa = math.cos(rad), math.sin(rad)
        hw, hh = att["width"] / 2.0, att["height"] / 2.0
        pts = []
        for lx, ly in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)):
            x = att.get("x", 0) + lx * ca - ly * sa
            y = att.get("y", 0) + lx * sa + ly * ca
            pts.append((b["wx"] + x * b["m00"] + y * b["m01"] + ORIGIN[0],
                        b["wy"] + x * b["m10"] + y * b["m11"] + ORIGIN[1]))
        fill_quad(canvas, w, h, pts, reg, arows, att["width"], att["height"], st["alpha"])
    write_png(out, w, h, canvas)


def fill_quad(canvas, w, h, pts, reg, arows, aw, ah, alpha):
    (x0, y0), (x1, y1), _, (x3, y3) = pts
    ux, uy = x1 - x0, y1 - y0
    vx, vy = x3 - x0, y3 - y0
    det = ux * vy - uy * vx
    if abs(det) < 1e-9:
        return
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    rx, ry = reg["xy"]
    rw, rh = reg["size"]
    for py in range(max(0, int(min(ys))), min(h, int(max(ys)) + 1)):
        for px in range(max(0, int(min(xs))), min(w, int(max(xs)) + 1)):
            dx, dy = px + 0.5 - x0, py + 0.5 - y0
            u = (dx * vy - dy * vx) / det
            v = (ux * dy - uy * dx) / det
            if 0 <= u < 1 and 0 <= v < 1:
                sx, sy = rx + int(u * rw), ry + int((1 - v) * rh)
                c = arows[sy][sx * 4:sx * 4 + 4]
                a = c[3] / 255.0 * alpha
                i = ((h - 1 - py) * w + px) * 3
                for k in range(3):
                    canvas[i + k] = int(canvas[i + k] * (1 - a) + c[k] * a)


def write_png(path, w, h, rgb):
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rgb, channels=3, level=6))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    doc = json.load(open(os.path.join(MAMA, "mama.json")))
    regions = read_atlas(os.path.join(MAMA, "mama.atlas"))
    atlas = read_png(os.path.join(MAMA, "mama.png"))
    animation = argv[2] if len(argv) > 2 else None
    t = float(argv[3]) if len(argv) > 3 else 0.0
    bones, slots = pose(doc, animation, t)
    draw(doc, regions, atlas, bones, slots, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
