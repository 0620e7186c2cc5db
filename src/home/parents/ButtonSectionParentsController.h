// One episode's button on the parents' screen: tinted with the episode's colour, it opens the
// episode's card.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/ParentsSectionData.h"
#include "home/parents/EpisodeCards.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Nimbrook {

class Image;

// "#RRGGBB" or "#RRGGBBAA", as web pages write colours.
std::optional<Color> parseHtmlColor(std::string_view text);

class ButtonSectionParentsController : public Component {
public:
    using ButtonType = ParentsSectionData::ButtonType;
    static constexpr int episodeCount = 18;

    struct Setup {
        // A value past the last episode leaves the button untinted and its card empty.
        ButtonType current;
        // What the card shows.
        EpisodeCard details;
        // What the colour tints.
        Handle<Image> image;
    };

    explicit ButtonSectionParentsController(Setup setup)
        : current(setup.current), card_(std::move(setup.details)), image_(setup.image) {}

    void loadData(std::string titleText, std::string tip, const std::string& color);
    void onClickHandler();
    void showDetails();

    ButtonType current;
    ButtonType activeContentType = ButtonType::TRY_NEW_THINGS;
    std::string mediaName;
    // The catalogue's own texts, for the first six episodes only.
    std::string title;
    std::string details;

    void OnStarted() override;

private:
    EpisodeCard card_;
    Handle<Image> image_;
};

}  // namespace Nimbrook
