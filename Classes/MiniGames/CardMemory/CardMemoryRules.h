// The memory game's numbers: the deck, the grid, the score and the flip timings.
//
//   kCardCount / kPairCount / kThemeCount     16 cards, 8 pairs from 9 themes (one left out)
//   kNoPicture                                a slot or card without a face yet
//   kStartScore                               the score a play starts from; a mismatch costs 1
//   kCardWidth / kCardHeight                  the grid's cell, in design points
//   kHalfFlipSeconds / kNarrowScale           a flip narrows the card, swaps its picture, widens it
//   kFaceUpSeconds                            how long a turned card is shown before the pair test
//   cardFacePicture(type) / cardBackPicture() the pictures' paths in the game's folder
#pragma once

#include <string>

namespace CardMemory {

constexpr int kCardCount = 16;
constexpr int kPairCount = kCardCount / 2;
constexpr int kGridSide = 4;
constexpr int kThemeCount = 9;
constexpr int kPicturesPerTheme = 2;
constexpr int kNoPicture = 255;
constexpr int kNoTheme = -1;
constexpr int kStartScore = 60;
constexpr int kMismatchCost = 1;

// The other picture of a theme is taken when R % 100 is 50 or less.
constexpr long kPictureRollRange = 100;
constexpr long kFirstPictureAbove = 50;

constexpr float kCardWidth = 125.0f;
constexpr float kCardHeight = 165.0f;
constexpr float kGridCentreYOfHeight = 0.4f;
constexpr float kCardScale = 1.0f;

constexpr float kHalfFlipSeconds = 0.3f;
constexpr float kNarrowScale = 0.2f;
constexpr float kFaceUpSeconds = 0.5f;

std::string cardFacePicture(int type);
std::string cardBackPicture();

}  // namespace CardMemory
