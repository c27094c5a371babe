#pragma once

// The classes of the animation file's timeline symbols, package
// quorvel_fla. Start-up registers them under their qualified names
// ("quorvel_fla.rerewcd3w_70") next to the game's own classes, so that the
// runtime builds them for every instance a timeline places.
namespace quorvel_fla {

class TimelineClasses {
public:
    TimelineClasses() = delete;
    static void registerAll();
};

}
