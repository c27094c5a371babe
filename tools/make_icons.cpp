// Draws the game's application icon into a folder, one PNG for each size
// the desktop's icon theme asks for: <size>x<size>/trandle.png at 32, 48,
// 64, 128 and 256 pixels (the install names them after the application
// id). The icon is a rounded square of the night sky over the graveyard
// grass, with the moon, a zombie's head rising from a lane and the hero's
// cross-hair on it, in the animation file's colours.
//
//   make_icons FOLDER
#include "RoundedRect.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;
constexpr int sizes[] = { 32, 48, 64, 128, 256 };

void rgb(cairo_t* cr, unsigned hex, double alpha = 1)
{
    cairo_set_source_rgba(cr, ((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha);
}

void circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
}

void drawSky(cairo_t* cr)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 16, 0, 240);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0x0b / 255.0, 0x10 / 255.0, 0x30 / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0x2a / 255.0, 0x35 / 255.0, 0x63 / 255.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    rgb(cr, 0xf4efc8);
    circle(cr, 190, 62, 26);
    cairo_fill(cr);
    rgb(cr, 0xd9d2a0);
    circle(cr, 182, 56, 6);
    circle(cr, 198, 72, 4);
    cairo_fill(cr);
}

void drawGround(cairo_t* cr)
{
    rgb(cr, 0x1c2b1f);
    cairo_rectangle(cr, 0, 176, 256, 80);
    cairo_fill(cr);
    // The lane the zombie comes up, with its lighter edges.
    rgb(cr, 0x4a3d30);
    cairo_rectangle(cr, 0, 196, 256, 30);
    cairo_fill(cr);
    rgb(cr, 0x7a6548);
    cairo_rectangle(cr, 0, 194, 256, 4);
    cairo_rectangle(cr, 0, 224, 256, 4);
    cairo_fill(cr);
}

void drawZombieHead(cairo_t* cr)
{
    // Shoulders in the shirt, then the head, tilted a little.
    rgb(cr, 0x5d6b4a);
    cairo_move_to(cr, 62, 214);
    cairo_curve_to(cr, 70, 176, 104, 166, 122, 166);
    cairo_curve_to(cr, 150, 166, 186, 176, 194, 214);
    cairo_close_path(cr);
    cairo_fill(cr);

    cairo_save(cr);
    cairo_translate(cr, 126, 124);
    cairo_rotate(cr, -0.12);
    rgb(cr, 0x6d9850);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.12);
    circle(cr, 3, 3, 52);
    cairo_restore(cr);
    cairo_fill(cr);
    rgb(cr, 0x8fbf6a);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.12);
    circle(cr, 0, 0, 50);
    cairo_restore(cr);
    cairo_fill(cr);

    // Hollow eyes, the left one larger, and a stitched mouth.
    rgb(cr, 0x0b1030);
    circle(cr, -19, -10, 13);
    circle(cr, 20, -8, 10);
    cairo_fill(cr);
    rgb(cr, 0xb3121b);
    circle(cr, -17, -9, 4);
    circle(cr, 21, -7, 3.5);
    cairo_fill(cr);
    rgb(cr, 0x0b1030);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -24, 28);
    cairo_line_to(cr, 24, 26);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 10, 19);
        cairo_line_to(cr, i * 10, 35);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawCrossHair(cairo_t* cr)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A dark rim under the yellow keeps it clear on the light head.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            rgb(cr, 0x0b1030, 0.8);
            cairo_set_line_width(cr, 16);
        } else {
            rgb(cr, 0xffe066);
            cairo_set_line_width(cr, 9);
        }
        circle(cr, 126, 118, 64);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            double dx = i == 0 ? 1 : i == 1 ? -1 : 0;
            double dy = i == 2 ? 1 : i == 3 ? -1 : 0;
            cairo_move_to(cr, 126 + dx * 44, 118 + dy * 44);
            cairo_line_to(cr, 126 + dx * 84, 118 + dy * 84);
        }
        cairo_stroke(cr);
    }
}

void drawIcon(cairo_t* cr)
{
    // The rounded square, with a light rim; everything else inside it.
    cairo_save(cr);
    roundedRect(cr, 16, 16, 224, 224, 44);
    cairo_clip(cr);
    drawSky(cr);
    drawGround(cr);
    drawZombieHead(cr);
    drawCrossHair(cr);
    cairo_restore(cr);
    roundedRect(cr, 16, 16, 224, 224, 44);
    rgb(cr, 0xc9a94a);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

bool writeIcon(const std::filesystem::path& path, int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 256.0, size / 256.0);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    for (int size : sizes) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path folder = std::filesystem::path(argv[1]) / name;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::fprintf(stderr, "make_icons: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
            return 1;
        }
        if (!writeIcon(folder / "trandle.png", size))
            return 1;
    }
    return 0;
}
