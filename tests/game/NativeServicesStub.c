/* The game tests build the same C stand-in for the native services
 * extension as the extension tests; each test executable compiles its own
 * copy. */
#include "extension/NativeServicesStub.c"
