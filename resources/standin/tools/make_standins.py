#!/usr/bin/env python3
"""Writes every stand-in picture and particle list the game names into resources/standin/.

One table, one row a resource: name, width and height in design points, colour, and an optional
label drawn on it (digits, a word). A picture is a flat block with a darker border; the files hold
half as many pixels as points, since the launch shows pictures at a content scale of 0.5. Names
ending in .jpg are baseline JPEG files, as the real art is, the others PNG. Particle lists are real
particle lists whose spark picture is a row of the table too; bitmap fonts give their line height.

Sizes are chosen so that each screen lays out inside the 640 by 960 design area: backgrounds fill
it, strips that scroll are wider than it, panels hold their buttons, and targets that the code
places by a picture's size land on the figures they belong to.

The skeletons have generators of their own (make_mama.py, make_test_skeletons.py).
Standard library only. Run: python3 resources/standin/tools/make_standins.py
"""

import os

import pictures

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, ".."))

BORDER = 2
PIXELS_PER_POINT = 0.5
MAX_LABEL_SCALE = 4  # pixels per font pixel: a label stays a label on the largest pictures
TRANSLUCENT = 90     # the alpha of a colour written with a trailing "~" (glass, shades)

PALETTE = {
    "sky": (120, 190, 230), "grass": (140, 210, 150), "sand": (250, 230, 180), "rose": (250, 170, 200),
    "green": (90, 200, 90), "yellow": (250, 200, 60), "violet": (160, 110, 230), "grey": (120, 120, 120),
    "white": (235, 235, 240), "red": (230, 80, 70), "orange": (250, 140, 60), "blue": (60, 130, 230),
    "teal": (50, 190, 190), "brown": (170, 120, 80), "pink": (240, 90, 160), "black": (0, 0, 0),
    "cream": (250, 250, 230), "navy": (40, 60, 130), "sea": (40, 110, 190), "wood": (200, 150, 100),
    "skin": (240, 200, 170), "lilac": (210, 180, 240), "mint": (190, 240, 210), "peach": (250, 210, 180),
    "steel": (150, 170, 190), "gold": (240, 190, 40), "dark": (60, 60, 70),
}

# name, width, height, colour, label ("" for none). Points, not pixels. A size "300/50" is 300
# points with 50 of them see-through on each side (a figure inside its picture, a digit with the
# margins its label's spacing eats); "500/30/200" keeps 30 see-through at the left or top and 200
# at the right or bottom. A label may start with "^" (drawn in the top part), "_" (in
# the bottom part, leaving room for what the code puts above it) or "|" (mirrored, for a picture
# the code flips).
TABLE = """
# --- start screen
ui_bg_0.jpg                 640 960 sky
# the title leaves the corner buttons (privacy, more apps) and the music switch free
ui_kjjm_zt.png              400 200 rose    TITLE
ui_start_1.png              260 110 green   PLAY
ui_start_2.png              260 110 green*  PLAY
common/pt_play4.png         130 130 yellow  GAMES
common/pt_play5.png         130 130 yellow* GAMES
ui_music_1.png               80  80 violet  ON
ui_music_2.png               80  80 violet* ON
ui_music_3.png               80  80 grey    OFF
ui_music_4.png               80  80 grey*   OFF
# --- the shell's widgets: portal badge, more apps, shortcut dialog, privacy, gift, battery
zanto/1.png                  28  34 red
zanto/2.png                  28  34 orange
zanto/3.png                  28  34 yellow
zanto/4.png                  28  34 green
zanto/5.png                  28  34 teal
zanto/6.png                  28  34 sky
zanto/7.png                  28  34 blue
zanto/8.png                  28  34 violet
zanto/9.png                  28  34 pink
zanto/ui_start.png          120  60 orange  GO
zanto/ui_start1.png         120  60 orange* GO
common/ui_btnn_1.png        100  70 teal    APPS
common/ui_btnn_2.png        100  70 teal*   APPS
shortcut/add_2_screen.png    80  80 pink    ADD
shortcut/ui_tkt.png         560 420 cream
shortcut/ui_gb.png           60  60 red     X
shortcut/ui_btn_1.png       220  80 green   OK
shortcut/ui_btn_2.png       220  80 green*  OK
common/privacy.png           90  40 white   PRIVACY
common/ui_gift.png            90  90 gold GIFT
ui_battery_icon.png          40  20 green
common/ui_ad.png             640 100 gold AD
common/ui_jt.png              50  50 red >
common/ui_qiqiu_1.png        90 120 red BALLOON
common/ui_qiqiu_2.png        90 120 orange BALLOON
common/ui_qiqiu_3.png        90 120 yellow BALLOON
common/ui_qiqiu_4.png        90 120 green BALLOON
common/ui_qiqiu_5.png        90 120 teal BALLOON
common/ui_qiqiu_6.png        90 120 blue BALLOON
common/ui_qiqiu_7.png        90 120 violet BALLOON
common/ui_qiqiu_8.png        90 120 pink BALLOON
awv/bar.png                 500 300 cream
awv/bar1.png                400  40 gold
awv/f1.png                  200  80 green   VIDEO
awv/f2.png                  200  80 green*  VIDEO
awv/x1.png                   60  60 red     X
awv/x2.png                   60  60 red*    X
Configs/Images/bakery.png   192 192 orange  BAKERY
# --- stage map
xuanGuan_bj.jpg             640 960 grass
ui_mapjt_1.png               60  60 red     V
ui_mapjt_2.png               60  60 orange  V
map_ui_1.png                90  80 white   |BACK
map_ui_2.png                90  80 white*  |BACK
map_mhg_1_1.png             320 300 rose    1
map_mhg_1_2.png             320 300 rose**  1
map_mhg_2_1.png             320 300 peach   2
map_mhg_2_2.png             320 300 peach** 2
map_mhg_3_1.png             210 250 yellow  3
map_mhg_3_2.png             210 250 yellow** 3
map_mhg_4_1.png             210 260 mint    4
map_mhg_4_2.png             210 260 mint**  4
map_mhg_5_1.png             320 130 sky     5
map_mhg_5_2.png             320 130 sky**   5
map_mhg_6_1.png             320 130 lilac   6
map_mhg_6_2.png             320 130 lilac** 6
# --- intro card
ui_smt_1.jpg                640 960 sand
ui_smtr_1.png               600 300 wood
ui_smtr_2.png               600 300 wood
ui_smtr_3.png               600 300 wood
ui_smt_18.png               640 120 brown
ui_tsjm_button_1.png        110 100 white   BACK
ui_tsjm_button_2.png        110 100 white*  BACK
ui_tsjm_button_3.png        110 100 green   START
ui_tsjm_button_4.png        110 100 green*  START
ui_smt_2.png                380 380 rose    1
ui_smt_3.png                380 380 peach   2
ui_smt_4.png                380 380 yellow  3
ui_smt_5.png                380 380 mint    4
ui_smt_6.png                380 380 sky     5
ui_smt_7.png                380 380 lilac   6
ui_smwz_1.png               300  80 rose*   STAGE 1
ui_smwz_2.png               300  80 peach*  STAGE 2
ui_smwz_3.png               300  80 yellow* STAGE 3
ui_smwz_4.png               300  80 mint*   STAGE 4
ui_smwz_5.png               300  80 sky*    STAGE 5
ui_smwz_6.png               300  80 lilac*  STAGE 6
# --- display screen
ui_bg_1.jpg                 640 960 peach
ui_bg_2.jpg                 640 960 mint
ui_bg_3.jpg                 640 960 steel
ui_bg_4.jpg                 640 960 rose
hs_bg_2.jpg                 640 960 mint
BJ000.jpg                   640 960 grey
common/ui_share_1.png       110 110 blue    SHARE
common/ui_share_2.png       110 110 blue*   SHARE
common/ui_done.png          200  90 green   DONE
common/ui_done_1.png        200  90 green*  DONE
screen.png                  640 960 white
ui_gy.png                    40  40 yellow
pop.plist                   particles spark_pop.png
spark_pop.png                16  16 yellow
# --- welcome talk and stage widgets
ui_dhk.png                  320 280 cream
ui_dhnr1.png                 200 100 white HELLO
ui_dhnr2.png                 200 100 white HELLO
ui_dhnr3.png                 200 100 white HELLO
# the challenge text holds the goal's digits at (110, 185); its bubble holds the text
ui_dhnr4.png                280 240 white   _PLAY FOR THE GOAL
MiniGameTip/ui_dhk.png      420 200 cream
MiniGameTip/ui_dhnr1.png    380 150 white   HELLO
MiniGameTip/ui_dhnr2.png    380 150 white   HELLO
MiniGameTip/ui_dhnr3.png    380 150 white   HELLO
yisheng1_zuishuo1.png       40  20 red
yisheng1_zuishuo2.png       40  24 red*
zmys.png                     400 700 teal DOCTOR
ui_done_3.png                120  80 green DONE
ui_done_4.png                120  80 green* DONE
ui_finger.png               60  80 skin HAND
ui_video.png                  50  40 red TV
jiantou 2.png               40  50 yellow V
jilu_ok.plist               particles spark_ok.png
spark_ok.png                 16  16 gold
ui_jt_1.png                   98 100 orange >
ui_jt_2.png                  80  80 orange* >
ui_zz.png                   130 130 wood
# the dressing room's table lies at the bottom, below the figures' feet and their shoes
ui_zz_2.png                 640 150 wood
ui_zz_3.png                 130 130 wood
ui_zz_4.png                  640 200 wood
tool_tip.png                  90  90 yellow !
# --- gate pop-up
xiaobanzi1.png               600 560 cream
ui_wz_1.png                  300  80 white PLAY TO OPEN
anniu5.png                   200  90 green PLAY
anniu5_1.png                 200  90 green* PLAY
gb1.png                       60  60 red X
gb2.png                       60  60 red* X
ui_suo1.png                  120 150 grey LOCK
ui_suo2.png                  140 170 gold OPEN
# --- stage 1: the home
ui_wz_4.png                 300  60 white
zbjm_xzt_ej.png             110 110 violet  EAR
zbjm_xzt_fs.png             110 110 sky     FAN
zbjm_xzt_juice.png          110 110 orange  JUICE
zbjm_xzt_jy.png               90 170 gold OIL
zbjm_xzt_li.png             110 110 green   PEAR
zbjm_xzt_pg.png             110 110 red     APPLE
zbjm_xzt_zzj.png            110 110 grey    JUICER
zbjm_bjk.png                 600 800 cream
zbjm_jy_1.png                 90 170 gold OIL
zbjm_jy_2.png                 20  30 gold
zbjm_jy_3.png                200 120 gold
zbjm_jy_4.png                200 120 gold
zbjm_yf_zz.png               600 120 wood
jindutiao1.png              400  40 grey
jindutiao2.png              400  40 green
zbjm_zz_tool_bz_2.png        120 160 white CUP
zbjm_zz_tool_bz_3.png        120 160 orange CUP
zbjm_zz_tool_hg.png          120 120 red FRUIT
zbjm_zz_tool_juice.png       100 120 orange JUICE
zbjm_zz_tool_k.png           590 760 cream
zbjm_zz_tool_zz_1.png        200 260 steel JUICER
zbjm_zz_tool_zz_8.png         20 230 steel
zbjm_zz_tool_zz_9.png         20 230 steel
zbjm_zz_tool_zzj_1.png       300 300 orange
zbjm_zz_tool_zzj_2.png       160  60 steel LID
zbjm_zz_tool_zzj_3.png       250 340 white~
zbjm_zz_tool_zzj_4.png       250 340 white JAR
zbjm_zz_tool_zzj_5.png       120  60 green START
zbjm_zz_tool_zzj_6.png       120  60 green* START
# --- stage 2: the dressing room
jjy_spread.plist            particles spark_spread.png
spark_spread.png             16  16 pink
ui_cw_3.png                 70 160 wood REDO
ui_cw_4.png                 70 160 wood* REDO
dressup_ui_1.png             70  70 rose    DRESS
dressup_ui_2.png             70  70 rose*   DRESS
dressup_ui_3.png             70  70 sky     TOP
dressup_ui_4.png             70  70 sky*    TOP
dressup_ui_5.png             70  70 mint    PANTS
dressup_ui_6.png             70  70 mint*   PANTS
dressup_ui_7.png             70  70 peach   SHOES
dressup_ui_8.png             70  70 peach*  SHOES
# --- stage 3: the accident in the street and the phone
SM01.png                    260 420 green   TREE
BJ0009.png                   640 474 grey
BJ3_2.jpg                    700 486 steel
ui_bg_3_2.jpg                300 200 steel
ui_bg_5.png                  640 960 white
qiche.png                   1100 420 red CAR
qiche1.png                  120 120 dark WHEEL
qiche2.png                  120 120 dark WHEEL
nose_ui_zj.png               150 120 white TISSUE
shigu_zhijin.png              80  80 white TISSUE
ssjm_sz_1.png               60  60 dark SIGN
ssjm_xzt_sj.png               90 140 dark PHONE
shou_tip.png                80 100 skin HAND
ssjm_tool_sj_2.png           430 760 dark
ssjm_tool_sj_3.png          360 120 mint
ssjm_tool_sj_4.png          180  90 green CALL
ssjm_tool_sz_1.png          36  50 white 1
ssjm_tool_sz_9.png          36  50 white 9
yyc_xzt_sj_7.png            100 100 white 1
yyc_xzt_sj_8.png            100 100 white 9
# --- stage 4: the ambulance
jhc_tool_pz.png             640 180 white _TRAY
jhc_xzt_hxj.png               90  90 blue MASK
jhc_xzt_sj.png              90  90 white CLOTH
jhc_xzt_twj.png               90  90 sky THERMO
jhc_xzt_txkcy.png             90  90 red HEART
jhc_xzt_zt.png              90  90 steel DRIP
jhc_hs_ym.png               90  90 mint SWAB
jhc_s_1.png                 400 400 skin ARM
jhc_tool_hs_jd.png          90  90 white TAPE
jhc_tool_hs_pz.png          640 120 white _TRAY
jhc_tool_hs_sy.png           560 640 white
jhc_tool_hs_syg.png           29 120 white
# the heart monitors stay over the mothers' faces to the end of the stage: see-through screens
# that hold the trace at (40, 118)
jhc_tool_hs_txjcy_1.png     230 160 navy~ _MONITOR
jhc_tool_hs_txjcy_2.png     180  60 green BEAT
mianqianca.png                60  60 white SWAB
# --- stage 5: the birth
black.png                   640 960 black
delivery_tool_qd_1.png      120 200 steel CORD
# the cut piece: the code places the clamp and scissors prompts across its whole 450 x 330, so the
# real picture is a cord on a see-through ground; a see-through stand-in keeps the babies in view
delivery_tool_qd_2.png      450 330 steel~ CORD
delivery_tool_zzj_1.png     110 110 steel   SCISSORS
delivery_tool_zzj_2.png     110 110 steel*  SCISSORS
niezi1_1_1.png               60 180 steel
niezi1_2_1.png               60 180 steel
niezi1_3_1.png               60 180 steel
niezi2_1_1.png               60 180 steel
niezi2_2_1.png               60 180 steel
niezi2_3_1.png               60 180 steel
psqc_kx_clock_1.png         100 100 white   CLOCK
psqc_kx_clock_2.png         100 100 white*  CLOCK
scjm_tool_hxq.png           110 110 blue
scjm_xzt_gb.png             110 110 white   TOWEL
scjm_xzt_hxj.png            110 110 blue    MASK
scjm_xzt_jb.png             110 110 steel   SCALE
scjm_xzt_jb_2.png           110 110 steel*  SCALE
scjm_xzt_jd.png             110 110 steel   SCISSORS
scjm_xzt_mj.png             110 110 white   CLOTH
scjm_xzt_mj_2.png           110 110 white*  CLOTH
scjm_xzt_qdj.png            110 110 steel   CLAMP
scjm_xzt_qdj_2.png          110 110 steel*  CLAMP
shou.png                    60  80 skin HAND
# the twins are figures inside their pictures (their legs in MORE_BLOCKS): the clinic's weight
# count lands low on the body's right, beside the legs
body_boy_1.png              300/60 500/30/190 sky ^BOY
body_boy_2.png              300/60 500/30/190 sky
body_girl_1.png             300/60 500/30/190 rose ^GIRL
body_girl_2.png             300/60 500/30/190 rose
body_boy_bqzy_1.png         100  60 sky*
body_boy_bqzy_2.png         100  60 sky*
body_boy_bqzy_3.png         100  60 sky*
body_girl_bqzy_1.png        100  60 rose*
body_girl_bqzy_2.png        100  60 rose*
body_girl_bqzy_3.png        100  60 rose*
body_boy_bqyx_1.png         100  60 sky*
body_boy_bqyx_2.png         100  60 sky*
boy_face1_1.png             100  60 sky*
boy_face1_2.png             100  60 sky*
body_girl_bqyx_1.png        100  60 rose*
body_girl_bqyx_2.png        100  60 rose*
# --- stage 6: the clinic
hs_bg_2.png                  768 200 mint
hs_bg_3.png                  700 900 mint
hs_bz_1.png                  280 260 white
hs_bz_2.png                  280 260 white
zgbb_tool_c_5.png            300 100 steel
zgbb_tool_np_2.png          70 150 white MILK
zgbb_tool_twj_2.png         60 140 sky TEMP
# the scale lies beneath the twin, who covers its middle: a pan seen on both sides of the twin
# (in MORE_BLOCKS) and a base whose labelled corner is seen below the weight count, right of the legs
zgbb_tool_tzj.png            400/212/0 300/260/0 steel SCALE
zgbb_xzt_bz_1.png            150 110 white CHART
zgbb_xzt_bz_2.png            150 110 white* CHART
zgbb_xzt_c.png              180 110 steel TAPE
zgbb_xzt_np.png             60 130 white MILK
zgbb_xzt_twj.png            60 140 sky TEMP
zgbb_xzt_tzj.png             140 110 steel SCALE
zgbb_tool_sz_d.png          44/7  64 black .
delivery_tool_number_11_19.png 20/3  30 white .
zgbb_tool_sz_10.png          200 100 white
delivery_tool_number_10.png 30  30 white   KG
# --- mini-game hub and frame (the shared pictures)
MiniGames/UICommon/bg.png           640 960 sky
MiniGames/UICommon/gamebg.png       640 960 lilac
MiniGames/UICommon/bar1.png         640 120 navy
MiniGames/UICommon/gbar1.png        280 280 gold
MiniGames/UICommon/gbar2.png        280 280 gold*
MiniGames/UICommon/gbar3.png        280 280 grey
MiniGames/UICommon/goldbar 2.png    200  60 gold    COINS
gold.plist                          particles spark_gold.png
spark_gold.png                       16  16 gold
MiniGames/UICommon/guanbi1.png       80  80 red     X
MiniGames/UICommon/guanbi2.png       80  80 red*    X
MiniGames/UICommon/hua2.png         110 100 pink    FLOWER
MiniGames/UICommon/jinbi1.png        50  50 gold
MiniGames/UICommon/gamenamebar.png  500 100 navy
MiniGames/UICommon/start.png        240 100 green   START
MiniGames/UICommon/start1.png       240 100 green*  START
MiniGames/UICommon/tsbar.png        560 400 cream
MiniGames/UICommon/tsbg.png         640 960 lilac
MiniGames/UICommon/gamebar1.png     640 100 navy
MiniGames/UICommon/clock.png 60  60 white   TIME
MiniGames/UICommon/pause1.png        70  70 yellow  II
MiniGames/UICommon/pause2.png        70  70 yellow* II
MiniGames/UICommon/sc.png            90  50 white   SCORE
MiniGames/UICommon/targetbar.png 200 100 white   ^GOAL
MiniGames/UICommon/ui_ad.png        640 100 gold    AD
MiniGames/UICommon/GO.png           120 160 green   GO
MiniGames/UICommon/daojishi_1.png   120 160 yellow  1
MiniGames/UICommon/daojishi_2.png   120 160 yellow  2
MiniGames/UICommon/daojishi_3.png   120 160 yellow  3
MiniGames/UICommon/gameOver.png     400 100 red     GAME OVER
MiniGames/UICommon/newpannel.png    520 400 cream
MiniGames/UICommon/newzi.png        300  60 white   NEW
MiniGames/UICommon/ok1.png          200  90 green   OK
MiniGames/UICommon/ok2.png          200  90 green*  OK
MiniGames/UICommon/done1.png        200  90 green   DONE
MiniGames/UICommon/done2.png        200  90 green*  DONE
MiniGames/UICommon/failed.png       300  80 red     FAILED
MiniGames/UICommon/success.png      300  80 green   SUCCESS
MiniGames/UICommon/hs.png           200  50 white   BEST
MiniGames/UICommon/resultBar.png    560 600 cream
MiniGames/UICommon/score.png        200  50 white   SCORE
MiniGames/UICommon/targetscore.png  200  50 white   GOAL
MiniGames/UICommon/quit1.png        160  80 red     QUIT
MiniGames/UICommon/quit2.png        160  80 red*    QUIT
MiniGames/UICommon/re1.png          160  80 green   AGAIN
MiniGames/UICommon/re2.png          160  80 green*  AGAIN
MiniGames/UICommon/ui_jstkt.png     560 600 cream
MiniGames/UICommon/dbar.png         500 500 cream
MiniGames/UICommon/pause.png        300  80 white   PAUSE
MiniGames/UICommon/pbar.png         400 480 navy    _PAUSE
MiniGames/UICommon/x1.png            70  70 red     X
MiniGames/UICommon/x2.png            70  70 red*    X
MiniGames/UICommon/mb1.png          500 400 cream
MiniGames/UICommon/win1.png         200  80 green   OK
MiniGames/UICommon/win2.png         200  80 green*  OK
MiniGames/UICommon/shouzhi1.png      80 100 skin
MiniGames/UICommon/shouzhi2.png      80 100 skin*
MiniGames/UICommon/lzi.png          300  60 white   LEVEL
MiniGames/UICommon/mok1.png         200  80 green   OK
MiniGames/UICommon/mok2.png         200  80 green*  OK
MiniGames/UICommon/tanchukuang1.png 520 400 cream
MiniGames/UICommon/boxBar.png       560 200 navy
MiniGames/UICommon/choose.png       300  80 white   CHOOSE
MiniGames/UICommon/congrat.png      300  80 green   WELL DONE
MiniGames/UICommon/sorry.png        300  80 red     SORRY
MiniGames/UICommon/xz1.png          110 110 gold    1
MiniGames/UICommon/xz2.png          110 110 gold    2
MiniGames/UICommon/xz3.png          110 110 gold    3
MiniGames/UICommon/xz4.png          110 110 gold    4
MiniGames/UICommon/xz5.png          110 110 gold    5
# --- ladder game
MiniGames/JumpLadder/beijing.png    640 960 sky
MiniGames/JumpLadder/zhongjing.png  640 960 mint
MiniGames/JumpLadder/anniu1.png     150 150 green   1
MiniGames/JumpLadder/anniu2.png     150 150 green*  1
MiniGames/JumpLadder/anniu3.png     150 150 orange  2
MiniGames/JumpLadder/anniu4.png     150 150 orange* 2
MiniGames/JumpLadder/baozha_1.png   120 120 orange
MiniGames/JumpLadder/baozha_2.png   120 120 red
MiniGames/JumpLadder/baozha_3.png   120 120 yellow
MiniGames/JumpLadder/zd.png          50  50 black   B
MiniGames/JumpLadder/yun5.png       140  50 white
# --- bird flight
MiniGames/BirdFly/beijing.png     640 960 sky
MiniGames/BirdFly/qianjing.png     1280 200 green
MiniGames/BirdFly/xin.png     40  40 red +
MiniGames/BirdFly/qiqiu1.png   50  70 white
MiniGames/BirdFly/qiqiu2.png   50  70 black
MiniGames/BirdFly/wuyun.png  120  80 dark
MiniGames/BirdFly/xian1.png          10  80 white
MiniGames/BirdFly/xian2.png          10  80 white
MiniGames/BirdFly/dian1.png          30  30 white
MiniGames/BirdFly/dian2.png          30  30 green
MiniGames/BirdFly/add1.png           60  40 green   +1
MiniGames/BirdFly/add3.png           60  40 green   +3
MiniGames/BirdFly/reduce3.png        60  40 red     -3
# --- jump game
MiniGames/Jump/bj1.png              640 960 sky
MiniGames/Jump/bj3.png       320 480 navy
# --- brick breaker
MiniGames/BreakOut/bj.png           640 960 navy
MiniGames/BreakOut/tiao.png  600  10 steel
MiniGames/BreakOut/hengtiao.png  120  20 white
MiniGames/BreakOut/qiu.png    20  20 yellow
MiniGames/BreakOut/daoju1.png   30  30 green B
MiniGames/BreakOut/daoju2.png   20  40 red R
MiniGames/BreakOut/daoju3.png   30  30 blue L
# --- fishing
MiniGames/Fishing/bg.png     640 400 sky
MiniGames/Fishing/sea.png    640 600 sea
MiniGames/Fishing/chuan.png  200 100 brown BOAT
MiniGames/Fishing/gou.png     20  30 steel
MiniGames/Fishing/xian.png     2  10 white
MiniGames/Fishing/pao.png     20  20 white
MiniGames/Fishing/j2.png             60  40 gold    +2
MiniGames/Fishing/j5.png             60  40 gold    +5
MiniGames/Fishing/j10.png            60  40 gold    +10
MiniGames/Fishing/j5s.png            80  50 gold    +5s
MiniGames/Fishing/beike1.png   60  40 pink
MiniGames/Fishing/beike2.png   60  40 pink
MiniGames/Fishing/beike3.png   60  40 pink
# --- find the differences
MiniGames/FindDifferences/select1.png  140 180 green
MiniGames/FindDifferences/select2.png  140 180 red
# --- sorting
MiniGames/Sorting/kuang.png         600 300 wood
MiniGames/Sorting/xiangzi.png       160 160 brown
# --- whack
MiniGames/WhackBoo/dong1.png        160 100 dark
MiniGames/WhackBoo/dong2.png        160 100 dark
MiniGames/WhackBoo/jia.png           50  50 green   +
MiniGames/WhackBoo/jian.png          50  50 red     -
MiniGames/WhackBoo/s.png             40  40 white   S
MiniGames/WhackBoo/bomb.png         110 110 black   BOMB
MiniGames/WhackBoo/boom.png         130 130 orange  BOOM
MiniGames/WhackBoo/coins1.png       110 110 gold    1
MiniGames/WhackBoo/coins2.png       110 110 gold    2
MiniGames/WhackBoo/coinsx2.png      110 110 gold    X2
MiniGames/WhackBoo/time.png         110 110 sky     TIME
# --- reserve screens and dialogs
Bchao.png                   640 960 dark
back1.png                    80  80 white   BACK
back2.png                    80  80 white*  BACK
bc3.png                     300 300 grey
bzi.png                     200  60 white
caozong1.png                120 120 steel
caozong2.png                120 120 steel*
jingtou.png                 100 100 steel
toujing.png                 100 100 steel
ui_ad.png                   640 100 gold    AD
CloseNormal.png              40  40 red     X
CloseSelected.png            40  40 red*    X
HelloWorld.png              400 300 sky
ui_cancel.png               100  60 red
ui_choose.png               100  60 green
ui_slt.png                  100 100 white
ui_yw.png                   100  60 white
ui_pbj_6.png                200 200 white
zzgc_gj_zsjt.png             80  80 orange
zzgc_gj_jt_1.png             80  80 orange
zzgc_gj_jt_2.png             80  80 orange
ui_jbuz_1.png               500 400 cream
ui_jbuz_6.png               300  60 white
ui_wz_2.png                 400  80 white
ui_gban_1.png                70  70 red     X
ui_gban_2.png                70  70 red*    X
ui_tk_home_1.png            120 100 green   HOME
ui_tk_home_2.png            120 100 green*  HOME
ui_tk_mbk.png               500 400 cream
ui_tk_share_1.png           120 100 blue    SHARE
ui_tk_share_2.png           120 100 blue*   SHARE
pgu_ui_gbbtn_1.png           70  70 red     X
pgu_ui_gbbtn_2.png           70  70 red*    X
pgu_ui_get_1.png            200  80 green   GET
pgu_ui_get_2.png            200  80 green*  GET
pgu_ui_gold.png             100 100 gold
pgu_ui_tckt.png             520 440 cream
pgu_ui_wz_1.png             400  60 white
pgu_ui_wz_3.png             400  60 white
pgu_ui_wz_4.png             400  60 white
pgu_ui_wz_6.png             400  60 white
pgu_ui_yst.png              100 100 violet
pgu_ui_sys.png              100 100 teal
ui_update_1.png             500 400 cream
ui_xzg.png                  300  60 white
ui_gmdj_1.png               200  80 green   BUY
ui_gmdj_2.png               200  80 green*  BUY
ui_gmdk.png                 520 440 cream
ui_gmwz_1.png               400  60 white
ui_gold.png                  50  50 gold
ui_xsts_gk_11.png            30  40 white   11
zg_xzl_balloon.png          100 100 red
zg_xzl_bear.png             100 100 brown
zg_xzl_car.png              100 100 blue
zg_xzl_computer.png         100 100 grey
zg_xzl_cube.png             100 100 yellow
zg_xzl_doll.png             100 100 pink
zg_xzl_drops.png            100 100 sky
zg_xzl_eyebrow.png          100 100 dark
zg_xzl_guitar.png           100 100 wood
zg_xzl_lipstick.png         100 100 red
zg_xzl_musicbox.png         100 100 violet
zg_xzl_powder_1.png         100 100 peach
zg_xzl_puff_1.png           100 100 white
zg_xzl_walkman.png          100 100 teal
bmfonts/fnt.fnt             font 32
bmfonts/ui_gmdj_sz.fnt      font 40
bmfonts/ui_xsts_gk.fnt      font 40
"""

# Numbered rows, written out by rule so that each picture still is one row of the table:
# (name pattern, first, last, width, height, colour, label pattern or "").
NUMBERED = [
    # digit pictures draw their digit
    ("MiniGames/UICommon/time_%d.png", 0, 9, 28, 40, "white", "%d"),
    ("MiniGames/UICommon/score_%d.png", 0, 9, 28, 40, "gold", "%d"),
    ("MiniGames/UICommon/whiteNumber_%d.png", 0, 9, 28, 40, "white", "%d"),
    ("MiniGames/UICommon/greenNumber_%d.png", 0, 9, 28, 40, "green", "%d"),
    ("MiniGames/UICommon/redNumber_%d.png", 0, 9, 28, 40, "red", "%d"),
    ("ui_sz_%d.png", 0, 9, 28, 40, "white", "%d"),
    ("ui_szt_%d.png", 0, 9, 28, 40, "gold", "%d"),
    ("ui_gold_%d.png", 1, 10, 28, 40, "gold", "%d-1"),
    ("ui_xsts_gk_%d.png", 1, 10, 28, 40, "white", "%d-1"),
    # readouts the code spaces closer than their width: equal widths, point included, with the
    # see-through margins that spacing eats (-4 for the weight, -10 for the temperature)
    ("delivery_tool_number_%d.png", 0, 9, "20/3", 30, "white", "%d"),
    ("zgbb_tool_sz_%d.png", 0, 9, "44/7", 64, "black", "%d"),
    ("zgbb_tool_jc_%d.png", 0, 9, 150, 40, "white", "%d"),
    # the hub's cells: game icons, names and reminders
    ("MiniGames/UICommon/game%d.png", 1, 9, 220, 220, "teal", "GAME %d"),
    ("MiniGames/UICommon/name%d.png", 1, 9, 400, 70, "white", "GAME %d"),
    ("MiniGames/UICommon/remind%d.png", 1, 9, 500, 240, "cream", "HOW TO PLAY %d"),
    # ladder game
    ("MiniGames/JumpLadder/yun%d.png", 1, 4, 140, 50, "white", ""),
    ("MiniGames/JumpLadder/daoju%d.png", 1, 10, 50, 50, "gold", "%d"),
    ("MiniGames/JumpLadder/beidaoju%d.png", 1, 6, 50, 50, "gold*", "%d"),
    ("MiniGames/JumpLadder/ren%d.png", 1, 4, 80, 120, "pink", ""),
    # bird flight: backdrops and clouds
    ("MiniGames/BirdFly/bj%d.png", 3, 5, 300, 400, "mint", ""),
    ("MiniGames/BirdFly/yun%d.png", 1, 3, 160, 70, "white", ""),
    ("MiniGames/BirdFly/n%d.png", 1, 4, 80, 60, "yellow", ""),
    # jump game
    ("MiniGames/Jump/yun%d.png", 2, 4, 200, 90, "white", ""),
    ("MiniGames/Jump/d%d.png", 1, 16, 60, 20, "green", ""),
    ("MiniGames/Jump/dh%d.png", 1, 5, 60, 80, "pink", ""),
    # brick breaker
    ("MiniGames/BreakOut/zhuankuai%d.png", 1, 5, 48, 24, "orange", ""),
    # fishing: fish kinds, their swimming frames and points
    ("MiniGames/Fishing/y%d.png", 1, 16, 80, 40, "orange", "%d"),
    # find the differences and the memory cards
    ("MiniGames/FindDifferences/a%d.png", 1, 24, 140, 140, "violet", "%d"),
    ("MiniGames/CardMemory/p%d.png", 1, 19, 125, 165, "teal", "%d"),
    ("MiniGames/WhackBoo/h_%d.png", 0, 9, 28, 40, "white", "%d"),
    ("MiniGames/WhackBoo/%d.png", 0, 9, 28, 40, "gold", "%d"),
    # sorting
    ("MiniGames/Sorting/d%d.png", 1, 16, 100, 100, "pink", "%d"),
    # stage 2: the dressing room's pieces and their thumbnails
    ("photo_hz_sl_kz_%d.png", 1, 6, 110, 110, "mint", "PANTS %d"),
    ("photo_hz_sl_lyq_%d.png", 1, 6, 110, 110, "rose", "DRESS %d"),
    ("photo_hz_sl_sy_%d.png", 1, 6, 110, 110, "sky", "TOP %d"),
    ("photo_hz_sl_xz_%d.png", 1, 6, 110, 110, "peach", "SHOES %d"),
    # stage 1: plain numbered series
    ("zbjm_yf_%d.png", 1, 6, 600, 800, "skin", ""),
    ("zbjm_zz_tool_zz_%d.png", 2, 7, 200, 260, "steel", ""),
    # stage 5: plain numbered series
    ("scjm_tool_bgb_%d.png", 6, 10, 200, 120, "white", ""),
    ("fm_tool_gb_%d.png", 1, 5, 200, 120, "white", ""),
    ("body_boy_bqk_%d.png", 1, 5, 100, 60, "sky*", ""),
    ("body_girl_bqk_%d.png", 1, 5, 100, 60, "rose*", ""),
]
# Pictures of more than one block: (left, top, right, bottom) in points from the top left corner,
# drawn beside the row's own block. The twins' legs are narrower than their bodies, so the clinic's
# weight count, which the code puts low on the body's right, is seen beside them.
TWIN_LEGS = ((70, 310, 160, 470),)
# The clinic's scale: its pan, and the left of its base under the twin's legs.
SCALE_PAN_AND_BASE = ((0, 0, 400, 260), (0, 260, 212, 300))
MORE_BLOCKS = {"body_boy_1.png": TWIN_LEGS, "body_boy_2.png": TWIN_LEGS,
               "body_girl_1.png": TWIN_LEGS, "body_girl_2.png": TWIN_LEGS,
               "zgbb_tool_tzj.png": SCALE_PAN_AND_BASE}
FISH_FRAMES = (11, 12, 1, 4)  # y<kind>_<frame>.png: the two bonus fish swim in four frames


def colour_of(text):
    """'name' is a palette colour; each '*' after it darkens it (a pressed or a locked state); a
    trailing '~' makes it see-through. Gives (r, g, b, a)."""
    alpha = TRANSLUCENT if text.endswith("~") else 255
    text = text.rstrip("~")
    stars = len(text) - len(text.rstrip("*"))
    colour = PALETTE[text.rstrip("*")]
    for _ in range(stars):
        colour = tuple(int(c * 0.6) for c in colour)
    return colour + (alpha,)


def read_table():
    rows, particles, fonts = [], [], []
    for line in TABLE.strip().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        # names may hold one space ("goldbar 2.png"): the name ends at its extension
        end = min(line.find(ext) + len(ext) for ext in (".png", ".jpg", ".plist", ".fnt") if ext in line)
        name, rest = line[:end], line[end:].split()
        if rest[0] == "particles":
            particles.append((name, rest[1]))
            continue
        if rest[0] == "font":
            fonts.append((name, int(rest[1])))
            continue
        label = " ".join(rest[3:])
        rows.append((name, rest[0], rest[1], rest[2], label))
    for pattern, first, last, w, h, colour, label in NUMBERED:
        for n in range(first, last + 1):
            if label == "%d-1":
                text = str(n - 1)
            else:
                text = label.replace("%d", str(n)) if label else ""
            rows.append((pattern % n, str(w), str(h), colour, text))
    kinds_from, kinds_to, frames_from, frames_to = FISH_FRAMES
    for kind in range(kinds_from, kinds_to + 1):
        for frame in range(frames_from, frames_to + 1):
            rows.append(("MiniGames/Fishing/y%d_%d.png" % (kind, frame), "90", "50", "orange", str(kind)))
    return rows, particles, fonts


# A 5 by 7 pixel font for labels: digits, capitals and a few signs.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "+": "00000 00100 00100 11111 00100 00100 00000", "-": "00000 00000 00000 11111 00000 00000 00000",
    ".": "00000 00000 00000 00000 00000 01100 01100", "!": "00100 00100 00100 00100 00100 00000 00100",
    ">": "01000 00100 00010 00001 00010 00100 01000", " ": "00000 00000 00000 00000 00000 00000 00000",
}


def text_colour(colour):
    return (255, 255, 255) if sum(colour[:3]) < 300 else (20, 20, 30)


def size_of(text):
    """(points, first margin, second margin) of a size written "300", "300/50" or "300/30/200"."""
    parts = [int(p) for p in text.split("/")]
    whole, first = parts[0], parts[1] if len(parts) > 1 else 0
    return whole, first, parts[2] if len(parts) > 2 else first


def draw(width, height, rgba, label, margins=(0, 0, 0, 0), more=()):
    """RGBA rows of one picture: the block inside its see-through margins (pixels) and any more
    blocks (left, top, right, bottom in pixels), each with its border; the label at the largest
    scale that fits the first block (centred, or in its top or bottom part, or mirrored)."""
    colour, alpha = rgba[:3], rgba[3]
    edge = (tuple(int(c * 0.6) for c in colour) if sum(colour) > 0 else colour) + (255,)
    colour = colour + (alpha,)
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    left, right, top, bottom = margins
    x0, x1, y0, y1 = left, width - right, top, height - bottom
    border = BORDER if min(x1 - x0, y1 - y0) >= 10 else 1  # a small digit keeps room for its label
    for bx0, by0, bx1, by1 in ((x0, y0, x1, y1),) + tuple(more):
        for y in range(by0, by1):
            pixels[y][bx0:bx1] = [edge if (x < bx0 + border or y < by0 + border or x >= bx1 - border
                                           or y >= by1 - border) else colour for x in range(bx0, bx1)]
    place, mirrored = "middle", False
    while label[:1] in ("^", "_", "|"):
        if label[0] == "|":
            mirrored = True
        else:
            place = "top" if label[0] == "^" else "bottom"
        label = label[1:]
    label = label.upper()
    if not label:
        return pixels
    inner_w, inner_h = x1 - x0 - 2 * border, y1 - y0 - 2 * border
    room_h = inner_h if place == "middle" else inner_h * 2 // 5
    cols = len(label) * 6 - 1
    scale = max(1, min((inner_w - 2) // cols, (room_h - 2) // 7, MAX_LABEL_SCALE))
    if cols * scale > inner_w or 7 * scale > inner_h:
        raise ValueError("the label %r does not fit a %d x %d pixel block" % (label, x1 - x0, y1 - y0))
    ink = text_colour(colour[:3]) + (255,)
    left = x0 + (x1 - x0 - cols * scale) // 2
    if place == "top":
        top = y0 + border + max(1, (room_h - 7 * scale) // 2)
    elif place == "bottom":
        top = y1 - border - max(1, (room_h - 7 * scale) // 2) - 7 * scale
    else:
        top = y0 + (y1 - y0 - 7 * scale) // 2
    for i, ch in enumerate(label):
        glyph = FONT.get(ch, FONT[" "]).split()
        for gy, bits in enumerate(glyph):
            for gx, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x = left + (i * 6 + gx) * scale + dx
                        pixels[top + gy * scale + dy][(x0 + x1 - 1 - x) if mirrored else x] = ink
    return pixels


def write_picture(path, width, height, colour, label, margins=(0, 0, 0, 0), more=()):
    """A PNG, or a JPEG for a .jpg name (which must then be opaque)."""
    pixels = bytearray()
    for line in draw(width, height, colour, label, margins, more):
        for px in line:
            pixels.extend(px)
    if path.endswith(".jpg"):
        data = pictures.jpeg_bytes(width, height, pixels, channels=4)
    else:
        data = pictures.png_bytes(width, height, pixels, channels=4)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# A burst of sparks that fades as it falls: short enough to end by itself.
PARTICLES = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>maxParticles</key><integer>60</integer>
	<key>duration</key><real>0.5</real>
	<key>particleLifespan</key><real>0.8</real>
	<key>particleLifespanVariance</key><real>0.3</real>
	<key>angle</key><real>90</real>
	<key>angleVariance</key><real>180</real>
	<key>speed</key><real>220</real>
	<key>speedVariance</key><real>60</real>
	<key>emitterType</key><integer>0</integer>
	<key>positionType</key><integer>0</integer>
	<key>gravityx</key><real>0</real>
	<key>gravityy</key><real>-300</real>
	<key>sourcePositionVariancex</key><real>20</real>
	<key>sourcePositionVariancey</key><real>20</real>
	<key>startParticleSize</key><real>24</real>
	<key>startParticleSizeVariance</key><real>8</real>
	<key>finishParticleSize</key><real>6</real>
	<key>startColorRed</key><real>1</real>
	<key>startColorGreen</key><real>0.9</real>
	<key>startColorBlue</key><real>0.4</real>
	<key>startColorAlpha</key><real>1</real>
	<key>finishColorRed</key><real>1</real>
	<key>finishColorGreen</key><real>0.6</real>
	<key>finishColorBlue</key><real>0.2</real>
	<key>finishColorAlpha</key><real>0</real>
	<key>blendFuncDestination</key><integer>1</integer>
	<key>textureFileName</key><string>%s</string>
</dict>
</plist>
"""


# A bitmap font description without glyphs: labels take their line height from it.
FONT_FILE = """info face="%s" size=32 bold=0 italic=0
common lineHeight=%d base=%d scaleW=16 scaleH=16 pages=0
chars count=0
"""


def main():
    rows, particles, fonts = read_table()
    names = [r[0] for r in rows] + [p[0] for p in particles] + [f[0] for f in fonts]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise SystemExit("rows named twice: " + ", ".join(duplicates))
    for name, w, h, colour, label in rows:
        (w, left, right), (h, top, bottom) = size_of(w), size_of(h)
        margins = tuple(int(m * PIXELS_PER_POINT) for m in (left, right, top, bottom))
        more = tuple(tuple(int(v * PIXELS_PER_POINT) for v in block) for block in MORE_BLOCKS.get(name, ()))
        write_picture(os.path.join(OUT_DIR, name), max(1, int(w * PIXELS_PER_POINT)), max(1, int(h * PIXELS_PER_POINT)),
                      colour_of(colour), label, margins, more)
    for name, spark in particles:
        path = os.path.join(OUT_DIR, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(PARTICLES % os.path.basename(spark))
    for name, line_height in fonts:
        path = os.path.join(OUT_DIR, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(FONT_FILE % (os.path.splitext(os.path.basename(name))[0], line_height, line_height * 4 // 5))
    print("wrote %d pictures, %d particle lists and %d fonts into %s" % (len(rows), len(particles), len(fonts), OUT_DIR))


if __name__ == "__main__":
    main()
