// Turns a member-function pointer into a text key, so member-function callbacks can be scheduled,
// unscheduled and de-duplicated by the function they name.
//
//   selectorKey(&MyNode::tick)    the same key for the same member function
#pragma once

#include <cstring>
#include <string>

namespace engine {

template <class M>
std::string selectorKey(M member) {
    static const char kHex[] = "0123456789abcdef";
    unsigned char bytes[sizeof(M)];
    std::memcpy(bytes, &member, sizeof(M));
    std::string key = "sel:";
    for (unsigned char b : bytes) {
        key.push_back(kHex[b >> 4]);
        key.push_back(kHex[b & 0xf]);
    }
    return key;
}

}  // namespace engine
