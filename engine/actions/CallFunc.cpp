/*
 * Runs a stored callback on update; an empty one does nothing.
 */
#include "engine/actions/CallFunc.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = new (std::nothrow) CallFunc();
    if (!a) return nullptr;
    a->_fn = std::move(fn);
    a->autorelease();
    return a;
}

void CallFunc::update(float) {
    if (!_fn) return;
    RefGuard keep(this);  // the callback may stop this action
    // Called through a copy, so the running callable does not depend on the member.
    auto fn = _fn;
    fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    CallFuncN* a = new (std::nothrow) CallFuncN();
    if (!a) return nullptr;
    a->_fn = std::move(fn);
    a->autorelease();
    return a;
}

void CallFuncN::update(float) {
    if (!_fn) return;
    RefGuard keep(this);
    // The callback may drop the node too; this keeps its argument valid until it returns.
    RefGuard keepNode(_target);
    auto fn = _fn;
    fn(_target);
}

}  // namespace engine
