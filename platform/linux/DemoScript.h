// The built-in demo of the Linux host, written by tests/host/demo_maker.cpp: the road a
// child takes, with a picture of each screen. The points are where the screens put their
// buttons and targets; the waits let each screen settle or each tool's animation finish.
// Frame for frame the same run every time (the host fixes the clock for it). Do not edit:
// rebuild and run `demo-maker platform/linux/DemoScript.h`.
#pragma once

constexpr const char* kDemoScript = R"(# The start screen, once the portal badge has grown in.
wait 150
shot start
# The mini-games button opens the hub.
tap 65 65
wait 30
shot hub
# The ladder game's cell.
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
tap 165 818
wait 40
shot ladder-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
shot ladder-play
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 405 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 12
tap 235 144
wait 42
shot ladder-over
tap 320 400
wait 40
shot ladder-result
tap 320 318
wait 30
# The bird game's cell.
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
drag 320 550 320 250 10
wait 40
tap 469 818
wait 40
shot bird-intro
tap 520 900
wait 31
# The count-down, then the play.
tap 320 480
wait 22
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
shot bird-play
wait 45
drag 320 480 320 480 20
wait 23
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 74
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 48
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 30
shot bird-over
tap 320 400
wait 40
shot bird-result
tap 320 318
wait 30
# The jump game's cell.
tap 165 514
wait 40
shot jump-intro
tap 520 900
wait 31
# The count-down, then the play.
tap 320 480
wait 1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.36 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
shot jump-play
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.48 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
wait 30
shot jump-over
tap 320 400
wait 40
shot jump-result
tap 320 318
wait 30
# The bricks game's cell.
tap 469 514
wait 40
shot bricks-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 58
drag 320 60 86 60 3
drag 92 60 114 60 3
drag 114 60 142 60 3
drag 142 60 170 60 3
drag 170 60 198 60 3
drag 198 60 225 60 3
drag 225 60 253 60 3
drag 253 60 281 60 3
drag 281 60 309 60 3
drag 309 60 337 60 3
drag 337 60 364 60 3
drag 364 60 392 60 3
drag 392 60 420 60 3
wait 68
drag 420 60 376 60 3
drag 376 60 403 60 3
drag 403 60 431 60 3
drag 431 60 459 60 3
drag 459 60 487 60 3
drag 487 60 515 60 3
drag 515 60 542 60 3
drag 542 60 570 60 3
drag 548 60 598 60 3
drag 548 60 576 60 3
wait 2
drag 548 60 537 60 3
drag 537 60 509 60 3
drag 509 60 481 60 3
drag 481 60 454 60 3
drag 454 60 426 60 3
wait 59
drag 426 60 70 60 3
drag 92 60 42 60 3
drag 92 60 64 60 3
wait 2
drag 92 60 103 60 3
drag 103 60 131 60 3
drag 131 60 159 60 3
drag 159 60 186 60 3
drag 186 60 214 60 3
drag 214 60 242 60 3
drag 242 60 270 60 3
drag 270 60 298 60 3
drag 298 60 325 60 3
drag 325 60 353 60 3
wait 69
drag 353 60 437 60 3
drag 437 60 409 60 3
drag 409 60 381 60 3
drag 381 60 353 60 3
drag 353 60 326 60 3
drag 326 60 298 60 3
drag 298 60 270 60 3
drag 270 60 242 60 3
drag 242 60 215 60 3
drag 215 60 187 60 3
drag 187 60 159 60 3
drag 159 60 131 60 3
drag 131 60 103 60 3
drag 103 60 76 60 3
drag 92 60 48 60 3
drag 92 60 59 60 3
wait 58
shot bricks-play
wait 25
drag 92 60 548 60 3
drag 548 60 531 60 3
drag 531 60 503 60 3
drag 503 60 475 60 3
drag 475 60 448 60 3
drag 448 60 420 60 3
drag 420 60 392 60 3
drag 392 60 364 60 3
drag 364 60 337 60 3
drag 337 60 309 60 3
drag 309 60 281 60 3
drag 281 60 253 60 3
drag 253 60 225 60 3
drag 225 60 198 60 3
drag 198 60 170 60 3
drag 170 60 142 60 3
drag 142 60 114 60 3
drag 114 60 86 60 3
wait 75
drag 92 60 437 60 3
drag 437 60 464 60 3
drag 464 60 492 60 3
drag 492 60 520 60 3
drag 520 60 548 60 3
drag 548 60 575 60 3
drag 548 60 598 60 3
drag 548 60 570 60 3
wait 1
drag 548 60 537 60 3
drag 537 60 509 60 3
drag 509 60 481 60 3
drag 481 60 454 60 3
drag 454 60 426 60 3
drag 426 60 398 60 3
drag 398 60 370 60 3
drag 370 60 342 60 3
drag 342 60 315 60 3
drag 315 60 287 60 3
drag 287 60 552 60 3
wait 2
drag 548 60 536 60 3
drag 536 60 525 60 3
drag 525 60 514 60 3
wait 49
drag 514 60 214 60 3
drag 214 60 186 60 3
drag 186 60 159 60 3
drag 159 60 131 60 3
drag 131 60 103 60 3
drag 103 60 75 60 3
drag 92 60 48 60 3
drag 92 60 59 60 3
wait 3
drag 92 60 103 60 3
drag 103 60 131 60 3
drag 131 60 159 60 3
drag 159 60 186 60 3
drag 186 60 256 60 3
drag 256 60 245 60 3
drag 245 60 270 60 3
wait 8
drag 270 60 239 60 3
drag 239 60 273 60 3
wait 12
drag 273 60 388 60 3
drag 388 60 422 60 3
drag 422 60 456 60 3
drag 456 60 490 60 3
drag 490 60 113 60 3
drag 113 60 102 60 3
drag 102 60 91 60 3
drag 92 60 80 60 3
drag 92 60 69 60 3
drag 92 60 58 60 3
drag 92 60 47 60 3
drag 92 60 46 60 3
drag 92 60 57 60 3
drag 92 60 68 60 3
drag 92 60 79 60 3
drag 92 60 299 60 3
drag 299 60 266 60 3
drag 266 60 232 60 3
drag 232 60 198 60 3
drag 198 60 164 60 3
drag 164 60 130 60 3
drag 130 60 96 60 3
drag 96 60 62 60 3
drag 92 60 465 60 3
drag 465 60 492 60 3
drag 492 60 520 60 3
drag 520 60 548 60 3
drag 548 60 576 60 3
drag 548 60 598 60 3
drag 548 60 245 60 3
drag 245 60 256 60 3
wait 2
drag 256 60 271 60 3
drag 271 60 282 60 3
drag 282 60 293 60 3
drag 293 60 304 60 3
drag 304 60 315 60 3
drag 315 60 326 60 3
drag 326 60 337 60 3
drag 337 60 349 60 3
drag 349 60 360 60 3
drag 360 60 371 60 3
drag 371 60 382 60 3
drag 382 60 393 60 3
drag 393 60 404 60 3
drag 404 60 415 60 3
drag 415 60 115 60 3
drag 115 60 87 60 3
drag 92 60 59 60 3
drag 92 60 48 60 3
drag 92 60 75 60 3
drag 92 60 103 60 3
drag 103 60 131 60 3
drag 131 60 159 60 3
drag 159 60 186 60 3
drag 186 60 76 60 3
drag 92 60 42 60 3
drag 92 60 76 60 3
drag 92 60 110 60 3
drag 110 60 144 60 3
drag 144 60 178 60 3
drag 178 60 212 60 3
drag 212 60 246 60 3
drag 246 60 279 60 3
drag 279 60 313 60 3
drag 313 60 347 60 3
drag 347 60 381 60 3
drag 381 60 415 60 3
drag 415 60 449 60 3
drag 449 60 483 60 3
drag 483 60 412 60 3
drag 412 60 401 60 3
drag 401 60 390 60 3
drag 390 60 487 60 3
drag 487 60 459 60 3
drag 459 60 431 60 3
drag 431 60 403 60 3
drag 403 60 376 60 3
drag 376 60 348 60 3
drag 348 60 320 60 3
drag 320 60 292 60 3
drag 292 60 265 60 3
drag 265 60 237 60 3
drag 237 60 209 60 3
wait 14
drag 209 60 227 60 3
drag 227 60 76 60 3
drag 92 60 42 60 3
drag 92 60 76 60 3
drag 92 60 110 60 3
drag 110 60 144 60 3
drag 144 60 178 60 3
drag 178 60 212 60 3
drag 212 60 246 60 3
drag 246 60 128 60 3
drag 128 60 117 60 3
drag 117 60 106 60 3
drag 106 60 95 60 3
drag 95 60 84 60 3
drag 92 60 73 60 3
drag 92 60 483 60 3
drag 483 60 517 60 3
drag 517 60 551 60 3
drag 548 60 585 60 3
drag 548 60 578 60 3
drag 548 60 531 60 3
drag 531 60 559 60 3
drag 548 60 587 60 3
drag 548 60 587 60 3
drag 548 60 559 60 3
drag 548 60 531 60 3
drag 531 60 504 60 3
drag 504 60 476 60 3
drag 476 60 448 60 3
drag 448 60 420 60 3
drag 420 60 392 60 3
drag 392 60 365 60 3
drag 365 60 337 60 3
drag 337 60 309 60 3
drag 309 60 232 60 3
drag 232 60 243 60 3
drag 243 60 254 60 3
drag 254 60 265 60 3
wait 33
drag 265 60 374 60 3
drag 374 60 408 60 3
drag 408 60 442 60 3
drag 442 60 476 60 3
drag 476 60 510 60 3
drag 510 60 544 60 3
drag 544 60 578 60 3
drag 548 60 584 60 3
wait 2
drag 548 60 537 60 3
drag 537 60 503 60 3
drag 503 60 469 60 3
drag 469 60 435 60 3
drag 435 60 401 60 3
drag 401 60 367 60 3
drag 367 60 507 60 3
drag 507 60 518 60 3
drag 518 60 529 60 3
wait 185
shot bricks-over
tap 320 400
wait 40
shot bricks-result
tap 320 318
wait 30
# The fishing game's cell.
tap 165 210
wait 40
shot fishing-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
shot fishing-play
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 150
tap 320 300
wait 330
shot fishing-over
tap 320 400
wait 40
shot fishing-result
tap 320 318
wait 30
# The odd-picture game's cell.
tap 469 210
wait 40
shot odd-picture-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 266
tap 400 352
wait 63
tap 400 352
wait 63
tap 400 352
wait 63
tap 480 512
wait 63
tap 480 352
wait 63
tap 160 352
wait 63
tap 480 592
wait 63
tap 480 272
wait 63
tap 480 272
shot odd-picture-play
wait 63
tap 400 592
wait 63
tap 240 272
wait 63
tap 400 272
wait 63
tap 80 512
wait 63
tap 560 672
wait 63
tap 240 192
wait 63
tap 80 352
wait 63
tap 400 192
wait 63
tap 80 352
wait 63
tap 400 352
wait 63
tap 560 192
wait 63
tap 400 512
wait 63
tap 560 672
wait 63
tap 400 512
wait 63
tap 240 192
wait 63
tap 560 192
wait 63
tap 240 352
wait 63
tap 240 672
wait 63
tap 560 192
wait 63
tap 560 192
wait 63
tap 400 672
wait 63
tap 400 192
wait 63
tap 80 192
wait 63
tap 240 352
wait 63
tap 400 672
wait 63
tap 80 512
wait 63
tap 560 192
wait 63
tap 80 512
wait 63
tap 80 672
wait 63
tap 240 192
wait 63
tap 400 192
wait 63
tap 400 512
wait 63
tap 560 352
wait 35
shot odd-picture-over
tap 320 400
wait 40
shot odd-picture-result
tap 320 318
wait 30
# The cards game's cell.
drag 320 250 320 550 10
wait 40
tap 165 729
wait 40
shot cards-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
tap 258 467
wait 20
tap 258 302
wait 110
tap 508 632
wait 20
tap 383 302
wait 110
tap 133 632
wait 20
tap 508 467
wait 110
tap 508 302
wait 20
tap 508 137
wait 110
shot cards-play
tap 133 467
wait 20
tap 258 137
wait 110
tap 383 632
wait 20
tap 383 137
wait 110
tap 258 632
wait 20
tap 133 137
wait 110
tap 383 467
wait 20
tap 133 302
wait 140
shot cards-over
tap 320 400
wait 40
shot cards-result
tap 320 318
wait 30
# The sorting game's cell.
tap 469 729
wait 40
shot sorting-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
shot sorting-play
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 39
shot sorting-over
tap 320 400
wait 40
shot sorting-result
tap 320 318
wait 30
# The whack game's cell.
tap 165 425
wait 40
shot whack-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 305
tap 520 684
tap 120 499
wait 68
tap 520 314
wait 70
tap 120 684
wait 70
tap 520 314
wait 70
tap 120 684
shot whack-play
tap 320 499
wait 68
tap 320 684
tap 120 499
wait 68
tap 520 684
tap 520 684
tap 520 499
tap 520 314
wait 64
tap 320 684
wait 70
tap 120 314
wait 70
tap 320 499
tap 520 314
wait 68
tap 120 684
tap 120 499
wait 68
tap 520 684
wait 70
tap 320 684
tap 520 499
wait 68
tap 120 499
tap 120 314
tap 120 314
wait 66
tap 120 684
tap 320 499
tap 320 314
wait 66
tap 320 684
tap 320 684
tap 520 684
tap 120 314
wait 64
tap 120 684
tap 320 499
tap 320 314
tap 320 314
tap 520 314
wait 62
tap 520 499
wait 70
tap 120 684
tap 320 499
tap 520 314
wait 66
tap 520 684
tap 120 314
tap 320 314
wait 66
tap 320 684
tap 120 499
tap 520 499
wait 66
tap 520 684
wait 70
tap 120 684
wait 70
tap 120 499
tap 120 499
wait 68
tap 320 684
tap 520 684
tap 120 314
tap 120 314
wait 64
tap 120 499
wait 70
tap 320 314
wait 70
tap 520 499
tap 520 314
wait 68
tap 120 684
tap 320 499
tap 320 499
tap 320 314
wait 64
tap 120 499
tap 120 499
tap 520 314
wait 66
tap 120 314
tap 320 314
wait 68
tap 120 684
tap 320 499
tap 520 499
wait 66
tap 520 684
tap 320 314
wait 68
tap 120 684
tap 320 499
wait 68
tap 520 314
wait 70
tap 120 499
tap 520 499
wait 68
tap 120 684
tap 320 684
tap 520 684
tap 520 314
wait 64
tap 120 499
tap 520 499
tap 120 314
wait 66
tap 120 684
tap 320 684
tap 320 684
tap 320 314
tap 520 314
tap 520 314
wait 60
tap 320 499
tap 320 499
wait 68
tap 120 684
tap 320 684
tap 120 499
tap 520 499
wait 64
tap 520 684
tap 320 314
wait 68
tap 320 684
tap 120 499
wait 68
tap 520 684
tap 520 684
tap 320 499
tap 320 499
tap 120 314
tap 320 314
wait 60
tap 320 684
tap 120 499
wait 32
shot whack-over
tap 320 400
wait 40
shot whack-result
tap 320 318
wait 30
# The hub's close button brings the start screen back.
tap 600 900
wait 46
# Play: the stage map.
tap 416 390
wait 30
shot map
# Stage 1: its button on the map, the intro card and its start button.
tap 160 810
wait 40
shot stage1-card
tap 585 910
wait 96
shot stage1-title
# A tap skips the title card; the pear goes to the mother twice.
tap 320 480
wait 143
drag 128 150 256 544 8
wait 105
drag 128 150 362 578 8
wait 93
shot stage1
# The juicer's pop-up: fruit, lid, start, then the jar poured twice.
tap 320 150
wait 30
shot stage1-juice
drag 202 240 319 661 8
wait 10
drag 379 240 321 603 8
wait 29
tap 315 368
wait 312
drag 320 545 202 261 8
wait 151
drag 320 545 379 261 8
wait 211
# The two cups, then the headphones twice (the prenatal music plays).
wait 12
drag 128 150 278 616 8
wait 94
drag 320 150 366 633 8
wait 166
drag 512 150 233 394 8
wait 93
drag 512 150 448 394 8
# The oil, twice: the bottle onto the mother, poured in its pop-up, then rubbed in.
wait 309
drag 192 150 233 394 8
wait 80
shot stage1-oil
drag 320 190 320 482 8
wait 189
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
wait 126
drag 192 150 448 394 8
wait 81
drag 320 190 320 482 8
wait 189
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
drag 280 482 360 482 7
wait 144
# The fan is locked: a tap asks for a video, its completion unlocks it.
tap 448 150
video-completed
wait 2
drag 448 150 356 633 8
wait 398
shot stage1-balloons
wait 122
shot stage1-display
tap 320 63
wait 30
shot stage1-map
# Stage 2: its button on the map, the intro card and its start button.
tap 480 810
wait 40
shot stage2-card
tap 585 910
# The mother walks in, and the dressing room fades in.
wait 40
shot stage2-walk-in
wait 146
shot stage2-room
# Each category's first piece onto a figure's arrow.
tap 39 526
wait 30
drag 64 77 223 454 8
wait 100
tap 39 435
wait 30
drag 64 77 450 495 8
wait 100
tap 602 526
wait 30
drag 64 76 407 332 8
wait 100
tap 602 435
wait 30
drag 64 76 142 89 8
wait 100
shot stage2-dressed
# The third shoes wait for a video: a tap asks for it, its completion opens them.
tap 320 76
video-completed
wait 3
drag 320 76 418 85 8
wait 100
# Done: the lights, the camera and the balloons.
tap 580 800
wait 140
shot stage2-photo
wait 85
shot stage2-balloons
wait 122
shot stage2-display
tap 320 63
wait 30
shot stage2-map
)";
