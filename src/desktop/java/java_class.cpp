/*
 * Calls static Java methods through JNI and converts values both ways. FindJavaClass looks a class
 * up and wraps it in a JavaClass, whose CallStatic derives the method's signature from the
 * arguments, makes the call and converts the result. Java exceptions are checked after the steps
 * that can raise them and leave as SdkError, because JNI allows hardly any call while one is
 * pending. Local references live in a frame that ends with the call, so what must last longer
 * needs a global reference.
 */
#include "desktop/java/java_class.h"

#include <jni.h>
#include <utf8cpp/utf8.h>

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Desktop {
namespace {

constexpr std::string_view kTextSignature = "Ljava/lang/String;";
/// By `SdkType`.
constexpr std::string_view kSignatures[] = {"V", "Z", "I", "J", "F", "D", kTextSignature};

// Texts cross as UTF-16: the "UTF" functions of JNI take a dialect in which NUL and emoji differ from UTF-8.
jstring ToJava(JNIEnv& java, const std::string& text) {
    // utf8to16 throws on malformed input, so the text goes through ValidUtf8 first.
    const std::u16string units = utf8::utf8to16(ValidUtf8(text));
    return java.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv& java, jstring text) {
    // The length counts UTF-16 units, not characters. The text must not be null.
    std::vector<jchar> units(java.GetStringLength(text));
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string codePoints;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // A high and a low surrogate form one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. The ++i consumes the second half.
        if ((point & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            point = 0x10000 + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
        } else if ((point & 0xF800) == 0xD800) {
            // Java strings may hold half a pair, which has no UTF-8 form.
            point = U'\uFFFD';
        }
        codePoints += point;
    }
    return EncodeUtf8(codePoints);
}

/// Clears Java's pending exception, if there is one, and throws it as an `SdkError`.
void CheckException(JNIEnv& java) {
    if (java.ExceptionCheck() == JNI_FALSE) return;
    jthrowable thrown = java.ExceptionOccurred();
    // Must come before the calls below, which are not allowed while an exception is pending.
    java.ExceptionClear();
    jmethodID describe = java.GetMethodID(java.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(java.CallObjectMethod(thrown, describe));
    // toString() may throw as well; that exception is dropped so that none stays pending behind
    // the SdkError.
    java.ExceptionClear();
    throw SdkError(text != nullptr ? FromJava(java, text) : "A Java exception that does not describe itself");
}

/// No Java call is above us to free local references, so each of our calls has a frame of its own.
auto LocalFrame(JNIEnv& java, std::size_t references) {
    // The extra 8 leave room for references besides the arguments, such as a result or a thrown
    // exception. If the push fails, the exception leaves before there is a frame to pop.
    if (java.PushLocalFrame(static_cast<jint>(references + 8)) != 0) CheckException(java);
    // Popping frees the frame's references even when an exception passes through, so none of them
    // may be used after the scope.
    return ScopeExit([&java] { java.PopLocalFrame(nullptr); });
}

class JavaClass : public SdkClass {
public:
    // The reference from FindClass dies with the frame in FindJavaClass; the global one keeps the
    // class until the destructor.
    JavaClass(JNIEnv& java, jclass found) : java_(java), class_(static_cast<jclass>(java.NewGlobalRef(found))) {}
    ~JavaClass() override { java_.DeleteGlobalRef(class_); }

    SdkValue CallStatic(const std::string& method, const std::vector<SdkValue>& arguments, SdkType result) override {
        const auto frame = LocalFrame(java_, arguments.size());
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const SdkValue& argument : arguments) {
            // The variant's order must match kSignatures. An empty argument has no type and V
            // can't be a parameter, so it passes as a null String. A text and a 32-bit integer
            // with a Bool result give (Ljava/lang/String;I)Z, and the Java method must declare
            // exactly these types.
            signature += argument.index() == 0 ? kTextSignature : kSignatures[argument.index()];
            values.push_back(std::visit([this](const auto& value) { return this->Pass(value); }, argument));
            // Creating a Java string can fail, and the next argument may need JNI again.
            CheckException(java_);
        }
        signature.append(")").append(kSignatures[static_cast<int>(result)]);

        jmethodID found = java_.GetStaticMethodID(class_, ValidUtf8(method).c_str(), signature.c_str());
        // A missing method raises an exception, which must stop us before the null id is used.
        CheckException(java_);
        SdkValue value = Call(found, values.data(), result);
        // After an exception the returned value means nothing, so it is checked before it is
        // handed out.
        CheckException(java_);
        return value;
    }

private:
    static jvalue Pass(std::monostate) { return {.l = nullptr}; }
    static jvalue Pass(bool value) { return {.z = value}; }
    static jvalue Pass(std::int32_t value) { return {.i = value}; }
    static jvalue Pass(std::int64_t value) { return {.j = value}; }
    static jvalue Pass(float value) { return {.f = value}; }
    static jvalue Pass(double value) { return {.d = value}; }
    jvalue Pass(const std::string& value) const { return {.l = ToJava(java_, value)}; }

    SdkValue Call(jmethodID method, const jvalue* values, SdkType result) const {
        switch (result) {
            case SdkType::Void:
                java_.CallStaticVoidMethodA(class_, method, values);
                break;
            case SdkType::Bool:
                return java_.CallStaticBooleanMethodA(class_, method, values) != JNI_FALSE;
            case SdkType::Int:
                return java_.CallStaticIntMethodA(class_, method, values);
            case SdkType::Long:
                return java_.CallStaticLongMethodA(class_, method, values);
            case SdkType::Float:
                return java_.CallStaticFloatMethodA(class_, method, values);
            case SdkType::Double:
                return java_.CallStaticDoubleMethodA(class_, method, values);
            case SdkType::Text:
                jobject text = java_.CallStaticObjectMethodA(class_, method, values);
                // Checked here already, because FromJava makes further JNI calls. A null text
                // falls through to the empty value.
                CheckException(java_);
                if (text != nullptr) return FromJava(java_, static_cast<jstring>(text));
        }
        return {};
    }

    JNIEnv& java_;
    jclass class_;
};

}  // namespace

std::unique_ptr<SdkClass> FindJavaClass(JNIEnv& java, const std::string& name) {
    try {
        const auto frame = LocalFrame(java, 1);
        // JNI separates packages with slashes: com.example.Ads becomes com/example/Ads. With no
        // Java caller, the lookup uses the system class loader, which reads the class path given
        // at the start.
        jclass found = java.FindClass(Replace(name, ".", "/").c_str());
        CheckException(java);
        return std::make_unique<JavaClass>(java, found);
    } catch (const SdkError& error) {
        Console::Warning(error.what());
        return nullptr;
    }
}

}  // namespace Desktop
