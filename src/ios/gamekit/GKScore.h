#pragma once

#include "ios/NSError.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ios {

// One score for one leaderboard (its category), reported for the local
// player.
class GKScore {
public:
    using CompletionHandler = std::function<void(NSErrorPtr)>;

    GKScore() = default;
    // initWithCategory:
    explicit GKScore(std::string category) : m_category(std::move(category)) { }

    const std::string& category() const { return m_category; }
    void setCategory(std::string category) { m_category = std::move(category); }
    int64_t value() const { return m_value; }
    void setValue(int64_t value) { m_value = value; }

    // Hands the score to the service's writer; the handler runs on the
    // writer once the score is stored, with null, or with the error that
    // kept it out (the store could not be written, the player is not
    // signed in, there is no category or no service). Never runs it on the
    // calling thread.
    void reportScoreWithCompletionHandler(CompletionHandler handler) const;

private:
    std::string m_category;
    int64_t m_value = 0;
};

}
