#pragma once
// Shared ownership for engine objects (nodes, textures, actions).
//
// Everything that lives in the scene graph is counted by an intrusive reference count:
// a parent holds its children, a running action holds its target, the texture cache
// holds its textures. `RefPtr<T>` is the owning handle; a plain `T*` is a non-owning
// reference, valid while something else owns the object. Everything runs on the main
// thread, so the count is not atomic.

#include <cassert>
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        assert(refs_ > 0 && "release() on an object nobody owns");
        if (--refs_ == 0) delete this;
    }
    [[nodiscard]] std::uint32_t referenceCount() const noexcept { return refs_; }

protected:
    virtual ~Ref() = default;

private:
    std::uint32_t refs_ = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* p) noexcept : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) noexcept : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) noexcept : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    [[nodiscard]] T* get() const noexcept { return p_; }
    T* operator->() const noexcept { assert(p_); return p_; }
    T& operator*() const noexcept { assert(p_); return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    operator T*() const noexcept { return p_; }
    void reset() noexcept { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Creates a counted object; the returned handle is its first owner.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace engine
