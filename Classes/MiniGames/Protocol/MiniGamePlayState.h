// The play state that gates everything a game scene does.
//
//   kPlayWaiting      the start overlay is up
//   kPlayPlaying      play runs; the per-frame steps act only in this state
//   kPlayOver         the play has ended (games that add the panel at once add it with this)
//   kPlayPanelShown   the game-over panel was added in the update after the end
#pragma once

namespace MiniGamePlayProtocol {

constexpr int kPlayWaiting = -1;
constexpr int kPlayPlaying = 0;
constexpr int kPlayOver = 1;
constexpr int kPlayPanelShown = 2;

}  // namespace MiniGamePlayProtocol
