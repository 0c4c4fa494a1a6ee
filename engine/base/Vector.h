// A vector of reference-counted objects that owns its elements: adding retains, removing releases.
//
//   pushBack(obj) / insert(index, obj)   add (retains)
//   erase(index) / eraseObject(obj)      remove (releases); eraseObject removes the first match
//   at(index) / front() / back()         read
//   size() / empty() / contains(obj) / getIndex(obj)
//   clear()                              release everything
//   begin() / end()                      range-for over raw pointers
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Only declared: the pointer specialisation below is the one usable form, so Vector<Node> without
// the star fails to compile when it is used.
template <class T>
class Vector;

// Each slot owns one reference, so an object added twice fills two slots and is retained twice.
// The adding methods skip null, which lets the loops retain and release without a check.
template <class T>
class Vector<T*> {
public:
    using iterator = typename std::vector<T*>::iterator;
    using const_iterator = typename std::vector<T*>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T*> items) {
        for (T* p : items) pushBack(p);
    }
    Vector(const Vector& o) : _items(o._items) { retainAll(); }
    // The references move along with the pointers, so no count changes; the source is emptied so
    // that it does not release them too.
    Vector(Vector&& o) noexcept : _items(std::move(o._items)) { o._items.clear(); }
    ~Vector() { clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            // The copy retains the new elements before the old ones are released at the end of
            // this block, so an object held by both vectors never drops to zero in between.
            Vector copy(o);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            _items = std::move(o._items);
            o._items.clear();
        }
        return *this;
    }
    void swap(Vector& o) noexcept { _items.swap(o._items); }

    void pushBack(T* p) {
        if (!p) return;
        p->retain();
        _items.push_back(p);
    }
    void insert(std::size_t index, T* p) {
        if (!p) return;
        p->retain();
        // An index past the end is cut to the size: inserting at 9 into 3 items appends at 3.
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, _items.size())), p);
    }
    void erase(std::size_t index) {
        if (index >= _items.size()) return;
        T* p = _items[index];
        // The slot goes first, because the release can destroy the object and run code that looks
        // at this vector.
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        p->release();
    }
    void eraseObject(T* p) {
        auto it = std::find(_items.begin(), _items.end(), p);
        if (it == _items.end()) return;
        _items.erase(it);
        p->release();
    }
    void clear() {
        std::vector<T*> old;
        // Code run by a release sees an empty vector, and what it adds stays out of this loop.
        old.swap(_items);
        for (T* p : old) p->release();
    }

    T* at(std::size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
    T* front() const { return _items.empty() ? nullptr : _items.front(); }
    T* back() const { return _items.empty() ? nullptr : _items.back(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    bool contains(const T* p) const { return std::find(_items.begin(), _items.end(), p) != _items.end(); }
    // The index of p, or -1.
    long getIndex(const T* p) const {
        auto it = std::find(_items.begin(), _items.end(), p);
        return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
    }
    const std::vector<T*>& raw() const { return _items; }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    void retainAll() {
        for (T* p : _items) p->retain();
    }
    std::vector<T*> _items;
};

}  // namespace engine
