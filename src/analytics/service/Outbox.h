// Events on their way to the analytics endpoint. They wait in numbered batches in the folder
// `outbox`, go out oldest first, and are deleted only after a 2xx answer.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "platform/base/Handle.h"
#include "platform/device/Folder.h"

namespace Nimbrook {

struct HttpReply;

class Outbox : public Tracked {
public:
    // Takes up the batches that earlier runs left.
    explicit Outbox(std::string endpoint);

    // Takes an event as one line of JSON, which the device's writer adds to the newest batch; the
    // answer says whether it is on the disk. A batch is read to be posted only once every line
    // asked for is written.
    std::shared_future<bool> add(std::string event);
    // Once a frame.
    void poll(float realSeconds);

    // Members of each post, beside its "events".
    std::map<std::string, std::string> envelope;

private:
    std::optional<std::string> bodyOf(const std::string& batch) const;
    void post();
    void onReply(const HttpReply& reply);

    std::string endpoint_;
    Folder folder_;
    struct Batch {
        std::string name;
        // Its last line asked of the writer, if any.
        std::shared_future<bool> written;
    };
    std::deque<Batch> batches_;
    std::uint64_t lastNumber_ = 0;
    // How many more events the newest batch takes. One that has been posted takes none.
    int room_ = 0;
    bool posting_ = false;
    float retryDelay_ = 0;
    float secondsToNextPost_ = 0;
};

}  // namespace Nimbrook
