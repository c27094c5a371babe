#pragma once

#include "runtime/media/URLRequest.h"

#include <string>

namespace runtime {

// Opens the request's address in the system browser through the current
// URL opener. window names the target window ("_blank"); empty for none.
// A null request is a TypeError (#2007).
void navigateToURL(const URLRequestPtr& request, const std::string& window = {});

}
