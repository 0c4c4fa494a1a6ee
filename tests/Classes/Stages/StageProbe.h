// The tests' way to a stage's private steps and state: each stage names a probe struct as its
// friend, and the tests define it here as a handle that forwards the members they use. A probe
// converts from and to the stage's pointer and answers `->` itself, so `probe->getTool(i)` reads
// as a call on the stage.
#pragma once

#include <utility>

#define STAGE_PROBE_FORWARD(name)                          \
    template <class... Args>                               \
    decltype(auto) name(Args&&... args) const {            \
        return _probed->name(std::forward<Args>(args)...); \
    }

#define STAGE_PROBE_HANDLE(Probe, Stage)                   \
    Stage* _probed = nullptr;                              \
    Probe() = default;                                     \
    Probe(Stage* stage) : _probed(stage) {} /* converts */ \
    operator Stage*() const { return _probed; }            \
    const Probe* operator->() const { return this; }
