/*
 * Brings the stored data, web access, microphone and clock of the machine together behind one
 * object, which device() and prefs() find through `current`. The constructor takes the folder lock
 * before anything stored is read, then loads or makes the installation's id and registers itself.
 * poll() moves the simulated clock, passes time to the web, preferences and microphone parts, and
 * clears away link openers that have ended. At the end the queued writes finish first, while
 * device() still works.
 */
#include "platform/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <ctime>
#include <random>
#include <stdexcept>

#include "platform/base/Log.h"

namespace Nimbrook {
namespace {

using namespace std::chrono;

// 09:00 UTC on 1 March 2025: after polls that add up to 90 seconds, a simulated now() gives
// 09:01:30.
constexpr sys_seconds simulatedStart = sys_days(2025y / March / 1) + 9h;

Device* current = nullptr;

// An id is 32 lowercase hex digits, stored with one newline after them. Anything else that stands
// there, an empty file included, is set aside and replaced. If it cannot be moved it stays, and
// the new id serves this visit only.
std::string loadOrMakeId(const Folder& files) {
    constexpr std::string_view fileName = "device-id";
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::size_t length = 32;
    auto id = files.read(fileName).value_or("");
    if (id.ends_with('\n')) id.pop_back();
    if (id.size() == length && id.find_first_not_of(digits) == id.npos) return id;

    std::random_device random;
    id.resize(length);
    for (char& digit : id) digit = digits[random() % digits.size()];
    if (!files.exists(fileName) || files.setAside(fileName, "it is not a device id")) {
        files.write(fileName, id + "\n");
    }
    return id;
}

bool hasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const auto* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address, so the pointer is tested before the family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                 !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

std::tm calendarDate(system_clock::time_point moment, bool inUtc) {
    const auto time = system_clock::to_time_t(moment);
    std::tm date{};
    (inUtc ? gmtime_r : localtime_r)(&time, &date);
    return date;
}

}  // namespace

Device::Device(DeviceOptions options)
    : lock_(FolderLock::hold(options.dataFolder)),
      files_(options.dataFolder),
      preferences_(files_),
      gallery_(options.picturesFolder.empty() ? options.dataFolder / "Pictures"
                                              : options.picturesFolder),
      settings_(InstallationSettings::load(options.settingsFile)),
      facts_(DeviceFacts::ofThisMachine()),
      id_(loadOrMakeId(files_)),
      microphone_(options.simulated),
      offline_(options.offline),
      simulated_(options.simulated),
      writer_(options.simulated && !options.writesAsTheAppDoes) {
    // A throw here skips ~Device, so `current` goes on naming the first device.
    if (current) throw std::logic_error("a Device already exists: end the first app before this");
    current = this;
    http_.setConnected(!offline_);
    files_.removeAbandonedDrafts();
    struct statvfs disk {};
    if (::statvfs(options.dataFolder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) {
        Log::warning(
            "the data folder {} is on a disk that cannot be written: the sessions played in this "
            "visit are not kept, nor changes to the profiles and settings",
            options.dataFolder.string());
    }
}

Device::~Device() {
    // Its jobs may still ask for the device.
    writer_.drain();
    // From here device() throws, also for the destructors of the members, which run after this
    // body.
    current = nullptr;
}

void Device::poll(float realSeconds) {
    // Summed as a double, because a float total would lose more and more of each short frame as it
    // grows.
    simulatedTime_ += duration<double>(realSeconds);
    http_.poll();
    preferences_.poll(realSeconds);
    microphone_.poll(realSeconds);
    // waitpid gives 0 while an opener still runs, and its id or -1 once there is nothing left to
    // wait for. Without this call, openers that ended would stay as zombies.
    std::erase_if(openerProcesses_, [](int id) { return waitpid(id, nullptr, WNOHANG) != 0; });
}

void Device::setOffline(bool offline) {
    offline_ = offline;
    http_.setConnected(!offline);
}

bool Device::isOnline() const {
    return !offline_ && (!settings_.needsNetwork() || hasNetwork());
}

system_clock::time_point Device::now() const {
    if (!simulated_) return system_clock::now();
    return simulatedStart + round<system_clock::duration>(simulatedTime_);
}

seconds Device::utcOffset() const {
    // 0 on a simulated device, whose date is in UTC; 7200 where local time is two hours ahead.
    return seconds(calendarDate(now(), simulated_).tm_gmtoff);
}

std::string Device::formatDate(const char* pattern) const {
    const auto date = calendarDate(now(), simulated_);
    std::array<char, 128> text{};
    // strftime gives 0 when the text and its closing zero byte do not fit in the array, so such a
    // pattern yields an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &date)};
}

// An empty url is refused too, since its [0] is a zero byte. "mailto:x" passes; "-a:b" and "/a:b"
// do not.
void Device::openUrl(const std::string& url) {
    // Anything that does not begin like a scheme could pass for an option or a local file.
    if (!std::isalpha(static_cast<unsigned char>(url[0])) || url.find(':') == url.npos) {
        Log::error("'{}' is not a link", url);
        return;
    }
    Log::info("opening {}", url);
    if (simulated_) {
        openedUrls_.push_back(url);
        return;
    }
    std::string program = "xdg-open";
    std::string link = url;
    // No shell is involved, so the link stays one argument whatever it contains. The copies above
    // are there because the arguments must be char*, not const.
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t id = 0;
    if (const int error = posix_spawnp(&id, arguments[0], {}, {}, arguments.data(), environ)) {
        Log::warning("cannot open {}: {} cannot be run ({})", url, program,
                     std::generic_category().message(error));
    } else {
        openerProcesses_.push_back(id);
    }
}

Device& device() {
    if (!current) throw std::logic_error("there is no Device: the app has not been started");
    return *current;
}

Preferences& prefs() {
    return device().preferences();
}

}  // namespace Nimbrook
