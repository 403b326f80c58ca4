/*
 * Checks which texts WebAddress turns into a URL: http and https addresses with a host pass, while
 * relative, malformed and other-scheme texts yield an empty optional.
 */
#include "platform/net/WebAddress.h"

#include <gtest/gtest.h>

namespace varnholm::net {
namespace {

TEST(WebAddressTest, OnlyAbsoluteWebAddressesWithAHostPass) {
    const struct {
        QString text;
        bool passes;
    } cases[] = {
        {"https://parking.example/fi?x=1#top", true},
        {"HTTP://parking.example", true},
        {"  https://parking.example/en  ", true},
        // The sandbox's pages and backend, as the settings name them.
        {"http://127.0.0.1:8080/map", true},
        {"https://localhost:4443/api/", true},
        {"", false},
        {"   ", false},
        {"parking.example/fi", false},
        {"/fi/parking", false},
        {"//parking.example/fi", false},
        {"<b>bold</b><script>alert(1)</script>https://parking.example", false},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/a.png", false},
        {"data:image/png;base64,AAAA", false},
        {"javascript:alert(1)", false},
        {"tel:+358", false},
        {"map://go-back", false},
        {"12345", false},
        {"https://exa mple.com", false},
        {"https://parking.example/%zz", false},
    };
    for (const auto& c : cases) {
        const auto address = WebAddress(c.text);
        EXPECT_EQ(address.has_value(), c.passes) << c.text.toStdString();
        // The check above does not stop the loop on a mismatch, so this guard keeps an empty
        // result from being read.
        if (address) {
            EXPECT_TRUE(address->isValid());
            // Surrounding spaces are dropped before comparing. Both sides go through QUrl, so its
            // lower-casing of "HTTP" does not count as a difference.
            EXPECT_EQ(address->toString(), QUrl(c.text.trimmed()).toString()) << "the address itself is kept";
        }
    }
}

}  // namespace
}  // namespace varnholm::net
