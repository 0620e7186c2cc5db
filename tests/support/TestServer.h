// A real HTTP server on loopback that answers as the test says and remembers what it was asked.
//
//     TestServer server;
//     server.answer("/videos/7", {.status = 401});
//     ... fetch server.url("/videos/7") ...
//     EXPECT_EQ(server.requests().at(0).header("Authorization"), "bearer secret");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nimbrook {

class TestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        // Says nothing until the server is destroyed or given another answer.
        bool stall = false;
        // Promises the whole body, then hangs up half way.
        bool cutShort = false;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;

        // Empty when it was not sent.
        std::string header(const std::string& name) const {
            return headers.contains(name) ? headers.at(name) : "";
        }
    };

    TestServer();
    ~TestServer();

    // For GET and POST, from now on. The path "*" stands for all others, which otherwise get 404.
    void answer(const std::string& path, Answer answer);
    std::string url(const std::string& path = "") const;
    std::vector<Request> requests() const;

    // An address on loopback where connections are refused.
    static std::string refusingUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Nimbrook
