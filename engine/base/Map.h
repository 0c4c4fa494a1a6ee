// A map from text keys to reference-counted objects that owns its values (ordered by key).
//
//   insert(key, obj)     add or replace (retains the new value, releases the old one)
//   at(key)              the value, or null
//   erase(key)           remove (releases)
//   size() / empty() / contains(key) / keys() / clear()
//   begin() / end()      iterate (key, raw pointer) pairs in key order
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class K, class V>
class Map;

template <class T>
class Map<std::string, T*> {
public:
    using const_iterator = typename std::map<std::string, T*>::const_iterator;

    Map() = default;
    Map(const Map& o) : _items(o._items) {
        for (auto& kv : _items) kv.second->retain();
    }
    Map& operator=(const Map& o) {
        if (this != &o) {
            Map copy(o);
            _items.swap(copy._items);
        }
        return *this;
    }
    ~Map() { clear(); }

    void insert(const std::string& key, T* value) {
        if (!value) return;
        value->retain();
        auto it = _items.find(key);
        if (it != _items.end()) {
            T* old = it->second;
            it->second = value;
            old->release();
        } else {
            _items.emplace(key, value);
        }
    }
    T* at(const std::string& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    void erase(const std::string& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return;
        T* old = it->second;
        _items.erase(it);
        old->release();
    }
    void clear() {
        std::map<std::string, T*> old;
        old.swap(_items);
        for (auto& kv : old) kv.second->release();
    }
    bool contains(const std::string& key) const { return _items.count(key) != 0; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (auto& kv : _items) k.push_back(kv.first);
        return k;
    }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::map<std::string, T*> _items;
};

}  // namespace engine
