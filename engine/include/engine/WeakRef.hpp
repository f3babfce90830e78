#pragma once
// A weak handle to a counted object: it does not keep the object alive, and reads as
// empty once the object is gone (destroyed), instead of dangling.
//
// For the nodes a game keeps in lists and may remove (bubbles, cards, tiles, a popup):
//
//   std::vector<WeakRef<Sprite>> bubbles;
//   bubbles.push_back(bubble);                      // from a RefPtr or a raw pointer
//   for (auto& b : bubbles) if (Sprite* s = b.get()) s->setOpacity(128);
//
// The object and its handles share a small flag block, made when the first handle is
// taken and cleared as soon as the object starts to be destroyed; a handle costs two
// pointers. `lock()` gives an owning RefPtr, for code that may remove the object while it
// still uses it. Main thread only, like the rest of the scene graph.

#include "engine/Ref.hpp"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(std::nullptr_t) noexcept {}
    // The object must be alive (or still being built) here.
    WeakRef(T* object) : p_(object), block_(object ? static_cast<Ref*>(object)->weakBlock() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    WeakRef(const RefPtr<U>& object) : WeakRef(static_cast<T*>(object.get())) {}
    // A handle to a temporary would be empty by the end of the line.
    template <class U>
        requires std::convertible_to<U*, T*>
    WeakRef(RefPtr<U>&&) = delete;
    template <class U>
        requires std::convertible_to<U*, T*>
    WeakRef(const WeakRef<U>& o) : WeakRef(static_cast<T*>(o.get())) {}

    WeakRef(const WeakRef& o) noexcept : p_(o.p_), block_(o.block_) { if (block_) ++block_->owners; }
    WeakRef(WeakRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)), block_(std::exchange(o.block_, nullptr)) {}
    WeakRef& operator=(WeakRef o) noexcept {
        swap(o);
        return *this;
    }
    ~WeakRef() { if (block_) block_->drop(); }

    // The object, or null once it is gone.
    [[nodiscard]] T* get() const noexcept { return block_ && block_->alive ? p_ : nullptr; }
    // An owning handle to the object, or an empty one once it is gone.
    [[nodiscard]] RefPtr<T> lock() const { return RefPtr<T>(get()); }
    [[nodiscard]] bool expired() const noexcept { return get() == nullptr; }
    explicit operator bool() const noexcept { return get() != nullptr; }
    T* operator->() const noexcept {
        assert(get() && "WeakRef: the object is gone");
        return get();
    }

    void reset() noexcept { WeakRef().swap(*this); }
    void swap(WeakRef& o) noexcept {
        std::swap(p_, o.p_);
        std::swap(block_, o.block_);
    }

    // Handles compare by the object they show now: all empty handles are equal.
    template <class U>
    [[nodiscard]] bool operator==(const WeakRef<U>& o) const noexcept { return get() == o.get(); }
    template <class U>
    [[nodiscard]] bool operator==(const U* o) const noexcept { return get() == o; }
    template <class U>
    [[nodiscard]] bool operator==(const RefPtr<U>& o) const noexcept { return get() == o.get(); }
    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }

private:
    T* p_ = nullptr;
    detail::WeakBlock* block_ = nullptr;
};

} // namespace engine
