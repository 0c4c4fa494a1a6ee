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
tap 165 708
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
tap 469 708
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
tap 165 404
wait 40
shot jump-intro
tap 520 900
wait 31
# The count-down, then the play.
tap 320 480
wait 1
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
tilt 0.04 0 -1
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
shot jump-play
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
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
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
tilt 0.4 0 -1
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
tilt -0.6 0 -1
tilt 0.6 0 -1
tilt 0.04 0 -1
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
tilt 0.2 0 -1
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
tilt 0.2 0 -1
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
tilt 0.2 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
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
tilt -0.2 0 -1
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
tilt 0.6 0 -1
tilt 0.2 0 -1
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
tilt 0.6 0 -1
tilt 0.2 0 -1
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
tilt 0.04 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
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
tilt -0.2 0 -1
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
tilt -0.2 0 -1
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
tilt 0.04 0 -1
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
tilt 0.12 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.28 0 -1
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
tilt 0.48 0 -1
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
tilt 0.36 0 -1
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
tilt -0.6 0 -1
tilt -0.52 0 -1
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
tap 469 404
wait 40
shot bricks-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 65
drag 320 60 475 60 3
drag 475 60 445 60 3
drag 445 60 414 60 3
drag 414 60 384 60 3
drag 384 60 353 60 3
drag 353 60 322 60 3
drag 322 60 292 60 3
drag 292 60 261 60 3
drag 261 60 230 60 3
drag 230 60 200 60 3
drag 200 60 169 60 3
drag 169 60 138 60 3
drag 138 60 108 60 3
drag 108 60 77 60 3
wait 63
drag 92 60 422 60 3
drag 422 60 453 60 3
drag 453 60 483 60 3
drag 483 60 514 60 3
drag 514 60 545 60 3
drag 545 60 575 60 3
drag 548 60 592 60 3
drag 548 60 561 60 3
drag 548 60 531 60 3
drag 531 60 500 60 3
drag 500 60 469 60 3
drag 469 60 439 60 3
drag 439 60 408 60 3
drag 408 60 377 60 3
wait 63
drag 377 60 122 60 3
drag 122 60 152 60 3
drag 152 60 183 60 3
drag 183 60 214 60 3
drag 214 60 244 60 3
drag 244 60 275 60 3
drag 275 60 306 60 3
drag 306 60 336 60 3
drag 336 60 367 60 3
drag 367 60 397 60 3
drag 397 60 428 60 3
drag 428 60 459 60 3
drag 459 60 489 60 3
drag 489 60 520 60 3
wait 65
drag 520 60 249 60 3
drag 249 60 218 60 3
drag 218 60 187 60 3
drag 187 60 157 60 3
drag 157 60 126 60 3
drag 126 60 95 60 3
drag 95 60 65 60 3
drag 92 60 48 60 3
drag 92 60 79 60 3
drag 92 60 109 60 3
drag 109 60 140 60 3
drag 140 60 171 60 3
drag 171 60 201 60 3
drag 201 60 232 60 3
wait 65
shot bricks-play
wait 3
drag 232 60 518 60 3
drag 518 60 488 60 3
drag 488 60 457 60 3
drag 457 60 426 60 3
drag 426 60 396 60 3
drag 396 60 365 60 3
drag 365 60 334 60 3
drag 334 60 304 60 3
drag 304 60 273 60 3
drag 273 60 243 60 3
drag 243 60 212 60 3
drag 212 60 181 60 3
drag 181 60 151 60 3
drag 151 60 120 60 3
drag 120 60 89 60 3
wait 76
drag 92 60 489 60 3
drag 489 60 520 60 3
drag 520 60 551 60 3
drag 548 60 520 60 3
drag 520 60 489 60 3
drag 489 60 459 60 3
drag 459 60 428 60 3
drag 428 60 397 60 3
drag 397 60 367 60 3
drag 367 60 336 60 3
drag 336 60 306 60 3
drag 306 60 275 60 3
drag 275 60 244 60 3
drag 244 60 214 60 3
drag 214 60 183 60 3
drag 183 60 152 60 3
drag 152 60 122 60 3
wait 63
drag 122 60 373 60 3
drag 373 60 404 60 3
drag 404 60 434 60 3
drag 434 60 465 60 3
drag 465 60 495 60 3
drag 495 60 526 60 3
drag 526 60 557 60 3
drag 548 60 587 60 3
drag 548 60 580 60 3
wait 2
drag 548 60 537 60 3
drag 537 60 506 60 3
drag 506 60 475 60 3
drag 475 60 445 60 3
drag 445 60 414 60 3
wait 61
drag 414 60 73 60 3
drag 92 60 103 60 3
drag 103 60 134 60 3
drag 134 60 165 60 3
drag 165 60 195 60 3
drag 195 60 226 60 3
drag 226 60 256 60 3
drag 256 60 287 60 3
drag 287 60 318 60 3
drag 318 60 348 60 3
drag 348 60 379 60 3
drag 379 60 410 60 3
drag 410 60 440 60 3
drag 440 60 471 60 3
wait 64
drag 471 60 304 60 3
drag 304 60 273 60 3
drag 273 60 243 60 3
drag 243 60 212 60 3
drag 212 60 181 60 3
drag 181 60 151 60 3
drag 151 60 120 60 3
drag 120 60 89 60 3
drag 92 60 59 60 3
drag 92 60 54 60 3
wait 3
drag 92 60 103 60 3
drag 103 60 134 60 3
drag 134 60 165 60 3
wait 70
drag 165 60 573 60 3
wait 1
drag 548 60 537 60 3
drag 537 60 506 60 3
drag 506 60 475 60 3
drag 475 60 445 60 3
drag 445 60 414 60 3
drag 414 60 384 60 3
drag 384 60 353 60 3
drag 353 60 322 60 3
drag 322 60 292 60 3
drag 292 60 261 60 3
drag 261 60 230 60 3
drag 230 60 200 60 3
drag 200 60 169 60 3
drag 169 60 138 60 3
wait 66
drag 138 60 379 60 3
drag 379 60 410 60 3
drag 410 60 440 60 3
drag 440 60 471 60 3
drag 471 60 502 60 3
drag 502 60 532 60 3
drag 532 60 563 60 3
drag 548 60 594 60 3
drag 548 60 573 60 3
wait 1
drag 548 60 537 60 3
drag 537 60 506 60 3
drag 506 60 475 60 3
drag 475 60 445 60 3
drag 445 60 414 60 3
drag 414 60 384 60 3
wait 67
drag 384 60 140 60 3
drag 140 60 171 60 3
drag 171 60 201 60 3
drag 201 60 232 60 3
drag 232 60 263 60 3
drag 263 60 293 60 3
drag 293 60 324 60 3
drag 324 60 355 60 3
drag 355 60 385 60 3
drag 385 60 416 60 3
drag 416 60 446 60 3
drag 446 60 477 60 3
drag 477 60 508 60 3
drag 508 60 538 60 3
drag 538 60 569 60 3
wait 81
drag 548 60 102 60 3
wait 7
drag 102 60 89 60 3
drag 92 60 120 60 3
drag 120 60 151 60 3
drag 151 60 181 60 3
drag 181 60 212 60 3
drag 212 60 243 60 3
drag 243 60 273 60 3
drag 273 60 304 60 3
wait 84
shot bricks-over
tap 320 400
wait 40
shot bricks-result
tap 320 318
wait 30
# The fishing game's cell.
tap 165 100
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
tap 469 100
wait 40
shot odd-picture-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 266
tap 240 352
wait 63
tap 400 352
wait 63
tap 240 352
wait 63
tap 320 512
wait 63
tap 320 512
wait 63
tap 480 352
wait 63
tap 160 272
wait 63
tap 160 272
wait 63
tap 480 272
shot odd-picture-play
wait 63
tap 400 272
wait 63
tap 400 432
wait 63
tap 80 432
wait 63
tap 400 192
wait 63
tap 80 352
wait 63
tap 240 512
wait 63
tap 240 672
wait 63
tap 400 192
wait 63
tap 400 192
wait 63
tap 240 352
wait 63
tap 80 512
wait 63
tap 400 672
wait 63
tap 400 192
wait 63
tap 80 192
wait 63
tap 80 672
wait 63
tap 400 352
wait 63
tap 240 512
wait 63
tap 240 672
wait 63
tap 560 512
wait 63
tap 240 512
wait 63
tap 400 672
wait 63
tap 80 512
wait 63
tap 80 192
wait 63
tap 80 672
wait 63
tap 400 512
wait 63
tap 560 192
wait 63
tap 240 352
wait 63
tap 400 512
wait 63
tap 240 512
wait 63
tap 80 352
wait 63
tap 400 672
wait 63
tap 80 512
wait 63
tap 400 352
wait 35
shot odd-picture-over
tap 320 400
wait 40
shot odd-picture-result
tap 320 318
wait 30
# The cards game's cell.
drag 320 330 320 630 10
wait 40
tap 165 619
wait 40
shot cards-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
tap 133 632
wait 20
tap 383 137
wait 110
tap 508 632
wait 20
tap 133 302
wait 110
tap 383 302
wait 20
tap 508 302
wait 110
tap 133 467
wait 20
tap 508 467
wait 110
shot cards-play
tap 258 632
wait 20
tap 258 467
wait 110
tap 383 632
wait 20
tap 258 302
wait 110
tap 133 137
wait 20
tap 258 137
wait 110
tap 383 467
wait 20
tap 508 137
wait 140
shot cards-over
tap 320 400
wait 40
shot cards-result
tap 320 318
wait 30
# The sorting game's cell.
tap 469 619
wait 40
shot sorting-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 241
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
drag 320 192 170 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
shot sorting-play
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
drag 320 192 470 192 4
wait 12
drag 320 192 470 192 4
wait 12
drag 320 192 170 192 4
wait 12
drag 320 192 470 192 4
wait 39
shot sorting-over
tap 320 400
wait 40
shot sorting-result
tap 320 318
wait 30
# The whack game's cell.
tap 165 315
wait 40
shot whack-intro
tap 520 900
wait 31
# The count-down, then the play.
wait 305
tap 320 499
wait 70
tap 520 314
wait 70
tap 320 684
tap 520 684
wait 68
tap 120 314
wait 70
tap 320 684
shot whack-play
tap 320 684
tap 120 499
wait 66
tap 120 684
tap 520 684
tap 520 684
wait 66
tap 520 499
wait 70
tap 320 684
wait 70
tap 520 684
tap 120 499
tap 120 314
tap 120 314
wait 64
tap 320 314
tap 520 314
wait 68
tap 520 684
tap 520 499
tap 120 314
wait 66
tap 320 684
wait 70
tap 520 684
tap 120 314
wait 68
tap 520 499
tap 520 499
tap 320 314
wait 66
tap 120 499
tap 120 314
wait 68
tap 320 499
tap 520 314
wait 68
tap 120 684
tap 120 314
wait 68
tap 320 684
tap 120 499
wait 68
tap 120 684
tap 320 499
wait 68
tap 120 314
wait 70
tap 320 499
tap 320 314
wait 68
tap 320 684
wait 70
tap 120 684
tap 520 684
tap 520 684
tap 320 499
tap 520 499
wait 62
tap 320 314
wait 142
tap 520 499
wait 70
tap 320 314
wait 70
tap 520 314
wait 70
tap 120 684
tap 520 684
tap 520 684
wait 66
tap 320 684
tap 120 314
tap 320 314
tap 520 314
tap 520 314
wait 62
tap 120 684
tap 120 499
tap 320 499
tap 520 499
wait 64
tap 320 684
tap 120 314
tap 520 314
wait 66
tap 120 499
tap 520 499
wait 68
tap 320 684
tap 320 499
tap 520 314
wait 66
tap 520 684
tap 120 314
tap 320 314
wait 66
tap 120 684
tap 320 499
tap 520 499
tap 520 314
wait 64
tap 520 684
tap 120 499
tap 120 314
wait 66
tap 120 684
tap 520 499
wait 68
tap 520 684
tap 120 499
tap 320 314
wait 66
tap 320 499
tap 120 314
tap 520 314
wait 66
tap 520 684
tap 120 499
tap 320 314
wait 66
tap 320 684
tap 320 499
tap 320 499
tap 520 499
tap 520 499
tap 520 314
wait 60
tap 520 684
tap 120 499
tap 120 314
tap 320 314
wait 64
tap 120 684
tap 320 684
tap 320 499
tap 320 499
tap 520 499
wait 62
tap 120 499
tap 120 314
tap 320 314
wait 30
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
# Stage 3: its button on the map, the intro card and its start button.
tap 325 259
wait 40
shot stage3-card
tap 585 910
wait 36
# The gate is closed: its board, and Play for the challenge.
wait 93
shot stage3-gate
tap 320 286
wait 30
shot stage3-challenge
tap 520 900
wait 31
# The challenge: game 1, 30 points to reach.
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
shot stage3-challenge-play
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
wait 42
tap 320 400
wait 40
shot stage3-challenge-won
tap 320 300
# Back on the stage: the lock opens and the doctor talks; a tap sends her off.
wait 96
shot stage3-doctor
tap 320 480
# The mother has fallen: the tissue twice, then the phone.
wait 167
shot stage3
drag 181 90 572 529 8
wait 82
drag 181 90 359 556 8
wait 82
drag 397 100 615 586 8
wait 93
shot stage3-dial-pad
# Nine, one, one and the call key.
tap 399 469
tap 237 608
tap 237 608
tap 320 314
wait 228
shot stage3-ambulance
wait 330
shot stage3-road
tap 556 800
wait 60
shot stage3-display
tap 320 63
wait 30
shot stage3-map
# Stage 4: its button on the map, the intro card and its start button.
tap 535 274
wait 40
shot stage4-card
tap 585 910
wait 36
# The gate is closed: its board, and Play for the challenge.
wait 93
shot stage4-gate
tap 320 286
wait 30
shot stage4-challenge
tap 520 900
wait 31
# The challenge: game 2, 1000 points to reach.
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
shot stage4-challenge-play
wait 19
drag 320 480 320 480 20
wait 73
drag 320 480 320 480 20
wait 41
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
wait 47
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
wait 23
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
wait 23
drag 320 480 320 480 20
wait 23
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
wait 17
drag 320 480 320 480 20
wait 30
tap 320 400
wait 40
shot stage4-challenge-won
tap 320 300
# Back on the stage: the lock opens and the doctor talks; a tap sends her off.
wait 96
shot stage4-doctor
tap 320 480
# A tap on the road takes the mother inside the ambulance.
tap 320 300
wait 53
shot stage4
# The respirator, the drip with its pop-up, the monitor and the thermometer, each twice.
drag 96 90 202 570 6
wait 81
drag 96 90 301 570 6
wait 70
drag 192 90 200 570 6
wait 81
drag 192 90 299 573 6
wait 48
shot stage4-drip
drag 160 155 258 544 6
wait 89
drag 294 105 258 544 6
wait 23
drag 448 50 258 589 6
wait 130
drag 320 90 200 572 6
wait 81
drag 320 90 299 571 6
wait 70
drag 416 90 200 569 6
wait 81
drag 416 90 299 571 6
wait 48
shot stage4-thermometer
wait 129
# The cloth is locked: a tap asks for a video, its completion unlocks it.
tap 544 90
video-completed
wait 2
drag 544 90 200 571 6
wait 81
drag 544 90 299 573 6
wait 82
tap 580 800
wait 40
shot stage4-balloons
wait 122
shot stage4-display
tap 320 63
wait 30
shot stage4-map
# Stage 5: its button on the map, the intro card and its start button.
tap 160 65
wait 40
shot stage5-card
tap 585 910
wait 37
# The gate is closed: its board, and Play for the challenge.
wait 92
shot stage5-gate
tap 320 286
wait 30
shot stage5-challenge
tap 520 900
wait 31
# The challenge: game 4, 70 points to reach.
wait 59
drag 320 60 444 60 3
drag 444 60 455 60 3
drag 455 60 444 60 3
drag 444 60 434 60 3
drag 434 60 424 60 3
drag 424 60 413 60 3
drag 413 60 403 60 3
drag 403 60 392 60 3
wait 1
drag 392 60 380 60 3
drag 380 60 370 60 3
drag 370 60 359 60 3
drag 359 60 349 60 3
drag 349 60 339 60 3
wait 58
drag 339 60 208 60 3
drag 208 60 198 60 3
drag 198 60 187 60 3
wait 1
drag 187 60 175 60 3
drag 175 60 165 60 3
drag 165 60 154 60 3
wait 1
drag 154 60 142 60 3
drag 142 60 132 60 3
drag 132 60 121 60 3
drag 121 60 111 60 3
drag 111 60 101 60 3
drag 101 60 90 60 3
drag 92 60 80 60 3
wait 47
drag 92 60 110 60 3
drag 110 60 121 60 3
drag 121 60 131 60 3
drag 131 60 141 60 3
drag 141 60 152 60 3
drag 152 60 162 60 3
drag 162 60 172 60 3
drag 172 60 183 60 3
drag 183 60 193 60 3
drag 193 60 204 60 3
wait 1
drag 204 60 216 60 3
wait 55
drag 216 60 340 60 3
drag 340 60 351 60 3
wait 1
drag 351 60 363 60 3
drag 363 60 373 60 3
drag 373 60 384 60 3
wait 1
drag 384 60 396 60 3
drag 396 60 406 60 3
drag 406 60 417 60 3
drag 417 60 427 60 3
drag 427 60 437 60 3
drag 437 60 448 60 3
drag 448 60 458 60 3
wait 50
drag 458 60 572 60 3
drag 548 60 582 60 3
drag 548 60 593 60 3
drag 548 60 594 60 3
drag 548 60 584 60 3
drag 548 60 573 60 3
drag 548 60 563 60 3
wait 7
drag 548 60 538 60 3
drag 538 60 528 60 3
wait 29
shot stage5-challenge-play
wait 30
drag 528 60 395 60 3
drag 395 60 385 60 3
drag 385 60 374 60 3
wait 1
drag 374 60 362 60 3
drag 362 60 352 60 3
drag 352 60 341 60 3
drag 341 60 331 60 3
drag 331 60 321 60 3
drag 321 60 310 60 3
drag 310 60 300 60 3
drag 300 60 289 60 3
wait 1
drag 289 60 277 60 3
wait 52
drag 277 60 159 60 3
drag 159 60 149 60 3
drag 149 60 138 60 3
drag 138 60 128 60 3
drag 128 60 118 60 3
drag 118 60 107 60 3
drag 107 60 97 60 3
drag 97 60 87 60 3
drag 92 60 76 60 3
drag 92 60 66 60 3
drag 92 60 56 60 3
wait 56
drag 92 60 154 60 3
drag 154 60 164 60 3
drag 164 60 175 60 3
wait 1
drag 175 60 187 60 3
drag 187 60 197 60 3
drag 197 60 208 60 3
wait 1
drag 208 60 220 60 3
drag 220 60 230 60 3
drag 230 60 241 60 3
drag 241 60 251 60 3
drag 251 60 261 60 3
drag 261 60 272 60 3
wait 72
drag 272 60 431 60 3
drag 431 60 442 60 3
wait 18
drag 442 60 431 60 3
drag 431 60 442 60 3
wait 40
drag 442 60 431 60 3
drag 431 60 421 60 3
drag 421 60 411 60 3
drag 411 60 400 60 3
drag 400 60 390 60 3
drag 390 60 380 60 3
drag 380 60 369 60 3
drag 369 60 359 60 3
drag 359 60 348 60 3
wait 1
drag 348 60 336 60 3
drag 336 60 326 60 3
drag 326 60 315 60 3
drag 315 60 305 60 3
drag 305 60 295 60 3
drag 295 60 284 60 3
drag 284 60 274 60 3
drag 274 60 264 60 3
drag 264 60 253 60 3
wait 51
drag 253 60 137 60 3
drag 137 60 127 60 3
drag 127 60 117 60 3
drag 117 60 106 60 3
drag 106 60 96 60 3
drag 96 60 85 60 3
drag 92 60 75 60 3
drag 92 60 65 60 3
drag 92 60 54 60 3
drag 92 60 44 60 3
drag 92 60 50 60 3
drag 92 60 61 60 3
wait 55
drag 92 60 185 60 3
drag 185 60 195 60 3
drag 195 60 206 60 3
wait 1
drag 206 60 218 60 3
drag 218 60 228 60 3
drag 228 60 239 60 3
drag 239 60 249 60 3
drag 249 60 259 60 3
drag 259 60 270 60 3
drag 270 60 280 60 3
drag 280 60 290 60 3
drag 290 60 301 60 3
wait 72
drag 301 60 460 60 3
drag 460 60 471 60 3
wait 15
drag 471 60 495 60 3
wait 1
drag 495 60 483 60 3
drag 483 60 473 60 3
drag 473 60 462 60 3
drag 462 60 452 60 3
drag 452 60 442 60 3
drag 442 60 431 60 3
drag 431 60 421 60 3
drag 421 60 411 60 3
drag 411 60 400 60 3
drag 400 60 390 60 3
drag 390 60 380 60 3
drag 380 60 369 60 3
drag 369 60 359 60 3
drag 359 60 348 60 3
wait 66
drag 348 60 201 60 3
wait 1
drag 201 60 189 60 3
drag 189 60 179 60 3
drag 179 60 168 60 3
drag 168 60 158 60 3
drag 158 60 148 60 3
drag 148 60 137 60 3
drag 137 60 127 60 3
drag 127 60 117 60 3
drag 117 60 106 60 3
drag 106 60 96 60 3
drag 96 60 85 60 3
drag 92 60 75 60 3
drag 92 60 65 60 3
wait 51
drag 92 60 135 60 3
drag 135 60 146 60 3
wait 1
drag 146 60 158 60 3
drag 158 60 168 60 3
drag 168 60 179 60 3
drag 179 60 189 60 3
drag 189 60 199 60 3
drag 199 60 210 60 3
drag 210 60 220 60 3
drag 220 60 230 60 3
drag 230 60 241 60 3
drag 241 60 251 60 3
wait 89
drag 251 60 446 60 3
drag 446 60 456 60 3
wait 9
drag 456 60 485 60 3
drag 485 60 495 60 3
wait 9
drag 495 60 483 60 3
drag 483 60 473 60 3
drag 473 60 462 60 3
drag 462 60 452 60 3
drag 452 60 442 60 3
drag 442 60 431 60 3
drag 431 60 421 60 3
drag 421 60 411 60 3
drag 411 60 400 60 3
drag 400 60 390 60 3
drag 390 60 380 60 3
drag 380 60 369 60 3
drag 369 60 359 60 3
drag 359 60 348 60 3
wait 1
drag 348 60 336 60 3
drag 336 60 326 60 3
drag 326 60 315 60 3
drag 315 60 305 60 3
drag 305 60 295 60 3
wait 59
drag 295 60 162 60 3
drag 162 60 152 60 3
drag 152 60 141 60 3
wait 1
drag 141 60 129 60 3
drag 129 60 119 60 3
drag 119 60 108 60 3
drag 108 60 98 60 3
drag 98 60 88 60 3
drag 92 60 77 60 3
drag 92 60 67 60 3
drag 92 60 56 60 3
drag 92 60 46 60 3
drag 92 60 48 60 3
wait 74
drag 92 60 212 60 3
wait 5
drag 212 60 232 60 3
drag 232 60 243 60 3
wait 9
drag 243 60 255 60 3
drag 255 60 245 60 3
drag 245 60 235 60 3
drag 235 60 224 60 3
drag 224 60 214 60 3
drag 214 60 204 60 3
drag 204 60 193 60 3
drag 193 60 183 60 3
drag 183 60 172 60 3
wait 1
drag 172 60 160 60 3
drag 160 60 150 60 3
drag 150 60 139 60 3
drag 139 60 129 60 3
drag 129 60 119 60 3
drag 119 60 108 60 3
drag 108 60 98 60 3
wait 58
drag 98 60 117 60 3
wait 1
drag 117 60 129 60 3
drag 129 60 139 60 3
drag 139 60 150 60 3
drag 150 60 160 60 3
drag 160 60 170 60 3
drag 170 60 181 60 3
drag 181 60 191 60 3
drag 191 60 201 60 3
drag 201 60 212 60 3
drag 212 60 222 60 3
drag 222 60 232 60 3
wait 62
drag 232 60 371 60 3
drag 371 60 382 60 3
wait 1
drag 382 60 394 60 3
drag 394 60 404 60 3
drag 404 60 415 60 3
drag 415 60 425 60 3
drag 425 60 435 60 3
drag 435 60 446 60 3
drag 446 60 456 60 3
drag 456 60 466 60 3
drag 466 60 477 60 3
drag 477 60 487 60 3
drag 487 60 498 60 3
wait 50
drag 498 60 586 60 3
drag 548 60 575 60 3
drag 548 60 565 60 3
wait 8
drag 548 60 538 60 3
drag 538 60 528 60 3
drag 528 60 517 60 3
drag 517 60 507 60 3
drag 507 60 497 60 3
drag 497 60 486 60 3
drag 486 60 476 60 3
wait 63
drag 476 60 335 60 3
wait 6
drag 335 60 345 60 3
drag 345 60 356 60 3
drag 356 60 366 60 3
drag 366 60 376 60 3
drag 376 60 387 60 3
drag 387 60 397 60 3
drag 397 60 408 60 3
wait 1
drag 408 60 420 60 3
drag 420 60 430 60 3
drag 430 60 441 60 3
wait 1
drag 441 60 453 60 3
drag 453 60 463 60 3
drag 463 60 474 60 3
drag 474 60 484 60 3
wait 53
drag 484 60 594 60 3
drag 548 60 584 60 3
drag 548 60 573 60 3
drag 548 60 563 60 3
wait 7
drag 548 60 538 60 3
drag 538 60 528 60 3
drag 528 60 517 60 3
drag 517 60 507 60 3
drag 507 60 497 60 3
drag 497 60 486 60 3
drag 486 60 476 60 3
wait 66
drag 476 60 329 60 3
drag 329 60 339 60 3
drag 339 60 350 60 3
wait 1
drag 350 60 362 60 3
drag 362 60 372 60 3
drag 372 60 383 60 3
drag 383 60 393 60 3
drag 393 60 403 60 3
drag 403 60 414 60 3
drag 414 60 424 60 3
drag 424 60 434 60 3
drag 434 60 445 60 3
drag 445 60 455 60 3
drag 455 60 465 60 3
drag 465 60 476 60 3
wait 55
drag 476 60 598 60 3
drag 548 60 588 60 3
drag 548 60 577 60 3
drag 548 60 567 60 3
wait 9
drag 548 60 538 60 3
drag 538 60 528 60 3
drag 528 60 517 60 3
drag 517 60 507 60 3
drag 507 60 497 60 3
drag 497 60 486 60 3
drag 486 60 476 60 3
wait 70
drag 476 60 321 60 3
drag 321 60 310 60 3
drag 310 60 300 60 3
drag 300 60 289 60 3
wait 1
drag 289 60 277 60 3
drag 277 60 267 60 3
drag 267 60 256 60 3
wait 1
drag 256 60 244 60 3
drag 244 60 234 60 3
drag 234 60 223 60 3
drag 223 60 213 60 3
drag 213 60 203 60 3
drag 203 60 192 60 3
drag 192 60 182 60 3
drag 182 60 171 60 3
wait 47
drag 171 60 64 60 3
drag 92 60 53 60 3
drag 92 60 43 60 3
drag 92 60 50 60 3
drag 92 60 61 60 3
drag 92 60 71 60 3
drag 92 60 81 60 3
wait 5
drag 92 60 102 60 3
drag 102 60 112 60 3
drag 112 60 123 60 3
wait 71
drag 123 60 280 60 3
drag 280 60 290 60 3
drag 290 60 301 60 3
drag 301 60 311 60 3
drag 311 60 322 60 3
wait 1
drag 322 60 334 60 3
drag 334 60 344 60 3
drag 344 60 355 60 3
drag 355 60 365 60 3
drag 365 60 375 60 3
drag 375 60 386 60 3
drag 386 60 396 60 3
drag 396 60 406 60 3
drag 406 60 417 60 3
drag 417 60 427 60 3
wait 49
drag 427 60 539 60 3
drag 539 60 549 60 3
drag 548 60 560 60 3
drag 548 60 570 60 3
drag 548 60 580 60 3
drag 548 60 591 60 3
drag 548 60 596 60 3
drag 548 60 586 60 3
drag 548 60 575 60 3
drag 548 60 565 60 3
wait 94
drag 548 60 393 60 3
drag 393 60 403 60 3
drag 403 60 414 60 3
drag 414 60 424 60 3
drag 424 60 434 60 3
drag 434 60 445 60 3
drag 445 60 455 60 3
drag 455 60 465 60 3
drag 465 60 476 60 3
drag 476 60 486 60 3
drag 486 60 497 60 3
wait 1
drag 497 60 509 60 3
drag 509 60 519 60 3
drag 519 60 530 60 3
drag 530 60 540 60 3
drag 540 60 550 60 3
drag 548 60 561 60 3
drag 548 60 571 60 3
drag 548 60 581 60 3
wait 49
drag 548 60 505 60 3
drag 505 60 494 60 3
wait 1
drag 494 60 482 60 3
drag 482 60 472 60 3
drag 472 60 461 60 3
drag 461 60 451 60 3
drag 451 60 441 60 3
drag 441 60 430 60 3
drag 430 60 420 60 3
drag 420 60 410 60 3
drag 410 60 399 60 3
wait 77
drag 399 60 229 60 3
wait 1
drag 229 60 217 60 3
drag 217 60 207 60 3
drag 207 60 196 60 3
drag 196 60 186 60 3
drag 186 60 176 60 3
drag 176 60 165 60 3
drag 165 60 155 60 3
drag 155 60 145 60 3
drag 145 60 134 60 3
drag 134 60 124 60 3
drag 124 60 113 60 3
wait 1
drag 113 60 101 60 3
drag 101 60 91 60 3
drag 92 60 80 60 3
drag 92 60 70 60 3
wait 63
drag 92 60 154 60 3
drag 154 60 164 60 3
drag 164 60 175 60 3
wait 1
drag 175 60 187 60 3
drag 187 60 197 60 3
drag 197 60 208 60 3
wait 1
drag 208 60 220 60 3
drag 220 60 230 60 3
drag 230 60 241 60 3
drag 241 60 251 60 3
drag 251 60 261 60 3
drag 261 60 272 60 3
drag 272 60 282 60 3
wait 91
drag 282 60 481 60 3
drag 481 60 491 60 3
drag 491 60 502 60 3
wait 2
drag 502 60 516 60 3
drag 516 60 527 60 3
wait 7
drag 527 60 551 60 3
wait 2
drag 548 60 537 60 3
drag 537 60 527 60 3
wait 147
tap 320 400
wait 40
shot stage5-challenge-won
tap 320 300
# Back on the stage: the lock opens and the doctor talks; a tap sends her off.
wait 96
shot stage5-doctor
tap 320 480
shot stage5
# The mask and the cloth, each on both slots.
drag 96 90 86 653 8
wait 58
drag 96 90 385 649 8
wait 16
drag 269 90 220 375 8
wait 59
drag 269 90 440 375 8
wait 227
shot stage5-babies
# For each baby: the two clamps, the scissors and the cut.
drag 429 60 252 427 8
wait 34
drag 429 60 192 468 8
wait 16
drag 576 76 185 421 8
wait 16
tap 214 435
wait 35
drag 429 60 508 427 8
wait 33
drag 429 60 484 472 8
wait 16
drag 576 73 514 418 8
wait 16
tap 472 458
wait 53
drag 256 100 245 449 8
wait 34
drag 256 100 501 449 8
wait 16
# Towel A is locked: a tap asks for a video, its completion opens it.
tap 416 80
video-completed
wait 2
drag 416 80 245 449 8
wait 34
drag 416 80 501 449 8
wait 56
shot stage5-balloons
wait 122
shot stage5-display
tap 320 63
wait 30
shot stage5-map
# Stage 6: its button on the map, the intro card and its start button.
tap 480 65
wait 40
shot stage6-card
tap 585 910
wait 38
# The gate is closed: its board, and Play for the challenge.
wait 91
shot stage6-gate
tap 320 286
wait 30
shot stage6-challenge
tap 520 900
wait 31
# The challenge: game 3, 20000 points to reach.
tap 320 480
wait 1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.04 0 -1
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
shot stage6-challenge-play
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
tilt -0.12 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.12 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0.04 0 -1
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
tilt -0.56 0 -1
tilt 0 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt -0.32 0 -1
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
tilt 0.6 0 -1
tilt 0.2 0 -1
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
tilt 0.6 0 -1
tilt 0.2 0 -1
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
tilt 0.52 0 -1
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
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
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
tilt 0.16 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.08 0 -1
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
tilt 0.4 0 -1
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
tilt 0.52 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt -0.4 0 -1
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
tilt -0.04 0 -1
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
tilt 0.28 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.44 0 -1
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
tilt 0.2 0 -1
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
tilt -0.4 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.04 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.28 0 -1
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
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt 0.12 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
tilt 0 0 -1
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
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt 0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.16 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.6 0 -1
tilt -0.2 0 -1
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
tilt -0.04 0 -1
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
tap 320 400
wait 40
shot stage6-challenge-won
tap 320 300
# Back on the stage: the lock opens and the doctor talks; a tap sends her off.
wait 96
shot stage6-doctor
tap 320 480
shot stage6
# The thermometer, the tape, the scale and the bottle, each on both twins.
drag 90 100 214 541 8
wait 95
drag 90 100 543 535 8
wait 97
drag 224 100 531 533 8
wait 196
drag 224 100 203 540 8
wait 184
drag 384 100 203 340 8
shot stage6-scale
wait 394
drag 435 100 531 333 8
wait 367
drag 544 110 527 393 8
wait 147
drag 544 110 199 400 8
# The towels are locked: a tap asks for a video, its completion opens them; both twins wrapped.
wait 161
tap 320 100
video-completed
wait 3
drag 320 100 199 178 8
wait 109
drag 320 100 527 171 8
wait 105
shot stage6-wrapped
drag 484 111 484 231 8
drag 148 98 148 218 8
wait 41
shot stage6-balloons
wait 122
shot stage6-display
tap 320 63
wait 30
shot stage6-map
)";
