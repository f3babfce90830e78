#pragma once
// Shared ownership for engine objects (nodes, textures, actions).
//
// Everything that lives in the scene graph is counted by an intrusive reference count:
// a parent holds its children, a running action holds its target, the texture cache
// holds its textures. `RefPtr<T>` is the owning handle; a plain `T*` is a non-owning
// reference, valid while something else owns the object; `WeakRef<T>` (WeakRef.hpp) is
// a non-owning handle that reads as empty once the object is gone. Counted objects live on
// the main thread only (docs/engine.md, Threads), so the counts are not atomic.
//
// A RefPtr never turns into a raw pointer by itself: `.get()` says so where one is
// needed, and is refused on a temporary, so `Sprite* s = Sprite::create(...)` (a pointer
// to a sprite freed at the end of the line) does not compile. A handle converts to a
// handle of a base class only: a downcast does not compile either.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

template <class T>
class WeakRef;

namespace detail {

// The flag an object shares with its weak handles: `alive` turns false when the object
// starts to be destroyed. Counted by the object (while it lives) and by each handle.
struct WeakBlock {
    std::uint32_t owners = 1;
    bool alive = true;

    void drop() noexcept {
        if (--owners == 0) delete this;
    }
};

} // namespace detail

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        assert(refs_ > 0 && "release() on an object nobody owns");
        if (--refs_ == 0) {
            // Weak handles read as empty before any destructor runs, so nothing that the
            // destruction calls back into finds a half-destroyed object through them.
            expireWeakHandles();
            delete this;
        }
    }
    [[nodiscard]] std::uint32_t referenceCount() const noexcept { return refs_; }

protected:
    virtual ~Ref() { expireWeakHandles(); }

private:
    template <class T>
    friend class WeakRef;

    // The block weak handles share, made when the first one is taken.
    detail::WeakBlock* weakBlock() {
        if (!weak_) {
            weak_ = new detail::WeakBlock;
            weak_->alive = !dying_;
        }
        ++weak_->owners;
        return weak_;
    }
    void expireWeakHandles() noexcept {
        dying_ = true;
        if (weak_) {
            weak_->alive = false;
            std::exchange(weak_, nullptr)->drop();
        }
    }

    std::uint32_t refs_ = 0;
    bool dying_ = false;
    detail::WeakBlock* weak_ = nullptr;
};

template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* p) noexcept : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) noexcept : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // From a handle to a derived class only: a handle never turns into one of a class
    // its object may not be (a downcast does not compile; see refCast for a checked one).
    template <class U>
        requires std::convertible_to<U*, T*>
    RefPtr(const RefPtr<U>& o) noexcept : RefPtr(static_cast<T*>(o.p_)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    RefPtr(RefPtr<U>&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    // The raw pointer, valid while this handle (or another owner) keeps the object.
    // Refused on a temporary handle: the object may die with it at the end of the line.
    [[nodiscard]] T* get() const& noexcept { return p_; }
    T* get() const&& = delete;
    T* operator->() const noexcept { assert(p_); return p_; }
    T& operator*() const& noexcept { assert(p_); return *p_; }
    T& operator*() const&& = delete;
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

    template <class U>
    [[nodiscard]] bool operator==(const RefPtr<U>& o) const noexcept { return p_ == o.p_; }
    template <class U>
    [[nodiscard]] bool operator==(const U* o) const noexcept { return p_ == o; }
    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

private:
    template <class U>
    friend class RefPtr;
    T* p_ = nullptr;
};

// Creates a counted object; the returned handle is its first owner.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace engine
