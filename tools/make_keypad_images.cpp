// Draws the on-screen keypad's key pictures into a folder (the bundle's
// resource/ folder): up.png, down.png and space.png at 64 by 64 pixels for phones and
// their 2x twins at 128 by 128 for tablets. A key is a dark, half clear
// rounded square with a light rim; Up and Down carry an arrow, Space (the
// fire key) a cross-hair.
//
//   make_keypad_images FOLDER
#include "RoundedRect.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

enum class Symbol { Up, Down, Fire };

// Draws one key on a 64 unit square; the context is scaled to the size.
void drawKey(cairo_t* cr, Symbol symbol)
{
    roundedRect(cr, 2, 2, 60, 60, 12);
    cairo_set_source_rgba(cr, 0.08, 0.1, 0.12, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.92, 0.95, 0.98, 0.9);
    cairo_stroke(cr);

    cairo_set_source_rgba(cr, 0.95, 0.97, 1.0, 0.95);
    switch (symbol) {
    case Symbol::Up:
    case Symbol::Down: {
        double dir = symbol == Symbol::Up ? -1 : 1;
        // Arrow head and shaft, pointing along dir.
        cairo_move_to(cr, 32, 32 + dir * 20);
        cairo_line_to(cr, 32 + 16, 32 + dir * 2);
        cairo_line_to(cr, 32 + 7, 32 + dir * 2);
        cairo_line_to(cr, 32 + 7, 32 - dir * 18);
        cairo_line_to(cr, 32 - 7, 32 - dir * 18);
        cairo_line_to(cr, 32 - 7, 32 + dir * 2);
        cairo_line_to(cr, 32 - 16, 32 + dir * 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
    case Symbol::Fire:
        cairo_set_line_width(cr, 3.5);
        cairo_arc(cr, 32, 32, 15, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, 32 + std::cos(a) * 8, 32 + std::sin(a) * 8);
            cairo_line_to(cr, 32 + std::cos(a) * 22, 32 + std::sin(a) * 22);
        }
        cairo_stroke(cr);
        cairo_arc(cr, 32, 32, 4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.45, 0.2, 1);
        cairo_fill(cr);
        break;
    }
}

bool writeKey(const std::filesystem::path& path, Symbol symbol, int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 64.0, size / 64.0);
    drawKey(cr, symbol);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_keypad_images: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_keypad_images FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct Key {
        const char* name;
        Symbol symbol;
    };
    bool ok = true;
    for (Key key : { Key { "up", Symbol::Up }, Key { "down", Symbol::Down }, Key { "space", Symbol::Fire } }) {
        ok = writeKey(folder / (std::string(key.name) + ".png"), key.symbol, 64) && ok;
        ok = writeKey(folder / (std::string(key.name) + "2x.png"), key.symbol, 128) && ok;
    }
    return ok ? 0 : 1;
}
