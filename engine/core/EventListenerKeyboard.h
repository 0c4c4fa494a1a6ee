// Device keys for a node. Every live keyboard listener gets each key; keys do not swallow.
//
//   EventListenerKeyboard::create(); onKeyPressed(keyCode, event); onKeyReleased(keyCode, event)
//   kKeyCodeBack       the back key's code
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

constexpr int kKeyCodeBack = 6;

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
