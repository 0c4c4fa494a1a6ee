// A scene: the root of what the director shows. Window-sized, anchor (0.5, 0.5), its position
// names its lower-left corner. It also works as an ordinary child of another node.
//
//   Scene::create()
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
