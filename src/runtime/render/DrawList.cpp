#include "runtime/render/DrawList.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace runtime {

namespace {


bool finite(const Matrix& m)
{
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d)
        && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// A transform that squashes everything onto a line or a point draws
// nothing, and cairo refuses it.
bool drawable(const Matrix& m)
{
    return finite(m) && m.a * m.d - m.b * m.c != 0;
}

bool sameMatrix(const Matrix& a, const Matrix& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameColor(const Color& a, const Color& b)
{
    return a.rgb == b.rgb && a.alpha == b.alpha;
}

bool sameFormat(const TextFormat& a, const TextFormat& b)
{
    return a.font == b.font && a.size == b.size && sameColor(a.color, b.color) && a.bold == b.bold && a.align == b.align;
}

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
        return {};
    return { left, top, right - left, bottom - top };
}

PixelRect united(const PixelRect& a, const PixelRect& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return { left, top, right - left, bottom - top };
}

// The whole pixels a box in surface coordinates can touch, one more all
// round for rounding, within the surface. A box that is not a number
// anywhere may touch anything.
PixelRect pixelsOf(const Rect& box, int width, int height)
{
    PixelRect surface { 0, 0, width, height };
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) || !std::isfinite(box.height))
        return surface;
    double left = std::floor(box.x) - 1, top = std::floor(box.y) - 1;
    double right = std::ceil(box.right()) + 1, bottom = std::ceil(box.bottom()) + 1;
    // Clamp before converting, so that a huge box stays in range.
    auto clampTo = [](double v, int limit) { return static_cast<int>(std::clamp(v, -1.0, limit + 1.0)); };
    PixelRect box_ { clampTo(left, width), clampTo(top, height), 0, 0 };
    box_.width = clampTo(right, width) - box_.x;
    box_.height = clampTo(bottom, height) - box_.y;
    return intersection(box_, surface);
}

// The box of a path's points, control points included: a curve stays
// inside the hull of its control points.
Rect commandBounds(const Graphics& graphics, double& strokeMargin, bool& hairline)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& path : graphics.paths) {
        if (path.commands.empty())
            continue;
        bool filled = path.fill.kind != Paint::Kind::None;
        bool stroked = path.stroke.kind != Paint::Kind::None;
        if (!filled && !stroked)
            continue;
        if (stroked) {
            if (path.strokeWidth > 0)
                strokeMargin = std::max(strokeMargin, path.strokeWidth / 2);
            else
                hairline = true;
        }
        for (const auto& command : path.commands) {
            int points = 0;
            switch (command.op) {
            case PathCommand::Op::MoveTo:
            case PathCommand::Op::LineTo:
                points = 1;
                break;
            case PathCommand::Op::QuadTo:
                points = 2;
                break;
            case PathCommand::Op::CubicTo:
                points = 3;
                break;
            case PathCommand::Op::Close:
                break;
            }
            for (int i = 0; i < points; ++i) {
                const Point& p = command.points[i];
                if (!any) {
                    left = right = p.x;
                    top = bottom = p.y;
                    any = true;
                }
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        }
    }
    if (!any)
        return {};
    // A path along one line still covers pixels once stroked; keep its box
    // from reading as empty.
    return { left, top, std::max(right - left, 1e-9), std::max(bottom - top, 1e-9) };
}

// The longest run of values that rise from first to last, kept in order,
// marked in the result.
std::vector<bool> longestRisingRun(const std::vector<int>& values)
{
    std::vector<int> tails;       // the index of the smallest last value of each run length
    std::vector<int> previous(values.size(), -1);
    for (size_t i = 0; i < values.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
            [&](int index, int value) { return values[index] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(static_cast<int>(i));
        else
            *at = static_cast<int>(i);
    }
    std::vector<bool> kept(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
        kept[i] = true;
    return kept;
}

struct StepKey {
    const DisplayObject* object;
    DrawList::Step::Kind kind;
    bool operator==(const StepKey&) const = default;
};

struct StepKeyHash {
    size_t operator()(const StepKey& key) const
    {
        return std::hash<const void*>()(key.object) ^ static_cast<size_t>(key.kind);
    }
};

bool isLeaf(const DrawList::Step& step)
{
    return step.kind != DrawList::Step::Kind::BeginGroup && step.kind != DrawList::Step::Kind::EndGroup;
}

// Each leaf's place by its object and kind; -1 for a key that comes more
// than once (a button state shown by two buttons), which matches nothing.
std::unordered_map<StepKey, int, StepKeyHash> leafIndex(const std::vector<DrawList::Step>& steps)
{
    std::unordered_map<StepKey, int, StepKeyHash> index;
    index.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!isLeaf(steps[i]))
            continue;
        auto [at, added] = index.try_emplace(StepKey { steps[i].object, steps[i].kind }, static_cast<int>(i));
        if (!added)
            at->second = -1;
    }
    return index;
}

}

DrawList DrawList::build(const DisplayObject& root, const Matrix& fit, int width, int height)
{
    DrawList list;
    list.m_width = width;
    list.m_height = height;
    if (width > 0 && height > 0)
        list.add(root, fit, -1);
    return list;
}

void DrawList::add(const DisplayObject& object, const Matrix& parentMatrix, int group)
{
    if (!object.visible() || !(object.alpha() > 0))
        return;
    // The stage has no transform of its own; everything else carries its
    // position, scale and rotation.
    Matrix matrix = dynamic_cast<const Stage*>(&object) ? parentMatrix : parentMatrix * object.transformMatrix();
    if (!drawable(matrix))
        return;

    // Alpha applies to the object as a whole, so overlapping parts of its
    // content do not show through each other: the content is drawn in a
    // group of its own, painted with the alpha.
    int begin = -1;
    if (object.alpha() < 1) {
        Step step;
        step.kind = Step::Kind::BeginGroup;
        step.object = &object;
        step.alpha = object.alpha();
        step.group = group;
        begin = static_cast<int>(m_steps.size());
        m_steps.push_back(std::move(step));
        group = begin;
    }

    auto leaf = [&](Step::Kind kind) {
        Step step;
        step.kind = kind;
        step.object = &object;
        step.matrix = matrix;
        step.group = group;
        return step;
    };
    if (auto* shape = dynamic_cast<const Shape*>(&object)) {
        if (shape->graphics()) {
            Step step = leaf(Step::Kind::Artwork);
            step.graphics = shape->graphics();
            addLeaf(std::move(step), {}, 0);
        }
    } else if (auto* field = dynamic_cast<const TextField*>(&object)) {
        if (!field->text().empty() && field->width() > 0 && field->height() > 0) {
            Step step = leaf(Step::Kind::Text);
            step.text = field->text();
            step.format = field->format();
            step.boxWidth = field->width();
            step.boxHeight = field->height();
            // The text is clipped to its box.
            addLeaf(std::move(step), { 0, 0, field->width(), field->height() }, 0);
        }
    } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const auto& def = bitmap->definition();
        const auto* pixels = def ? &def->bitmap() : nullptr;
        if (pixels && pixels->pixels && pixels->width > 0 && pixels->height > 0
            && pixels->pixels->size() >= static_cast<size_t>(pixels->width) * pixels->height) {
            Step step = leaf(Step::Kind::Bitmap);
            step.bitmap = def;
            addLeaf(std::move(step), { 0, 0, static_cast<double>(pixels->width), static_cast<double>(pixels->height) }, 0);
        }
    } else if (auto* button = dynamic_cast<const SimpleButton*>(&object)) {
        // The state objects are not on the display list; the button draws
        // the one its state selects.
        if (auto shown = button->currentStateObject())
            add(*shown, matrix, group);
    } else {
        if (auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->graphics()) {
            Step step = leaf(Step::Kind::Artwork);
            step.graphics = sprite->graphics();
            addLeaf(std::move(step), {}, 0);
        }
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children())
                add(*child, matrix, group);
        }
    }

    if (begin >= 0) {
        if (static_cast<int>(m_steps.size()) == begin + 1) {
            // Nothing to draw in the group.
            m_steps.pop_back();
            return;
        }
        PixelRect content;
        for (size_t i = begin + 1; i < m_steps.size(); ++i)
            if (m_steps[i].group == begin)
                content = united(content, m_steps[i].bounds);
        m_steps[begin].bounds = content;
        m_steps[begin].end = static_cast<int>(m_steps.size());
        Step end;
        end.kind = Step::Kind::EndGroup;
        end.object = &object;
        end.group = m_steps[begin].group;
        end.bounds = content;
        end.alpha = m_steps[begin].alpha;
        m_steps.push_back(std::move(end));
    }
}

void DrawList::addLeaf(Step step, const Rect& local, double margin)
{
    Rect box = local;
    bool hairline = false;
    if (step.graphics)
        box = commandBounds(*step.graphics, margin, hairline);
    if (box.isEmpty())
        return;
    box = { box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin };
    Rect onSurface = step.matrix.map(box);
    // A hairline is a device pixel wide whatever the scale.
    if (hairline)
        onSurface = { onSurface.x - 1, onSurface.y - 1, onSurface.width + 2, onSurface.height + 2 };
    step.bounds = pixelsOf(onSurface, m_width, m_height);
    if (step.bounds.empty())
        return;
    m_steps.push_back(std::move(step));
}

bool DrawList::sameAsBefore(const Step& now, const DrawList& before, const Step& then) const
{
    if (now.kind != then.kind || !(now.bounds == then.bounds) || !sameMatrix(now.matrix, then.matrix))
        return false;
    switch (now.kind) {
    case Step::Kind::Artwork:
        if (now.graphics != then.graphics)
            return false;
        break;
    case Step::Kind::Bitmap:
        if (now.bitmap != then.bitmap)
            return false;
        break;
    case Step::Kind::Text:
        if (now.text != then.text || !sameFormat(now.format, then.format) || now.boxWidth != then.boxWidth
            || now.boxHeight != then.boxHeight)
            return false;
        break;
    case Step::Kind::BeginGroup:
    case Step::Kind::EndGroup:
        break;
    }
    // The same groups around it, with the same alphas.
    int a = now.group, b = then.group;
    while (a >= 0 && b >= 0) {
        const Step& ga = m_steps[a];
        const Step& gb = before.m_steps[b];
        if (ga.object != gb.object || ga.alpha != gb.alpha)
            return false;
        a = ga.group;
        b = gb.group;
    }
    return a < 0 && b < 0;
}

std::vector<PixelRect> DrawList::changedSince(const DrawList& before) const
{
    std::vector<PixelRect> changed;
    if (m_width != before.m_width || m_height != before.m_height) {
        changed.push_back({ 0, 0, m_width, m_height });
        return changed;
    }
    auto beforeIndex = leafIndex(before.m_steps);
    auto nowIndex = leafIndex(m_steps);
    std::vector<bool> matched(before.m_steps.size(), false);
    // The leaves drawn the same in both frames, by their place in the
    // earlier one, in this one's order.
    std::vector<int> kept;
    std::vector<int> keptNow;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step& step = m_steps[i];
        if (!isLeaf(step))
            continue;
        StepKey key { step.object, step.kind };
        auto then = beforeIndex.find(key);
        if (then == beforeIndex.end() || then->second < 0 || nowIndex[key] < 0) {
            changed.push_back(step.bounds);
            continue;
        }
        const Step& old = before.m_steps[then->second];
        matched[then->second] = true;
        if (sameAsBefore(step, before, old)) {
            kept.push_back(then->second);
            keptNow.push_back(static_cast<int>(i));
        } else {
            changed.push_back(old.bounds);
            changed.push_back(step.bounds);
        }
    }
    for (size_t i = 0; i < before.m_steps.size(); ++i)
        if (isLeaf(before.m_steps[i]) && !matched[i])
            changed.push_back(before.m_steps[i].bounds);
    // Leaves that kept their drawing but moved in the order against the
    // others (a child brought to the front) change where they overlap
    // them; the longest run that kept its order stays.
    if (!std::is_sorted(kept.begin(), kept.end())) {
        std::vector<bool> inOrder = longestRisingRun(kept);
        for (size_t k = 0; k < kept.size(); ++k)
            if (!inOrder[k])
                changed.push_back(m_steps[keptNow[k]].bounds);
    }
    return changed;
}

}
