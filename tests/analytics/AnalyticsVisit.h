// The hub and analytics on the bare runtime, so that times count from the very start.
#pragma once

#include "analytics/AnalyticsObjects.h"
#include "core/AppManager.h"
#include "platform/device/Device.h"
#include "support/Reported.h"
#include "support/Visit.h"

namespace Nimbrook {

class AnalyticsVisit : public Visit {
public:
    explicit AnalyticsVisit(VisitOptions options = {}) : Visit(withAnalytics(std::move(options))) {}

    void waitTill(double gameTime) { wait(static_cast<float>(gameTime - Time::now())); }

    // Leaves the scene for an empty one, with no fire of the hub's event.
    void leaveScene() {
        SceneManager::load("Empty");
        frame();
    }

private:
    static VisitOptions withAnalytics(VisitOptions options) {
        const auto start = [](Object& scene) {
            addAnalytics(scene.child("AppManager").add<AppManager>());
        };
        options.scenes = {{"Start", start}, {"Empty", [](Object&) {}}};
        options.bare = true;
        return options;
    }
};

}  // namespace Nimbrook
