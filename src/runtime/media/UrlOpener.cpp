/*
 * Holds the process-wide URL opener in a function-local static; setCurrent moves the old opener
 * out, stores the new one and returns the old one.
 */
#include "runtime/media/UrlOpener.h"

namespace runtime {

namespace {
std::shared_ptr<UrlOpener>& currentOpener()
{
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}
}

std::shared_ptr<UrlOpener> UrlOpener::current()
{
    return currentOpener();
}

std::shared_ptr<UrlOpener> UrlOpener::setCurrent(std::shared_ptr<UrlOpener> opener)
{
    std::shared_ptr<UrlOpener> previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

}
