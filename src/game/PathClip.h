#pragma once

#include "runtime/timeline/MovieClip.h"

#include <cstdint>

// The animation of a zombie coming out onto a lane, as the four path
// classes share it. It rests on frame 1 until started; at frame 11 it
// hands its zombie to the document as a walking figure of its lane and
// takes itself off the document. Each lane's class gives its lane and the
// walking figure's y on it.
class PathClip : public runtime::MovieClip {
public:
    void construct();

protected:
    PathClip(int32_t lane, double walkY);

private:
    void frame1();
    void frame11();

    int32_t m_lane;
    double m_walkY;
};
