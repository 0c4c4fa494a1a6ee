// The tests' way to a screen's private steps and state: each screen names a probe struct as its
// friend, and the tests define it as a handle that forwards the members they use. A probe
// converts from and to the screen's pointer and answers `->` itself, so `probe->getTool(i)` reads
// as a call on the screen.
#pragma once

#include <utility>

#define PROBE_FORWARD(name)                                \
    template <class... Args>                               \
    decltype(auto) name(Args&&... args) const {            \
        return _probed->name(std::forward<Args>(args)...); \
    }

#define PROBE_HANDLE(Probe, Stage)                         \
    Stage* _probed = nullptr;                              \
    Probe() = default;                                     \
    Probe(Stage* stage) : _probed(stage) {} /* converts */ \
    operator Stage*() const { return _probed; }            \
    const Probe* operator->() const { return this; }
