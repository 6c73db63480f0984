/*
 * Answers the engine's questions about a Linux desktop and carries out its requests through SDL,
 * environment variables, system files and child processes. The facts are gathered once, in the
 * constructor, and pass through the settings, which can override them. Reachability and link
 * handlers are looked up afresh at each call, unless the settings already decide them. Controllers
 * and child processes are the state that builds up: the first are started on demand and shut down
 * by the destructor, the second are collected when another program starts.
 */
#include "engine/platform/DesktopSystem.h"

#include "engine/platform/Window.h"
#include "engine/runtime/ErrorLog.h"
#include "engine/storage/Files.h"
#include "engine/text/LanguageTag.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Tolva::Engine {

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

fs::path UserDirectory(const char* variable, const char* underHome) {
    // A relative path is ignored like a missing one. With XDG_CACHE_HOME unset and
    // HOME=/home/user, the cache is /home/user/.cache.
    if (fs::path path = Variable(variable); path.is_absolute()) {
        return path;
    }
    const fs::path home = Variable("HOME");
    if (home.empty()) {
        throw std::runtime_error(fmt::format("neither {} nor HOME is set", variable));
    }
    return home / underHome;
}

/// The rest of the file's first line that starts with the prefix, without the blanks and colons that lead it.
std::string Field(const fs::path& file, std::string_view prefix) {
    std::istringstream lines(TryReadFile(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) {
            // For the prefix "model name", the line "model name : X" gives "X". A line that ends
            // after the prefix gives an empty string, as min keeps the start within it.
            return line.substr(std::min(line.find_first_not_of(" \t:", prefix.size()), line.size()));
        }
    }
    return {};
}

std::string DetectTimeZone() {
    static constexpr std::string_view DATABASE = "zoneinfo/";
    std::error_code error;
    // TZ wins over the system's link. If the link cannot be read, the error is swallowed and the
    // path is empty, which leads to the default zone below.
    std::string zone = Variable("TZ", fs::read_symlink("/etc/localtime", error).c_str());
    if (const auto start = zone.find(DATABASE); start != std::string::npos) {
        // A link to /usr/share/zoneinfo/Europe/Vienna leaves "Europe/Vienna".
        zone.erase(0, start + DATABASE.size());
    }
    // TZ may start with a colon, as in ":Europe/Vienna", which is not part of the name.
    zone.erase(0, zone.find_first_not_of(':'));
    return zone.empty() ? DeviceFacts().timeZone : zone;
}

HardwareFacts DetectHardware(const Window& window) {
    HardwareFacts facts;
    utsname system{};
    uname(&system);
    facts.deviceName = system.nodename;
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // An empty prefix matches any line, so this takes the first line of the file.
    facts.deviceModel = Field("/sys/devices/virtual/dmi/id/product_name", "");
    if (facts.deviceModel.empty()) {
        facts.deviceModel = "PC";
    }
    facts.systemMemory = SDL_GetSystemRAM();
    facts.processorType = Field("/proc/cpuinfo", "model name");
    facts.processorCount = SDL_GetCPUCount();
    const auto number = [](const std::string& text) {
        return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    };
    const int peakKilohertz = number(Field("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", ""));
    // The peak is in kHz, so 3600000 gives 3600 MHz. Where that file is missing, number returns 0
    // and the current clock is used instead; "2394.5" is read as 2394, because strtol stops at the
    // point.
    facts.processorFrequency = peakKilohertz > 0 ? peakKilohertz / 1000 : number(Field("/proc/cpuinfo", "cpu MHz"));
    // True only if SDL's audio was started before this runs, so audio must come up before the
    // DesktopSystem is built.
    facts.supportsAudio = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    window.DescribeGpu(facts);
    return facts;
}

} // namespace

std::string SystemLocale() {
    // SDL returns the locales as one block in order of preference, so a single SDL_free releases
    // it, and only the first entry is looked at.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // A system names a language by two or three letters; "POSIX" and "C" name none.
    if (!preferred || preferred->language == nullptr || std::string_view(preferred->language).size() > 3) {
        return DeviceFacts().locale;
    }
    const std::string language = preferred->language;
    for (const std::string& tag :
         {preferred->country != nullptr ? language + '-' + preferred->country : language, language}) {
        if (LanguageTag::Parse(tag)) {
            return tag;
        }
    }
    return DeviceFacts().locale;
}

fs::path Xdg::DataHome() {
    return UserDirectory("XDG_DATA_HOME", ".local/share");
}

fs::path Xdg::ConfigHome() {
    return UserDirectory("XDG_CONFIG_HOME", ".config");
}

fs::path Xdg::CacheHome() {
    return UserDirectory("XDG_CACHE_HOME", ".cache");
}

// Override is called on the member, since the parameter has been moved from by then. This relies
// on settings being declared before facts in the class.
DesktopSystem::DesktopSystem(std::string name, const std::string& folderName, const Window& window,
                             DeviceSettings deviceSettings)
    : name(std::move(name)), settings(std::move(deviceSettings)),
      facts(settings.Override(
          {SystemLocale(), DetectTimeZone(), Xdg::CacheHome() / folderName, DetectHardware(window)})) {}

DesktopSystem::~DesktopSystem() {
    // Only a subsystem that Rumble managed to start is given back.
    if (hasJoysticks) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

// Sends nothing over the network: true means that some interface other than loopback is running
// and has an IPv4 or IPv6 address.
bool DesktopSystem::IsInternetReachable() const {
    if (settings.internetReachable) {
        return *settings.internetReachable;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // When the interfaces cannot be listed, the answer is yes, so that callers still try.
        return true;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        const bool hasAddress = entry->ifa_addr != nullptr &&
                                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        // Both flags are masked and compared with IFF_RUNNING alone, which demands that it is set
        // and IFF_LOOPBACK is not.
        if (hasAddress && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

bool DesktopSystem::CanOpenUrl(std::string_view url) const {
    const std::string scheme = SchemeOf(url);
    if (std::ranges::count(settings.handledSchemes, scheme) > 0) {
        return true;
    }
    // The desktop's handler lists are searched in the user's configuration, then the user's data,
    // then the system's directories.
    std::vector<fs::path> lists{Xdg::ConfigHome() / "mimeapps.list"};
    std::istringstream dataDirectories(Xdg::DataHome().string() + ":" +
                                       Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string directory; std::getline(dataDirectories, directory, ':');) {
        lists.push_back(fs::path(directory) / "applications" / "mimeapps.list");
        lists.push_back(fs::path(directory) / "applications" / "mimeinfo.cache");
    }
    // The "=" in the prefix keeps a search for "http" from matching an entry for "https". An entry
    // with nothing after it does not count, and the search goes on in the next list.
    return std::ranges::any_of(
        lists, [&](const fs::path& list) { return !Field(list, "x-scheme-handler/" + scheme + "=").empty(); });
}

void DesktopSystem::OpenUrl(const std::string& url) {
    // A link without a scheme is ignored without an error.
    if (!SchemeOf(url).empty() && SDL_OpenURL(url.c_str()) != 0) {
        ErrorLog::Error(fmt::format("cannot open a link: {}", SDL_GetError()));
    }
}

std::string DesktopSystem::Clipboard() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopSystem::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// If the subsystem fails to start, the flag stays false: the loop is skipped, and the next call
// tries again.
void DesktopSystem::Rumble(float low, float high, float seconds) {
    // Looking for controllers is slow, and most players never switch vibration on.
    hasJoysticks = hasJoysticks || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    const auto strength = [](float share) {
        // Clamping keeps the conversion within 16 bits: 0.5 gives 32767, and 1.5 counts as 1 and
        // gives 65535.
        return static_cast<Uint16>(std::clamp(share, 0.0f, 1.0f) * SDL_MAX_UINT16);
    };
    for (int index = 0; hasJoysticks && index < SDL_NumJoysticks(); ++index) {
        // A controller must be open to vibrate. One opened here stays open, so later calls find it
        // by its instance id instead of opening it again.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        SDL_JoystickRumble(joystick != nullptr ? joystick : SDL_JoystickOpen(index), strength(low), strength(high),
                           static_cast<Uint32>(seconds * 1000.0f));
    }
}

void DesktopSystem::ShowNotification(const std::string& title, const std::string& body) {
    // The "--" ends the options, so a title that starts with a hyphen is still shown as text.
    Spawn({"notify-send", "--app-name=" + name, "--", title, body});
}

bool DesktopSystem::Spawn(std::vector<std::string> arguments) {
    // Collects children that have ended, which would otherwise stay as zombies. waitpid returns 0
    // for one still running, which is kept; its pid or an error drops it from the list.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The extra null pointer ends the argument list. The others point into the by-value strings,
    // which live until the function returns.
    std::vector<char*> pointers(arguments.size() + 1, nullptr);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Discards what the program writes to its error stream, which would otherwise mix with the
    // game's own.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started) {
        children.push_back(child);
    }
    return started;
}

} // namespace Tolva::Engine
