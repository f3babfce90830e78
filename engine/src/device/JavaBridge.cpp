/*
 * Keeps a program-wide table of functions that answer for static Java methods, found by class
 * path, name and signature together. A caller looks a method up, gets a handle that holds the
 * body, and calls through that handle. The host can name a function that registers its own
 * methods; a reset empties the table and runs that function again.
 */
#include "engine/JavaBridge.hpp"

#include "engine/Log.hpp"
#include "engine/Trace.hpp"

#include <map>
#include <tuple>

namespace engine {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Table {
    // Shared so that a handle keeps its body alive after the entry is erased or replaced, even if
    // the body unregisters itself while running.
    std::map<Key, std::shared_ptr<const std::function<void()>>> methods;
    std::function<void()> registerAppMethods;  // the host's, if it named them
};

Table& table() {
    static Table t;
    return t;
}

Key keyOf(std::string_view classPath, std::string_view name, std::string_view signature) {
    return {std::string(classPath), std::string(name), std::string(signature)};
}

} // namespace

void JavaBridge::registerStaticVoidMethod(std::string_view classPath, std::string_view name,
                                          std::string_view signature, std::function<void()> body) {
    table().methods[keyOf(classPath, name, signature)] =
        std::make_shared<const std::function<void()>>(std::move(body));
}

bool JavaBridge::unregisterStaticMethod(std::string_view classPath, std::string_view name,
                                        std::string_view signature) {
    return table().methods.erase(keyOf(classPath, name, signature)) > 0;
}

std::optional<JavaStaticMethod> JavaBridge::getStaticMethodInfo(std::string_view classPath,
                                                                std::string_view name,
                                                                std::string_view signature) {
    Table& t = table();
    auto it = t.methods.find(keyOf(classPath, name, signature));
    if (it == t.methods.end()) {
        std::string c(classPath), n(name), s(signature);
        log("bridge: static method %s.%s%s not found", c.c_str(), n.c_str(), s.c_str());
        return std::nullopt;
    }
    return JavaStaticMethod{std::string(classPath), std::string(name), std::string(signature), it->second};
}

void JavaBridge::callStaticVoidMethod(const JavaStaticMethod& method) {
    trace::emit("bridge", {{"method", method.name}});
    // Two tests: the handle may hold no body, and a registered std::function may itself be empty,
    // which would throw when called.
    if (method.body && *method.body) (*method.body)();
}

void JavaBridge::setAppMethods(std::function<void()> registerMethods) {
    table().registerAppMethods = std::move(registerMethods);
    resetToAppMethods();
}

void JavaBridge::resetToAppMethods() {
    Table& t = table();
    // Drops every entry, including methods registered outside the host's function.
    t.methods.clear();
    // A copy: registering may not replace the function while it runs.
    if (std::function<void()> registerMethods = t.registerAppMethods) registerMethods();
}

} // namespace engine
