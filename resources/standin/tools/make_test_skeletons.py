#!/usr/bin/env python3
"""Writes the small test skeletons that the reserve test scenes load (skeleton JSON of the 2.1
generation, an atlas and its picture each), and the state table of the state-machine bench.
Standard library only. Run from anywhere; the files go under resources/standin/ (ipad/armature/,
armature/, Skeletal_animation/swim/ and StateChange.plist). Edit this script, rerun it and commit
its output."""
import json
import os
import sys
import zlib

import pictures

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SPINE_VERSION = "2.1.27"
BLOCK = 16  # each atlas region is a solid block this many pixels square


def region(width, height, x=0, y=0, rotation=0):
    att = {"x": x, "y": y, "width": width, "height": height}
    if rotation:
        att["rotation"] = rotation
    return att


def rotate_keys(duration, angles):
    """angles spread evenly over the duration, last one at the end."""
    n = len(angles) - 1
    return [{"time": round(duration * i / n, 4), "angle": a} for i, a in enumerate(angles)]


def write_png(path, width, height, places):
    pixels = bytearray(width * height * 4)  # transparent
    for (x, y, colour) in places:
        for j in range(BLOCK):
            at = ((y + j) * width + x) * 4
            pixels[at:at + BLOCK * 4] = bytes(colour) * BLOCK
    with open(path, "wb") as f:
        f.write(pictures.png_bytes(width, height, pixels, channels=4))


def colour_of(name):
    h = zlib.crc32(name.encode())
    return (64 + (h & 0x7F), 64 + ((h >> 8) & 0x7F), 64 + ((h >> 16) & 0x7F), 255)


def write_skeleton(folder, json_name, atlas_name, doc):
    """Writes the JSON, and an atlas + picture holding one block per region the skins name."""
    out = os.path.join(ROOT, folder)
    os.makedirs(out, exist_ok=True)
    names = []
    for skin in doc["skins"].values():
        for atts in skin.values():
            for name, att in atts.items():
                n = att.get("path", name)
                if att.get("type", "region") == "region" and n not in names:
                    names.append(n)
    per_row = 8
    width = per_row * (BLOCK + 2)
    height = ((len(names) + per_row - 1) // per_row) * (BLOCK + 2)
    png_name = os.path.splitext(atlas_name)[0] + ".png"
    lines = ["", png_name, "size: %d,%d" % (width, height), "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    places = []
    for i, n in enumerate(names):
        x, y = 1 + (i % per_row) * (BLOCK + 2), 1 + (i // per_row) * (BLOCK + 2)
        places.append((x, y, colour_of(n)))
        lines += [n, "  rotate: false", "  xy: %d, %d" % (x, y), "  size: %d, %d" % (BLOCK, BLOCK),
                  "  orig: %d, %d" % (BLOCK, BLOCK), "  offset: 0, 0", "  index: -1"]
    with open(os.path.join(out, json_name), "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(out, atlas_name), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_png(os.path.join(out, png_name), width, height, places)


def header(name):
    return {"hash": "standin-" + name, "spine": SPINE_VERSION, "width": 200, "height": 300, "images": ""}


def spineboy():
    """A stick runner: walk, jump and run, a gun whose tip bone the sample scene follows, and
    events so the log listeners have something to report."""
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 100},
        {"name": "torso", "parent": "hip", "length": 80, "rotation": 90},
        {"name": "head", "parent": "torso", "length": 40, "x": 80},
        {"name": "arm", "parent": "torso", "length": 50, "x": 60, "rotation": -120},
        {"name": "gun", "parent": "arm", "length": 30, "x": 50, "rotation": 30},
        {"name": "gunTip", "parent": "gun", "x": 30},
        {"name": "leg", "parent": "hip", "length": 90, "rotation": -90},
    ]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("leg", "torso", "head", "arm", "gun")]
    skins = {"default": {
        "leg": {"leg": region(20, 90, 45, 0, 90)},
        "torso": {"torso": region(30, 80, 40, 0, -90)},
        "head": {"head": region(40, 40, 20)},
        "arm": {"arm": region(12, 50, 25, 0, 90)},
        "gun": {"gun": region(30, 10, 15)},
    }}
    animations = {
        "walk": {"bones": {"leg": {"rotate": rotate_keys(1.0, [0, 20, 0, -20, 0])},
                           "arm": {"rotate": rotate_keys(1.0, [0, -15, 0, 15, 0])}},
                 "events": [{"time": 0.5, "name": "footstep", "int": 1, "float": 0.5, "string": "left"}]},
        "run": {"bones": {"leg": {"rotate": rotate_keys(0.6, [0, 35, 0, -35, 0])},
                          "torso": {"rotate": rotate_keys(0.6, [0, -10, 0])},
                          "gun": {"rotate": rotate_keys(0.6, [0, 20, 0])}},
                "events": [{"time": 0.2, "name": "footstep", "int": 2, "float": 0.25, "string": "right"},
                           {"time": 0.5, "name": "headturn"}]},
        "jump": {"bones": {"hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 60},
                                                 {"time": 0.8, "x": 0, "y": 0}]}},
                 "events": [{"time": 0.4, "name": "headturn"}]},
    }
    return {"skeleton": header("spineboy"), "bones": bones, "slots": slots, "skins": skins,
            "events": {"footstep": {"int": 0, "float": 0, "string": ""}, "headturn": {}},
            "animations": animations}


def sylph():
    """A sprite holding a balloon, with the animations the state table names."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 60, "length": 60, "rotation": 90},
             {"name": "balloon", "parent": "body", "x": 100}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "one_balloon_body", "bone": "balloon", "attachment": "balloon_red"}]
    skins = {"default": {"body": {"body": region(40, 60, 30, 0, -90)},
                         "one_balloon_body": {"balloon_red": region(60, 80, 0, 0, -90)}}}
    animations = {
        "idle": {"bones": {"balloon": {"rotate": rotate_keys(2.0, [0, 5, 0, -5, 0])}}},
        "fly": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 40},
                                                 {"time": 2, "x": 0, "y": 0}]}}},
        "pop": {"slots": {"one_balloon_body": {"attachment": [{"time": 0.3, "name": None}]}}},
    }
    return {"skeleton": header("sylph"), "bones": bones, "slots": slots, "skins": skins,
            "animations": animations}


SWIM_STROKES = ["yongyi_0_normal", "swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"]


def swimmer():
    """A swimmer whose pictures live in the skin rw1, with one animation per stroke."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "length": 80},
             {"name": "arm_l", "parent": "body", "x": 60, "length": 40, "rotation": 90},
             {"name": "arm_r", "parent": "body", "x": 60, "length": 40, "rotation": -90}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
             {"name": "arm_r", "bone": "arm_r", "attachment": "arm"}]
    def rw1(width, height, x, path):
        att = region(width, height, x)
        att["path"] = path
        return att
    skins = {"default": {},
             "rw1": {"body": {"body": rw1(80, 24, 40, "rw1_body")},
                     "arm_l": {"arm": rw1(40, 10, 20, "rw1_arm")},
                     "arm_r": {"arm": rw1(40, 10, 20, "rw1_arm")}}}
    animations = {}
    for i, name in enumerate(SWIM_STROKES):
        length = 1.0 + 0.2 * i
        swing = 10 + 30 * i
        animations[name] = {"bones": {"arm_l": {"rotate": rotate_keys(length, [0, swing, 0])},
                                      "arm_r": {"rotate": rotate_keys(length, [0, -swing, 0])}},
                            "events": [{"time": round(length / 2, 4), "name": "stroke", "int": i}]}
    return {"skeleton": header("swim"), "bones": bones, "slots": slots, "skins": skins,
            "events": {"stroke": {"int": 0}}, "animations": animations}


def dresser():
    """A figure hugging, with four dresses for the slot dress_5."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 80, "length": 80, "rotation": 90}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "dress_5", "bone": "body", "attachment": "dress_1"}]
    dresses = {"dress_%d" % n: region(50, 40 + 5 * n, 20, 0, -90) for n in range(1, 5)}
    skins = {"default": {"body": {"body": region(40, 80, 40, 0, -90)}, "dress_5": dresses}}
    animations = {"hug": {"bones": {"body": {"rotate": rotate_keys(1.5, [0, 8, 0, -8, 0])}},
                          "events": [{"time": 0.75, "name": "squeeze", "float": 1.5, "string": "tight"}]}}
    return {"skeleton": header("three"), "bones": bones, "slots": slots, "skins": skins,
            "events": {"squeeze": {"float": 0, "string": ""}}, "animations": animations}


STATE_TABLE = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>none</key>
	<dict>
		<key>animation_name</key><string>idle</string>
		<key>loop</key><true/>
		<key>touch</key><string>flying</string>
		<key>lost</key><string>nowhere</string>
	</dict>
	<key>flying</key>
	<dict>
		<key>animation_name</key><string>fly</string>
		<key>loop</key><true/>
		<key>touch</key><string>popped</string>
		<key>rest</key><string>none</string>
	</dict>
	<key>popped</key>
	<dict>
		<key>animation_name</key><string>pop</string>
		<key>loop</key><false/>
		<key>rest</key><string>none</string>
	</dict>
</dict>
</plist>
"""


def main():
    write_skeleton("ipad/armature", "spineboy.json", "spineboy.atlas", spineboy())
    write_skeleton("armature", "spineboy.json", "spineboy.atlas", spineboy())
    write_skeleton("ipad/armature", "sylph_1.json", "sylph_1.atlas", sylph())
    write_skeleton("ipad/armature", "skeleton_2.json", "three.atlas", dresser())
    write_skeleton("Skeletal_animation/swim", "skeleton.json", "swim.atlas", swimmer())
    with open(os.path.join(ROOT, "StateChange.plist"), "w") as f:
        f.write(STATE_TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
