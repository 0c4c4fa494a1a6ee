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
    bool midStep = false;
    for (auto& e : _entries) {
        if (e->action != action) continue;
        if (!e->removed) {
            logError("actions: an action can run only once at a time");
            return;
        }
        midStep = midStep || e->stepping;
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->action = action;
    e->frame = FrameClock::current();
    e->startPending = midStep;
    target->retain();
    action->retain();
    _entries.push_back(e);
    if (!midStep) action->startWithTarget(target);
}

void ActionManager::startPendingRuns(const Action* action) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto e = _entries[i];
        if (e->action != action || !e->startPending) continue;
        e->startPending = false;
        if (!e->removed) e->action->startWithTarget(e->target);
    }
}

// Marks an entry removed; its action is stopped now, or after its step when it is being stepped.
// The references go to the deferred-release pool, so a node kept alive only by its actions is not
// freed under the caller's feet.
void ActionManager::retire(const std::shared_ptr<Entry>& e) {
    if (e->removed) return;
    e->removed = true;
    if (!e->stepping && !e->startPending) e->action->stop();
    e->startPending = false;
    e->target->autorelease();
    e->action->autorelease();
    if (_updating == 0) compact();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto e = _entries[i];
        if (!e->removed && e->action == action) retire(e);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto e = _entries[i];
        if (!e->removed && e->target == target && e->action->getTag() == tag) {
            retire(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    std::vector<std::shared_ptr<Entry>> mine;
    for (auto& e : _entries)
        if (!e->removed && e->target == target) mine.push_back(e);
    for (auto& e : mine) retire(e);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (auto& e : _entries)
        if (!e->removed && e->target == target && e->action->getTag() == tag) return e->action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [target](const std::shared_ptr<Entry>& e) {
        return !e->removed && e->target == target;
    }));
}

void ActionManager::update(double dt) {
    ++_updating;
    const size_t count = _entries.size();  // actions added now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Entry> e = _entries[i];
        if (e->removed || FrameClock::isNew(e->frame) || !e->target->isActive()) continue;
        assert(!e->startPending);
        RefGuard keepNode(e->target);
        RefGuard keepAction(e->action);
        e->stepping = true;
        e->action->step(dt);
        e->stepping = false;
        if (e->removed) {
            e->action->stop();  // removed during its own step
            startPendingRuns(e->action);
        } else if (e->action->isDone()) {
            retire(e);
        }
    }
    --_updating;
    assert(_updating >= 0);
    if (_updating == 0) compact();
}

void ActionManager::compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::shared_ptr<Entry>& e) { return e->removed; }),
                   _entries.end());
}

void ActionManager::forgetTarget(Node* target) { removeAllActionsFromTarget(target); }

void ActionManager::reset() {
    std::vector<std::shared_ptr<Entry>> all = _entries;
    for (auto& e : all) retire(e);
    compact();
}

}  // namespace engine
