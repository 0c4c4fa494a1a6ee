// A holder whose opacity is handed to everything under it (set, not multiplied), so that a
// fade run on the holder fades the pictures it holds: the points that rise from a hit hole.
//
//   WhackFadingNode::create()
//   setOpacity(o)        the holder and all its descendants
#pragma once

#include "engine/scene/Node.h"

class WhackFadingNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(WhackFadingNode)
    void setOpacity(uint8_t opacity) override;

protected:
    WhackFadingNode() = default;
};
