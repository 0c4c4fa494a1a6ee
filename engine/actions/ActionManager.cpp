#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        logError("actions: run of a null action or on a null node");
        return;
    }
    if (_byAction.count(action)) {
        logError("actions: an action can run only once at a time");
        return;
    }
    const bool midStep = isStepping(action);
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->action = action;
    e->frame = FrameClock::current();
    e->startPending = midStep;
    target->retain();
    action->retain();
    _entries.push_back(e);
    _byTarget[target].push_back(e);
    _byAction[action] = e;
    if (!midStep) action->startWithTarget(target);
}

bool ActionManager::isStepping(const Action* action) const {
    for (const Entry* e = _stepping; e; e = e->outer)
        if (e->action == action) return true;
    return false;
}

void ActionManager::startPendingRun(Action* action) {
    auto found = _byAction.find(action);
    if (found == _byAction.end()) return;
    EntryPtr e = found->second;
    if (!e->startPending) return;
    e->startPending = false;
    e->action->startWithTarget(e->target);
}

// Marks an entry removed; its action is stopped now, or after its step when it is being stepped.
// The references go to the deferred-release pool, so a node kept alive only by its actions is not
// freed under the caller's feet.
void ActionManager::retire(const EntryPtr& e) {
    if (e->removed) return;
    e->removed = true;
    ++_removed;
    // Out of the indexes before the action is told, so a run it starts from there is a new entry.
    auto own = _byAction.find(e->action);
    if (own != _byAction.end() && own->second == e) _byAction.erase(own);
    auto mine = _byTarget.find(e->target);
    if (mine != _byTarget.end()) {
        // Absent when the node's whole list is being stopped and a stop started a new one.
        std::pmr::vector<EntryPtr>& list = mine->second;
        auto at = std::find(list.begin(), list.end(), e);
        if (at != list.end()) list.erase(at);
        if (list.empty()) _byTarget.erase(mine);
    }
    if (!e->stepping && !e->startPending) e->action->stop();
    e->startPending = false;
    e->target->autorelease();
    e->action->autorelease();
    compactIfWorthIt();
}

void ActionManager::removeAction(Action* action) {
    auto found = _byAction.find(action);
    if (found == _byAction.end()) return;
    const EntryPtr e = found->second;
    retire(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto mine = _byTarget.find(target);
    if (mine == _byTarget.end()) return;
    for (const EntryPtr& e : mine->second) {
        if (e->action->getTag() != tag) continue;
        const EntryPtr keep = e;
        retire(keep);
        return;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto mine = _byTarget.find(target);
    if (mine == _byTarget.end()) return;
    const std::vector<EntryPtr> list(mine->second.begin(), mine->second.end());
    _byTarget.erase(mine);
    for (const EntryPtr& e : list) retire(e);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    auto mine = _byTarget.find(target);
    if (mine == _byTarget.end()) return nullptr;
    for (const EntryPtr& e : mine->second)
        if (e->action->getTag() == tag) return e->action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    auto mine = _byTarget.find(target);
    return mine == _byTarget.end() ? 0 : mine->second.size();
}

void ActionManager::update(double dt) {
    ++_updating;
    const size_t count = _entries.size();  // actions added now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        EntryPtr e = _entries[i];
        if (e->removed || FrameClock::isNew(e->frame) || !e->target->isActive()) continue;
        assert(!e->startPending);
        RefGuard keepNode(e->target);
        RefGuard keepAction(e->action);
        e->stepping = true;
        e->outer = _stepping;
        _stepping = e.get();
        e->action->step(dt);
        _stepping = e->outer;
        e->stepping = false;
        if (e->removed) {
            e->action->stop();  // removed during its own step
            startPendingRun(e->action);
        } else if (e->action->isDone()) {
            retire(e);
        }
    }
    --_updating;
    assert(_updating >= 0);
    if (_updating == 0 && _removed > 0) compact();
}

// Outside a step, once removed entries are at least half of all: each removal pays a bounded share.
void ActionManager::compactIfWorthIt() {
    if (_updating == 0 && _removed * 2 >= _entries.size()) compact();
}

void ActionManager::compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const EntryPtr& e) { return e->removed; }),
                   _entries.end());
    _removed = 0;
}

void ActionManager::forgetTarget(Node* target) { removeAllActionsFromTarget(target); }

void ActionManager::reset() {
    const std::vector<EntryPtr> all = _entries;
    for (const EntryPtr& e : all) retire(e);
    compact();
}

}  // namespace engine
