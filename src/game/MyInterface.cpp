#include "game/MyInterface.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/script/ScriptWorld.h"

std::shared_ptr<MyInterface> MyInterface::instance()
{
    if (!_instance) {
        _instance = runtime::make<MyInterface>();
        // The facade serves the running player only.
        runtime::ScriptWorld::atEnd([] { _instance = nullptr; });
    }
    return _instance;
}

void MyInterface::construct()
{
    _extension = com::air::nativeas::Bundle::getInstance();
    _vkm = _extension->_vk;
    _gc = _extension->_gc;
    _gs = _extension->_gs;
    _uu = _extension->_umupf;
    _ad = _extension->_ad;
    // The feature objects hold the facade's callbacks weakly: the facade
    // keeps them, and a strong link back would keep both alive for ever.
    runtime::checked(_gs).SetListenGameStatus(runtime::method<&MyInterface::status>(this)->weakened());
    runtime::checked(_vkm).SetKeyEventListener(runtime::method<&MyInterface::interfaceKeyUp>(this)->weakened(),
                                               runtime::method<&MyInterface::interfaceKeyDown>(this)->weakened());
}

void MyInterface::myStage(const runtime::StagePtr& stage)
{
    _myStage = stage;
}

void MyInterface::status(const std::string&)
{
    // Pause and resume take no action: while the native more-games list
    // covers the game, the game goes on.
}

void MyInterface::submitScore(int32_t score)
{
    runtime::checked(_gc).commitScore(static_cast<uint32_t>(score));
}

void MyInterface::moreGame()
{
    runtime::checked(_uu).GetMoreGame();
}

void MyInterface::highScore()
{
    runtime::checked(_gc).showLeaderboard();
}

void MyInterface::showKeyBord()
{
    runtime::checked(_vkm).ShowVirKeyBoard();
}

void MyInterface::hidKeyBord()
{
    runtime::checked(_vkm).HideVirKeyBoard();
}

void MyInterface::interfaceKeyUp(int32_t keyCode)
{
    dispatchKey(runtime::KeyboardEvent::KEY_UP, keyCode);
}

void MyInterface::interfaceKeyDown(int32_t keyCode)
{
    dispatchKey(runtime::KeyboardEvent::KEY_DOWN, keyCode);
}

void MyInterface::dispatchKey(const char* type, int32_t keyCode)
{
    // A notice that arrives before the game has set the stage is dropped.
    auto stage = _myStage;
    if (!stage)
        return;
    auto event = std::make_shared<runtime::KeyboardEvent>(type, true, true);
    event->setKeyCode(static_cast<uint32_t>(keyCode));
    stage->dispatchEvent(event);
}

void MyInterface::setAdPos(int32_t pos)
{
    runtime::checked(_ad).SetAdPosition(pos);
}
