// Small helpers for tests that call static methods of the test's Java classes, and the one-time
// load of the game library into the VM so that its natives are found by name.
//
//   loadGameLibrary()                         true once the VM has loaded libgame
//   javaStatic(cls, method, signature, args...)   a void static call; false when it is missing or threw
#pragma once

#include "jni/EmbeddedJvm.h"

#ifdef JNI_TEST_AVAILABLE

#include <gtest/gtest.h>
#include <vector>

inline bool javaStaticCall(const char* cls, const char* method, const char* signature,
                           void (*call)(JNIEnv*, jclass, jmethodID, void*), void* data) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, cls, method, signature)) {
        ADD_FAILURE() << "no " << cls << "." << method << signature;
        return false;
    }
    call(info.env, info.classID, info.methodID, data);
    const bool threw = info.env->ExceptionCheck();
    if (threw) {
        info.env->ExceptionDescribe();
        info.env->ExceptionClear();
    }
    info.env->DeleteLocalRef(info.classID);
    return !threw;
}

// A void static method taking no arguments, or one int, or Java strings made from the texts.
inline bool javaStatic(const char* cls, const char* method) {
    return javaStaticCall(
        cls, method, "()V", [](JNIEnv* env, jclass c, jmethodID m, void*) { env->CallStaticVoidMethod(c, m); }, nullptr);
}

inline bool javaStatic(const char* cls, const char* method, int value) {
    return javaStaticCall(
        cls, method, "(I)V",
        [](JNIEnv* env, jclass c, jmethodID m, void* v) { env->CallStaticVoidMethod(c, m, *static_cast<int*>(v)); },
        &value);
}

inline bool javaStatic(const char* cls, const char* method, const char* signature, std::vector<const char*> texts) {
    struct Data {
        std::vector<const char*> texts;
    } data{std::move(texts)};
    return javaStaticCall(
        cls, method, signature,
        [](JNIEnv* env, jclass c, jmethodID m, void* p) {
            std::vector<jvalue> args;
            std::vector<jstring> made;
            for (const char* t : static_cast<Data*>(p)->texts) {
                jstring s = t ? engine::JniHelper::newStringUTF8(env, t) : nullptr;
                made.push_back(s);
                jvalue v;
                v.l = s;
                args.push_back(v);
            }
            env->CallStaticVoidMethodA(c, m, args.data());
            for (jstring s : made)
                if (s) env->DeleteLocalRef(s);
        },
        &data);
}

inline bool loadGameLibrary() {
    static const bool loaded = embeddedJvm() != nullptr && javaStatic("enginetest/NativeLibrary", "load",
                                                                      "(Ljava/lang/String;)V", {GAME_LIBRARY_PATH});
    return loaded;
}

#endif
