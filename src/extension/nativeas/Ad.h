#pragma once

#include "runtime/extension/ExtensionContext.h"

#include <cstdint>

namespace com::air::nativeas {

// Banner and full-screen advertisements on the script side: places the
// banner by position code and asks for a full-screen advertisement. It
// listens to no status event and has no dispose.
class Ad : public runtime::Object {
public:
    static constexpr int32_t AD_POSITION_LEFT_TOP = 0;
    static constexpr int32_t AD_POSITION_CENTER_TOP = 1;
    static constexpr int32_t AD_POSITION_RIGHT_TOP = 2;
    static constexpr int32_t AD_POSITION_LEFT_BOTTOM = 3;
    static constexpr int32_t AD_POSITION_CENTER_BOTTOM = 4;
    static constexpr int32_t AD_POSITION_RIGHT_BOTTOM = 5;

    std::string className() const override { return "com.air.nativeas::Ad"; }

    void construct(const runtime::ExtensionContextPtr& ctx);

    // Passes any code unchanged, also one outside 0 to 5; the native side
    // decides what it means. Nothing happens without a context.
    void SetAdPosition(int32_t pos);
    void showFullAd();

private:
    static inline runtime::ExtensionContextPtr extCtx;
};

}
