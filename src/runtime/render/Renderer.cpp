#include "runtime/render/Renderer.h"

#include "runtime/artwork/PathHitTest.h"

#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig, which cairo asks for the text font, keeps allocations for the
// life of the process and never frees them. Leak checks in sanitizer builds
// are about our own code, so LeakSanitizer is told to pass over those.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace runtime {

namespace {

// The font every text field is drawn with: installed with the project's
// dependencies, so no machine substitutes another face.
constexpr const char* textFont = "DejaVu Sans";
// The runtime keeps two pixels between a text field's border and its text.
constexpr double textGutter = 2;

// One of a colour's red (16), green (8) or blue (0) components, 0 to 1.
double component(const Color& color, int shift)
{
    return ((color.rgb >> shift) & 0xFF) / 255.0;
}

void setSourceColor(cairo_t* cr, const Color& color)
{
    cairo_set_source_rgba(cr, component(color, 16), component(color, 8), component(color, 0), color.alpha);
}

cairo_matrix_t toCairo(const Matrix& m)
{
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return cm;
}

// Makes the context's source the paint. Returns false for no paint.
bool setSourcePaint(cairo_t* cr, const Paint& paint)
{
    switch (paint.kind) {
    case Paint::Kind::None:
        return false;
    case Paint::Kind::Solid:
        setSourceColor(cr, paint.color);
        return true;
    case Paint::Kind::Linear:
    case Paint::Kind::Radial:
        break;
    }
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::Linear
        ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
        : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.from.x, paint.from.y, paint.radius);
    for (const auto& stop : paint.stops) {
        const Color& c = stop.color;
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, component(c, 16), component(c, 8), component(c, 0), c.alpha);
    }
    // Beyond its ends a gradient keeps its end colours, as the runtime's
    // default spread does.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    return true;
}

// Splits text into the lines the field shows: at line breaks, and, in a
// box tall enough for more than one line, at the last space that keeps a
// line inside the box's width.
std::vector<std::string> layoutLines(cairo_t* cr, const std::string& text, double boxWidth, bool wrap)
{
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (true) {
        size_t end = rest.find_first_of("\r\n");
        std::string_view paragraph = rest.substr(0, end);
        if (!wrap) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
                std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
                cairo_text_extents_t extents;
                cairo_text_extents(cr, candidate.c_str(), &extents);
                if (!line.empty() && extents.x_advance > boxWidth) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (space == std::string_view::npos)
                    break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string_view::npos)
            break;
        // A CR LF pair is one break.
        size_t skip = (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
        rest = rest.substr(end + skip);
    }
    return lines;
}

}

Renderer::Renderer()
    : m_fontOptions(cairo_font_options_create())
{
    // Fixed options instead of the desktop's font settings, so text looks
    // the same everywhere.
    cairo_font_options_set_antialias(m_fontOptions, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(m_fontOptions, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(m_fontOptions, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(m_fontOptions, CAIRO_SUBPIXEL_ORDER_DEFAULT);
}

Renderer::~Renderer()
{
    cairo_font_options_destroy(m_fontOptions);
}

Matrix Renderer::stageTransform(const Stage& stage, double width, double height)
{
    double stageWidth = stage.stageWidth() > 0 ? stage.stageWidth() : 1;
    double stageHeight = stage.stageHeight() > 0 ? stage.stageHeight() : 1;
    double sx = width / stageWidth;
    double sy = height / stageHeight;
    const std::string& mode = stage.scaleMode();
    if (mode == StageScaleMode::EXACT_FIT)
        return { sx, 0, 0, sy, 0, 0 };

    double scale = 1;
    if (mode == StageScaleMode::NO_BORDER)
        scale = std::max(sx, sy);
    else if (mode == StageScaleMode::NO_SCALE)
        scale = 1;
    else
        scale = std::min(sx, sy);

    // The align letters pin the stage to a side; without a letter for an
    // axis the stage is centred on it.
    const std::string& align = stage.align();
    auto place = [&](char low, char high, double free) {
        if (align.find(low) != std::string::npos)
            return 0.0;
        if (align.find(high) != std::string::npos)
            return free;
        return free / 2;
    };
    double tx = place('L', 'R', width - stageWidth * scale);
    double ty = place('T', 'B', height - stageHeight * scale);
    return { scale, 0, 0, scale, tx, ty };
}

DrawList Renderer::drawList(const Stage& stage, bool showsStage, int width, int height) const
{
    // A hidden stage is not looked at: its list stays empty.
    if (!showsStage)
        return {};
    return DrawList::build(stage, stageTransform(stage, width, height), width, height);
}

std::vector<PixelRect> Renderer::renderChanged(const Stage& stage, cairo_t* cr, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    bool showsStage = !m_overlay || m_overlay->showsStage();
    DrawList list = drawList(stage, showsStage, width, height);
    // The overlay is asked every frame, so that what it compares with is
    // always the last frame.
    std::vector<PixelRect> overlay = overlayChanges(width, height);

    const Kept& kept = m_kept;
    bool whole = !kept.valid || kept.width != width || kept.height != height || kept.background.rgb != m_background.rgb
        || kept.background.alpha != m_background.alpha || kept.screenWidth != m_screenWidth
        || kept.screenHeight != m_screenHeight || kept.showsStage != showsStage;
    std::vector<PixelRect> changed;
    if (whole) {
        changed.push_back({ 0, 0, width, height });
    } else {
        if (showsStage)
            changed = list.changedSince(kept.list);
        changed.insert(changed.end(), overlay.begin(), overlay.end());
    }

    // The rows the changes touch, in bands across the whole frame; rows
    // that overlap or touch make one band. Never narrower rectangles:
    // where a clip's left or right edge cuts a shape, cairo's rasteriser
    // shades the shape's edge pixels in the rows there up to a few levels
    // differently from a whole frame's, while a clip's top and bottom
    // change nothing but which rows are drawn.
    std::vector<std::pair<int, int>> rows;
    for (const auto& area : changed) {
        int top = std::max(area.y, 0), bottom = std::min(area.y + area.height, height);
        if (area.width > 0 && std::max(area.x, 0) < std::min(area.x + area.width, width) && top < bottom)
            rows.push_back({ top, bottom });
    }
    std::sort(rows.begin(), rows.end());
    std::vector<PixelRect> repainted;
    for (const auto& [top, bottom] : rows) {
        if (!repainted.empty() && top <= repainted.back().y + repainted.back().height) {
            PixelRect& band = repainted.back();
            band.height = std::max(band.height, bottom - band.y);
        } else {
            repainted.push_back({ 0, top, width, bottom - top });
        }
    }
    for (const auto& band : repainted)
        paint(list, cr, width, height, band);

    m_kept = { true, width, height, m_background, m_screenWidth, m_screenHeight, showsStage, std::move(list) };
    return repainted;
}

void Renderer::render(const Stage& stage, cairo_t* cr, int width, int height) const
{
    if (width <= 0 || height <= 0)
        return;
    paint(drawList(stage, !m_overlay || m_overlay->showsStage(), width, height), cr, width, height, { 0, 0, width, height });
}

void Renderer::paint(const DrawList& list, cairo_t* cr, int width, int height, const PixelRect& area) const
{
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    setSourceColor(cr, m_background);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_font_options(cr, m_fontOptions);

    auto wanted = [&](const PixelRect& bounds) {
        return bounds.x < area.x + area.width && area.x < bounds.x + bounds.width && bounds.y < area.y + area.height
            && area.y < bounds.y + bounds.height;
    };
    // The list's transforms start from the surface's origin, wherever the
    // context's own transform puts it.
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    const auto& steps = list.steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        const DrawList::Step& step = steps[i];
        switch (step.kind) {
        case DrawList::Step::Kind::BeginGroup:
            if (!wanted(step.bounds)) {
                i = step.end;
                break;
            }
            // The group covers only what its content can touch, not the
            // whole surface: cairo sizes a group by the clip.
            cairo_save(cr);
            cairo_set_matrix(cr, &base);
            cairo_rectangle(cr, step.bounds.x, step.bounds.y, step.bounds.width, step.bounds.height);
            cairo_clip(cr);
            cairo_push_group(cr);
            break;
        case DrawList::Step::Kind::EndGroup:
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, step.alpha);
            cairo_restore(cr);
            break;
        default:
            if (!wanted(step.bounds))
                break;
            cairo_save(cr);
            cairo_matrix_t m = toCairo(step.matrix);
            cairo_matrix_multiply(&m, &m, &base);
            cairo_set_matrix(cr, &m);
            drawStep(step, cr);
            cairo_restore(cr);
            break;
        }
    }
    cairo_set_matrix(cr, &base);
    drawOverlay(cr, width, height);
    cairo_restore(cr);
}

void Renderer::drawOverlay(cairo_t* cr, int width, int height) const
{
    if (!m_overlay)
        return;
    double pointsWide = m_screenWidth > 0 ? m_screenWidth : width;
    double pointsHigh = m_screenHeight > 0 ? m_screenHeight : height;
    double pixelsPerPoint = width / pointsWide;
    cairo_save(cr);
    cairo_scale(cr, pixelsPerPoint, height / pointsHigh);
    m_overlay->draw(cr, pointsWide, pointsHigh, pixelsPerPoint);
    cairo_restore(cr);
}

std::vector<PixelRect> Renderer::overlayChanges(int width, int height) const
{
    if (!m_overlay)
        return {};
    double pointsWide = m_screenWidth > 0 ? m_screenWidth : width;
    double pointsHigh = m_screenHeight > 0 ? m_screenHeight : height;
    double scaleX = width / pointsWide;
    double scaleY = height / pointsHigh;
    std::vector<PixelRect> changed;
    for (const Rect& area : m_overlay->changedAreas(pointsWide, pointsHigh, scaleX)) {
        if (area.isEmpty())
            continue;
        // One pixel more all round, for edges that fall between pixels.
        Rect box { area.x * scaleX, area.y * scaleY, area.width * scaleX, area.height * scaleY };
        if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.right()) || !std::isfinite(box.bottom())) {
            changed.push_back({ 0, 0, width, height });
            continue;
        }
        double left = std::clamp(std::floor(box.x) - 1, 0.0, static_cast<double>(width));
        double top = std::clamp(std::floor(box.y) - 1, 0.0, static_cast<double>(height));
        double right = std::clamp(std::ceil(box.right()) + 1, 0.0, static_cast<double>(width));
        double bottom = std::clamp(std::ceil(box.bottom()) + 1, 0.0, static_cast<double>(height));
        PixelRect rect { static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top) };
        if (!rect.empty())
            changed.push_back(rect);
    }
    return changed;
}

Result<void> Renderer::writePng(const Stage& stage, const std::string& path, int width, int height) const
{
    auto fail = [](std::string message) { return Failure { std::move(message) }; };
    if (width <= 0 || height <= 0)
        return fail("cannot write " + path + ": the picture size must be positive");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return fail("cannot make a " + std::to_string(width) + " by " + std::to_string(height) + " picture: " + why);
    }
    cairo_t* cr = cairo_create(surface);
    render(stage, cr, width, height);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return fail("cannot write " + path + ": " + cairo_status_to_string(status));
    return {};
}

void Renderer::drawStep(const DrawList::Step& step, cairo_t* cr) const
{
    switch (step.kind) {
    case DrawList::Step::Kind::Artwork:
        drawGraphics(*step.graphics, cr);
        break;
    case DrawList::Step::Kind::Text:
        drawText(step, cr);
        break;
    case DrawList::Step::Kind::Bitmap: {
        const auto& def = *step.bitmap;
        // Cairo only reads a source surface; the pixels stay untouched.
        auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(def.pixels->data()));
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            data, CAIRO_FORMAT_ARGB32, def.bitmapWidth, def.bitmapHeight, def.bitmapWidth * 4);
        cairo_set_source_surface(cr, surface, 0, 0);
        // Bitmaps are drawn without smoothing, as the runtime draws them by
        // default: a scaled-up pixel stays a sharp square.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, def.bitmapWidth, def.bitmapHeight);
        cairo_fill(cr);
        // Drop the context's reference before the surface goes.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_surface_destroy(surface);
        break;
    }
    case DrawList::Step::Kind::BeginGroup:
    case DrawList::Step::Kind::EndGroup:
        break;
    }
}

void Renderer::drawGraphics(const Graphics& graphics, cairo_t* cr) const
{
    for (const auto& path : graphics.paths) {
        if (path.commands.empty())
            continue;
        cairo_new_path(cr);
        PathHitTest::appendPath(cr, path);
        if (setSourcePaint(cr, path.fill)) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_fill_preserve(cr);
        }
        if (setSourcePaint(cr, path.stroke)) {
            PathHitTest::setStrokeStyle(cr, path);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

void Renderer::drawText(const DrawList::Step& field, cairo_t* cr) const
{
    const TextFormat& format = field.format;
    cairo_rectangle(cr, 0, 0, field.boxWidth, field.boxHeight);
    cairo_clip(cr);
    cairo_select_font_face(cr, textFont, CAIRO_FONT_SLANT_NORMAL,
        format.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, format.size > 0 ? format.size : 12);
    setSourceColor(cr, format.color);

    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double lineHeight = font.ascent + font.descent;
    double innerWidth = field.boxWidth - 2 * textGutter;
    bool wrap = field.boxHeight - 2 * textGutter >= 2 * lineHeight;

    double baseline = textGutter + font.ascent;
    for (const auto& line : layoutLines(cr, field.text, innerWidth, wrap)) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        double x = textGutter;
        if (format.align == TextFormat::Align::Center)
            x += (innerWidth - extents.x_advance) / 2;
        else if (format.align == TextFormat::Align::Right)
            x += innerWidth - extents.x_advance;
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, line.c_str());
        baseline += lineHeight;
    }
    cairo_new_path(cr);
}

}
