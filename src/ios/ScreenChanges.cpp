#include "ios/ScreenChanges.h"

namespace ios {

namespace {

std::vector<ScreenChanges*>& readers()
{
    static std::vector<ScreenChanges*> list;
    return list;
}

// Beyond this many areas a reader keeps only their box: a reader that is
// not asked (a run that draws no window) must not grow without end.
constexpr size_t mostAreas = 32;

}

ScreenChanges::ScreenChanges()
{
    // A new reader knows nothing of the screen yet.
    m_marked.everything = true;
    readers().push_back(this);
}

ScreenChanges::~ScreenChanges()
{
    std::erase(readers(), this);
}

void ScreenChanges::mark(const CGRect& area)
{
    if (area.isEmpty())
        return;
    for (ScreenChanges* reader : readers())
        reader->add(area);
}

void ScreenChanges::markEverything()
{
    for (ScreenChanges* reader : readers()) {
        reader->m_marked.everything = true;
        reader->m_marked.areas.clear();
    }
}

bool ScreenChanges::hasReaders()
{
    return !readers().empty();
}

void ScreenChanges::add(const CGRect& area)
{
    if (m_marked.everything)
        return;
    std::vector<CGRect>& areas = m_marked.areas;
    if (areas.size() < mostAreas) {
        areas.push_back(area);
        return;
    }
    CGRect box = area;
    for (const CGRect& kept : areas)
        box = box.united(kept);
    areas.assign(1, box);
}

ScreenChanges::Taken ScreenChanges::take()
{
    Taken taken = std::move(m_marked);
    m_marked = {};
    return taken;
}

}
