// The machine that the app runs on: its stored data, network, gallery, calendar and microphone.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DiskWriter.h"
#include "platform/device/Folder.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Gallery.h"
#include "platform/device/Http.h"
#include "platform/device/InstallationSettings.h"
#include "platform/device/Microphone.h"
#include "platform/device/Preferences.h"

namespace Nimbrook {

struct DeviceOptions {
    std::filesystem::path dataFolder;
    // May be empty, for no settings.
    std::filesystem::path settingsFile;
    // When empty, "Pictures" in the data folder.
    std::filesystem::path picturesFolder;
    bool offline = false;
    // The date starts at a fixed moment in UTC and moves only with poll(); no link is opened. Each
    // write asked of the writer is waited for, so that a run is the same however fast the disk.
    bool simulated = false;
    // Even so, the writes are left to the writer as in the app, whose frames they must not hold.
    bool writesAsTheAppDoes = false;

    // The user's own folders, by the XDG conventions.
    static DeviceOptions forThisUser();
};

// Only one may live at a time; device() and prefs() lead to it. It holds its data folder for as
// long as it lives.
class Device {
public:
    // Throws `FolderLock::Held`, having touched nothing, when another process holds the folder.
    explicit Device(DeviceOptions options);
    ~Device();

    // Once a frame: delivers web replies and saves changed preferences.
    void poll(float realSeconds);

    Preferences& preferences() { return preferences_; }
    // The data folder.
    const Folder& files() const { return files_; }
    // For the writes of the offline queues, the journal of events and the outbox, in order and off
    // the thread that draws. On a simulated device each is waited for.
    DiskWriter& writer() { return writer_; }
    Http& http() { return http_; }
    const Gallery& gallery() const { return gallery_; }
    Microphone& microphone() { return microphone_; }
    const InstallationSettings& settings() const { return settings_; }
    const DeviceFacts& facts() const { return facts_; }
    // Random, made once for the installation, and kept apart from the preferences.
    const std::string& id() const { return id_; }

    bool isSimulated() const { return simulated_; }
    // Whether no other copy of the app can have the data folder while this one does. Where the
    // folder cannot be locked, what earlier visits left to be sent is for a later visit that can.
    bool ownsItsData() const { return lock_->holds(); }
    // True with a network, and also when no service is configured that would need one.
    bool isOnline() const;
    // Pulls the plug, or puts it back. Web requests under way when it goes fail.
    void setOffline(bool offline);

    std::chrono::system_clock::time_point now() const;
    // How far local time is ahead of UTC.
    std::chrono::seconds utcOffset() const;
    // The local date and time in a strftime pattern, such as "%Y-%m-%d".
    std::string formatDate(const char* pattern) const;

    // The pull that the accelerometer feels, in g on the screen's axes (x right, y up): (0, -1)
    // while the screen stands upright. None on a machine without one, such as a desktop.
    std::optional<Vec2> acceleration() const { return acceleration_; }
    // What the accelerometer reads from now on; none takes it away.
    void setAcceleration(std::optional<Vec2> reading) { acceleration_ = reading; }

    // Hands a link to the desktop.
    void openUrl(const std::string& url);
    // The links that a simulated device was asked to open.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    std::shared_ptr<const FolderLock> lock_;
    Folder files_;
    Preferences preferences_;
    Gallery gallery_;
    InstallationSettings settings_;
    DeviceFacts facts_;
    std::string id_;
    Http http_;
    Microphone microphone_;
    bool offline_;
    bool simulated_;
    std::optional<Vec2> acceleration_;
    std::chrono::duration<double> simulatedTime_{};
    std::vector<std::string> openedUrls_;
    std::vector<int> openerProcesses_;
    // Last, so that every write posted is done before the rest goes.
    DiskWriter writer_;
};

Device& device();

}  // namespace Nimbrook
