/*
 * Builds the analytics objects at and below the hub's object and gives the hub its callback for
 * the app metrics.
 */
#include "analytics/AnalyticsObjects.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/AppMetricDataAnalyticsTracker.h"
#include "analytics/UserDeviceInfoAnalyticsTracker.h"
#include "core/AppManager.h"
#include "platform/scene/Object.h"

namespace Nimbrook {

void addAnalytics(AppManager& app) {
    app.object().child("AnalyticsManager").add<AnalyticsManager>();
    app.object().child("UserDeviceInfo").add<UserDeviceInfoAnalyticsTracker>();
    auto& metrics = app.object().add<AppMetricDataAnalyticsTracker>();
    // Passes true so that repeated offline captures replace this run's record instead of adding
    // more.
    app.captureAppMetric = {metrics, [&metrics] { metrics.CaptureEvents(true); }};
}

}  // namespace Nimbrook
