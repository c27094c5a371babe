/*
 * Binds each game class to the name the animation file gives it, so the runtime can build the
 * document and the library symbols as these classes. The quorvel_fla timeline symbols are
 * registered by their own registerAll.
 */
#include "game/GameClasses.h"

#include "game/zombie.h"
#include "game/path1.h"
#include "game/path2.h"
#include "game/path3.h"
#include "game/path4.h"
#include "game/shoot.h"
#include "game/yel1.h"
#include "game/yel2.h"
#include "game/yel3.h"
#include "game/yel4.h"
#include "game/zombie_walk.h"
#include "game/bullet.h"
#include "game/bloodsplat.h"
#include "game/zombie1.h"
#include "game/gun.h"
#include "game/introbg.h"
#include "game/hero_dead.h"
#include "game/zombiecome.h"
#include "game/scream1.h"
#include "game/scream2.h"
#include "game/scream3.h"
#include "game/scream4.h"
#include "game/whosh.h"
#include "game/plovyzvukzast2.h"

#include "runtime/timeline/ClassRegistry.h"

void GameClasses::registerAll()
{
    auto& registry = runtime::ClassRegistry::instance();
    // Each string is the name the runtime looks the class up by, so it must match the animation
    // file's name exactly. For the classes shown, it also equals what className returns, as in
    // "path1" for path1.
    registry.registerClass<zombie>("zombie");
    registry.registerClass<path1>("path1");
    registry.registerClass<path2>("path2");
    registry.registerClass<path3>("path3");
    registry.registerClass<path4>("path4");
    registry.registerClass<shoot>("shoot");
    registry.registerClass<yel1>("yel1");
    registry.registerClass<yel2>("yel2");
    registry.registerClass<yel3>("yel3");
    registry.registerClass<yel4>("yel4");
    registry.registerClass<zombie_walk>("zombie_walk");
    registry.registerClass<bullet>("bullet");
    // From here to the end, the classes are the twelve sounds.
    registry.registerClass<bloodsplat>("bloodsplat");
    registry.registerClass<zombie1>("zombie1");
    registry.registerClass<gun>("gun");
    registry.registerClass<introbg>("introbg");
    registry.registerClass<hero_dead>("hero_dead");
    registry.registerClass<zombiecome>("zombiecome");
    registry.registerClass<scream1>("scream1");
    registry.registerClass<scream2>("scream2");
    registry.registerClass<scream3>("scream3");
    registry.registerClass<scream4>("scream4");
    registry.registerClass<whosh>("whosh");
    registry.registerClass<plovyzvukzast2>("plovyzvukzast2");
}
