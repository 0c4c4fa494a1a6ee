// The base of every listener: bound to a node (scene-graph priority) or to a fixed priority, and
// enabled or not. The dispatcher owns registered listeners.
//
//   setEnabled(bool) / isEnabled()
//   getNode() / getFixedPriority() / isRegistered()
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class EventDispatcher;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard, Acceleration };

    Kind getKind() const { return _kind; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }

protected:
    explicit EventListener(Kind kind) : _kind(kind) {}

private:
    friend class EventDispatcher;
    Kind _kind;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    uint64_t _frame = 0;  // registered in this frame: first asked in the next
    uint64_t _order = 0;  // registration order
    size_t _slot = 0;     // its place in the dispatcher's list
};

}  // namespace engine
