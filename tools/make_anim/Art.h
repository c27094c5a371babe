#pragma once

// The game's artwork, one function per group of symbols, and the numbers
// that the game's code and the artwork share.

#include "Anim.h"

#include <array>
#include <utility>
#include <vector>
#include <string>

namespace make_anim {

// The stage and its rate.
constexpr int stageWidth = 800;
constexpr int stageHeight = 480;
constexpr int frameRate = 30;

// Lane geometry the game's code fixes, lanes 1 (top) to 4 (bottom).
constexpr std::array<double, 4> laneWalkY = {188.2, 249.3, 327.4, 387.9};   // a walking figure's feet
constexpr std::array<double, 4> laneStartY = {284.3, 344.8, 422.0, 486.7};  // a path clip's registration point
constexpr std::array<double, 4> heroX = {720, 708.8, 696, 680};
constexpr std::array<double, 4> heroY = {185.6, 251.2, 331, 384};
constexpr double pathScale = 0.318;
constexpr double walkerScale = 0.36;

// The banner's area at the top centre: nothing to press or read there.
constexpr double bannerLeft = 116;
constexpr double bannerRight = 684;
constexpr double bannerBottom = 75;

// The timeline classes' qualified names.
std::string fla(const std::string& className);

// Colours, by what they paint.
namespace colour {
inline const std::string night = "#0b1030";
inline const std::string dusk = "#2a3563";
inline const std::string moon = "#f4efc8";
inline const std::string moonShade = "#d9d2a0";
inline const std::string grass = "#1c2b1f";
inline const std::string grassLight = "#2b4330";
inline const std::string lane = "#4a3d30";
inline const std::string laneEdge = "#7a6548";
inline const std::string stone = "#7d8290";
inline const std::string stoneDark = "#4e525d";
inline const std::string earth = "#3a2a1c";
inline const std::string zombieSkin = "#8fbf6a";
inline const std::string zombieSkinDark = "#6d9850";
inline const std::string zombieShirt = "#5d6b4a";
inline const std::string zombieTrousers = "#3b3f58";
inline const std::string zombieTrousersDark = "#2a2d40";
inline const std::string blood = "#b3121b";
inline const std::string bloodDark = "#6e0a10";
inline const std::string heroCoat = "#2f5d8a";
inline const std::string heroCoatDark = "#234668";
inline const std::string heroSkin = "#f0c8a0";
inline const std::string heroHat = "#3b2a1a";
inline const std::string gunMetal = "#5a5f66";
inline const std::string flash = "#ffe066";
inline const std::string flashCore = "#fffbe0";
inline const std::string panel = "#1b1f2e";
inline const std::string panelEdge = "#c9a94a";
inline const std::string gold = "#f2d16b";
inline const std::string paper = "#e8e8e8";
inline const std::string lamp = "#f5c542";
inline const std::string ink = "#000000";
inline const std::string white = "#ffffff";
}

// Characters: the walking zombie and its path clips, the shot, the hero
// with its muzzle flash, the four lane persons and the game-over bite.
void addZombie(AnimationFile& file);
void addHero(AnimationFile& file);
void addPersons(AnimationFile& file);
void addEat(AnimationFile& file);

// The play screen's backdrop, lane markers, score displays, the sound
// toggle and the three panels.
void addPlayScreen(AnimationFile& file);
void addPanels(AnimationFile& file);

// The intro with its whoosh and title, the sponsor splash and the menu.
void addIntro(AnimationFile& file);
void addSplash(AnimationFile& file);
void addMenu(AnimationFile& file);

// Shared pieces.
// A labelled button symbol `id` (registration point at its centre) with
// up, over and down looks and a hit area of its size.
void addButton(AnimationFile& file, const std::string& id, const std::string& label, double width,
               double height, const std::string& face, double labelSize = 20);
// A clip `id` that looks like a button (for a clip the code gives
// buttonMode), centred on its registration point.
void addClipButton(AnimationFile& file, const std::string& id, const std::string& label, double width,
                   double height, const std::string& face);
// A text symbol centred on its registration point.
Json centredText(const std::string& content, double size, const std::string& color, bool bold, double width = 500);
// The night sky with moon, stars and skyline used behind the screens.
void addNightSky(AnimationFile& file);

}

namespace make_anim {

// A one-shot animation clip `id` of the timeline class `className`: the
// symbol moves smoothly through the keys and the clip stops on its last
// frame (the class's script), where the last key holds.
void addOneShot(AnimationFile& file, const std::string& id, const std::string& className, int frames,
                const std::string& symbol, std::vector<std::pair<int, Transform>> keys);

}

namespace make_anim {
// The document's timeline, the symbol "main" of class `zombie`.
void addDocument(AnimationFile& file);
}
