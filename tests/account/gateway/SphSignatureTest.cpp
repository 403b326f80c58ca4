/*
 * Pins down the exact text that gets signed and the way addresses are formed, with no server
 * involved. Expected() computes the HMAC separately, so the tests compare complete signature
 * headers for given method, address, entries and body. The second test covers the joining of a
 * location to the base address and the encoding of a path part.
 */
#include "account/gateway/SphSignature.h"

#include <gtest/gtest.h>

#include <QMessageAuthenticationCode>

namespace varnholm {
namespace {

const QString kBase = QStringLiteral("https://127.0.0.1:9443/gw");

// Takes the text to be signed, not its parts, so each test spells out the line breaks it expects.
QString Expected(const QString& text) {
    return QStringLiteral("SPH1 testkey ") +
           QString::fromLatin1(
               QMessageAuthenticationCode::hash(text.toUtf8(), QByteArray("secret1234"), QCryptographicHash::Sha256)
                   .toHex());
}

TEST(SphSignature, SignsMethodPathSphEntriesInOrderAndTheTrimmedBody) {
    const SphSignature signer(kBase, QStringLiteral("testkey"), QStringLiteral("secret1234"));
    // The entries are out of order, one name has capitals and two lack the "sph-" prefix. The
    // result must be sorted, in lower case and without those two.
    const SphSignature::Entries entries = {{"sph-timestamp", "2019-11-05T08:30:00Z"},
                                           {"SPH-Account", "test"},
                                           {"Content-Type", "application/json; charset=utf-8"},
                                           {"language", "FI"},
                                           {"sph-merchant", "m1"}};
    EXPECT_EQ(SphSignature::HeaderString(entries),
              QStringLiteral("sph-account:test\nsph-merchant:m1\nsph-timestamp:2019-11-05T08:30:00Z"));

    const QString header = SphSignature::HeaderString(entries);
    // The method is given in lower case but signed as "POST", and the base address is removed from
    // the URL. The empty body still leaves the final line break.
    EXPECT_EQ(signer.Create("post", kBase + "/form/view/add_card", entries, {}),
              Expected("POST\n/form/view/add_card\n" + header + "\n"));
    // An address outside the base is signed in full, and the body loses its outer spaces and line
    // break.
    EXPECT_EQ(signer.Create("GET", QStringLiteral("https://elsewhere/x"), entries, "  {\"a\":1}\n"),
              Expected("GET\nhttps://elsewhere/x\n" + header + "\n{\"a\":1}"));
    // Without an address the path line disappears entirely instead of staying as an empty line;
    // replies are signed in this form.
    EXPECT_EQ(signer.Create("GET", std::nullopt, entries, "{}"), Expected("GET\n" + header + "\n{}"));
}

TEST(SphSignature, OnlyARootedLocationMakesTheFormAddress) {
    const SphSignature signer(kBase, QStringLiteral("testkey"), QStringLiteral("secret1234"));
    EXPECT_EQ(signer.FormAddress(QStringLiteral("/form/view/add_card/abc")), kBase + "/form/view/add_card/abc");
    // Only text that starts with "/" is joined to the base; any other start, or a null string,
    // gives no address.
    EXPECT_FALSE(signer.FormAddress(QStringLiteral("@evil.example/form")));
    EXPECT_FALSE(signer.FormAddress(QStringLiteral("form/view")));
    EXPECT_FALSE(signer.FormAddress(QString()));
    EXPECT_EQ(SphSignature::Encode(QStringLiteral("a/b?c=d")), QStringLiteral("a%2Fb%3Fc%3Dd"));
}

}  // namespace
}  // namespace varnholm
