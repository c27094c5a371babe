// Linked into every test executable: each test starts as a freshly started
// program does. A test that plays through a player ends the program's
// world with it; one that only makes singletons, extension contexts or
// tweens has it ended here, after its fixture is gone, so nothing it set up
// reaches the next test in the same process.

#include "runtime/script/ScriptWorld.h"

#include <gtest/gtest.h>

namespace {

class EachTestEndsItsWorld : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { runtime::ScriptWorld::end(); }
};

[[maybe_unused]] const bool endsItsWorld = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestEndsItsWorld);
    return true;
}();

}
