#pragma once

// The game's classes as the animation file names them: the document class
// zombie and the library symbol classes (paths, shot, lane markers, walking
// figure, bullet and the twelve sounds). Start-up registers them with the
// runtime's ClassRegistry before it constructs the document.
class GameClasses {
public:
    GameClasses() = delete;
    static void registerAll();
};
