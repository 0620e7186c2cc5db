// For developers: shows on screen how long named sections of code take in a frame.
//
//     ProfilingSamplers::Instance().measure("stir", [&] { stir(); });
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace Nimbrook {

class ProfilingSamplers : public Component {
public:
    // Made on first use, and kept across scenes.
    static ProfilingSamplers& Instance();

    void measure(const std::string& name, const std::function<void()>& section);
    // Adds to the section's time in this frame.
    void record(const std::string& name, std::chrono::nanoseconds elapsed);
    std::string report() const;

    void OnLateUpdate() override;

private:
    struct Section {
        std::string name;
        std::chrono::nanoseconds thisFrame{}, total{}, longest{}, average{};
        // The first measured frame pays for cold caches, and is left out.
        int frames = -1;
    };

    std::vector<Section> sections_;
    Handle<Text> overlay_;
};

}  // namespace Nimbrook
