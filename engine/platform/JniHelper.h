// The bridge to the Java layer: the VM, thread attachment, static-method lookup and text
// conversion. Without a VM (the Linux host) every call does nothing and answers false / "".
//
//   JNI_OnLoad(vm, reserved)         exported: keeps the VM and the app's class loader
//   JniHelper::setJavaVM(vm) / getJavaVM()
//   JniHelper::getEnv()              the calling thread's env, attaching it when needed (it is
//                                    detached again when the thread ends)
//   JniHelper::getStaticMethodInfo(info, className, methodName, signature)
//                                    false when there is no VM, class or method; the pending Java
//                                    exception is cleared. On success the caller deletes
//                                    info.classID (a local reference) when done.
//   JniHelper::jstring2string(js)    Java text to UTF-8 (characters outside the BMP too)
//   JniHelper::newStringUTF8(env, s) UTF-8 to a new Java string; bad bytes become U+FFFD
//
// Class names are given with slashes ("com/example/Bridge"). Classes are found through the class
// loader captured when the VM was set, so that threads the engine attached itself (which see only
// the system loader on Android) find the app's classes too.
#pragma once

#include <jni.h>
#include <string>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    static JNIEnv* getEnv();
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // A local reference to the class, or null (exception cleared).
    static jclass findClass(JNIEnv* env, const char* className);
    static std::string jstring2string(jstring text);
    static jstring newStringUTF8(JNIEnv* env, const std::string& text);
};

}  // namespace engine
