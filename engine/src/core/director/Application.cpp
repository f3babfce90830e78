/*
 * Keeps the most recently constructed Application reachable through a static getter, next to one
 * shared set of GL context attributes that exists independently of any instance.
 */
#include "engine/Application.hpp"

namespace engine {
namespace {

Application* g_instance = nullptr;
GLContextAttrs g_attrs;

} // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

} // namespace engine
