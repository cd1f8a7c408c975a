// The present paths: SDL's renderers and the window surface, with
// whole-number scaling and uploads of only what changed.
#include "platform/sdl/present.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kGameWidth = 650;
constexpr int kGameHeight = 480;

Rect Clip(Rect r, int width, int height) { return Intersect(r, Rect{0, 0, width, height}); }

// Through one of SDL's renderers: the picture lives in a streaming texture
// of game pixels that the renderer stretches onto the window. A renderer's
// back buffer is lost at every present, so each one draws it all again;
// only the upload is cut down to what changed.
class RendererPresenter : public Presenter {
public:
    RendererPresenter(SDL_Window* window, SDL_Renderer* renderer)
        : Presenter(window), renderer_(renderer) {}
    ~RendererPresenter() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    SDL_Renderer* Renderer() const { return renderer_; }

protected:
    void Put(const WindowView& view, Rect part, bool) override {
        const int w = view.Width(), h = view.Height();
        if (!texture_ || width_ != w || height_ != h) {
            if (texture_) SDL_DestroyTexture(texture_);
            // 0x00RRGGBB pixels, exactly the game's Colour values.
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, w, h);
            width_ = texture_ ? w : 0;
            height_ = texture_ ? h : 0;
            if (!texture_) return;
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
            part = Rect{0, 0, w, h};
        }
        for (const WindowView::Piece& p : view.Split(part)) {
            const SDL_Rect r{p.area.x, p.area.y, p.area.w, p.area.h};
            SDL_UpdateTexture(texture_, &r, p.from->Row(p.area.y - p.dy) + (p.area.x - p.dx),
                              p.from->Width() * 4);
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect place{0, 0, w * Scale(), h * Scale()};
        SDL_RenderCopy(renderer_, texture_, nullptr, &place);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Straight into the window's own surface, which SDL hands to the display
// by the rectangle (shared memory on X11): no renderer, no GL, and only
// the changed blocks are written and sent.
class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : Presenter(window) {}

    // Only surfaces whose pixels are the game's 0x00RRGGBB values: anything
    // else would need a conversion per pixel, which a renderer does better.
    static bool Usable(SDL_Window* window) {
        // SDL would back the surface with an OpenGL texture on X11, which on
        // a machine without a graphics card costs the start and every frame
        // a software rasteriser: ask for the plain shared-memory image.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* s = SDL_GetWindowSurface(window);
        return s && (s->format->format == SDL_PIXELFORMAT_RGB888 ||
                     s->format->format == SDL_PIXELFORMAT_ARGB8888);
    }

protected:
    void Put(const WindowView& view, Rect part, bool whole) override {
        // Fetched every time: SDL makes a new one when the window's size changed.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        const int s = Scale();
        if (whole) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            part = Rect{0, 0, view.Width(), view.Height()};
        }
        // The blocks that fit in the surface: a window shrunk a moment ago
        // may not hold the whole picture until the resize is handled.
        auto blocks = [&](Rect r) {
            return Clip(Rect{r.x * s, r.y * s, r.w * s, r.h * s}, surface->w, surface->h);
        };
        const Rect out = blocks(part);
        for (const WindowView::Piece& p : view.Split(part)) {
            const Rect piece = blocks(p.area);
            if (!piece.Empty()) Scaled(p, piece, *surface);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (whole) {
            SDL_UpdateWindowSurface(window_);
        } else if (!out.Empty()) {
            const SDL_Rect r{out.x, out.y, out.w, out.h};
            SDL_UpdateWindowSurfaceRects(window_, &r, 1);
        }
    }

private:
    // Writes the physical rectangle `out` from the game pixels under it, all
    // of them in `piece`: each source row is widened once and copied down s times.
    void Scaled(const WindowView::Piece& piece, Rect out, SDL_Surface& surface) const {
        const int s = Scale();
        auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
        const Uint32 opaque = surface.format->Amask;  // 0 where there is no alpha
        int y = out.y;
        while (y < out.y + out.h) {
            const int gy = y / s;
            auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::size_t>(y) * surface.pitch);
            const Colour* src = piece.from->Row(gy - piece.dy);
            // Source pixel by source pixel, each written s times; only the
            // first and last blocks may be cut by `out`.
            const int x0 = out.x, x1 = out.x + out.w;
            Uint32* dst = row + x0;
            if (s == 1 && opaque == 0) {
                std::memcpy(dst, src + (x0 - piece.dx), static_cast<std::size_t>(out.w) * 4);
            } else {
                for (int gx = x0 / s, x = x0; x < x1; ++gx) {
                    const Uint32 c = src[gx - piece.dx] | opaque;
                    const int blockEnd = std::min((gx + 1) * s, x1);
                    for (; x < blockEnd; ++x) *dst++ = c;
                }
            }
            // The other physical rows of this game row, as far as `out` goes.
            const int last = std::min((gy + 1) * s, out.y + out.h);
            for (int copy = y + 1; copy < last; ++copy) {
                std::memcpy(pixels + static_cast<std::size_t>(copy) * surface.pitch + out.x * 4,
                            row + out.x, static_cast<std::size_t>(out.w) * 4);
            }
            y = last;
        }
    }
};

bool Contains(std::string text, const char* word) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(word) != std::string::npos;
}

// True when the OpenGL driver behind a fresh renderer draws with the
// processor: then the renderer only adds a copy to what the surface does.
bool RastersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (!(info.flags & SDL_RENDERER_ACCELERATED)) return true;
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get || !SDL_GL_GetCurrentContext()) return false;  // not GL: believe the flag
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get(kGlRenderer);
    if (!name) return false;
    const std::string n = reinterpret_cast<const char*>(name);
    return Contains(n, "llvmpipe") || Contains(n, "softpipe") || Contains(n, "swrast") ||
           Contains(n, "software");
}

// A graphics card the kernel offers for rendering. Without one, trying
// the accelerated renderer only costs the start its GL set-up.
bool HasRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

const char* NameOf(PresentPath path) {
    switch (path) {
    case PresentPath::Accelerated: return "accelerated renderer";
    case PresentPath::Software: return "software renderer";
    case PresentPath::Surface: return "window surface";
    }
    return "?";
}

int FitScale(int width, int height) {
    return std::max(1, std::min(width / kGameWidth, height / kGameHeight));
}

void Presenter::SetScale(int scale) {
    if (scale != scale_) whole_ = true;
    scale_ = std::max(1, scale);
}

bool Presenter::Show(const WindowView& view, Rect changed) {
    if (view.Empty()) return false;
    if (view.Width() != shownWidth_ || view.Height() != shownHeight_) whole_ = true;
    const bool whole = whole_;
    const Rect part = whole ? Rect{0, 0, view.Width(), view.Height()}
                            : Clip(Union(pending_, changed), view.Width(), view.Height());
    whole_ = false;
    pending_ = Rect{};
    if (part.Empty()) return false;
    shownWidth_ = view.Width();
    shownHeight_ = view.Height();
    Put(view, part, whole);
    return true;
}

std::unique_ptr<Presenter> Presenter::Open(SDL_Window* window, PresentPath path) {
    switch (path) {
    case PresentPath::Surface:
        if (!SurfacePresenter::Usable(window)) return nullptr;
        return std::make_unique<SurfacePresenter>(window);
    case PresentPath::Accelerated:
    case PresentPath::Software: {
        const Uint32 flags =
            path == PresentPath::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
        if (!renderer) return nullptr;
        return std::make_unique<RendererPresenter>(window, renderer);
    }
    }
    return nullptr;
}

std::unique_ptr<Presenter> Presenter::OpenCheapest(SDL_Window* window) {
    if (HasRenderNode()) {
        auto accelerated = Open(window, PresentPath::Accelerated);
        if (accelerated &&
            !RastersInSoftware(static_cast<RendererPresenter&>(*accelerated).Renderer())) {
            return accelerated;
        }
    }
    for (PresentPath path : {PresentPath::Surface, PresentPath::Software, PresentPath::Accelerated}) {
        if (auto p = Open(window, path)) return p;
    }
    return nullptr;
}
