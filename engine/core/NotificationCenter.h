// Named notifications, delivered at once on the posting thread (the frame loop), to every
// observer of the name whose sender filter is null or the posted object. Observers are never
// paused. Posting is safe while observers are added or removed, even from inside a callback: an
// observer removed during a post is not called afterwards, one added is first called next post.
//
//   NotificationCenter::getInstance()
//   addObserver(target, fn(Ref* object), name, sender = null)   one per target and name
//   addObserver(target, &T::method, name, sender = null)
//   removeObserver(target, name) / removeAllObservers(target)   the latter returns how many went
//   postNotification(name) / postNotification(name, object)
//   hasObserver(target, name) / reset()
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;
    static NotificationCenter* getInstance();

    void addObserver(Ref* target, Callback fn, const std::string& name, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(
            target, [target, method](Ref* object) { (target->*method)(object); }, name, sender);
    }
    void removeObserver(Ref* target, const std::string& name);
    int removeAllObservers(Ref* target);
    bool hasObserver(Ref* target, const std::string& name) const;

    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    void postNotification(const std::string& name, Ref* object);

    void reset();

private:
    struct Observer {
        Ref* target = nullptr;
        Callback fn;
        std::string name;
        Ref* sender = nullptr;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace engine
