/*
 * Opens a request's URL in the given window through the current opener; with no opener it only
 * logs the URL, and a null request goes to throwNullArgument.
 */
#include "runtime/Navigation.h"

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/UrlOpener.h"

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
