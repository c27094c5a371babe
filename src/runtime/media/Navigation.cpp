/*
 * Checks the request, then hands its address and target window to the current URL opener, or only
 * traces the address when none is installed.
 */
#include "runtime/media/Navigation.h"

#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"
#include "runtime/media/UrlOpener.h"

namespace runtime {

void navigateToURL(const URLRequestPtr& request, const std::string& window)
{
    if (!request)
        throwNullArgument("request");
    auto opener = UrlOpener::current();
    if (!opener) {
        trace("navigateToURL: no browser available to open " + request->url());
        return;
    }
    opener->open(request->url(), window);
}

}
