// Readable class names for logs: the dynamic type of an object, demangled, namespaces stripped.
//
//   shortClassName(typeInfo)     "engine::LayerColor" -> "LayerColor"; template arguments kept
//   shortClassName(object)       the same for the object's dynamic type
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string shortClassName(const std::type_info& type);

template <class T>
std::string shortClassName(const T& object) {
    return shortClassName(typeid(object));
}

}  // namespace engine
