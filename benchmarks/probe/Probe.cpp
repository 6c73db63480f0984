// Preloaded into the real game, between it and SDL, so that the game itself needs nothing for being measured.
// It takes commands from standard input, a line each:
//   click X Y   in pixels from the window's top left
//   hide        as minimising does, but without a window manager
//   report      answers "usage CPU_SECONDS PEAK_MEGABYTES"
// For each frame that is shown it prints "frame START END IS_SPLASH", in seconds of the steady clock.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

SDL_Window* shownWindow = nullptr;
double frameStart = 0.0;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <typename Function>
Function* Original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0.0;
    status >> kilobytes;
    return kilobytes / 1024.0;
}

void Obey(std::istringstream line) {
    std::string command;
    line >> command;
    if (command == "click") {
        SDL_Event event{.button = {.button = SDL_BUTTON_LEFT}};
        line >> event.button.x >> event.button.y;
        for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            event.type = type;
            SDL_PushEvent(&event);
        }
    } else if (command == "hide") {
        SDL_HideWindow(shownWindow);
    } else if (command == "report") {
        dprintf(STDOUT_FILENO, "usage %f %f\n", static_cast<double>(std::clock()) / CLOCKS_PER_SEC, PeakMegabytes());
    }
}

void TakeCommands() {
    static std::string line;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    for (char letter = 0; poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &letter, 1) == 1;) {
        line += letter;
        if (letter == '\n') {
            Obey(std::istringstream(line));
            line.clear();
        }
    }
}

/// The splash is there for as long as the bottom left pixel keeps the colour of the first frame.
bool IsSplash() {
    static std::optional<std::uint32_t> sky;
    static bool isSplash = true;
    if (isSplash) {
        std::uint32_t pixel = 0;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        isSplash = pixel == sky.value_or(pixel);
        sky = pixel;
    }
    return isSplash;
}

} // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto ORIGINAL = Original<int(SDL_Event*)>("SDL_PollEvent");
    TakeCommands();
    frameStart = Now();
    return ORIGINAL(event);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto ORIGINAL = Original<void(SDL_Window*)>("SDL_GL_SwapWindow");
    shownWindow = window;
    const bool isSplash = IsSplash();
    ORIGINAL(window);
    dprintf(STDOUT_FILENO, "frame %f %f %d\n", frameStart, Now(), isSplash ? 1 : 0);
}
