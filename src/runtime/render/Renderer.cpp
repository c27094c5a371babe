#include "runtime/render/Renderer.h"

#include "runtime/artwork/PathHitTest.h"

#include "runtime/display/Stage.h"

#include <algorithm>
#include <climits>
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
    const Gradient& gradient = paint.gradient();
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::Linear
        ? cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y)
        : cairo_pattern_create_radial(gradient.from.x, gradient.from.y, 0, gradient.from.x, gradient.from.y, gradient.radius);
    for (const auto& stop : gradient.stops) {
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


// A clip's left or right side that passes through a filled outline cuts it
// there, and cairo then shades the outline's edges differently in the rows
// the cut passes through, anywhere along those rows. Top and bottom sides
// change nothing, nor do sides that pass through text, a bitmap whose
// corners fall on whole pixels, or a rectangle along the axes, which cairo
// draws pixel by pixel.

bool alongAxes(const Matrix& m)
{
    return m.b == 0 && m.c == 0;
}

// A filled rectangle along the shape's axes: a move and three or four
// lines, closed or not, and no stroke.
bool isFilledRectangle(const VectorPath& path)
{
    if (path.stroke.kind != Paint::Kind::None || path.commands.empty() || path.commands.size() > 6)
        return false;
    PathCommand c[6];
    size_t count = 0;
    for (const PathCommand& command : path.commands)
        c[count++] = command;
    size_t corners = count - (c[count - 1].op == PathCommand::Op::Close ? 1 : 0);
    if (c[0].op != PathCommand::Op::MoveTo || corners < 4 || corners > 5)
        return false;
    for (size_t i = 0; i < corners; ++i) {
        if (i > 0 && c[i].op != PathCommand::Op::LineTo)
            return false;
        const Point& p = c[i].points[0];
        const Point& next = c[(i + 1) % corners].points[0];
        if (p.x != next.x && p.y != next.y)
            return false;
    }
    return true;
}

// The pixels a filled path can touch: the box of its points through the
// transform (a curve stays inside its control points), one more all round.
PixelRect fillPixels(const VectorPath& path, const Matrix& m)
{
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& command : path.commands) {
        int points = command.op == PathCommand::Op::Close ? 0
            : command.op == PathCommand::Op::CubicTo       ? 3
            : command.op == PathCommand::Op::QuadTo        ? 2
                                                           : 1;
        for (int i = 0; i < points; ++i) {
            Point p = m.apply(command.points[i]);
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    }
    constexpr double far = 1e9;
    if (!(left >= -far && right <= far && top >= -far && bottom <= far))
        return { INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2 };
    int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return { x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y };
}

// Whether a clip's side at x, between the rows top and bottom, would draw
// the filled path differently from a whole frame, with the points rounded
// to cairo's fixed point first. Cairo cuts an edge that crosses the side
// and draws an edge wholly beyond it as a vertical edge along the side,
// which only touches the side's pixels. Either changes how a row is
// shaded: an edge cut in the middle of a row, or edges beyond the side
// that cross each other in a row and no longer do once straightened. A
// curve counts as the box of its control points.
bool cutAt(const VectorPath& path, const Matrix& m, double top, double bottom, double x, bool sideIsLeft)
{
    struct Edge {
        Point a, b;
        Rect box;
        bool curve;
    };
    auto device = [&](const Point& p) {
        Point q = m.apply(p);
        return Point { std::round(q.x * 256) / 256, std::round(q.y * 256) / 256 };
    };
    std::vector<Edge> beyond;
    bool crosses = false;
    auto add = [&](std::initializer_list<Point> points) {
        double low = INFINITY, high = -INFINITY, leftmost = INFINITY, rightmost = -INFINITY;
        for (const Point& p : points) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        // Cairo drops edges along a row.
        if (high <= top || low >= bottom || low == high)
            return;
        Point a = *points.begin(), b = *(points.end() - 1);
        if (points.size() == 2) {
            // A line's part within the rows.
            for (double y : { std::clamp(top, low, high), std::clamp(bottom, low, high) }) {
                double along = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
                leftmost = std::min(leftmost, along);
                rightmost = std::max(rightmost, along);
            }
        } else {
            for (const Point& p : points) {
                leftmost = std::min(leftmost, p.x);
                rightmost = std::max(rightmost, p.x);
            }
        }
        if (leftmost < x && x < rightmost)
            crosses = true;
        else if (sideIsLeft ? rightmost <= x : leftmost >= x)
            beyond.push_back({ a, b, { leftmost, low, rightmost - leftmost, high - low }, points.size() > 2 });
    };
    Point start, current;
    bool open = false;
    for (const auto& command : path.commands) {
        Point p = device(command.points[0]);
        if (!open && command.op != PathCommand::Op::MoveTo && command.op != PathCommand::Op::Close)
            start = current = p;
        switch (command.op) {
        case PathCommand::Op::MoveTo:
            if (open)
                add({ current, start });
            start = current = p;
            break;
        case PathCommand::Op::LineTo:
            add({ current, p });
            current = p;
            break;
        case PathCommand::Op::QuadTo: {
            Point end = device(command.points[1]);
            add({ current, p, end });
            current = end;
            break;
        }
        case PathCommand::Op::CubicTo: {
            Point c2 = device(command.points[1]), end = device(command.points[2]);
            add({ current, p, c2, end });
            current = end;
            break;
        }
        case PathCommand::Op::Close:
            if (open)
                add({ current, start });
            current = start;
            break;
        }
        open = open || command.op != PathCommand::Op::Close;
        if (crosses)
            return true;
    }
    // A fill closes every outline.
    if (open)
        add({ current, start });
    if (crosses)
        return true;

    // Which side of the line through a and b the point lies on.
    auto side = [](const Point& a, const Point& b, const Point& p) {
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        return (cross > 0) - (cross < 0);
    };
    for (size_t i = 0; i < beyond.size(); ++i) {
        for (size_t j = i + 1; j < beyond.size(); ++j) {
            const Edge& e = beyond[i];
            const Edge& f = beyond[j];
            if (e.curve || f.curve) {
                bool overlap = e.box.x < f.box.right() && f.box.x < e.box.right() && e.box.y < f.box.bottom()
                    && f.box.y < e.box.bottom();
                if (overlap)
                    return true;
            } else if (side(e.a, e.b, f.a) * side(e.a, e.b, f.b) < 0 && side(f.a, f.b, e.a) * side(f.a, f.b, e.b) < 0) {
                return true;
            }
        }
    }
    return false;
}

// Widens the area until no outline drawn in its rows is cut by its left or
// right side.
void widenPastCuts(const std::vector<DrawList::Step>& steps, PixelRect& area, int width)
{
    int right = area.x + area.width;
    // Grows the area to the pixels if they lie in its rows and reach past a
    // side into it.
    auto cuts = [&](const PixelRect& b) {
        return b.y < area.y + area.height && area.y < b.y + b.height && b.x < right && area.x < b.x + b.width
            && (b.x < area.x || b.x + b.width > right);
    };
    auto take = [&](const PixelRect& b) {
        int left = std::max(std::min(area.x, b.x), 0);
        int newRight = std::min(std::max(right, b.x + b.width), width);
        bool wider = left < area.x || newRight > right;
        area.x = left;
        right = newRight;
        return wider;
    };
    bool grew = true;
    while (grew) {
        grew = false;
        for (const auto& step : steps) {
            if (!cuts(step.bounds))
                continue;
            const Matrix& m = step.matrix;
            switch (step.kind) {
            case DrawList::Step::Kind::Bitmap: {
                // Cairo rounds the corners to its fixed point of 1/256.
                auto onPixel = [](double v) { return std::abs(v - std::round(v)) < 1.0 / 1024; };
                Point corner = m.apply({ static_cast<double>(step.bitmap->bitmap().width), static_cast<double>(step.bitmap->bitmap().height) });
                if (!alongAxes(m) || !onPixel(m.tx) || !onPixel(m.ty) || !onPixel(corner.x) || !onPixel(corner.y))
                    grew |= take(step.bounds);
                break;
            }
            case DrawList::Step::Kind::Artwork:
                for (const auto& path : step.graphics->paths) {
                    if (path.commands.empty() || (alongAxes(m) && isFilledRectangle(path)))
                        continue;
                    if (path.stroke.kind != Paint::Kind::None) {
                        grew |= take(step.bounds);
                        continue;
                    }
                    if (path.fill.kind == Paint::Kind::None)
                        continue;
                    PixelRect pixels = fillPixels(path, m);
                    if (cuts(pixels) && ((area.x > 0 && cutAt(path, m, area.y, area.y + area.height, area.x, true))
                                              || (right < width && cutAt(path, m, area.y, area.y + area.height, right, false)))) {
                        grew |= take(pixels);
                    }
                }
                break;
            case DrawList::Step::Kind::Text:
                if (!alongAxes(m))
                    grew |= take(step.bounds);
                break;
            case DrawList::Step::Kind::BeginGroup:
            case DrawList::Step::Kind::EndGroup:
                break;
            }
        }
    }
    area.width = right - area.x;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b)
{
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return { left, top, right - left, bottom - top };
}

long areaOf(const PixelRect& r)
{
    return static_cast<long>(r.width) * r.height;
}

}

std::vector<PixelRect> Renderer::repaintAreas(const DrawList& list, const std::vector<PixelRect>& changed, int width, int height)
{
    // Areas that overlap or touch become their bounding box, as do areas
    // whose box is not much more than the two together. Merging is cheap;
    // widening is a pass over the whole list, so each area is widened only
    // once it has stopped merging, and again only if widening made it merge.
    struct Area {
        PixelRect rect;
        bool widened = false;
    };
    std::vector<Area> areas;
    auto mergeable = [](const PixelRect& a, const PixelRect& b) {
        bool touch = a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
        return touch || areaOf(unionOf(a, b)) <= (areaOf(a) + areaOf(b)) * 5 / 4;
    };
    // Adds the area, merging it with every area it meets; no two areas
    // kept are mergeable.
    auto place = [&](Area area) {
        for (size_t k = 0; k < areas.size();) {
            if (!mergeable(area.rect, areas[k].rect)) {
                ++k;
                continue;
            }
            PixelRect both = unionOf(area.rect, areas[k].rect);
            area.widened = (both == area.rect && area.widened) || (both == areas[k].rect && areas[k].widened);
            area.rect = both;
            areas.erase(areas.begin() + static_cast<long>(k));
            k = 0;
        }
        areas.push_back(area);
    };
    for (const auto& c : changed) {
        int left = std::max(c.x, 0), top = std::max(c.y, 0);
        int right = std::min(c.x + c.width, width), bottom = std::min(c.y + c.height, height);
        if (left < right && top < bottom)
            place({ { left, top, right - left, bottom - top }, false });
    }
    for (;;) {
        auto next = std::find_if(areas.begin(), areas.end(), [](const Area& a) { return !a.widened; });
        if (next == areas.end())
            break;
        Area area = *next;
        areas.erase(next);
        widenPastCuts(list.steps(), area.rect, width);
        area.widened = true;
        place(area);
    }
    std::vector<PixelRect> result;
    result.reserve(areas.size());
    for (const auto& a : areas)
        result.push_back(a.rect);
    return result;
}

Renderer::Renderer()
    : m_fontOptions(createFontOptions())
{
}

cairo_font_options_t* Renderer::createFontOptions()
{
    // Fixed options instead of the desktop's font settings, so text looks
    // the same everywhere.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    return options;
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

    std::vector<PixelRect> repainted = repaintAreas(list, changed, width, height);
    for (const auto& area : repainted)
        paint(list, cr, width, height, area);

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
        const auto& def = step.bitmap->bitmap();
        // Cairo only reads a source surface; the pixels stay untouched.
        auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(def.pixels->data()));
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            data, CAIRO_FORMAT_ARGB32, def.width, def.height, def.width * 4);
        cairo_set_source_surface(cr, surface, 0, 0);
        // Bitmaps are drawn without smoothing, as the runtime draws them by
        // default: a scaled-up pixel stays a sharp square.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, def.width, def.height);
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
