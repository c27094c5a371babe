// Writes the content of the more-games lists: one catalogue per promotion
// application key (assets/promotion/<key>.json), an icon per game
// (assets/promotion/icons/<slug>.png) and the two bundle pictures the lists
// show while an icon loads and when nothing could be loaded
// (assets/bundle/um_placeholder.png, assets/bundle/um_no_network.png).
//
// Every game here is made up for this project. The output is the same byte
// for byte on every run: no clock, no randomness, fixed font options.
//
//   make_promotion <assets folder> <pop-up key> <full-list key>

#include "FixedFontDrawing.h"
#include "RoundedRect.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Picks the shape drawn in the upper right of a game's icon; motifPath traces each of the six
// kinds.
enum class Motif { Circle, Triangle, Diamond, Star, Wave, Bolt };

// One catalogue entry. The title yields the slug (icon file name and URL path) and the icon's
// initials, line becomes the record's ad_words, and motif picks the icon shape.
struct Game {
    const char* title;
    const char* line;
    Motif motif;
};

// The catalogue, in the pop-up's order.
const std::vector<Game> games = {
    { "Pebblewick Rally", "Race pebble carts down the mossy hills of Pebblewick.", Motif::Circle },
    { "Sorrel Skies", "Glide a paper kite over forty windy valleys.", Motif::Wave },
    { "Tinderhollow Tactics", "Outwit the lantern goblins, one square at a time.", Motif::Diamond },
    { "Brambleback Bounce", "Bounce a hedgehog from bramble to bramble.", Motif::Circle },
    { "Cinderfen Cooks", "Serve soup to a queue of hungry marsh trolls.", Motif::Star },
    { "Quollway Express", "Lay the tracks before the night train arrives.", Motif::Bolt },
    { "Marrowlight Maze", "Find the way out before the candle burns down.", Motif::Diamond },
    { "Fernwhistle Farm", "Grow whistling ferns and trade them at the fair.", Motif::Wave },
    { "Glimmerdune Golf", "Putt across shifting dunes under two moons.", Motif::Circle },
    { "Hobnail Heist", "Sneak past the clockwork guards of the old mill.", Motif::Triangle },
    { "Inkwell Islands", "Sail between islands drawn in wet ink.", Motif::Wave },
    { "Juniper Jetpack", "Fly a rusty jetpack through the juniper woods.", Motif::Bolt },
    { "Kettlecrag Kart", "Drift round the cliffs of Kettlecrag at full steam.", Motif::Bolt },
    { "Lumenmoss Lanes", "Light every lane of the cave with glowing moss.", Motif::Star },
    { "Mizzlemoor Mysteries", "Solve the riddles hidden in the foggy moor.", Motif::Diamond },
    { "Nettlebrook Ninjas", "Leap the brook without touching a single nettle.", Motif::Triangle },
    { "Orchardine Orbit", "Keep the apple moons in orbit around the tree.", Motif::Circle },
    { "Pumicepeak Pinball", "Pinball on the slopes of a sleepy volcano.", Motif::Circle },
    { "Quarrystone Quest", "Dig for the seven lost stones of the quarry.", Motif::Diamond },
    { "Rushwillow Rowing", "Row your crew to the finish through the reeds.", Motif::Wave },
    { "Saltmarrow Sailing", "Chart the salt flats in a sand-sailing boat.", Motif::Triangle },
    { "Thistledown Towers", "Stack towers of thistledown before the wind blows.", Motif::Triangle },
    { "Umberfield Uprising", "Lead the scarecrows against the crow king.", Motif::Star },
    { "Vesperglen Volley", "Keep the ball up as the evening bells ring.", Motif::Circle },
    { "Wicklehurst Wizards", "Duel with spells drawn by your own finger.", Motif::Star },
    { "Yarrowgate Yachts", "Race model yachts on the castle moat.", Motif::Wave },
    { "Zephyrcombe Zoo", "Build a zoo for creatures of the west wind.", Motif::Circle },
    { "Amberquill Arcade", "Ten tiny arcade games in one amber cabinet.", Motif::Star },
    { "Bristlecone Bakery", "Bake pine-cone pies for the forest folk.", Motif::Triangle },
    { "Copperfen Climb", "Climb the copper towers before the tide comes in.", Motif::Triangle },
    { "Dewlap Dungeon", "Crawl a dungeon where every door is a frog.", Motif::Diamond },
    { "Emberwick Escape", "Escape the candle factory before closing time.", Motif::Bolt },
    { "Flintmarsh Fishing", "Fish the marsh for glowing flint eels.", Motif::Wave },
    { "Gorsehaven Gardens", "Plant a garden that blooms only at night.", Motif::Star },
    { "Hollowspire Hockey", "Ice hockey on a frozen lake inside a mountain.", Motif::Circle },
    { "Ivyreach Invaders", "Hold the garden wall against the ivy beetles.", Motif::Bolt },
    { "Jotterby Jumble", "Unscramble the words before the ink dries.", Motif::Diamond },
    { "Knapweed Knights", "Joust on bumblebees across the meadow.", Motif::Triangle },
    { "Larkspur Lagoon", "Dive the lagoon for songs the larks forgot.", Motif::Wave },
    { "Mallowmere Miners", "Mine marshmallow seams under the lake.", Motif::Diamond },
    { "Nookwhistle Nights", "Catch fireflies in the lanes of Nookwhistle.", Motif::Star },
    { "Oxlip Outpost", "Keep the mountain outpost stocked all winter.", Motif::Bolt },
    { "Pipsqueak Patrol", "Lead the mouse guard on its nightly rounds.", Motif::Triangle },
};

// Lower-cases ASCII capitals, keeps lower-case letters and digits, and turns each run of any other
// characters into a single hyphen, never a leading one; "Pebblewick Rally" gives
// "pebblewick-rally". Two titles with the same slug would map to one icon file and one URL.
std::string slugOf(const std::string& title)
{
    std::string slug;
    for (char c : title) {
        if (c >= 'A' && c <= 'Z')
            slug += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug += c;
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    return slug;
}

std::string initialsOf(const std::string& title)
{
    std::string initials;
    // True at the start and right after each space, so only the first letter of a word can count,
    // and only when it is a capital.
    bool start = true;
    for (char c : title) {
        if (start && c >= 'A' && c <= 'Z')
            initials += c;
        // Set after the test, so the flag describes the character that follows.
        start = c == ' ';
    }
    // Keeps at most the first two capitals: "Mizzlemoor Mysteries" gives "MM"; substr also copes
    // with a title that yields fewer than two.
    return initials.substr(0, 2);
}

// Components are in the 0 to 1 range that cairo's colour calls take.
struct Rgb {
    double r, g, b;
};

// A colour on the hue wheel, fixed lightness and saturation.
Rgb hue(double degrees, double lightness)
{
    // Hue, saturation and lightness to RGB with saturation fixed at 0.6; h counts 60-degree
    // sectors. Example: 137.5 degrees, lightness 0.62 gives h 2.29, c 0.456, x 0.133, m 0.392, so
    // sector 2 yields (0.392, 0.848, 0.525).
    double h = std::fmod(degrees, 360.0) / 60.0;
    double s = 0.6;
    double c = (1 - std::fabs(2 * lightness - 1)) * s;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = lightness - c / 2;
    // Sectors run round the wheel from red through yellow, green, cyan and blue to magenta.
    std::array<Rgb, 6> sector = { { { c, x, 0 }, { x, c, 0 }, { 0, c, x }, { 0, x, c }, { x, 0, c }, { c, 0, x } } };
    // The whole part of h selects the 60-degree sector; m then lifts all three channels to the
    // requested lightness.
    Rgb out = sector[static_cast<int>(h) % 6];
    return { out.r + m, out.g + m, out.b + m };
}

// Only builds the path around (cx, cy) reaching about r from the centre; the caller chooses the
// source and fills.
void motifPath(cairo_t* cr, Motif motif, double cx, double cy, double r)
{
    switch (motif) {
    case Motif::Circle:
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        break;
    case Motif::Triangle:
        cairo_move_to(cr, cx, cy - r);
        // 0.87 and 0.5 are about sin and cos of 60 degrees, so the three corners lie on the circle
        // of radius r.
        cairo_line_to(cr, cx + r * 0.87, cy + r * 0.5);
        cairo_line_to(cr, cx - r * 0.87, cy + r * 0.5);
        cairo_close_path(cr);
        break;
    case Motif::Diamond:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r, cy);
        cairo_close_path(cr);
        break;
    case Motif::Star:
        // Ten points 36 degrees apart, starting straight up, alternating between radius r and 0.45
        // r, make a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5;
            double rr = i % 2 == 0 ? r : r * 0.45;
            if (i == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    case Motif::Wave:
        // An S-curve across the middle, then down to the bottom corners of the bounding square, so
        // the filled part lies below the wave.
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r / 2, cy - r, cx, cy - r, cx, cy);
        cairo_curve_to(cr, cx, cy + r, cx + r / 2, cy + r, cx + r, cy);
        cairo_line_to(cr, cx + r, cy + r);
        cairo_line_to(cr, cx - r, cy + r);
        cairo_close_path(cr);
        break;
    case Motif::Bolt:
        // Six corners zigzag from the top right down to the bottom left and back, giving a
        // lightning bolt.
        cairo_move_to(cr, cx + r * 0.2, cy - r);
        cairo_line_to(cr, cx - r * 0.6, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.05, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.25, cy + r);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.2);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
        cairo_close_path(cr);
        break;
    }
}

// Centres only horizontally; baseline is the y of the text's baseline, not its middle. The text
// takes the source colour already set.
void centredText(cairo_t* cr, const std::string& text, double cx, double baseline, double size)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // x_advance is how far the pen moves, so starting half of it left of cx centres the run.
    cairo_move_to(cr, cx - extents.x_advance / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

bool writePng(cairo_surface_t* surface, const fs::path& file)
{
    // Finishes any pending drawing on the surface before its pixels are read; the caller still
    // owns and destroys the surface.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "make_promotion: cannot write " << file.string() << '\n';
        return false;
    }
    return true;
}

// Side in pixels of every game icon and of the placeholder.
constexpr int iconSize = 48;

bool writeIcon(const Game& game, size_t index, const fs::path& file)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iconSize, iconSize);
    cairo_t* cr = fixedFontDrawing(surface);
    // Steps of 137.5 degrees give icons 0, 1, 2 and 3 the hues 0, 137.5, 275 and 52.5 (412.5
    // wrapped by hue).
    double h = index * 137.5; // golden-angle steps keep neighbouring icons apart
    Rgb top = hue(h, 0.62);
    Rgb bottom = hue(h + 40, 0.38);
    // Runs diagonally from the top-left to the bottom-right corner, from the lighter colour to the
    // darker one turned a further 40 degrees.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, iconSize, iconSize);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    // Pixels outside the rounded corners stay clear, since a new ARGB32 surface starts fully
    // transparent.
    roundedRect(cr, 0, 0, iconSize, iconSize, 9);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);

    // At 48 pixels the motif sits at (32.64, 15.36) with radius 10.56, drawn in white at 45
    // percent opacity.
    motifPath(cr, game.motif, iconSize * 0.68, iconSize * 0.32, iconSize * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);

    // The dark copy goes down first, one pixel right and down, so the white initials drawn next
    // sit on top of it; the baseline is 41.28.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    centredText(cr, initialsOf(game.title), iconSize / 2.0 + 1, iconSize * 0.86 + 1, 19);
    cairo_set_source_rgb(cr, 1, 1, 1);
    centredText(cr, initialsOf(game.title), iconSize / 2.0, iconSize * 0.86, 19);

    // The context is released first; the surface must live until writePng has read it.
    cairo_destroy(cr);
    bool ok = writePng(surface, file);
    cairo_surface_destroy(surface);
    return ok;
}

// The icon shown until a game's own icon has loaded: a grey tile with a
// simple picture frame.
bool writePlaceholder(const fs::path& file)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iconSize, iconSize);
    cairo_t* cr = fixedFontDrawing(surface);
    roundedRect(cr, 0, 0, iconSize, iconSize, 9);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.87);
    cairo_fill(cr);
    // A 26 by 22 frame outline; the hills and the sun below are filled in the same grey.
    roundedRect(cr, 11, 13, 26, 22, 3);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.65);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 13, 33);
    cairo_line_to(cr, 21, 23);
    cairo_line_to(cr, 27, 29);
    cairo_line_to(cr, 30, 26);
    cairo_line_to(cr, 35, 33);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 30, 19, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    bool ok = writePng(surface, file);
    cairo_surface_destroy(surface);
    return ok;
}

// The picture of the lists' failed state: a cloud struck through.
bool writeNoNetwork(const fs::path& file)
{
    // Wider than tall, unlike the square icons.
    constexpr int width = 64;
    constexpr int height = 36;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = fixedFontDrawing(surface);
    cairo_new_path(cr);
    // Three arcs chain into the cloud: the left lobe from bottom to top, the top lobe from left to
    // right, then the right lobe from top to bottom; close_path draws the flat base from (42, 31)
    // back to (22, 31).
    cairo_arc(cr, 22, 22, 9, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, 31, 13, 10, M_PI, 2 * M_PI);
    cairo_arc(cr, 42, 22, 9, 3 * M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    // fill_preserve keeps the outline so the stroke that follows can trace it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.48);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Round caps soften the ends of the red slash from the lower left to the upper right.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.18);
    cairo_move_to(cr, 17, 33);
    cairo_line_to(cr, 47, 3);
    cairo_stroke(cr);
    cairo_destroy(cr);
    bool ok = writePng(surface, file);
    cairo_surface_destroy(surface);
    return ok;
}

// Accepts exactly 24 characters of lower-case hexadecimal; capitals and any other length are
// rejected. The key becomes a catalogue file name.
bool isAppKey(const std::string& key)
{
    if (key.size() != 24)
        return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// A catalogue lists every game; the full list shows them in the opposite
// order from the pop-up, so the two lists do not open alike.
bool writeCatalogue(const fs::path& file, bool reversed)
{
    // ordered_json keeps each record's keys in insertion order, part of the byte-for-byte
    // repeatable output.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (size_t i = 0; i < games.size(); ++i) {
        // With reversed set, i = 0 picks the last game and the final i picks the first.
        const Game& game = games[reversed ? games.size() - 1 - i : i];
        std::string slug = slugOf(game.title);
        // The icon path is relative to the promotion folder and matches the file main writes for
        // each game.
        records.push_back({
            { "title", game.title },
            { "ad_words", game.line },
            { "icon", "icons/" + slug + ".png" },
            { "url", "https://games.example.org/" + slug },
        });
    }
    // Binary mode stops newline translation, so the file bytes match on every platform; dump(2)
    // indents by two spaces.
    std::ofstream out(file, std::ios::binary);
    out << records.dump(2) << '\n';
    // Checked after writing, so a file that failed to open is reported here as well.
    if (!out) {
        std::cerr << "make_promotion: cannot write " << file.string() << '\n';
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    // Exit code 2 marks bad arguments; 1 marks a failure to create folders or write files.
    if (argc != 4) {
        std::cerr << "usage: make_promotion <assets folder> <pop-up key> <full-list key>\n";
        return 2;
    }
    fs::path assets = argv[1];
    std::string popupKey = argv[2];
    std::string listKey = argv[3];
    // Each key names its own catalogue, so equal keys would make the full list overwrite the
    // pop-up's file.
    if (!isAppKey(popupKey) || !isAppKey(listKey) || popupKey == listKey) {
        std::cerr << "make_promotion: the two application keys must be distinct and 24 lower-case hex digits each\n";
        return 2;
    }

    std::error_code ec;
    // The error_code form reports failure through ec instead of throwing; folders that already
    // exist are left alone.
    fs::create_directories(assets / "promotion" / "icons", ec);
    fs::create_directories(assets / "bundle", ec);
    if (ec) {
        std::cerr << "make_promotion: cannot create the folders under " << assets.string() << ": " << ec.message() << '\n';
        return 1;
    }

    // The && chain stops at the first failure: both catalogues, then the icons in catalogue order,
    // then the two bundle pictures.
    bool ok = writeCatalogue(assets / "promotion" / (popupKey + ".json"), false)
        && writeCatalogue(assets / "promotion" / (listKey + ".json"), true);
    for (size_t i = 0; ok && i < games.size(); ++i)
        ok = writeIcon(games[i], i, assets / "promotion" / "icons" / (slugOf(games[i].title) + ".png"));
    ok = ok && writePlaceholder(assets / "bundle" / "um_placeholder.png")
        && writeNoNetwork(assets / "bundle" / "um_no_network.png");
    return ok ? 0 : 1;
}
