// The film service's reply: any bytes that the network gives.
#include "Fuzzed.h"
#include "home/media/film/FilmChoice.h"
#include "platform/device/Url.h"

using namespace Nimbrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzed::scratch();
    const auto choice = chooseFilm(Fuzzed::text(data, size));
    if (choice.link.empty() == choice.fault.empty()) Fuzzed::broken("a link or a reason");
    if (!choice.link.empty() && !Url::isWeb(choice.link)) Fuzzed::broken("only web links play");
    return 0;
}
