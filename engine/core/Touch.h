// One finger on the screen: its id, where it is now, where it was last and where it began, in
// design points (origin lower left) and in view pixels (origin upper left).
//
//   getID() / getLocation() / getPreviousLocation() / getStartLocation() / getDelta()
//   getLocationInView() / getPreviousLocationInView()
//   TouchPhase                     began, moved, ended, cancelled
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location, const Vec2& locationInView);

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    Vec2 getLocationInView() const { return _locationInView; }
    Vec2 getPreviousLocationInView() const { return _previousInView; }

    // The dispatcher moves the touch; the previous location is where it was.
    void moveTo(const Vec2& location, const Vec2& locationInView);

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
    Vec2 _locationInView, _previousInView;
};

}  // namespace engine
