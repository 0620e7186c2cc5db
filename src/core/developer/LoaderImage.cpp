/*
 * Requests a picture over HTTP and, when the reply arrives, decodes it and gives it to the Image.
 */
#include "core/developer/LoaderImage.h"

#include "platform/Runtime.h"
#include "platform/device/Device.h"
#include "platform/render/Bitmap.h"

namespace Nimbrook {

void LoaderImage::loadData(const std::string& url, bool isInChildren) {
    const auto img = isInChildren ? object().getInChildren<Image>() : object().get<Image>();
    // An empty address, a missing Image or an inactive object ends the call before any request is
    // sent.
    if (url.empty() || !img || !object().isActive()) return;
    device().http().send(img, {.url = url}, [img](const HttpReply& reply) {
        // Failed requests and undecodable bodies both end up as nullopt, so one check covers them.
        auto pixels = reply.ok() ? Bitmap::decode(reply.body) : std::nullopt;
        if (!pixels) {
            return Log::error("no picture for '{}': {}", img->object().path(),
                              reply.ok() ? "the reply is not a PNG or JPEG" : reply.error);
        }
        LivePicture download;
        download.show(std::move(*pixels));
        img->picture = download.picture();
    });
}

}  // namespace Nimbrook
