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
wait 49
drag 320 480 320 480 20
wait 31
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
wait 76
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
wait 56
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
drag 320 480 320 480 20
wait 53
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 19
drag 320 480 320 480 20
wait 18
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
tilt -0.4 0 -1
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
tilt 0.4 0 -1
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
tilt 0.2 0 -1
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
tilt 0.2 0 -1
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
tilt 0.2 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0.12 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0 0 -1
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
wait 18
drag 320 60 407 60 3
drag 407 60 430 60 3
drag 430 60 453 60 3
drag 453 60 476 60 3
drag 476 60 499 60 3
wait 15
drag 499 60 591 60 3
drag 591 60 614 60 3
drag 614 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
wait 19
drag 620 60 588 60 3
drag 588 60 565 60 3
drag 565 60 542 60 3
drag 542 60 519 60 3
drag 519 60 496 60 3
drag 496 60 473 60 3
wait 15
drag 473 60 382 60 3
drag 382 60 359 60 3
drag 359 60 336 60 3
drag 336 60 313 60 3
drag 313 60 290 60 3
wait 14
drag 290 60 203 60 3
drag 203 60 180 60 3
drag 180 60 157 60 3
drag 157 60 134 60 3
drag 134 60 111 60 3
wait 16
drag 111 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
wait 15
drag 20 60 70 60 3
drag 70 60 93 60 3
drag 93 60 116 60 3
drag 116 60 139 60 3
drag 139 60 162 60 3
wait 15
drag 162 60 254 60 3
drag 254 60 277 60 3
drag 277 60 300 60 3
drag 300 60 323 60 3
drag 323 60 346 60 3
wait 19
drag 346 60 456 60 3
drag 456 60 479 60 3
drag 479 60 502 60 3
drag 502 60 525 60 3
drag 525 60 548 60 3
drag 548 60 570 60 3
wait 15
drag 570 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
wait 34
drag 620 60 469 60 3
wait 2
drag 469 60 483 60 3
drag 483 60 505 60 3
drag 505 60 528 60 3
drag 528 60 551 60 3
drag 551 60 574 60 3
drag 574 60 597 60 3
wait 23
drag 597 60 620 60 3
drag 620 60 620 60 3
wait 1
drag 620 60 606 60 3
drag 606 60 583 60 3
drag 583 60 561 60 3
wait 31
drag 561 60 395 60 3
drag 395 60 372 60 3
drag 372 60 349 60 3
drag 349 60 326 60 3
drag 326 60 304 60 3
drag 304 60 281 60 3
drag 281 60 258 60 3
shot bricks-play
wait 21
drag 258 60 138 60 3
drag 138 60 115 60 3
drag 115 60 92 60 3
drag 92 60 70 60 3
drag 70 60 47 60 3
drag 47 60 24 60 3
wait 19
drag 24 60 20 60 3
wait 5
drag 20 60 34 60 3
drag 34 60 57 60 3
drag 57 60 79 60 3
wait 23
drag 79 60 208 60 3
drag 208 60 231 60 3
drag 231 60 254 60 3
drag 254 60 277 60 3
drag 277 60 300 60 3
drag 300 60 323 60 3
wait 34
drag 323 60 492 60 3
drag 492 60 470 60 3
drag 470 60 447 60 3
drag 447 60 424 60 3
drag 424 60 401 60 3
drag 401 60 378 60 3
drag 378 60 355 60 3
drag 355 60 332 60 3
wait 28
drag 332 60 180 60 3
drag 180 60 157 60 3
drag 157 60 135 60 3
drag 135 60 112 60 3
drag 112 60 89 60 3
drag 89 60 66 60 3
drag 66 60 43 60 3
wait 24
drag 43 60 20 60 3
wait 4
drag 20 60 34 60 3
drag 34 60 57 60 3
drag 57 60 79 60 3
drag 79 60 102 60 3
drag 102 60 125 60 3
wait 30
drag 125 60 203 60 3
drag 203 60 180 60 3
drag 180 60 157 60 3
drag 157 60 135 60 3
drag 135 60 112 60 3
drag 112 60 89 60 3
drag 89 60 66 60 3
drag 66 60 43 60 3
wait 30
drag 43 60 20 60 3
drag 20 60 43 60 3
drag 43 60 66 60 3
drag 66 60 89 60 3
drag 89 60 112 60 3
drag 112 60 135 60 3
drag 135 60 157 60 3
wait 38
drag 157 60 355 60 3
drag 355 60 378 60 3
drag 378 60 401 60 3
drag 401 60 424 60 3
drag 424 60 447 60 3
drag 447 60 470 60 3
drag 470 60 492 60 3
drag 492 60 515 60 3
drag 515 60 538 60 3
wait 25
drag 538 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
wait 1
drag 620 60 606 60 3
drag 606 60 583 60 3
wait 38
drag 583 60 386 60 3
drag 386 60 363 60 3
drag 363 60 340 60 3
drag 340 60 317 60 3
drag 317 60 294 60 3
drag 294 60 271 60 3
drag 271 60 248 60 3
drag 248 60 226 60 3
wait 33
drag 226 60 51 60 3
drag 51 60 28 60 3
drag 28 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
drag 20 60 20 60 3
wait 44
drag 20 60 213 60 3
drag 213 60 235 60 3
drag 235 60 258 60 3
drag 258 60 281 60 3
drag 281 60 304 60 3
drag 304 60 327 60 3
drag 327 60 350 60 3
drag 350 60 373 60 3
drag 373 60 396 60 3
wait 33
drag 396 60 570 60 3
drag 570 60 593 60 3
drag 593 60 616 60 3
drag 616 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
drag 620 60 620 60 3
wait 39
drag 620 60 446 60 3
drag 446 60 423 60 3
drag 423 60 400 60 3
drag 400 60 377 60 3
drag 377 60 354 60 3
drag 354 60 331 60 3
drag 331 60 308 60 3
drag 308 60 285 60 3
drag 285 60 262 60 3
wait 43
drag 262 60 42 60 3
drag 42 60 20 60 3
drag 20 60 33 60 3
drag 33 60 56 60 3
drag 56 60 79 60 3
drag 79 60 102 60 3
drag 102 60 125 60 3
drag 125 60 148 60 3
drag 148 60 170 60 3
drag 170 60 193 60 3
wait 39
drag 193 60 395 60 3
drag 395 60 418 60 3
drag 418 60 441 60 3
drag 441 60 464 60 3
drag 464 60 487 60 3
drag 487 60 510 60 3
drag 510 60 533 60 3
drag 533 60 556 60 3
drag 556 60 579 60 3
wait 106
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
tap 240 352
wait 63
tap 400 512
wait 63
tap 160 352
wait 63
tap 320 352
wait 63
tap 160 512
wait 63
tap 160 432
wait 63
tap 160 272
wait 63
tap 160 272
shot odd-picture-play
wait 63
tap 400 592
wait 63
tap 240 592
wait 63
tap 80 432
wait 63
tap 240 192
wait 63
tap 560 192
wait 63
tap 80 672
wait 63
tap 560 512
wait 63
tap 560 672
wait 63
tap 560 672
wait 63
tap 400 192
wait 63
tap 240 512
wait 63
tap 560 512
wait 63
tap 560 672
wait 63
tap 400 512
wait 63
tap 240 672
wait 63
tap 560 192
wait 63
tap 80 672
wait 63
tap 240 672
wait 63
tap 80 512
wait 63
tap 80 352
wait 63
tap 80 512
wait 63
tap 240 192
wait 63
tap 400 512
wait 63
tap 560 192
wait 63
tap 80 352
wait 63
tap 240 672
wait 63
tap 240 672
wait 63
tap 400 512
wait 63
tap 240 192
wait 63
tap 80 672
wait 63
tap 560 352
wait 63
tap 80 192
wait 63
tap 400 512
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
tap 383 467
wait 20
tap 383 137
wait 110
tap 133 137
wait 20
tap 508 137
wait 110
tap 133 467
wait 20
tap 133 302
wait 110
tap 508 632
wait 20
tap 258 302
wait 110
shot cards-play
tap 383 632
wait 20
tap 258 467
wait 110
tap 508 302
wait 20
tap 258 137
wait 110
tap 133 632
wait 20
tap 383 302
wait 110
tap 258 632
wait 20
tap 508 467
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
tap 120 314
wait 70
tap 320 499
wait 70
tap 520 684
wait 70
tap 120 684
wait 70
tap 320 684
tap 520 684
shot whack-play
wait 68
tap 120 314
tap 320 314
wait 68
tap 320 684
tap 520 684
tap 520 499
tap 520 499
wait 64
tap 120 499
tap 320 499
tap 120 314
wait 66
tap 520 499
tap 520 314
wait 68
tap 320 684
tap 120 499
tap 320 499
wait 66
tap 120 684
tap 120 314
wait 68
tap 120 499
wait 70
tap 120 684
wait 70
tap 520 684
tap 520 684
wait 68
tap 120 499
tap 120 499
tap 520 314
wait 66
tap 120 314
wait 70
tap 120 684
tap 520 684
wait 68
tap 120 499
wait 70
tap 520 499
wait 70
tap 120 314
tap 320 314
wait 68
tap 520 499
tap 520 314
wait 68
tap 520 684
wait 70
tap 120 499
tap 320 499
wait 68
tap 120 684
tap 320 684
wait 68
tap 520 499
tap 520 314
wait 68
tap 120 684
tap 120 684
tap 120 499
wait 66
tap 320 684
wait 70
tap 120 684
tap 120 314
wait 68
tap 320 314
tap 320 314
wait 68
tap 520 499
wait 70
tap 120 684
tap 120 314
tap 520 314
wait 66
tap 320 684
tap 320 499
tap 520 499
wait 66
tap 120 684
tap 520 684
tap 120 499
wait 66
tap 320 499
tap 520 499
tap 120 314
tap 120 314
tap 320 314
wait 62
tap 320 684
tap 120 499
tap 120 499
wait 66
tap 120 684
tap 520 684
tap 320 499
tap 520 499
wait 64
tap 320 684
tap 120 499
tap 320 314
wait 66
tap 120 684
tap 120 684
tap 520 684
tap 520 684
tap 120 314
tap 520 314
wait 60
tap 320 684
tap 320 499
tap 320 314
wait 66
tap 120 684
tap 520 684
tap 520 499
wait 66
tap 120 499
tap 320 499
tap 120 314
wait 66
tap 120 684
tap 520 684
tap 520 499
wait 66
tap 120 499
tap 320 499
tap 120 314
wait 66
tap 320 684
tap 520 684
tap 520 499
tap 320 314
wait 64
tap 120 684
tap 320 499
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
)";
