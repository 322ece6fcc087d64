#include "engine/desktop/window.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/host/viewport.h"

namespace engine::desktop {

namespace {

/// Whether the machine has a GPU the kernel renders with (a DRM render node).
bool hasRenderNode() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

/// The OpenGL renderer's name when the SDL renderer draws through OpenGL, else "".
std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool softwareGl(const std::string& name) {
    for (const char* s : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (name.find(s) != std::string::npos) return true;
    return false;
}

/// Our frames are drawn on the CPU already: without a real GPU, a software OpenGL driver would
/// only copy them again at a high cost, so SDL's software renderer shows them instead.
SDL_Renderer* createRenderer(SDL_Window* window, std::string& presenting) {
    if (const char* asked = std::getenv("SDL_RENDER_DRIVER"); asked && *asked) {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
        SDL_RendererInfo info{};
        if (r && SDL_GetRendererInfo(r, &info) == 0) presenting = std::string(info.name) + " renderer, as SDL_RENDER_DRIVER asks";
        return r;
    }
    if (hasRenderNode()) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
            const std::string gl = glRendererName(r);
            if (!softwareGl(gl)) {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(r, &info);
                presenting = std::string("GPU: ") + info.name + (gl.empty() ? "" : " (" + gl + ")");
                return r;
            }
            SDL_DestroyRenderer(r);
            presenting = "SDL's software renderer: the OpenGL driver is a software one (" + gl + ")";
        }
    } else {
        presenting = "SDL's software renderer: no GPU (no render node in /dev/dri)";
    }
    // Straight to the window's shared-memory surface: otherwise SDL would first open a hidden
    // OpenGL window to see whether a texture would be faster, loading the whole GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, int windowWidth,
                                     int windowHeight, bool fullscreen, std::string& error) {
    std::unique_ptr<Window> w(new Window);
    w->width_ = width;
    w->height_ = height;
    w->windowedWidth_ = windowWidth;
    w->windowedHeight_ = windowHeight;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                      (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (w->window_) w->renderer_ = createRenderer(w->window_, w->presenting_);
    if (w->renderer_)
        w->frame_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!w->frame_) {
        error = SDL_GetError();
        return nullptr;
    }
    return w;
}

Window::~Window() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

int Window::frameScale(int outputWidth, int outputHeight, int designWidth, int designHeight) {
    return 2 * outputWidth >= 3 * designWidth && 2 * outputHeight >= 3 * designHeight ? 2 : 1;
}

int Window::frameScale() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return 1;
    return frameScale(w, h, width_, height_);
}

void Window::present(const std::vector<uint32_t>& pixels, bool keepAspect, int scale) {
    const int fw = width_ * scale, fh = height_ * scale;
    if (pixels.size() != size_t(fw) * size_t(fh)) return;
    if (scale != frameScale_) {
        SDL_Texture* frame = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fw, fh);
        if (!frame) return;
        SDL_DestroyTexture(frame_);
        frame_ = frame;
        frameScale_ = scale;
    }
    SDL_UpdateTexture(frame_, nullptr, pixels.data(), fw * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const host::Viewport v = host::Viewport::fit(w, h, keepAspect);
    const SDL_Rect to{v.x, v.y, v.width, v.height};
    SDL_RenderCopy(renderer_, frame_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

bool Window::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void Window::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Some window managers forget the size across full screen: give it back.
    if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void Window::grabKeyboard() {
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
}

void Window::windowedSize(int& width, int& height) const {
    if (!fullscreen()) SDL_GetWindowSize(window_, &width, &height);
    else width = windowedWidth_, height = windowedHeight_;
}

}  // namespace engine::desktop
