// What a listener is told besides its data: the kind of event, and the node the listener belongs
// to (getCurrentTarget), as in the usual listener signatures.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, Acceleration };
    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    Node* _currentTarget = nullptr;
};

// One accelerometer reading in g; x is positive when the device tilts right.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

}  // namespace engine
