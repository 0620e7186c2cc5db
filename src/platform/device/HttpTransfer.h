// One request as libcurl sees it, shared between Http and its worker thread.
#pragma once

#include <curl/curl.h>

#include <atomic>

#include "platform/device/Http.h"

namespace Nimbrook {

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    CURL* handle() const { return handle_; }
    void finish(CURLcode result);
    bool finished() const { return finished_; }
    // Only once finished.
    const HttpReply& reply() const { return reply_; }

    std::atomic<bool> abandoned = false;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    HttpRequest request_;
    HttpReply reply_;
    CURL* handle_;
    curl_slist* headers_ = nullptr;
    std::atomic<bool> finished_ = false;
};

}  // namespace Nimbrook
