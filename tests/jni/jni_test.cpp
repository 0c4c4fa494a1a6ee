/*
 * Runs the engine's JNI helper against a real JVM inside the test process, with a small Java probe
 * class at the other end. The fixture's helpers look up a probe method, convert the argument to a
 * Java string, call, convert the answer and free the references, so tests deal only in UTF-8 and
 * numbers. The VM pointer is shared by the whole process, so the test that needs it absent sets it
 * aside and puts it back. Without a JDK the fixture's tests are skipped, while that one still
 * runs.
 */
#include "jni/EmbeddedJvm.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

using engine::JniHelper;
using engine::JniMethodInfo;

// gcc says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define JNI_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a compiler without __has_feature could not
// parse it, even behind a defined() check in the same condition.
#define JNI_TEST_ASAN 1
#endif
#endif

#ifdef JNI_TEST_ASAN
// The JVM keeps allocations of its own to the end of the process; the leak checker should judge
// only ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjava.so\n"; }
#endif

namespace {
constexpr const char* kProbe = "enginetest/JniProbe";
// "café 🎈 中"
const std::string kMixed = "caf\xC3\xA9 \xF0\x9F\x8E\x88 \xE4\xB8\xAD";

struct JniTest : ::testing::Test {
    void SetUp() override {
#ifndef JNI_TEST_AVAILABLE
        GTEST_SKIP() << "no JDK found at configure time: no embedded JVM";
#else
        // Being fatal, this keeps the test body from running without a VM.
        ASSERT_NE(embeddedJvm(), nullptr);
#endif
    }

    // Calls a static String(String) method; the result converted back to UTF-8.
    static std::string callStringMethod(const char* name, const std::string& argument) {
        // Looked up anew for each call, since an env and its local references belong to one
        // thread. This lets a worker thread use the helper too.
        JniMethodInfo info;
        // The marker differs from "", so a failed lookup cannot pass for an empty answer.
        if (!JniHelper::getStaticMethodInfo(info, kProbe, name, "(Ljava/lang/String;)Ljava/lang/String;"))
            return "<not found>";
        jstring arg = JniHelper::newStringUTF8(info.env, argument);
        auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, arg));
        std::string out = JniHelper::jstring2string(result);
        info.env->DeleteLocalRef(result);
        info.env->DeleteLocalRef(arg);
        info.env->DeleteLocalRef(info.classID);
        return out;
    }

    // Calls a static int method with a text and, if extra is zero or more, a second int such as
    // the index for charAt. A negative extra means one argument, so a negative number cannot be
    // passed on. A failed lookup answers -1.
    static int callIntMethod(const char* name, const char* signature, const std::string& text, int extra = -1) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kProbe, name, signature)) return -1;
        jstring arg = JniHelper::newStringUTF8(info.env, text);
        const jint r = extra < 0 ? info.env->CallStaticIntMethod(info.classID, info.methodID, arg)
                                 : info.env->CallStaticIntMethod(info.classID, info.methodID, arg, extra);
        info.env->DeleteLocalRef(arg);
        info.env->DeleteLocalRef(info.classID);
        return r;
    }
};
}  // namespace

// Not part of the fixture, since it needs no JVM and must run where there is none.
TEST(JniWithoutVm, EveryCallDoesNothing) {
    // The Linux host has no VM; a VM started by another test of this process is set aside.
    JavaVM* earlier = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(JniHelper::newStringUTF8(nullptr, "x"), nullptr);
    // Later tests need the VM back. The checks above are EXPECT rather than ASSERT, so a failure
    // among them cannot skip this line.
    JniHelper::setJavaVM(earlier);
}

TEST_F(JniTest, StaticMethodLookupFindsOrAnswersFalseWithTheExceptionCleared) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        bool found;
    };
    const Case cases[] = {
        {kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", true},
        {kProbe, "echoCount", "()I", true},
        {kProbe, "noSuchMethod", "()V", false},
        {kProbe, "echo", "(I)V", false},  // wrong signature
        {"enginetest/NoSuchClass", "echo", "()V", false},
        {"java/lang/Math", "abs", "(I)I", true},  // a system class through the loader
    };
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method + c.signature);
        JniMethodInfo info;
        EXPECT_EQ(JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature), c.found);
        // The JVM raises an exception for an unknown class or method; left pending, it would spoil
        // the next row's lookup.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(info.methodID != nullptr, c.found);
        if (info.classID) env->DeleteLocalRef(info.classID);
    }
}

TEST_F(JniTest, TextCrossesTheBridgeBothWaysIncludingEmoji) {
    // An echo alone could hide an error made both ways, so Java also counts the units and code
    // points it received.
    EXPECT_EQ(callStringMethod("echo", kMixed), kMixed);
    EXPECT_EQ(callStringMethod("echo", ""), "");
    // 4 + 1 + 2 (surrogate pair) + 1 + 1 UTF-16 units, 8 code points.
    EXPECT_EQ(callIntMethod("length", "(Ljava/lang/String;)I", kMixed), 9);
    EXPECT_EQ(callIntMethod("codePointCount", "(Ljava/lang/String;)I", kMixed), 8);

    // Text made in Java checks the way back without relying on the way in.
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, "balloon", "()Ljava/lang/String;"));
    auto s = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    EXPECT_EQ(JniHelper::jstring2string(s), "caf\xC3\xA9 \xF0\x9F\x8E\x88");
    info.env->DeleteLocalRef(s);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(JniTest, InvalidUtf8BecomesReplacementCharactersInsteadOfAbortingTheVm) {
    const std::string bad = "a\xFF\xC0\x80z";
    // One unit for a, one for each of the three bad bytes and one for z, so z stands at index 4.
    EXPECT_EQ(callIntMethod("length", "(Ljava/lang/String;)I", bad), 5);
    EXPECT_EQ(callIntMethod("charAt", "(Ljava/lang/String;I)I", bad, 1), 0xFFFD);
    EXPECT_EQ(callIntMethod("charAt", "(Ljava/lang/String;I)I", bad, 4), 'z');
    // U+FFFD is EF BF BD in UTF-8, so the bad bytes come back as three replacements, not as they
    // were.
    EXPECT_EQ(callStringMethod("echo", bad), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST_F(JniTest, ANativeThreadIsAttachedAndFindsTheAppClasses) {
    std::string echoed;
    bool sameEnvTwice = false;
    std::thread worker([&] {
        // The first call attaches the thread; the second must return the same env.
        JNIEnv* first = JniHelper::getEnv();
        sameEnvTwice = first != nullptr && JniHelper::getEnv() == first;
        // The JVM's own class lookup on a native thread sees only system classes, so finding the
        // probe here shows that the helper goes through the app's loader.
        echoed = callStringMethod("echo", kMixed);
    });
    worker.join();
    EXPECT_TRUE(sameEnvTwice);
    EXPECT_EQ(echoed, kMixed);
    // A second thread after the first one ended (and was detached) works the same.
    std::thread again([&] { echoed = callStringMethod("echo", "again"); });
    again.join();
    EXPECT_EQ(echoed, "again");
}
