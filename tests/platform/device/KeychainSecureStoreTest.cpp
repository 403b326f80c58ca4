#include "platform/device/KeychainSecureStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <optional>

namespace varnholm::device {
namespace {

/// Runs the event loop until `done` is set or 20 s have passed, the keyring answering over D-Bus.
template <class Result>
std::optional<Result> Await(std::function<void(std::function<void(Result)>)> start) {
    std::optional<Result> result;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    start([&](Result value) {
        result = std::move(value);
        loop.quit();
    });
    if (!result) {
        guard.start(20'000);
        loop.exec();
    }
    return result;
}

std::optional<QByteArray> ReadBack(KeychainSecureStore& store, const QString& key) {
    return Await<std::optional<QByteArray>>([&](auto done) { store.Read(key, done); }).value_or(std::nullopt);
}

// With a keyring (tools/keyring-check runs it against a private, unlocked gnome-keyring) the record round-trips
// and is gone after Remove; without one, nothing is stored anywhere and nothing reads back.
TEST(KeychainSecureStore, RemembersOnlyInTheKeyring) {
    KeychainSecureStore store(QStringLiteral("varnholm-test"));
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray record = QByteArrayLiteral("{\"access_token\":\"secret\"}");

    const std::optional<bool> stored = Await<bool>([&](auto done) { store.Write(key, record, done); });
    ASSERT_TRUE(stored.has_value()) << "the keyring did not answer";
    if (!*stored) {
        EXPECT_EQ(ReadBack(store, key), std::nullopt);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString fallback = QDir(config).filePath(QCoreApplication::organizationName());
        EXPECT_FALSE(QDir(fallback).exists() && !QDir(fallback).isEmpty()) << "a plain-text fallback was written";
        GTEST_SKIP() << "no Secret Service on this session bus: checked that nothing is remembered";
    }
    EXPECT_EQ(ReadBack(store, key), record);
    Await<bool>([&](auto done) { store.Remove(key, [done] { done(true); }); });
    EXPECT_EQ(ReadBack(store, key), std::nullopt);
}

}  // namespace
}  // namespace varnholm::device
