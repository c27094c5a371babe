/*
 * Thin layer over the player and its headless driver: it takes the clock time and frame count at
 * construction, so gameMs and frames count from then. It casts the document once and leaves it
 * null when it is not the game's type, in which case field yields an empty Value.
 */
#include "GameDriver.h"

#include "runtime/player/Clock.h"

namespace autoplay {

GameDriver::GameDriver(runtime::Player& player)
    : m_player(player)
    , m_headless(player)
    , m_document(std::dynamic_pointer_cast<zombie>(player.document()))
    , m_startMs(runtime::Clock::instance().nowMs())
    , m_firstFrame(player.frameCount())
{
}

void GameDriver::step(int frames)
{
    m_headless.step(frames);
}

void GameDriver::advance(double ms)
{
    m_headless.advance(ms);
}

void GameDriver::key(uint32_t keyCode)
{
    m_headless.keyDown(keyCode);
    m_headless.keyUp(keyCode);
}

bool GameDriver::click(const runtime::DisplayObjectPtr& object)
{
    if (!object || !object->stage())
        return false;
    // Clicks the box's centre in stage coordinates: a box at (100, 40) of 80 by 20 is clicked at
    // (140, 50); the step then delivers the queued press.
    runtime::Rect box = object->getBounds(object->stage());
    double x = box.x + box.width / 2;
    double y = box.y + box.height / 2;
    m_headless.click(x, y);
    step();
    return true;
}

runtime::Value GameDriver::field(std::string_view name) const
{
    return m_document ? m_document->getProperty(name) : runtime::Value();
}

runtime::DisplayObjectPtr GameDriver::child(std::string_view fieldName, std::string_view childName) const
{
    auto parent = field(fieldName).asObject();
    if (!parent)
        return nullptr;
    return parent->getProperty(childName).as<runtime::DisplayObject>();
}

double GameDriver::gameMs() const
{
    return runtime::Clock::instance().nowMs() - m_startMs;
}

uint64_t GameDriver::frames() const
{
    return m_player.frameCount() - m_firstFrame;
}

}
