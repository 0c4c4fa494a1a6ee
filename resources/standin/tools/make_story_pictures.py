#!/usr/bin/env python3
"""Writes the stand-in pictures of the story screens (start screen, stage map, intro card, display
screen, and the shell's widgets on them) into the stand-in resource folder, so the host's
screenshots show each screen's layout.

Each picture is a flat block of one colour with a darker border, at a size that fits its place on a
640 by 960 screen; pressed and disabled states are darker copies. Sizes below are in design points;
the files hold half as many pixels, as the launch shows pictures at a content scale of 0.5. Names ending in .jpg hold PNG data
(the engine reads a picture by its content). Standard library only.

Run: python3 resources/standin/tools/make_story_pictures.py
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, ".."))

BORDER = 2
PIXELS_PER_POINT = 0.5

# name: (width, height, (r, g, b))
PICTURES = {
    # start screen
    "ui_bg_0.jpg": (640, 960, (120, 190, 230)),
    "ui_kjjm_zt.png": (520, 220, (250, 170, 200)),
    "ui_start_1.png": (260, 110, (90, 200, 90)),
    "common/pt_play4.png": (130, 130, (250, 200, 60)),
    "ui_music_1.png": (80, 80, (160, 110, 230)),
    "ui_music_3.png": (80, 80, (120, 120, 120)),
    # stage map
    "xuanGuan_bj.jpg": (640, 960, (140, 210, 150)),
    "ui_mapjt_1.png": (60, 60, (240, 80, 60)),
    "ui_mapjt_2.png": (60, 60, (250, 140, 60)),
    "map_ui_1.png": (90, 80, (230, 230, 240)),
    # intro card
    "ui_smt_1.jpg": (640, 960, (250, 230, 180)),
    "ui_smtr_1.png": (600, 300, (210, 170, 120)),
    "ui_smt_18.png": (640, 120, (200, 120, 90)),
    "ui_tsjm_button_1.png": (110, 100, (230, 230, 240)),
    "ui_tsjm_button_3.png": (110, 100, (90, 200, 90)),
    # display screen
    "ui_bg_1.jpg": (640, 960, (240, 220, 200)),
    "ui_bg_2.jpg": (640, 960, (220, 240, 250)),
    "ui_bg_3.jpg": (640, 960, (200, 200, 210)),
    "ui_bg_4.jpg": (640, 960, (250, 210, 230)),
    "hs_bg_2.jpg": (640, 960, (210, 250, 220)),
    "BJ000.jpg": (640, 960, (180, 180, 180)),
    "common/ui_share_1.png": (110, 110, (60, 150, 240)),
    "common/ui_done.png": (200, 90, (90, 200, 90)),
    # shell widgets: the portal badge's start button, the more-apps button, the shortcut button and
    # the shortcut dialog
    "zanto/ui_start.png": (120, 60, (250, 120, 40)),
    "common/ui_btnn_1.png": (100, 70, (60, 200, 200)),
    "shortcut/add_2_screen.png": (80, 80, (240, 90, 160)),
    "shortcut/ui_tkt.png": (560, 420, (250, 250, 230)),
    "shortcut/ui_gb.png": (60, 60, (220, 80, 80)),
    "shortcut/ui_btn_1.png": (220, 80, (90, 200, 90)),
}

# The portal badge's nine letters, in a rainbow from left to right.
PORTAL_LETTER = (28, 34)
PORTAL_COLOURS = [(230, 60, 60), (240, 130, 50), (240, 200, 50), (150, 210, 60), (60, 190, 90),
                  (50, 190, 190), (60, 130, 230), (120, 90, 220), (200, 80, 200)]

# Stage buttons of the map: each fills its corner of the map picture.
STAGE_BUTTONS = {1: (320, 300), 2: (320, 300), 3: (210, 250), 4: (210, 260), 5: (320, 130), 6: (320, 130)}
STAGE_COLOURS = {1: (250, 150, 150), 2: (250, 200, 120), 3: (230, 230, 110),
                 4: (150, 220, 150), 5: (140, 190, 250), 6: (200, 150, 240)}

# Pictures whose second state is a darker copy of the first.
PRESSED = {
    "ui_start_2.png": "ui_start_1.png",
    "common/pt_play5.png": "common/pt_play4.png",
    "ui_music_2.png": "ui_music_1.png",
    "ui_music_4.png": "ui_music_3.png",
    "map_ui_2.png": "map_ui_1.png",
    "ui_tsjm_button_2.png": "ui_tsjm_button_1.png",
    "ui_tsjm_button_4.png": "ui_tsjm_button_3.png",
    "common/ui_share_2.png": "common/ui_share_1.png",
    "common/ui_done_1.png": "common/ui_done.png",
    "zanto/ui_start1.png": "zanto/ui_start.png",
    "common/ui_btnn_2.png": "common/ui_btnn_1.png",
    "shortcut/ui_btn_2.png": "shortcut/ui_btn_1.png",
}


def darker(colour, factor=0.6):
    return tuple(int(c * factor) for c in colour)


def write_png(path, width, height, colour):
    edge = darker(colour)
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            on_edge = x < BORDER or y < BORDER or x >= width - BORDER or y >= height - BORDER
            rows.extend((edge if on_edge else colour) + (255,))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def main():
    pictures = dict(PICTURES)
    for stage, (w, h) in STAGE_BUTTONS.items():
        pictures["map_mhg_%d_1.png" % stage] = (w, h, STAGE_COLOURS[stage])
        pictures["map_mhg_%d_2.png" % stage] = (w, h, darker(STAGE_COLOURS[stage], 0.45))
    for stage in range(1, 7):
        pictures["ui_smt_%d.png" % (stage + 1)] = (380, 380, STAGE_COLOURS[stage])
        pictures["ui_smwz_%d.png" % stage] = (300, 80, darker(STAGE_COLOURS[stage], 0.8))
    for i, colour in enumerate(PORTAL_COLOURS):
        pictures["zanto/%d.png" % (i + 1)] = PORTAL_LETTER + (colour,)
    for name, source in PRESSED.items():
        w, h, colour = pictures[source]
        pictures[name] = (w, h, darker(colour))
    for name, (w, h, colour) in sorted(pictures.items()):
        write_png(os.path.join(OUT_DIR, name), int(w * PIXELS_PER_POINT), int(h * PIXELS_PER_POINT), colour)
    print("wrote %d pictures into %s" % (len(pictures), OUT_DIR))


if __name__ == "__main__":
    main()
