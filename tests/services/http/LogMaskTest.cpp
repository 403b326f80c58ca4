/*
 * Runs log lines through LogMask::Mask and compares the whole result, so a case fails when a
 * secret stays readable and also when the text around it changes.
 */
#include "services/http/LogMask.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(LogMaskTest, HidesIdentifiersTokensAndPasswords) {
    struct Case {
        QString text;
        QString masked;
    };
    // Identifiers keep their dashes and braces, while a token or password becomes three asterisks
    // whatever its length. The value with an escaped quote shows that masking must not stop at
    // that quote. The last two rows come back unchanged: "Authentication" is no authorization
    // header, and 12345 and 3f2 are too short for an identifier.
    const std::vector<Case> cases = {
        {"GET https://api.test/myflightsAnonymous/3F2504E0-4F89-11D3-9A0C-0305E82C3301?flightTag=AY1",
         "GET https://api.test/myflightsAnonymous/********-****-****-****-************?flightTag=AY1"},
        {"device {3f2504e0-4f89-11d3-9a0c-0305e82c3301}", "device {********-****-****-****-************}"},
        {R"(body {"access_token":"eyJ.a\"b","refresh_token": "r1","Email":"a@b.c"})",
         R"(body {"access_token":"***","refresh_token": "***","Email":"a@b.c"})"},
        {R"({"Password":"hunter2","NewPassword":"x"})", R"({"Password":"***","NewPassword":"***"})"},
        {"https://web.test/parking?lang=fi&otpToken=12345&x=1", "https://web.test/parking?lang=fi&otpToken=***&x=1"},
        {"form username=a&password=b", "form username=a&password=***"},
        {"Authorization: bearer abc.def-ghi", "Authorization: ***"},
        {"sent bearer abc.def-ghi to the server", "sent bearer *** to the server"},
        {"TrevalisAPI AuthenticatedRequest: Authentication failed for endpoint: account/Get",
         "TrevalisAPI AuthenticatedRequest: Authentication failed for endpoint: account/Get"},
        {"order 12345 at gate 3f2", "order 12345 at gate 3f2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogMask::Mask(c.text), c.masked);
    }
}

}  // namespace
}  // namespace varnholm
