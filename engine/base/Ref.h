// Reference counting and the deferred-release pool.
//
//   Ref::retain / release      one owner more / less; the object is deleted at zero
//   Ref::autorelease           hand the object to the current pool, released when the frame ends
//   AutoreleasePool::drain     release everything handed over (the director calls it at frame end)
//   RefPtr<T>                  a retaining handle for engine and game code that owns a Ref
//
// Factories follow one pattern: allocate without throwing, run init, autorelease on success,
// delete and return null on failure (see ENGINE_CREATE_FUNC).
#pragma once

#include <cassert>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Releases every object added so far; objects added while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

// A retaining smart handle. Assigning a raw pointer retains it; the handle releases on reset.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() {
        if (_p) _p->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o._p);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = _p;
            _p = o._p;
            o._p = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = _p;
        _p = p;
        if (old) old->release();
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }
    bool operator!=(const T* p) const { return _p != p; }

private:
    T* _p = nullptr;
};

// Keeps an object alive for the length of a scope: the engine wraps every call into game code in one.
class RefGuard {
public:
    explicit RefGuard(Ref* r) : _r(r) {
        if (_r) _r->retain();
    }
    ~RefGuard() {
        if (_r) _r->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* _r;
};

}  // namespace engine

// The usual factory: `static T* create()` that runs `bool init()`.
#define ENGINE_CREATE_FUNC(T)          \
    static T* create() {               \
        T* p = new (std::nothrow) T(); \
        if (p && p->init()) {          \
            p->autorelease();          \
            return p;                  \
        }                              \
        delete p;                      \
        return nullptr;                \
    }
