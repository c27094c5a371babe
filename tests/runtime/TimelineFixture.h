/*
 * Gives timeline tests an empty symbol library, a fresh stage, and helpers that build clip
 * symbols, shape symbols and placements in code. SetUp clears the process-wide Library::current()
 * before each test, so symbols added by one test never reach the next. It then adds a shape named
 * "box" that placements can refer to. Tests add their own symbols with addSymbol and step the
 * stage with phase.
 */
#pragma once

#include "runtime/timeline/Library.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds small symbols in code and a stage to play them on.
class TimelineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::Library::current().clear();
        stage = std::make_shared<runtime::Stage>();
        addSymbol(shapeSymbol("box"));
    }

    static std::shared_ptr<runtime::SymbolDefinition> clipSymbol(std::string id, int frames, std::string className = {})
    {
        auto symbol = std::make_shared<runtime::SymbolDefinition>();
        symbol->id = std::move(id);
        symbol->kind = runtime::SymbolDefinition::Kind::MovieClip;
        // editClip() is used to set the frame count on a symbol whose kind was just made
        // MovieClip.
        symbol->editClip().frameCount = frames;
        symbol->className = std::move(className);
        return symbol;
    }

    static std::shared_ptr<runtime::SymbolDefinition> shapeSymbol(std::string id)
    {
        auto symbol = std::make_shared<runtime::SymbolDefinition>();
        symbol->id = std::move(id);
        symbol->kind = runtime::SymbolDefinition::Kind::Shape;
        symbol->setGraphics(std::make_shared<runtime::Graphics>());
        return symbol;
    }

    // Makes a single key on the first frame with only tx set; for example, placement("box", 2, 5,
    // "b", 3, 10) shows "box" as "b" at depth 3 on frames 2 to 5, with its key at frame 2 and tx
    // 10.
    static runtime::Placement placement(std::string symbol, int first, int last, std::string name = {}, int depth = 1, double x = 0)
    {
        runtime::Placement p;
        p.symbol = std::move(symbol);
        p.firstFrame = first;
        p.lastFrame = last;
        p.instanceName = std::move(name);
        p.depth = depth;
        runtime::PlacementKey key;
        key.frame = first;
        key.matrix.tx = x;
        p.keys.push_back(key);
        return p;
    }

    static void addSymbol(std::shared_ptr<runtime::SymbolDefinition> symbol)
    {
        runtime::Library::current().add(std::move(symbol));
    }

    void phase(int count = 1)
    {
        // Each pass runs one timeline phase on the stage, so phase(3) steps it three times.
        for (int i = 0; i < count; ++i)
            runtime::MovieClip::runTimelinePhase(*stage);
    }

    std::shared_ptr<runtime::Stage> stage;
};
