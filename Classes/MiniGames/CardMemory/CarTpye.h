// One dealt face of the memory game before it is handed to a card: the picture type (kNoPicture
// while the slot is empty) and whether a card has taken it.
#pragma once

#include "MiniGames/CardMemory/CardMemoryRules.h"

struct CarTpye {
    int pictureType = CardMemory::kNoPicture;
    bool used = false;
};
