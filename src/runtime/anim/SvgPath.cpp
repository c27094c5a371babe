/*
 * Parses SVG path data into a list of absolute move, line, quadratic, cubic and close commands,
 * and computes a bounding rectangle for such a list. PathReader holds one cursor over the text and
 * reads numbers, arc flags and separators; SvgPath::parse drives it command by command, tracking
 * the current point, the subpath start and the last control point that the smooth curve commands
 * reflect. Arcs are turned into cubic curves by appendArc, so the output holds no arc commands. On
 * any error the command list is emptied and a message and byte offset are set, and passing the
 * segment limit also sets tooLong. bounds walks a parsed list and includes the extreme points of
 * curves, not just their end points.
 */
#include "runtime/anim/SvgPath.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace runtime::anim {

namespace {

using Op = PathCommand::Op;

// Anything larger than this in path data is a mistake in the file rather
// than artwork, and keeps the arithmetic below far from overflow.
constexpr double kMaxPathCoordinate = 1e7;

// A forward-only cursor over the path text; every read method advances m_pos past what it accepted
// and leaves it in place when nothing was accepted.
class PathReader {
public:
    explicit PathReader(std::string_view data) : m_data(data) { }

    size_t offset() const { return m_pos; }
    // Skips whitespace as a side effect, so trailing whitespace counts as the end of the data.
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_data.size();
    }

    void skipSpace()
    {
        while (m_pos < m_data.size() && isSpace(m_data[m_pos]))
            ++m_pos;
    }

    // Whitespace, then at most one comma, then whitespace: the separators
    // allowed between two numbers.
    void skipSeparator()
    {
        skipSpace();
        if (m_pos < m_data.size() && m_data[m_pos] == ',') {
            ++m_pos;
            skipSpace();
        }
    }

    char peek() const { return m_pos < m_data.size() ? m_data[m_pos] : '\0'; }
    // Has no bounds check, so it may only be called when peek or atEnd has shown that a character
    // remains.
    char take() { return m_data[m_pos++]; }

    // Decides whether another parameter set follows the current command; a sign or a leading dot
    // also starts a number, as in "L10 20-5 6".
    bool startsNumber()
    {
        skipSpace();
        char c = peek();
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }

    // Scans the sign, integer digits, fraction and exponent by hand to find the number's extent,
    // then converts that span with from_chars; for example "-.5e2" sets negative, converts ".5e2"
    // to 50 and returns -50.
    std::optional<double> number()
    {
        skipSpace();
        size_t start = m_pos;
        size_t end = m_pos;
        auto digitsAt = [&](size_t& i) {
            size_t from = i;
            while (i < m_data.size() && m_data[i] >= '0' && m_data[i] <= '9')
                ++i;
            return i > from;
        };
        bool negative = false;
        if (end < m_data.size() && (m_data[end] == '-' || m_data[end] == '+')) {
            negative = m_data[end] == '-';
            ++end;
        }
        // The conversion starts after the sign because from_chars does not accept a leading '+';
        // the sign is applied afterwards instead.
        size_t mantissa = end;
        bool intDigits = digitsAt(end);
        bool fracDigits = false;
        if (end < m_data.size() && m_data[end] == '.') {
            ++end;
            fracDigits = digitsAt(end);
        }
        if (!intDigits && !fracDigits)
            return std::nullopt;
        if (end < m_data.size() && (m_data[end] == 'e' || m_data[end] == 'E')) {
            size_t e = end + 1;
            if (e < m_data.size() && (m_data[e] == '-' || m_data[e] == '+'))
                ++e;
            // An "e" without digits after it is not part of the number.
            if (digitsAt(e))
                end = e;
        }
        double value = 0;
        auto [ptr, ec] = std::from_chars(m_data.data() + mantissa, m_data.data() + end, value);
        // On any failure the cursor returns to where the number began, so the caller's error
        // offset points at the bad number; values beyond 1e7 in magnitude are refused here.
        if (ec != std::errc() || ptr != m_data.data() + end || !std::isfinite(value) || std::fabs(value) > kMaxPathCoordinate) {
            m_pos = start;
            return std::nullopt;
        }
        m_pos = end;
        return negative ? -value : value;
    }

    // An arc flag is one character, "0" or "1", which may stand right
    // against the next number ("a10 10 0 0110 20").
    std::optional<bool> flag()
    {
        // Only one character is taken and no separator after it, which is why the caller skips
        // separators between and after the two flags.
        skipSpace();
        char c = peek();
        if (c != '0' && c != '1')
            return std::nullopt;
        ++m_pos;
        return c == '1';
    }

private:
    // Only these five ASCII characters count as whitespace; any other byte, such as a vertical
    // tab, ends up reported as an unexpected character.
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    std::string_view m_data;
    size_t m_pos = 0;
};

// Printable ASCII is shown quoted, anything else as two hex digits; for example 0x7f gives 7 for
// the high nibble and f for the low one, "byte 0x7f".
std::string describe(char c)
{
    if (c >= 0x21 && c <= 0x7e)
        return std::string("'") + c + "'";
    static const char* hex = "0123456789abcdef";
    auto u = static_cast<unsigned char>(c);
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

// Accepts only the upper and lower case forms of the ten SVG path command letters.
bool isCommand(char c)
{
    switch (c) {
    case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
    case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
    case 'A': case 'a': case 'Z': case 'z':
        return true;
    default:
        return false;
    }
}

// The centre parameterisation of an SVG arc, split into pieces of at most a
// quarter turn, each drawn as one cubic curve.
void appendArc(PathCommands& out, Point from, double rx, double ry, double rotationDegrees,
               bool largeArc, bool sweep, Point to)
{
    // An arc whose end equals its start draws nothing, so no command is emitted.
    if (from.x == to.x && from.y == to.y)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // With a zero radius the arc degenerates to a straight line to the end point.
    if (rx == 0 || ry == 0) {
        out.push_back({ Op::LineTo, { to } });
        return;
    }
    // x1 and y1 are the start point relative to the chord's midpoint, rotated into the ellipse's
    // own axes.
    double phi = rotationDegrees * std::numbers::pi / 180;
    double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    double x1 = cosPhi * dx + sinPhi * dy;
    double y1 = -sinPhi * dx + cosPhi * dy;
    // Radii too small to reach the end point grow just enough.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    // Solves for the centre in the rotated frame; clamping at zero absorbs a slightly negative
    // ratio left by rounding after the radii were scaled up.
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Of the two possible centres, the flags pick the one whose arc has the requested size and
    // direction.
    if (largeArc == sweep)
        coef = -coef;
    double cx1 = coef * rx * y1 / ry;
    double cy1 = -coef * ry * x1 / rx;
    double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x + to.x) / 2;
    double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y + to.y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    // theta1 is the start angle on the unit-scaled ellipse and delta the signed sweep, which the
    // next lines force to match the sweep flag's direction.
    double theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    // Non-finite angles fall back to a straight line, so no NaN points reach the output.
    if (!std::isfinite(delta) || !std::isfinite(theta1)) {
        out.push_back({ Op::LineTo, { to } });
        return;
    }

    // Splits the sweep into pieces of at most a quarter turn; a half turn gives pi over pi/2, 2
    // pieces, and the small epsilon keeps an exact quarter turn at one piece despite rounding.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
    double step = delta / pieces;
    // The usual tangent length factor for approximating an elliptic arc by a cubic; for a quarter
    // turn it is 4/3 times tan(pi/8), about 0.5523.
    double k = 4.0 / 3.0 * std::tan(step / 4);
    auto onEllipse = [&](double t) {
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        return Point { cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy };
    };
    auto derivative = [&](double t) {
        double ex = -rx * std::sin(t), ey = ry * std::cos(t);
        return Point { cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey };
    };
    double t = theta1;
    Point p0 = from;
    for (int i = 0; i < pieces; ++i) {
        double t2 = t + step;
        // The last piece ends exactly at the requested end point, so rounding on the ellipse
        // cannot leave a gap before the next command.
        Point p3 = i == pieces - 1 ? to : onEllipse(t2);
        Point d0 = derivative(t), d1 = derivative(t2);
        PathCommand c { Op::CubicTo, {} };
        // Control points lie along the tangents at each end of the piece, scaled by k.
        c.points[0] = { p0.x + k * d0.x, p0.y + k * d0.y };
        c.points[1] = { p3.x - k * d1.x, p3.y - k * d1.y };
        c.points[2] = p3;
        out.push_back(c);
        p0 = p3;
        t = t2;
    }
}

}

// On success the list never holds more than maxSegments commands, since the count is checked
// before each command, before each parameter set and once more at the end, which catches an arc
// that added up to four curves.
SvgPath::Result SvgPath::parse(std::string_view data, size_t maxSegments)
{
    Result result;
    auto& out = result.commands;
    PathReader in(data);
    // Clears any commands already produced so a failed parse never returns a partial path.
    auto fail = [&](std::string what, size_t offset) {
        result.commands.clear();
        result.error = std::move(what);
        result.errorOffset = offset;
        return result;
    };

    Point current, subpathStart;
    // The control point that S and T reflect, valid only right after a curve
    // of the same family.
    Point lastControl;
    char lastFamily = 0; // 'C' after C/S, 'Q' after Q/T
    bool haveSubpath = false;

    // Reports the limit as an ordinary error and additionally sets tooLong so the caller can tell
    // this case apart.
    auto tooLong = [&](size_t offset) {
        fail("more than " + std::to_string(maxSegments) + " segments", offset);
        result.tooLong = true;
        return result;
    };

    while (!in.atEnd()) {
        size_t commandAt = in.offset();
        if (out.size() > maxSegments)
            return tooLong(commandAt);
        char command = in.peek();
        if (!isCommand(command))
            return fail("expected a path command (M, L, H, V, C, S, Q, T, A or Z), found " + describe(command), commandAt);
        in.take();
        // Only the very first command must be a move; haveSubpath stays set after Z, so later
        // commands may follow a close directly.
        if (!haveSubpath && command != 'M' && command != 'm')
            return fail("path data must start with a move (M or m)", commandAt);

        // Clearing bit 0x20 turns a lowercase ASCII letter into its capital, for example 'm'
        // (0x6d) into 'M' (0x4d); the command is relative when that changed it.
        char upper = static_cast<char>(command & ~0x20);
        bool relative = command != upper;
        // Z takes no parameters and returns the current point to the subpath start; numbers after
        // it fail as an unexpected character.
        if (upper == 'Z') {
            out.push_back({ Op::Close, {} });
            current = subpathStart;
            lastFamily = 0;
            continue;
        }

        // Every command but Z takes one or more sets of parameters; a
        // command letter may be left out when the same command repeats.
        bool first = true;
        do {
            if (out.size() > maxSegments)
                return tooLong(in.offset());
            // Between repeated parameter sets a separator is allowed, as in "L1 2,3 4".
            if (!first)
                in.skipSeparator();
            // Each number also consumes the separator after it, so points may be written "1,2" or
            // "1 2".
            auto num = [&]() -> std::optional<double> {
                auto v = in.number();
                if (v)
                    in.skipSeparator();
                return v;
            };
            auto point = [&]() -> std::optional<Point> {
                auto x = num();
                if (!x)
                    return std::nullopt;
                auto y = num();
                if (!y)
                    return std::nullopt;
                // Relative coordinates use the current point, which each parameter set updates, so
                // repeated pairs chain from one another.
                return relative ? Point { current.x + *x, current.y + *y } : Point { *x, *y };
            };
            auto missing = [&]() {
                return fail(std::string("expected a number for '") + command + "'", in.offset());
            };
            switch (upper) {
            case 'M': {
                auto p = point();
                if (!p)
                    return missing();
                // Further pairs after a move are lines.
                out.push_back({ first ? Op::MoveTo : Op::LineTo, { *p } });
                // Only the first pair of a move starts a subpath; the later ones are plain lines.
                if (first)
                    subpathStart = *p;
                current = *p;
                haveSubpath = true;
                lastFamily = 0;
                break;
            }
            case 'L': {
                auto p = point();
                if (!p)
                    return missing();
                out.push_back({ Op::LineTo, { *p } });
                current = *p;
                lastFamily = 0;
                break;
            }
            case 'H':
            case 'V': {
                auto v = num();
                if (!v)
                    return missing();
                Point p = current;
                if (upper == 'H')
                    p.x = relative ? current.x + *v : *v;
                else
                    p.y = relative ? current.y + *v : *v;
                out.push_back({ Op::LineTo, { p } });
                current = p;
                lastFamily = 0;
                break;
            }
            case 'C':
            case 'S': {
                Point c1;
                if (upper == 'C') {
                    auto p = point();
                    if (!p)
                        return missing();
                    c1 = *p;
                } else {
                    // S reflects the previous cubic's second control point through the current
                    // point; with current (10,10) and lastControl (5,0) the first control is
                    // (15,20), otherwise it equals the current point.
                    c1 = lastFamily == 'C' ? Point { 2 * current.x - lastControl.x, 2 * current.y - lastControl.y } : current;
                }
                auto c2 = point();
                if (!c2)
                    return missing();
                auto end = point();
                if (!end)
                    return missing();
                out.push_back({ Op::CubicTo, { c1, *c2, *end } });
                lastControl = *c2;
                lastFamily = 'C';
                current = *end;
                break;
            }
            case 'Q':
            case 'T': {
                Point c;
                if (upper == 'Q') {
                    auto p = point();
                    if (!p)
                        return missing();
                    c = *p;
                } else {
                    // T reflects the previous quadratic's control point the same way, and uses the
                    // current point when no Q or T came just before.
                    c = lastFamily == 'Q' ? Point { 2 * current.x - lastControl.x, 2 * current.y - lastControl.y } : current;
                }
                auto end = point();
                if (!end)
                    return missing();
                out.push_back({ Op::QuadTo, { c, *end } });
                lastControl = c;
                lastFamily = 'Q';
                current = *end;
                break;
            }
            case 'A': {
                auto rx = num();
                // The reads are chained so that the first missing number stops the reading and is
                // reported at its offset.
                auto ry = rx ? num() : std::nullopt;
                auto rotation = ry ? num() : std::nullopt;
                if (!rotation)
                    return missing();
                auto large = in.flag();
                if (!large)
                    return fail("expected an arc flag (0 or 1) for '" + std::string(1, command) + "'", in.offset());
                in.skipSeparator();
                auto sweep = in.flag();
                if (!sweep)
                    return fail("expected an arc flag (0 or 1) for '" + std::string(1, command) + "'", in.offset());
                in.skipSeparator();
                auto end = point();
                if (!end)
                    return missing();
                // The arc starts from the current point as it stood before this command, which is
                // why current is updated only afterwards.
                appendArc(out, current, *rx, *ry, *rotation, *large, *sweep, *end);
                current = *end;
                lastFamily = 0;
                break;
            }
            }
            first = false;
        } while (in.startsNumber());
    }
    if (out.size() > maxSegments)
        return tooLong(in.offset());
    // Data of whitespace only is an empty path, which draws nothing.
    return result;
}

// Returns an empty Rect when nothing is drawn, for instance for moves only; otherwise the extent
// grows by margin on every side, so points (0,0) to (10,5) with margin 1 give {-1, -1, 12, 7}.
Rect SvgPath::bounds(const PathCommands& commands, double margin)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    auto add = [&](Point p) {
        if (!any) {
            left = right = p.x;
            top = bottom = p.y;
            any = true;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    };
    // The curve's value on one axis at parameter t.
    auto quadAt = [](double a, double b, double c, double t) {
        double u = 1 - t;
        return u * u * a + 2 * u * t * b + t * t * c;
    };
    auto cubicAt = [](double a, double b, double c, double d, double t) {
        double u = 1 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };

    Point current, start;
    for (const auto& c : commands) {
        switch (c.op) {
        case Op::MoveTo:
            current = start = c.points[0];
            break;
        case Op::LineTo:
            // The start of the line is added too, since a move adds no point of its own.
            add(current);
            add(c.points[0]);
            current = c.points[0];
            break;
        // A close adds no points: its line joins the subpath start and the current point, both
        // already added by the segments drawn before it.
        case Op::Close:
            current = start;
            break;
        case Op::QuadTo: {
            Point p0 = current, p1 = c.points[0], p2 = c.points[1];
            add(p0);
            add(p2);
            // Where the derivative is zero on each axis.
            for (int axis = 0; axis < 2; ++axis) {
                double a = axis ? p0.y : p0.x, b = axis ? p1.y : p1.x, d = axis ? p2.y : p2.x;
                // The derivative's zero on this axis is at t = (a - b) / (a - 2b + d); with a = 0,
                // b = 10, d = 0 that is 0.5, where the curve reaches 5.
                double den = a - 2 * b + d;
                if (den != 0) {
                    double t = (a - b) / den;
                    if (t > 0 && t < 1)
                        add({ quadAt(p0.x, p1.x, p2.x, t), quadAt(p0.y, p1.y, p2.y, t) });
                }
            }
            current = p2;
            break;
        }
        case Op::CubicTo: {
            Point p0 = current, p1 = c.points[0], p2 = c.points[1], p3 = c.points[2];
            add(p0);
            add(p3);
            for (int axis = 0; axis < 2; ++axis) {
                double a0 = axis ? p0.y : p0.x, a1 = axis ? p1.y : p1.x, a2 = axis ? p2.y : p2.x, a3 = axis ? p3.y : p3.x;
                // The derivative divided by 3: qa t^2 + qb t + qc.
                double qa = -a0 + 3 * a1 - 3 * a2 + a3;
                double qb = 2 * (a0 - 2 * a1 + a2);
                double qc = a1 - a0;
                double roots[2];
                int n = 0;
                // A near-zero leading coefficient is treated as linear, which keeps the quadratic
                // formula from dividing by almost nothing.
                if (std::fabs(qa) < 1e-12) {
                    if (qb != 0)
                        roots[n++] = -qc / qb;
                } else {
                    double disc = qb * qb - 4 * qa * qc;
                    if (disc >= 0) {
                        double s = std::sqrt(disc);
                        roots[n++] = (-qb + s) / (2 * qa);
                        roots[n++] = (-qb - s) / (2 * qa);
                    }
                }
                // Roots outside the open interval (0, 1) are skipped, since the curve's end points
                // have already been added.
                for (int i = 0; i < n; ++i) {
                    double t = roots[i];
                    if (t > 0 && t < 1)
                        add({ cubicAt(p0.x, p1.x, p2.x, p3.x, t), cubicAt(p0.y, p1.y, p2.y, p3.y, t) });
                }
            }
            current = p3;
            break;
        }
        }
    }
    if (!any)
        return {};
    return { left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin };
}

}
