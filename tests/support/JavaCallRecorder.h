// Records the game's calls into the Java layer, for scenario tests that run without a JVM.
//
//   JavaCallRecorder recorder;      starts recording; recording stops when it is destroyed
//   recorder.calls()                every call so far (method and arguments as text)
//   recorder.lines()                the same as "method(arg,arg)" lines, easy to compare
//   recorder.count(method)          how many calls of one Java method
//   recorder.clear()
//
// Calls may come from any thread. Only one recorder should be alive at a time.
#pragma once

#include "AppFrame/VWJni.h"

#include <mutex>
#include <string>
#include <vector>

class JavaCallRecorder {
public:
    JavaCallRecorder() {
        setVWJniObserver([this](const VWJniCall& call) {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(call);
        });
    }
    ~JavaCallRecorder() { setVWJniObserver(nullptr); }
    JavaCallRecorder(const JavaCallRecorder&) = delete;
    JavaCallRecorder& operator=(const JavaCallRecorder&) = delete;

    std::vector<VWJniCall> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& call : calls()) {
            std::string line = call.method + "(";
            for (size_t i = 0; i < call.args.size(); ++i) line += (i ? "," : "") + call.args[i];
            out.push_back(line + ")");
        }
        return out;
    }

    int count(const std::string& method) const {
        int n = 0;
        for (const auto& call : calls()) n += call.method == method ? 1 : 0;
        return n;
    }

    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<VWJniCall> calls_;
};
