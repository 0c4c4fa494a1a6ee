#include "engine/platform/JniHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Utf.h"

#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
JavaVM* gVm = nullptr;
jobject gClassLoader = nullptr;  // a global reference
jmethodID gLoadClass = nullptr;

// Detaches, at thread exit, a thread that this helper attached (never one Java started).
struct AttachGuard {
    JavaVM* vm = nullptr;
    ~AttachGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachGuard tAttached;

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The loader that sees the app's classes: the current thread's context loader at load time,
// else the system loader.
void captureClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jobject loader = nullptr;
    if (threadClass && loaderClass) {
        jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID context = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        jobject thread = current ? env->CallStaticObjectMethod(threadClass, current) : nullptr;
        if (thread && context) loader = env->CallObjectMethod(thread, context);
        clearException(env);
        if (!loader) {
            jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
            if (system) loader = env->CallStaticObjectMethod(loaderClass, system);
            clearException(env);
        }
        if (loader) {
            gClassLoader = env->NewGlobalRef(loader);
            gLoadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        }
        if (thread) env->DeleteLocalRef(thread);
    }
    clearException(env);
    if (loader) env->DeleteLocalRef(loader);
    if (threadClass) env->DeleteLocalRef(threadClass);
    if (loaderClass) env->DeleteLocalRef(loaderClass);
}
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    JNIEnv* env = nullptr;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (gVm && gClassLoader && gVm == vm) return;
        gVm = vm;
        gClassLoader = nullptr;
        gLoadClass = nullptr;
    }
    if (!vm || !(env = getEnv())) return;
    std::lock_guard<std::mutex> lock(gMutex);
    captureClassLoader(env);
}

JavaVM* JniHelper::getJavaVM() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gVm;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        logError("JNI: cannot get an environment (%d)", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        logError("JNI: cannot attach the thread");
        return nullptr;
    }
    tAttached.vm = vm;
    return env;
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    jobject loader;
    jmethodID loadClass;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        loader = gClassLoader;
        loadClass = gLoadClass;
    }
    jclass found = nullptr;
    if (loader && loadClass) {
        std::string dotted(className);
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = env->NewStringUTF(dotted.c_str());
        if (name) {
            found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
            env->DeleteLocalRef(name);
        }
        if (clearException(env)) found = nullptr;
    } else {
        found = env->FindClass(className);
        if (clearException(env)) found = nullptr;
    }
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = findClass(env, className);
    if (!cls) {
        log("JNI: class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || !method) {
        log("JNI: static method %s.%s%s not found", className, methodName, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) {
    if (!text) return std::string();
    JNIEnv* env = getEnv();
    if (!env) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    static_assert(sizeof(jchar) == sizeof(char16_t), "Java chars are UTF-16 units");
    std::string out = Utf::utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring JniHelper::newStringUTF8(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    // NewStringUTF expects modified UTF-8 and aborts the VM on anything else; build UTF-16 instead.
    const std::u16string units = Utf::utf8ToUtf16(text);
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env)) return nullptr;
    return s;
}

}  // namespace engine

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
