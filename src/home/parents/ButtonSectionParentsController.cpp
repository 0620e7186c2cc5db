/*
 * Sets up one episode's button in the parents' section and opens the details popup when it is
 * pressed. OnStarted loads the episode chosen by current, and showDetails later passes what was
 * kept to the popup's DetailsParentsController.
 */
#include "home/parents/ButtonSectionParentsController.h"

#include <charconv>

#include "core/AppManager.h"
#include "core/sound/SfxAppManager.h"
#include "home/parents/DetailsParentsController.h"
#include "platform/Runtime.h"

namespace Nimbrook {

// Accepts # followed by six digits, or by eight with the opacity last. "#FF800080" gives the
// colour 0xFF8000 and an opacity of 0x80 / 0xFF, about 0.5.
std::optional<Color> parseHtmlColor(std::string_view text) {
    constexpr std::size_t opaqueDigits = 6, translucentDigits = 8;
    if (!text.starts_with('#')) return std::nullopt;
    const auto digits = text.substr(1);
    if (digits.size() != opaqueDigits && digits.size() != translucentDigits) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, fault] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused here
    // although its length is right. Eight digits just fit the 32 bits.
    if (fault != std::errc{} || end != digits.end()) return std::nullopt;
    if (digits.size() == opaqueDigits) return Color::rgb(value);
    return Color::rgb(value >> 8, static_cast<float>(value & 0xFF) / 0xFF);
}

void ButtonSectionParentsController::OnStarted() {
    const int number = static_cast<int>(current);
    // Checked before the lookup, so a value outside the catalogue never reaches it.
    if (number >= 0 && number < episodeCount) {
        const auto& episode = ParentsSectionData::episode(current);
        activeContentType = current;
        mediaName = episode.mediaName;
        loadData(episode.title, episode.tip, episode.color);
    } else {
        card_ = {};
    }
    if (const auto button = object().get<Button>()) {
        button->onClick.add(this, [this] { onClickHandler(); });
    }
}

void ButtonSectionParentsController::loadData(std::string titleText, std::string tip,
                                              const std::string& color) {
    title = std::move(titleText);
    // The catalogue's colour comes without the #. One that cannot be read leaves the image's tint
    // as it was.
    if (const auto tint = parseHtmlColor("#" + color); tint && image_) image_->color = *tint;
    details = std::move(tip);
}

void ButtonSectionParentsController::onClickHandler() {
    hub().sfxAppManager->playButtonCategorySfx();
    showDetails();
}

void ButtonSectionParentsController::showDetails() {
    const auto popup = hub().parentSectionDetailsPopup;
    // Without a popup, a press only makes its sound.
    if (!popup) return;
    popup->setActive(true);
    if (const auto card = popup->get<DetailsParentsController>()) {
        card->setData(activeContentType, card_, mediaName);
    }
}

}  // namespace Nimbrook
