#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/LoaderInfo.h"

namespace runtime {

// Values of Stage.displayState.
struct StageDisplayState {
    static constexpr const char* FULL_SCREEN = "fullScreen";
    static constexpr const char* FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";
    static constexpr const char* NORMAL = "normal";
};

// Values of Stage.scaleMode: how the stage's content fits the window.
struct StageScaleMode {
    static constexpr const char* EXACT_FIT = "exactFit";
    static constexpr const char* NO_BORDER = "noBorder";
    static constexpr const char* NO_SCALE = "noScale";
    static constexpr const char* SHOW_ALL = "showAll";
};

// Values of Stage.align: where the content sits in a larger window.
struct StageAlign {
    static constexpr const char* TOP = "T";
    static constexpr const char* BOTTOM = "B";
    static constexpr const char* LEFT = "L";
    static constexpr const char* RIGHT = "R";
    static constexpr const char* TOP_LEFT = "TL";
    static constexpr const char* TOP_RIGHT = "TR";
    static constexpr const char* BOTTOM_LEFT = "BL";
    static constexpr const char* BOTTOM_RIGHT = "BR";
};

// The root of the display list. The document is its first child: the
// first object added to it while it has none, unless setDocument names
// another.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width = 800, double height = 480, double frameRate = 30)
        : m_stageWidth(width), m_stageHeight(height), m_frameRate(frameRate) { }

    std::string className() const override { return "flash.display::Stage"; }

    const std::string& displayState() const { return m_displayState; }
    void setDisplayState(std::string v) { m_displayState = std::move(v); }
    const std::string& scaleMode() const { return m_scaleMode; }
    void setScaleMode(std::string v) { m_scaleMode = std::move(v); }
    const std::string& align() const { return m_align; }
    void setAlign(std::string v) { m_align = std::move(v); }
    double frameRate() const { return m_frameRate; }
    // Clamped to 0.01 to 1000 frames per second, as the runtime does.
    void setFrameRate(double v);

    double stageWidth() const { return m_stageWidth; }
    double stageHeight() const { return m_stageHeight; }

    // The object that receives key events; the stage itself when none.
    std::shared_ptr<InteractiveObject> focus() const { return m_focus.lock(); }
    void setFocus(const std::shared_ptr<InteractiveObject>& object) { m_focus = object; }

    // The document, which is its own children's root; null before the
    // first child comes.
    DisplayObject* document() const { return m_document.lock().get(); }
    void setDocument(const DisplayObjectPtr& document) { m_document = document; }

    // The loading progress of the file this stage plays, shared by every
    // object on it (DisplayObject::loaderInfo).
    const LoaderInfoPtr& loaderInfo() const { return m_loaderInfo; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

protected:
    void childAdded(const DisplayObjectPtr& child) override;

private:
    std::string m_displayState = StageDisplayState::NORMAL;
    std::string m_scaleMode = StageScaleMode::SHOW_ALL;
    std::string m_align;
    double m_stageWidth;
    double m_stageHeight;
    double m_frameRate;
    std::weak_ptr<InteractiveObject> m_focus;
    std::weak_ptr<DisplayObject> m_document;
    LoaderInfoPtr m_loaderInfo = std::make_shared<LoaderInfo>();
};

using StagePtr = std::shared_ptr<Stage>;

}
