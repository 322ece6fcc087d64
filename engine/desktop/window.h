#pragma once
// The game's window: opened and closed with SDL, shows frames drawn on the CPU.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::desktop {

class Window {
public:
    /// Opens a resizable window showing frames of width x height, at first windowWidth x
    /// windowHeight or filling the screen; nullptr with `error` set when it cannot.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, int windowWidth,
                                        int windowHeight, bool fullscreen, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window's size in the pixels of its mouse events.
    void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
    /// Pixels per design px the frame is best drawn at: 2 once the window shows at least 1.5 times
    /// the design size on both sides, else 1.
    int frameScale() const;
    static int frameScale(int outputWidth, int outputHeight, int designWidth, int designHeight);
    /// Shows one frame of premultiplied ARGB pixels, `scale` times the design size, stretched
    /// over the window or kept at its shape with black bars.
    void present(const std::vector<uint32_t>& pixels, bool keepAspect, int scale = 1);

    bool fullscreen() const;
    /// Fills the screen or goes back to the window at the size it had.
    void setFullscreen(bool on);
    /// Keeps the keyboard's system shortcuts (switching windows and the like) in the window while
    /// it has the focus, where the system allows it: for a kiosk.
    void grabKeyboard();
    /// The window's size when it is not filling the screen.
    void windowedSize(int& width, int& height) const;
    /// How frames reach the screen and why, for the log.
    const std::string& presenting() const { return presenting_; }

private:
    Window() = default;
    int width_ = 0, height_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    int frameScale_ = 1;   // of frame_
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    std::string presenting_;
};

}  // namespace engine::desktop
