#include "engine/desktop/window.h"

namespace engine::desktop {

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& error) {
    std::unique_ptr<Window> w(new Window);
    w->width_ = width;
    w->height_ = height;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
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

void Window::present(const std::vector<uint32_t>& pixels) {
    SDL_UpdateTexture(frame_, nullptr, pixels.data(), width_ * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::desktop
