/*
 * Checks the script error types. The extension helpers throw ArgumentError #3500 naming the
 * function and IllegalOperationError #3501. toString formats "Name: Error #id: message", or
 * "Error: message" when there is no number.
 */
#include "runtime/script/Errors.h"

#include <gtest/gtest.h>

using namespace runtime;

TEST(Errors, ExtensionErrorsCarryTheirNumbersAndNames)
{
    try {
        throwNoSuchExtensionFunction("vk_ShowVirKeyBoard");
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.errorID(), 3500);
        EXPECT_NE(error.message().find("vk_ShowVirKeyBoard"), std::string::npos);
        // rfind at position 0 tests that the text starts with the prefix.
        EXPECT_EQ(error.toString().rfind("ArgumentError: Error #3500: ", 0), 0u) << error.toString();
    }
    try {
        throwExtensionContextDisposed();
        FAIL() << "no error";
    } catch (const IllegalOperationError& error) {
        EXPECT_EQ(error.errorID(), 3501);
        EXPECT_EQ(error.toString().rfind("IllegalOperationError: Error #3501: ", 0), 0u) << error.toString();
    }
}

TEST(Errors, ScriptErrorWithAMessageOnly)
{
    EXPECT_EQ(Error("Missing label").toString(), "Error: Missing label");
    // An empty message leaves just the type name.
    EXPECT_EQ(Error("").toString(), "Error");
}
