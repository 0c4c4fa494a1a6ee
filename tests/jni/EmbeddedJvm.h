// The one JVM of a test process (a process cannot create a second one), started on first need
// with the test's Java classes on its class path, handed to the engine like JNI_OnLoad on Android,
// and kept to the end.
//
//   embeddedJvm()            the VM, or null when it could not be started
//   JNI_TEST_AVAILABLE       defined when the build found a JDK to embed
#pragma once

#include "engine/platform/JniHelper.h"

#include <gtest/gtest.h>
#include <string>

#ifdef JNI_TEST_CLASS_PATH
#define JNI_TEST_AVAILABLE 1

inline JavaVM* embeddedJvm() {
    static JavaVM* vm = [] {
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASS_PATH;
        JavaVMOption options[] = {
            {&classPath[0], nullptr}, {const_cast<char*>("-Xrs"), nullptr},  // leave the process's signals alone
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return (JavaVM*)nullptr;
        EXPECT_EQ(JNI_OnLoad(created, nullptr), JNI_VERSION_1_6);
        return created;
    }();
    return vm;
}
#endif
