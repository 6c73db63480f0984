#include "engine/platform/Window.h"

#include "engine/render/Bitmap.h"
#include "engine/render/GpuFacts.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few allocations in its globals, and they look leaked once SDL has unloaded it. So under the leak checker
// no library is unloaded, and nothing has to be suppressed.
extern "C" int dlclose(void*) noexcept { // NOLINT(readability-identifier-naming)
    return 0;
}
#endif

namespace Tolva::Engine {

namespace {

constexpr glm::ivec2 MIN_SIZE{240, 320};

glm::ivec2 SizeThatFitsTheDisplay() {
    static constexpr int PREFERRED_HEIGHT = 1080;
    SDL_Rect usable{0, 0, PREFERRED_HEIGHT, PREFERRED_HEIGHT};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = std::min({PREFERRED_HEIGHT, usable.h * 9 / 10, usable.w * 2}) / 2;
    return {width, width * 2};
}

/// A compositor's socket is found through the runtime directory, unless it is handed over or named in full.
bool CanReachWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("XDG_RUNTIME_DIR") != nullptr || std::getenv("WAYLAND_SOCKET") != nullptr ||
           (display != nullptr && display[0] == '/');
}

} // namespace

Window::Video::Video(bool offscreen) {
    static constexpr const char* NO_DISPLAY = "there is no display to open a window on";
    // Trying Wayland anyway would add its library's own complaint to the one line that says there is no display.
    const bool skipsWayland = !offscreen && !CanReachWayland();
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (skipsWayland) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (skipsWayland) { // SDL would only name the drivers above.
            throw std::runtime_error(NO_DISPLAY);
        }
        throw std::runtime_error(fmt::format("{} ({})", NO_DISPLAY, SDL_GetError()));
    }
    // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        SDL_Quit();
        throw std::runtime_error(NO_DISPLAY);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

Window::Window(const std::string& title, const std::string& identifier, std::optional<glm::ivec2> size) {
    // The desktop matches the window to its launcher by this name.
    setenv("SDL_VIDEO_X11_WMCLASS", identifier.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", identifier.c_str(), 0);
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    video.emplace(false);
    Create(title, size ? *size : SizeThatFitsTheDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), MIN_SIZE.x, MIN_SIZE.y);
    SDL_StopTextInput();
}

Window::Window(Offscreen offscreen) {
    video.emplace(true);
    Create("", offscreen.size, SDL_WINDOW_HIDDEN);
}

Window::~Window() = default;

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::vec2 Window::ToScreenPoint(glm::vec2 windowPoint) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const glm::vec2 share = windowPoint / glm::vec2(glm::max(size, 1));
    return glm::vec2(share.x, 1.0f - share.y) * glm::vec2(SizeInPixels());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::DescribeGpu(HardwareFacts& facts) const {
    Engine::DescribeGpu(facts);
}

void Window::SetIcon(const Bitmap& icon) {
    std::vector<Color32> pixels = icon.ToStraightRgba();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32, icon.Width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::SetVSyncCount(int count) {
    if (std::exchange(vSyncCount, count) != count) {
        SDL_GL_SetSwapInterval(count);
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Raise() {
    SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow};
    if (window) {
        context = {SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
    }
    if (!context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    }
}

} // namespace Tolva::Engine
