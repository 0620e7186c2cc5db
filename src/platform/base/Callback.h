// Handlers that are bound to an owner and silently dropped with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Handle.h"

namespace Nimbrook {

// Holds at most one handler: `slot = {this, [this] { ... }};` replaces it and `slot = {};` empties
// it. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> handler)
        : owner_(owner), handler_(std::move(handler)) {}

    explicit operator bool() const { return owner_ && handler_; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto handler = handler_;  // The handler may replace itself.
        handler(args...);
    }

private:
    Owner owner_;
    std::function<void(Args...)> handler_;
};

// Any number of handlers, called in the order in which they were added. One that is added during
// a call waits for the next.
template <class... Args>
class Event {
public:
    void add(Owner owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers_, [](const auto& entry) { return !entry; });
        handlers_.emplace_back(owner, std::move(handler));
    }

    void clear() { handlers_.clear(); }

    void operator()(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};

}  // namespace Nimbrook
