/*
 * Holds one main screen, made on first use and then shared.
 */
#include "ios/UIScreen.h"

namespace ios {

UIScreen& UIScreen::mainScreen()
{
    static UIScreen screen;
    return screen;
}

}
