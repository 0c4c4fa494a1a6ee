// Calling back: CallFunc (no argument) and CallFuncN (the node the action runs on).
//
//   CallFunc::create(fn)                    std::function<void()>
//   CallFunc::create(target, &T::method)    member function; target is kept alive during the call
//   CallFuncN::create(fn)                   std::function<void(Node*)>
//   CallFuncN::create(target, &T::method)   method(Node*)
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    template <class T>
    static CallFunc* create(T* target, void (T::*method)()) {
        return create([target, method]() {
            RefGuard keep(target);
            (target->*method)();
        });
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return CallFunc::create(_fn); }

private:
    std::function<void()> _fn;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    template <class T>
    static CallFuncN* create(T* target, void (T::*method)(Node*)) {
        return create([target, method](Node* n) {
            RefGuard keep(target);
            (target->*method)(n);
        });
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return CallFuncN::create(_fn); }

private:
    std::function<void(Node*)> _fn;
};

}  // namespace engine
