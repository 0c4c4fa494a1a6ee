// The action manager: runs every node's actions, once a frame, in the order they were started.
//
//   addAction(action, node, paused)       start (binds the action; retains it and the node)
//   removeAction(action)                  stop one
//   removeActionByTag(tag, node) / removeAllActionsFromTarget(node)
//   getActionByTag(tag, node) / getNumberOfRunningActionsInTarget(node)
//   pauseTarget(node) / resumeTarget(node) / isTargetPaused(node)
//   update(dt)                            the frame loop's step 2
//   forgetTarget(node) / reset()
//
// An action removed while it is being stepped finishes that step (so the instant steps of a
// sequence that follow a finishing interval still run in that frame) and is stopped after it.
// Actions added during a frame first step in the next frame. Finished actions call back in the
// order they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(double dt);

    void forgetTarget(Node* target);
    void reset();

private:
    struct Entry {
        Node* target = nullptr;  // retained while the entry lives
        Action* action = nullptr;  // retained while the entry lives
        uint64_t frame = 0;
        bool removed = false;
        bool stepping = false;
    };
    void retire(const std::shared_ptr<Entry>& e);
    void compact();

    std::vector<std::shared_ptr<Entry>> _entries;
    std::unordered_set<Node*> _paused;
    int _updating = 0;
};

}  // namespace engine
