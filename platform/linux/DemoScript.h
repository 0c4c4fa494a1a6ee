// The built-in demo of the Linux host: the road a child takes, with a picture of each screen. The
// points are where the stand-in pictures (and the placeholders of missing ones) put the buttons and
// where the stage puts its targets; the waits let each screen settle or each tool's animation
// finish. Frame for frame the same run every time (the host fixes the clock for it).
#pragma once

constexpr const char* kDemoScript = R"(# The built-in demo. The start screen, once the portal badge has grown in.
wait 150
shot start
# The mini-games button opens the hub.
tap 65 65
wait 30
shot hub
# The ladder game's cell, its intro, start; after the count-down a few jumps (two steps over
# a bomb), then the 45 s clock runs out: the game-over panel's OK, the result, its done button
# back to the hub, whose close button brings the start screen back.
tap 165 816
wait 40
shot ladder-intro
tap 320 928
wait 275
tap 278 144
wait 14
tap 278 144
wait 14
tap 278 144
wait 14
tap 278 144
wait 14
tap 362 144
wait 14
tap 278 144
wait 14
shot ladder
wait 2638
tap 320 467
wait 40
shot ladder-result
tap 320 463
wait 30
tap 320 928
wait 46
# Play, the stage map, stage 1's intro card and its start button.
tap 416 390
wait 30
shot map
tap 160 810
wait 40
shot card
tap 585 910
wait 66
shot stage1-title
tap 320 480
# Stage 1: a tap skips the title card; the pear goes to the mother twice.
wait 143
drag 128 150 256 544 8
wait 106
drag 128 150 362 578 8
wait 94
shot stage1
# The juicer's pop-up: fruit, lid, start, then the jar poured twice.
tap 320 150
wait 30
drag 307 588 675 451 8
wait 11
drag 326 588 677 393 8
wait 29
shot juice
tap 578 20
wait 312
drag 583 197 307 -87 8
wait 155
drag 583 197 326 -87 8
wait 215
# The two cups, then the headphones twice (the prenatal music plays).
wait 12
drag 128 150 278 615 8
wait 94
drag 320 150 366 632 8
wait 166
drag 512 150 233 394 8
wait 94
drag 512 150 448 394 8
wait 225
# The oil, twice: the bottle onto the mother, poured in its pop-up, then rubbed in by strokes
# across the sheen until the pop-up closes.
wait 84
drag 192 150 233 394 8
wait 81
drag 320 558 588 850 8
wait 191
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
wait 118
# The oil again.
wait 12
drag 192 150 448 394 8
wait 81
drag 320 558 588 850 8
wait 191
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
drag 628 850 548 850 7
drag 548 850 628 850 7
wait 148
# The fan is locked: a tap asks for a video, its completion unlocks it.
tap 448 150
video-completed
wait 2
drag 448 150 356 633 8
# The balloons, the display screen, and its done button back to the stage map.
wait 418
shot balloons
wait 192
shot display
tap 320 63
wait 30
shot map-end
# Stage 2, now open on the map: its intro card and start button; the mother walks in, and the
# dressing room fades in.
tap 480 810
wait 40
shot stage2-card
tap 585 910
wait 76
shot stage2-walk-in
wait 100
shot stage2-room
# Each category's button, then its first piece dragged onto a figure's arrow: the dress onto
# the left figure, the top and the trousers onto the right one, the shoes onto the left one.
tap 35 522
wait 28
drag 64 77 222 454 8
wait 101
tap 35 438
wait 28
drag 64 77 449 495 8
wait 101
tap 605 522
wait 28
drag 64 76 407 332 8
wait 101
tap 605 438
wait 28
drag 64 76 142 89 8
wait 99
shot stage2-dressed
# The third shoes wait for a video: a tap asks for it, its completion opens them, and they go
# onto the right figure.
tap 320 76
video-completed
wait 3
drag 320 76 418 85 8
wait 99
# Done: the lights, the camera and the balloons, the display screen, and its done button back
# to the map, where stage 3 is open now.
tap 608 844
wait 245
shot stage2-photo
wait 82
shot stage2-display
tap 320 63
wait 30
shot stage2-map
)";
