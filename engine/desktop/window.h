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
    /// Opens a resizable window of the design size; nullptr with `error` set when it cannot.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window's size in the pixels of its mouse events.
    void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
    /// Shows one frame of premultiplied ARGB pixels of the design size.
    void present(const std::vector<uint32_t>& pixels);

private:
    Window() = default;
    int width_ = 0, height_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
};

}  // namespace engine::desktop
