/*
 * Checks that a SymbolDefinition answers every kind's accessors whatever kind it is. Each of the
 * six cases starts a fresh symbol and writes a clip label. It then switches the kind, writes one
 * field of that kind through its own setter or edit accessor, and reads every accessor back. The
 * given field shows only for its own kind, and the rest read their starting values: a frame count
 * of 1, no graphics, zero width and the DejaVu Sans font.
 */
#include "runtime/artwork/SymbolDefinition.h"

#include <gtest/gtest.h>

#include <functional>

using namespace runtime;
using Kind = SymbolDefinition::Kind;

// Every symbol answers for the fields of every kind: those it was given,
// and the others as they start out.
TEST(SymbolDefinition, FieldsOfKindsNotGivenReadAsTheyStartOut)
{
    struct Case {
        Kind kind;
        std::function<void(SymbolDefinition&)> give;
    };
    const Case cases[] = {
        { Kind::MovieClip, [](SymbolDefinition& s) { s.editClip().frameCount = 7; } },
        { Kind::Shape, [](SymbolDefinition& s) { s.setGraphics(std::make_shared<Graphics>()); } },
        { Kind::Text, [](SymbolDefinition& s) { s.editText().initialText = "Hello"; } },
        { Kind::Button, [](SymbolDefinition& s) { s.editButton().upState.emplace_back(); } },
        { Kind::Bitmap, [](SymbolDefinition& s) { s.editBitmap().width = 4; } },
        { Kind::Sound, [](SymbolDefinition& s) { s.setSoundPath("beep.wav"); } },
    };
    for (const auto& c : cases) {
        // The kind is traced as its integer value, so a failed expectation names its case.
        SCOPED_TRACE(static_cast<int>(c.kind));
        SymbolDefinition symbol;
        // A clip's fields given before stay for a clip and go for any
        // other kind.
        symbol.editClip().labels["start"] = 1;
        symbol.kind = c.kind;
        c.give(symbol);

        bool clip = c.kind == Kind::MovieClip;
        EXPECT_EQ(symbol.clip().frameCount, clip ? 7 : 1);
        EXPECT_EQ(symbol.clip().labels.size(), clip ? 1u : 0u);
        EXPECT_TRUE(symbol.clip().placements.empty());
        EXPECT_EQ(symbol.graphics() != nullptr, c.kind == Kind::Shape);
        EXPECT_EQ(symbol.text().initialText, c.kind == Kind::Text ? "Hello" : "");
        EXPECT_EQ(symbol.text().textFormat.font, "DejaVu Sans");
        EXPECT_EQ(symbol.button().upState.size(), c.kind == Kind::Button ? 1u : 0u);
        EXPECT_EQ(symbol.bitmap().width, c.kind == Kind::Bitmap ? 4 : 0);
        EXPECT_FALSE(symbol.bitmap().pixels);
        EXPECT_EQ(symbol.soundPath(), c.kind == Kind::Sound ? "beep.wav" : "");
    }
}
