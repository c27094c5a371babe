#pragma once

namespace ios {

// What a load asks the advertising client for. The house advertisements
// need nothing from it: a default request is all there is.
struct ADKRequest {
    static ADKRequest request() { return {}; }
};

}
