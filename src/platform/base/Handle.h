// Weak references. A Handle reads as none once its target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Nimbrook {

namespace detail {
struct Lease {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive() const;
    bool operator==(const Lease&) const = default;
};
[[noreturn]] void throwEmptyHandle(const std::type_info& handleType);
}  // namespace detail

// The base of everything that a Handle can point at, and that can own work to be done later.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    // Empties every handle to this now, ahead of the destructor.
    void expireHandles();

private:
    template <class>
    friend class Handle;
    detail::Lease lease_;
};

// Following an empty handle throws; the frame loop logs that as a defect and goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) lease_ = static_cast<const Tracked*>(target)->lease_;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const { return target_ && lease_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) detail::throwEmptyHandle(typeid(Handle));
        return *target_;
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    detail::Lease lease_;
};

// Whom a piece of later work belongs to. The work is dropped when its owner is gone.
using Owner = Handle<const Tracked>;

}  // namespace Nimbrook
