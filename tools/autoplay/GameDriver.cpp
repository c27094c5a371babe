#include "GameDriver.h"

#include "runtime/player/Clock.h"

namespace autoplay {

GameDriver::GameDriver(runtime::Player& player)
    : m_player(player)
    , m_document(std::dynamic_pointer_cast<zombie>(player.document()))
    , m_startMs(runtime::Clock::instance().nowMs())
{
}

void GameDriver::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        runtime::Clock::instance().advanceFrame(m_player.stage()->frameRate());
        m_player.runFrame();
        ++m_frames;
    }
}

void GameDriver::advance(double ms)
{
    auto& clock = runtime::Clock::instance();
    const double target = clock.nowMs() + ms;
    constexpr double roundingAllowanceMs = 1e-7;
    while (clock.nextFrameMs(m_player.stage()->frameRate()) <= target + roundingAllowanceMs)
        step();
    if (target > clock.nowMs())
        clock.advance(target - clock.nowMs());
}

void GameDriver::key(uint32_t keyCode)
{
    m_player.postKeyDown(keyCode);
    m_player.postKeyUp(keyCode);
}

bool GameDriver::click(const runtime::DisplayObjectPtr& object)
{
    if (!object || !object->stage())
        return false;
    runtime::Rect box = object->getBounds(object->stage());
    double x = box.x + box.width / 2;
    double y = box.y + box.height / 2;
    m_player.postMouseDown(x, y);
    m_player.postMouseUp(x, y);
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

}
