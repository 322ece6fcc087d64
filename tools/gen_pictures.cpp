// Draws the game's placeholder pictures from the manifests in assets/manifests/*.txt.
//
// One picture per line:  PATH WIDTH HEIGHT #RRGGBB SHAPE [LABEL...]
//   SHAPE: rect | round | circle | frame | none   ('#' starts a comment line)
// Pictures are written under the asset root; existing ones are kept unless --force is given.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 5 × 7 glyphs, one row per byte, bit 4 = leftmost column.
const std::map<char, std::array<uint8_t, 7>>& font() {
    // Built on the first call and shared after that. Letters are stored as capitals only, because
    // drawLabel folds case before the lookup. The '?' entry must stay: drawLabel falls back to it
    // and uses the result without another check.
    static const std::map<char, std::array<uint8_t, 7>> f = {
        {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
        {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
        {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
        {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
        {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
        {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
        {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
        {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
        {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
        {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
        {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
        {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
        {'-', {0, 0, 0, 31, 0, 0, 0}},       {'+', {0, 4, 4, 31, 4, 4, 0}},       {'!', {4, 4, 4, 4, 4, 0, 4}},
        {'?', {14, 17, 1, 2, 4, 0, 4}},      {'.', {0, 0, 0, 0, 0, 0, 4}},        {'<', {2, 4, 8, 16, 8, 4, 2}},
        {'>', {8, 4, 2, 1, 2, 4, 8}},        {'/', {1, 1, 2, 4, 8, 16, 16}},      {'_', {0, 0, 0, 0, 0, 0, 31}},
        {' ', {0, 0, 0, 0, 0, 0, 0}},
    };
    return f;
}

// Pixels lie row by row from the top, so px must hold w * h entries before set is called. Writes
// outside the picture are dropped, which lets drawLabel run past an edge.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;   // ARGB, straight alpha
    void set(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = c;
    }
};

// Nothing is masked, so each part must be 0 to 255 or it spills into its neighbours.
uint32_t argb(int a, int r, int g, int b) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Tests each pixel at its centre and leaves those outside the shape as they were, which is
// transparent on main's new canvas. A shape name that matches no branch is drawn as a rectangle.
void drawShape(Canvas& c, const std::string& shape, int r, int g, int b) {
    const int dr = r * 3 / 5, dg = g * 3 / 5, db = b * 3 / 5;   // a darker rim
    // A twentieth of the shorter side: 5 pixels for 200 × 100. Below 20 pixels the division gives
    // 0, so the minimum of 1 keeps a rim.
    const int rim = std::max(1, std::min(c.w, c.h) / 20);
    const double rad = std::min(c.w, c.h) * 0.25;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            bool inside = true, edge = false;
            if (shape == "circle") {
                // Scaling each axis by its own half size makes the border d = 1, so a picture that
                // is not square gets an ellipse.
                const double ex = (cx - c.w / 2.0) / (c.w / 2.0), ey = (cy - c.h / 2.0) / (c.h / 2.0);
                const double d = ex * ex + ey * ey;
                inside = d <= 1.0;
                // Compared squared, as d is: a 100-pixel circle has rim 5, so the rim starts at 1
                // - 5/50 = 0.9, or d above 0.81.
                edge = d > std::pow(1.0 - double(rim) / (std::min(c.w, c.h) / 2.0), 2);
            } else if (shape == "round") {
                // Distance past the centre of the nearest corner arc, 0 between the arcs. At 100 ×
                // 100 the radius is 25: pixel (3, 3) has 21.5 on both axes, and 924.5 exceeds 625,
                // so it stays clear; pixel (10, 10) gives 420.5, inside but beyond 20 squared, so
                // it is rim.
                const double qx = std::max({rad - cx, cx - (c.w - rad), 0.0});
                const double qy = std::max({rad - cy, cy - (c.h - rad), 0.0});
                inside = qx * qx + qy * qy <= rad * rad;
                edge = x < rim || y < rim || x >= c.w - rim || y >= c.h - rim ||
                       qx * qx + qy * qy > (rad - rim) * (rad - rim);
            } else if (shape == "frame") {
                // The band is two rims wide and all of it counts as edge, so a frame shows only
                // the darker colour around a clear middle.
                edge = x < rim * 2 || y < rim * 2 || x >= c.w - rim * 2 || y >= c.h - rim * 2;
                inside = edge;
            } else if (shape == "none") {
                inside = false;
            } else {
                edge = x < rim || y < rim || x >= c.w - rim || y >= c.h - rim;
            }
            if (inside) c.set(x, y, edge ? argb(255, dr, dg, db) : argb(255, r, g, b));
        }
}

void drawLabel(Canvas& c, const std::string& text, int r, int g, int b) {
    if (text.empty()) return;
    std::vector<std::string> lines;
    std::istringstream ss(text);
    for (std::string l; std::getline(ss, l, '|');) lines.push_back(l);
    size_t longest = 0;
    for (const auto& l : lines) longest = std::max(longest, l.size());
    const int cell = std::max(1, std::min(int(c.w * 0.9) / int(longest * 6), int(c.h * 0.8) / int(lines.size() * 9)));
    // Weighted brightness, green counting most: yellow (255, 255, 0) gives 225 and gets dark ink,
    // pure blue gives 29 and gets white.
    const bool light = (r * 299 + g * 587 + b * 114) / 1000 > 140;
    const uint32_t ink = light ? argb(255, 40, 30, 50) : argb(255, 255, 255, 255);
    const int total = int(lines.size()) * 9 * cell - 2 * cell;
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::string& l = lines[li];
        // Adding one cell back leaves the gap after the last character out of the centring: "PLAY"
        // at cell 8 is 184 wide and starts at 58 on a width of 300.
        const int x0 = (c.w - int(l.size()) * 6 * cell + cell) / 2;
        const int y0 = (c.h - total) / 2 + int(li) * 9 * cell;
        for (size_t k = 0; k < l.size(); ++k) {
            // The cast matters because toupper is undefined for the negative values a signed char
            // can hold.
            auto it = font().find(char(std::toupper(static_cast<unsigned char>(l[k]))));
            if (it == font().end()) it = font().find('?');
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (it->second[size_t(row)] & (16 >> col))
                        for (int dy = 0; dy < cell; ++dy)
                            for (int dx = 0; dx < cell; ++dx)
                                c.set(x0 + int(k) * 6 * cell + col * cell + dx, y0 + row * cell + dy, ink);
        }
    }
}

bool save(const Canvas& c, const fs::path& out) {
    // This format matches the packing in argb, so pixels are copied without conversion.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // Copied row by row because the surface's pitch may be longer than the width in bytes.
    for (int y = 0; y < c.h; ++y)
        std::copy_n(c.px.begin() + long(y) * c.w, c.w,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    const bool ok = IMG_SavePNG(s, out.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = "assets";
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--force") force = true;
        else root = a;
    }
    int written = 0, bad = 0;
    std::vector<fs::path> manifests;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root / "manifests", ec))
        if (e.path().extension() == ".txt") manifests.push_back(e.path());
    // Directory order is unspecified. Sorting settles which manifest wins when two name the same
    // picture: the first normally, the last with --force.
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& m : manifests) {
        std::ifstream in(m);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream ls(line);
            std::string path, colour, shape, label, word;
            int w = 0, h = 0;
            if (!(ls >> path >> w >> h >> colour >> shape) || w <= 0 || h <= 0 || w > 4096 || h > 4096 ||
                colour.size() != 7 || colour[0] != '#') {
                std::cerr << m.string() << ":" << n << ": expected PATH WIDTH HEIGHT #RRGGBB SHAPE [LABEL]\n";
                ++bad;
                continue;
            }
            while (ls >> word) label += (label.empty() ? "" : " ") + word;
            const fs::path out = root / path;
            // Checked after the line is validated, so a malformed line is reported even if its
            // picture exists.
            if (!force && fs::exists(out)) continue;
            const unsigned long rgb = std::stoul(colour.substr(1), nullptr, 16);
            // For #FF8000 this gives 255, 128 and 0.
            const int r = int(rgb >> 16 & 255), g = int(rgb >> 8 & 255), b = int(rgb & 255);
            Canvas c{w, h, std::vector<uint32_t>(size_t(w) * size_t(h), 0)};
            drawShape(c, shape, r, g, b);
            drawLabel(c, label, r, g, b);
            if (save(c, out)) ++written;
            else {
                std::cerr << out.string() << ": cannot write\n";
                ++bad;
            }
        }
    }
    std::cout << written << " pictures written\n";
    // A bad line or failed write does not stop the rest; it only turns the exit status to 1.
    return bad ? 1 : 0;
}
