/*
 * Makes a queue picture whole or not at all: kind, slot and child are set only once both sprite
 * and node exist.
 */
#include "MiniGames/Sorting/SortActor.h"

#include <new>

SortActor* SortActor::create(int kind, int slot, const std::string& file) {
    SortActor* a = new (std::nothrow) SortActor();
    engine::Sprite* picture = engine::Sprite::create(file);
    if (a && picture && a->init()) {
        a->autorelease();
        a->_kind = kind;
        a->_slot = slot;
        a->_picture = picture;
        a->addChild(picture);
        return a;
    }
    delete a;
    return nullptr;
}
