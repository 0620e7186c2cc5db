// Web requests, made off the main thread and answered on it. Only http and https are spoken, and
// certificates are checked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Handle.h"

namespace Nimbrook {

struct HttpRequest {
    std::string url;
    // "Authorization" is not passed on when a redirect leads to another host or port.
    std::vector<std::pair<std::string, std::string>> headers;
    // With a body the request is a POST, which follows no redirect; without, a GET.
    std::optional<std::string> body;
    float timeoutSeconds = 15;
    std::size_t maxReplyBytes = 4 << 20;
    // Nothing on screen waits for the reply, so it keeps Http busy() for a moment only.
    bool background = false;
};

struct HttpReply {
    // 0 when no server answered.
    int status = 0;
    std::string body;
    // Fit for the log. Empty only after a whole reply with a 2xx status.
    std::string error;

    bool ok() const { return error.empty(); }
};

class Http {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    Http();
    // Abandons whatever is under way, at once.
    ~Http();

    // `onReply` runs once, in a later poll(). If the owner goes first, the request is abandoned.
    void send(Owner owner, HttpRequest request, OnReply onReply);
    // Without a connection, as when a device loses its network, whatever is under way and whatever
    // is sent until it comes back fails in the next poll(), with status 0.
    void setConnected(bool connected) { connected_ = connected; }
    // Whether a reply is awaited. A simulated clock should stand still and poll() meanwhile.
    bool busy() const;
    void poll();

private:
    struct Call;
    class Worker;

    std::vector<Call> calls_;
    bool connected_ = true;
    std::unique_ptr<Worker> worker_;
};

}  // namespace Nimbrook
