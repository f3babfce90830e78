#pragma once
// Calls into the app's Java side, in the shape of JNI's static method calls: look a
// static method up by class path ("com/helper/ads/AdsHelper"), method name and JNI
// signature ("()V"), then call it. Here the "Java side" is a table of C++ functions that
// the platform registers per (class, method, signature); the hosts name the app's own
// methods at start (setAppMethods; platform/java/AppJavaSide.hpp). A lookup
// that matches nothing gives "not found" and one log line, as JNI would. Each call is
// logged as "bridge" with "method". Main thread only; a method must return at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A static method found by JavaBridge::getStaticMethodInfo, ready to be called.
struct JavaStaticMethod {
    std::string classPath;
    std::string name;
    std::string signature;
    std::shared_ptr<const std::function<void()>> body;
};

class JavaBridge {
public:
    // Registers, or replaces, the static void method without arguments ("()V") of a class.
    static void registerStaticVoidMethod(std::string_view classPath, std::string_view name,
                                         std::string_view signature, std::function<void()> body);
    // Removes one method; true when it was registered.
    static bool unregisterStaticMethod(std::string_view classPath, std::string_view name,
                                       std::string_view signature);

    // The method, or nothing and one log line ("not found") when no registered method has
    // this class path, name and signature.
    [[nodiscard]] static std::optional<JavaStaticMethod> getStaticMethodInfo(std::string_view classPath,
                                                                           std::string_view name,
                                                                           std::string_view signature);
    // Runs the method found by getStaticMethodInfo.
    static void callStaticVoidMethod(const JavaStaticMethod& method);

    // The host's app methods: `registerMethods` registers them. The table is emptied and
    // they are registered now, and again by every resetToAppMethods(). Until a host names
    // them, there are none.
    static void setAppMethods(std::function<void()> registerMethods);
    // Puts back the app's own methods and nothing else (for tests).
    static void resetToAppMethods();
};

} // namespace engine
