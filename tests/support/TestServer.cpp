/*
 * Runs an HTTP server on a thread of its own and lets the test change its answers while requests
 * come in. One mutex guards the answers, the remembered requests and the count of releases. A
 * stalled request sleeps on the condition variable until that count changes, which answer() brings
 * about; the destructor uses the same way to free such requests before it stops the server and
 * joins the thread.
 */
#include "support/TestServer.h"

#include <httplib.h>

namespace Nimbrook {

struct TestServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    int releases = 0;
    std::map<std::string, Answer> answers{{"*", {.status = 404}}};
    std::vector<Request> requests;

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.path,
                            request.body,
                            {request.headers.begin(), request.headers.end()}});
        // The entry "*" is there from the start and is never removed, so at() finds an answer for
        // any path.
        const auto answer = answers.at(answers.contains(request.path) ? request.path : "*");
        if (answer.stall) {
            // The wait gives up the mutex, so answer() can get in. A new answer for any path ends
            // the stall, not just one for this path.
            released.wait(lock, [this, before = releases] { return releases != before; });
            response.status = 503;
            return;
        }
        // Left unset, a 200 becomes 206 by itself when a range was asked for.
        if (answer.status != 200) response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (!answer.cutShort) return response.set_content(answer.body, answer.contentType);
        response.set_content_provider(
            answer.body.size(), answer.contentType,
            [body = answer.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Of a body of 10 bytes, 5 are written and then false ends the transfer, though a
                // length of 10 was announced. The body is captured by copy because this runs after
                // serve() has returned.
                const auto half = body.size() / 2;
                if (offset < half) sink.write(body.data() + offset, half - offset);
                return false;
            });
    }
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(request, response);
    };
    state_->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port <= 0) throw std::runtime_error("cannot listen on loopback");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    {
        // This block must end before answer() is called, which locks the same mutex. Dropping the
        // answers for single paths keeps a late request from stalling again.
        const std::lock_guard lock(state_->mutex);
        state_->answers = {{"*", {.status = 503}}};
    }
    answer("*", {.status = 503});
    state_->server.stop();
    state_->thread.join();
}

void TestServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
    ++state_->releases;
    state_->released.notify_all();
}

std::string TestServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace Nimbrook
