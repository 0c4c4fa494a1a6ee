/*
 * Keeps a list of observers and calls those matching a posted name, in the order they were added.
 * Removal both flags an observer and takes it off the list, since a post in progress walks its own
 * copy of the list and can only learn of it from the flag.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();  // never destroyed: observers may outlive statics
    return center;
}

void NotificationCenter::addObserver(Ref* target, Callback fn, const std::string& name, Ref* sender) {
    if (!target || !fn) {
        logError("notifications: observer of '%s' without a target or a callback", name.c_str());
        return;
    }
    // Target and name alone identify an observer, so a second one that differs only in callback or
    // sender is ignored and the first stays.
    if (hasObserver(target, name)) return;
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->fn = std::move(fn);
    o->name = name;
    o->sender = sender;
    _observers.push_back(std::move(o));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& o : _observers)
        if (o->target == target && o->name == name) o->removed = true;
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                     _observers.end());
}

// Returns how many observers were removed, 0 if the target had none.
int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    for (auto& o : _observers)
        if (o->target == target && !o->removed) {
            o->removed = true;
            ++count;
        }
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                     _observers.end());
    return count;
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(), [&](const std::shared_ptr<Observer>& o) {
        return !o->removed && o->target == target && o->name == name;
    });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Callbacks may add or remove observers. One added now waits for the next post; one removed
    // now is skipped through its flag.
    const std::vector<std::shared_ptr<Observer>> snapshot = _observers;
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name) continue;
        // An observer without a sender hears every object; one with a sender hears only that one.
        if (o->sender && o->sender != object) continue;
        // Keeps the target alive if its own callback lets go of it.
        RefGuard keep(o->target);
        Callback fn = o->fn;
        fn(object);
    }
}

void NotificationCenter::reset() {
    // Flagged before clearing, so a post in progress stops calling them as well.
    for (auto& o : _observers) o->removed = true;
    _observers.clear();
}

}  // namespace engine
