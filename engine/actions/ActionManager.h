// The action manager: runs every node's actions, once a frame, in the order they were started.
//
//   addAction(action, node)               start (binds the action; retains it and the node)
//   removeAction(action)                  stop one
//   removeActionByTag(tag, node) / removeAllActionsFromTarget(node)
//   getActionByTag(tag, node) / getNumberOfRunningActionsInTarget(node)
//   update(dt)                            the frame loop's step 2
//   forgetTarget(node) / reset()
//
// A node's actions step only while the node is active (running and not paused by the game).
// An action removed while it is being stepped finishes that step (so the instant steps of a
// sequence that follow a finishing interval still run in that frame) and is stopped after it.
// Actions added during a frame first step in the next frame. Finished actions call back in the
// order they were started. An action stopped and run again inside its own step is started afresh
// once that step is over, so the rest of the old step cannot touch the new run.
// Starting and stopping cost the same however many actions run: each node's and each action's
// entries are indexed, and finished entries are swept out in bulk.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActionsInTarget(Node* target) const;

    void update(double dt);

    void forgetTarget(Node* target);
    void reset();

private:
    struct Entry {
        Node* target = nullptr;    // retained while the entry lives
        Action* action = nullptr;  // retained while the entry lives
        uint64_t frame = 0;
        bool removed = false;
        bool stepping = false;
        bool startPending = false;     // run again inside its own step: starts when that step ends
        const Entry* outer = nullptr;  // while stepped: the entry whose step this one is inside
    };
    using EntryPtr = std::shared_ptr<Entry>;
    void retire(const EntryPtr& e);
    void startPendingRun(Action* action);
    bool isStepping(const Action* action) const;
    void compactIfWorthIt();
    void compact();

    std::vector<EntryPtr> _entries;  // in the order started; removed ones until the next sweep
    // The indexes take their memory from a pool of their own, so they do not scatter the nodes and
    // actions that a frame walks.
    std::pmr::unsynchronized_pool_resource _indexMemory;
    std::pmr::unordered_map<const Node*, std::pmr::vector<EntryPtr>> _byTarget{&_indexMemory};  // live, in order started
    std::pmr::unordered_map<const Action*, EntryPtr> _byAction{&_indexMemory};  // the one live entry of an action
    const Entry* _stepping = nullptr;  // the entry being stepped now; nested steps chain through `outer`
    size_t _removed = 0;               // removed entries still in _entries
    int _updating = 0;
};

}  // namespace engine
