// The part of the start-up scene that analytics needs.
#pragma once

namespace Nimbrook {

class AppManager;

// Adds the manager and the app-metric and device-info trackers, all on or below the hub's object.
void addAnalytics(AppManager& app);

}  // namespace Nimbrook
