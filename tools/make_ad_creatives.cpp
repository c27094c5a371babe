// make_ad_creatives: draws the house advertisements that the advertising
// client shows in place of a network's, and writes their catalogue.
//
//     make_ad_creatives OUTPUT_FOLDER
//
// For each of our own made-up games it writes OUTPUT_FOLDER/<game>/ with
//     banner-320x50.png    phone banner, 2 pixels per point (640 x 100)
//     banner-728x90.png    tablet banner, 1 pixel per point (728 x 90)
//     fullscreen-480x320.png   phone screen, 2 pixels per point (960 x 640)
//     fullscreen-1024x768.png  tablet screen, 1 pixel per point
// and OUTPUT_FOLDER/ads.json, the catalogue with the default fill settings.
// The pixel scales are those of the devices the game pretends to be. Every
// creative carries a small "Ad" mark. Output is the same byte for byte on
// every run, so the committed files can be checked against a fresh run.

#include "FixedFontDrawing.h"
#include "RoundedRect.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr const char* fontFamily = "DejaVu Sans";

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned value)
{
    return { ((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0 };
}

void setColor(cairo_t* cr, Rgb c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// One made-up game: its name, a line about it, its colours and its emblem,
// drawn into a unit square (0..1 on both axes).
struct Game {
    std::string slug;
    std::string title;
    std::string tagline;
    Rgb skyTop;
    Rgb skyBottom;
    Rgb accent;
    Rgb ink;
    std::function<void(cairo_t*)> emblem;
};

// A hedgehog on the run: spiky back, round nose, speed lines.
void drawQuillo(cairo_t* cr)
{
    setColor(cr, hex(0xfff3d6), 0.9);
    cairo_set_line_width(cr, 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        double y = 0.52 + i * 0.1;
        cairo_move_to(cr, 0.06, y);
        cairo_line_to(cr, 0.24 - i * 0.04, y);
        cairo_stroke(cr);
    }
    setColor(cr, hex(0x7a3b12));
    cairo_move_to(cr, 0.26, 0.78);
    for (int i = 0; i <= 8; ++i) {
        double a = pi + i * pi / 8;
        double rOuter = 0.42;
        double rInner = 0.3;
        double aMid = a + pi / 16;
        cairo_line_to(cr, 0.58 + rOuter * std::cos(a), 0.78 + rOuter * std::sin(a));
        if (i < 8)
            cairo_line_to(cr, 0.58 + rInner * std::cos(aMid), 0.78 + rInner * std::sin(aMid));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xe8b27a));
    cairo_arc(cr, 0.82, 0.7, 0.12, 0, 2 * pi);
    cairo_fill(cr);
    setColor(cr, hex(0x222222));
    cairo_arc(cr, 0.93, 0.7, 0.035, 0, 2 * pi);
    cairo_fill(cr);
    cairo_arc(cr, 0.8, 0.64, 0.025, 0, 2 * pi);
    cairo_fill(cr);
}

// A lighthouse on a rock with its beam over the waves.
void drawBrambleport(cairo_t* cr)
{
    setColor(cr, hex(0xffe08a), 0.55);
    cairo_move_to(cr, 0.5, 0.26);
    cairo_line_to(cr, 0.98, 0.1);
    cairo_line_to(cr, 0.98, 0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xf4f1e8));
    cairo_move_to(cr, 0.4, 0.82);
    cairo_line_to(cr, 0.45, 0.3);
    cairo_line_to(cr, 0.55, 0.3);
    cairo_line_to(cr, 0.6, 0.82);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xc8402e));
    for (double y : { 0.42, 0.62 }) {
        cairo_rectangle(cr, 0.4, y, 0.2, 0.08);
        cairo_fill(cr);
    }
    setColor(cr, hex(0xffd34d));
    cairo_rectangle(cr, 0.45, 0.2, 0.1, 0.1);
    cairo_fill(cr);
    setColor(cr, hex(0xc8402e));
    cairo_move_to(cr, 0.42, 0.2);
    cairo_line_to(cr, 0.5, 0.1);
    cairo_line_to(cr, 0.58, 0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0x4fb3d9));
    cairo_move_to(cr, 0.0, 0.86);
    for (int i = 0; i < 4; ++i) {
        double x = i * 0.25;
        cairo_curve_to(cr, x + 0.06, 0.78, x + 0.19, 0.78, x + 0.25, 0.86);
    }
    cairo_line_to(cr, 1.0, 1.0);
    cairo_line_to(cr, 0.0, 1.0);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A mushroom cottage with a round door and a lit window.
void drawMossling(cairo_t* cr)
{
    setColor(cr, hex(0xf6ecd0));
    roundedRect(cr, 0.34, 0.48, 0.32, 0.4, 0.06);
    cairo_fill(cr);
    setColor(cr, hex(0xd8473c));
    cairo_move_to(cr, 0.1, 0.54);
    cairo_curve_to(cr, 0.12, 0.12, 0.88, 0.12, 0.9, 0.54);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xfff8e8));
    for (auto [x, y, r] : { std::tuple { 0.3, 0.38, 0.05 }, { 0.52, 0.27, 0.06 }, { 0.72, 0.4, 0.04 } }) {
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
    }
    setColor(cr, hex(0x6b4226));
    cairo_arc(cr, 0.5, 0.76, 0.07, pi, 2 * pi);
    cairo_line_to(cr, 0.57, 0.88);
    cairo_line_to(cr, 0.43, 0.88);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xffd34d));
    cairo_arc(cr, 0.5, 0.6, 0.04, 0, 2 * pi);
    cairo_fill(cr);
    setColor(cr, hex(0x3f7d3a));
    cairo_rectangle(cr, 0.05, 0.88, 0.9, 0.06);
    cairo_fill(cr);
}

const std::vector<Game>& games()
{
    static const std::vector<Game> list = {
        { "quillo-dash", "Quillo Dash", "Roll, leap and curl through the bramble hills!",
          hex(0x1f8a8a), hex(0x0d4f5c), hex(0xff9f1c), hex(0xffffff), drawQuillo },
        { "brambleport-tides", "Brambleport Tides", "Guide the ferries home before the storm.",
          hex(0x23335e), hex(0x0f1730), hex(0xffc94a), hex(0xfdf6e3), drawBrambleport },
        { "mossling-hollow", "Mossling Hollow", "Grow a cosy village under the old oak.",
          hex(0x7bbf5a), hex(0x2f6b35), hex(0xffe066), hex(0xfffdf2), drawMossling },
    };
    return list;
}

void fillSky(cairo_t* cr, const Game& game, double w, double h)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, game.skyTop.r, game.skyTop.g, game.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, game.skyBottom.r, game.skyBottom.g, game.skyBottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void drawEmblem(cairo_t* cr, const Game& game, double x, double y, double size)
{
    cairo_save(cr);
    roundedRect(cr, x, y, size, size, size * 0.18);
    setColor(cr, hex(0xffffff), 0.16);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size);
    game.emblem(cr);
    cairo_restore(cr);
}

// Sets the largest font size up to `size` at which `text` fits `width`.
double fitFont(cairo_t* cr, const std::string& text, double size, double width, cairo_font_weight_t weight)
{
    cairo_select_font_face(cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.x_advance > width && ext.x_advance > 0)
        size = std::floor(size * width / ext.x_advance * 10) / 10;
    cairo_set_font_size(cr, size);
    return size;
}

void drawText(cairo_t* cr, const std::string& text, double x, double baseline, Rgb color, bool centred = false)
{
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (centred)
        x -= ext.x_advance / 2;
    // A soft shadow keeps the words readable on every colour.
    setColor(cr, hex(0x000000), 0.35);
    cairo_move_to(cr, x + 1, baseline + 1);
    cairo_show_text(cr, text.c_str());
    setColor(cr, color);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

void drawButton(cairo_t* cr, const Game& game, const std::string& label, double x, double y, double w, double h)
{
    roundedRect(cr, x, y, w, h, h / 2);
    setColor(cr, game.accent);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff), 0.8);
    cairo_set_line_width(cr, std::max(1.0, h * 0.06));
    cairo_stroke(cr);
    fitFont(cr, label, h * 0.5, w * 0.8, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    setColor(cr, hex(0x1b1b1b));
    cairo_move_to(cr, x + (w - ext.x_advance) / 2, y + h / 2 - (ext.y_bearing + ext.height / 2));
    cairo_show_text(cr, label.c_str());
}

// The small "Ad" mark that tells the player this is an advertisement.
void drawAdMark(cairo_t* cr, double x, double y, double height)
{
    double width = height * 1.7;
    roundedRect(cr, x, y, width, height, height * 0.2);
    setColor(cr, hex(0xffd600));
    cairo_fill(cr);
    cairo_select_font_face(cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, height * 0.72);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "Ad", &ext);
    setColor(cr, hex(0x1b1b1b));
    cairo_move_to(cr, x + (width - ext.x_advance) / 2, y + height / 2 - (ext.y_bearing + ext.height / 2));
    cairo_show_text(cr, "Ad");
}

// A banner: emblem at the left, name and line in the middle, a button at
// the right; w and h in points.
void drawBanner(cairo_t* cr, const Game& game, double w, double h)
{
    fillSky(cr, game, w, h);
    double pad = h * 0.1;
    double emblem = h - 2 * pad;
    drawEmblem(cr, game, pad, pad, emblem);
    double buttonW = h * 1.7;
    double buttonH = h * 0.5;
    drawButton(cr, game, "PLAY", w - pad - buttonW, (h - buttonH) / 2, buttonW, buttonH);
    double textX = pad * 2 + emblem;
    double textW = w - textX - buttonW - pad * 3;
    fitFont(cr, game.title, h * 0.36, textW, CAIRO_FONT_WEIGHT_BOLD);
    drawText(cr, game.title, textX, h * 0.46, game.ink);
    fitFont(cr, game.tagline, h * 0.2, textW, CAIRO_FONT_WEIGHT_NORMAL);
    drawText(cr, game.tagline, textX, h * 0.78, game.ink);
    drawAdMark(cr, 1, 1, std::max(9.0, h * 0.2));
}

// A full screen: big emblem, name, line and button, centred; the top right
// corner stays clear for the close button that the client draws.
void drawFullScreen(cairo_t* cr, const Game& game, double w, double h)
{
    fillSky(cr, game, w, h);
    // Rays behind the emblem.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.34);
    setColor(cr, hex(0xffffff), 0.07);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, std::max(w, h), i * pi / 6, i * pi / 6 + pi / 12);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    double emblem = h * 0.4;
    drawEmblem(cr, game, (w - emblem) / 2, h * 0.12, emblem);
    fitFont(cr, game.title, h * 0.11, w * 0.85, CAIRO_FONT_WEIGHT_BOLD);
    drawText(cr, game.title, w / 2, h * 0.66, game.ink, true);
    fitFont(cr, game.tagline, h * 0.045, w * 0.85, CAIRO_FONT_WEIGHT_NORMAL);
    drawText(cr, game.tagline, w / 2, h * 0.75, game.ink, true);
    double buttonW = w * 0.34;
    double buttonH = h * 0.1;
    drawButton(cr, game, "PLAY FREE", (w - buttonW) / 2, h * 0.8, buttonW, buttonH);
    drawAdMark(cr, h * 0.025, h * 0.025, h * 0.05);
}

bool writeCreative(const std::filesystem::path& file, int pointsW, int pointsH, int scale,
                   const std::function<void(cairo_t*, double, double)>& draw)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pointsW * scale, pointsH * scale);
    cairo_t* cr = fixedFontDrawing(surface);
    cairo_scale(cr, scale, scale);
    draw(cr, pointsW, pointsH);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "make_ad_creatives: cannot write " << file.string() << ": " << cairo_status_to_string(status) << "\n";
        return false;
    }
    return true;
}

// The catalogue the advertising client reads: the games in the order in
// which unit identifiers are spread over them, and which units fill.
std::string catalogue()
{
    std::string out = "{\n";
    out += "  \"houseAds\": [";
    for (size_t i = 0; i < games().size(); ++i)
        out += (i ? ", \"" : "\"") + games()[i].slug + "\"";
    out += "],\n";
    out += "  \"banner\": \"fill\",\n";
    out += "  \"fullScreen\": \"fill\",\n";
    out += "  \"units\": {}\n";
    out += "}\n";
    return out;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_ad_creatives OUTPUT_FOLDER\n";
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    for (const Game& game : games()) {
        std::filesystem::path folder = out / game.slug;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::cerr << "make_ad_creatives: cannot make " << folder.string() << ": " << ec.message() << "\n";
            return 1;
        }
        auto banner = [&](cairo_t* cr, double w, double h) { drawBanner(cr, game, w, h); };
        auto full = [&](cairo_t* cr, double w, double h) { drawFullScreen(cr, game, w, h); };
        if (!writeCreative(folder / "banner-320x50.png", 320, 50, 2, banner)
            || !writeCreative(folder / "banner-728x90.png", 728, 90, 1, banner)
            || !writeCreative(folder / "fullscreen-480x320.png", 480, 320, 2, full)
            || !writeCreative(folder / "fullscreen-1024x768.png", 1024, 768, 1, full))
            return 1;
    }
    std::ofstream json(out / "ads.json", std::ios::binary);
    json << catalogue();
    if (!json) {
        std::cerr << "make_ad_creatives: cannot write " << (out / "ads.json").string() << "\n";
        return 1;
    }
    return 0;
}
