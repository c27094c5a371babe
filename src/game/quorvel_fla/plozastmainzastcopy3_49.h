#pragma once

#include "runtime/timeline/MovieClip.h"
#include "runtime/events/MouseEvent.h"

#include <memory>
#include <string>

namespace quorvel_fla {

// The sponsor splash. From frame 2 a click on its area `bigkvad` opens the
// game portal's page; at frame 588 it stops and sends the document to the
// menu. Frame 750, which playing never reaches, takes the click away and
// sends its parent to frame 1 of "Scene 1".
class plozastmainzastcopy3_49 : public runtime::MovieClip {
public:
    std::shared_ptr<runtime::MovieClip> bigkvad;

    std::string className() const override { return "quorvel_fla::plozastmainzastcopy3_49"; }
    void construct();

    // Opens the game portal's page in the browser.
    void goplovmore2(runtime::MouseEvent& event);

private:
    void frame2();
    void frame588();
    void frame750();
};

}
