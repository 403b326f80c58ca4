#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "platform/widgets/TextElement.h"
#include "shell/navigation/ViewManager.h"
#include "tests/support/AppDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnholm::testing {

/// The requests of one method and path that reached the sandbox, oldest first.
inline std::vector<sandbox::LoggedRequest> RequestsTo(const AppDriver& app, const std::string& method,
                                                      const std::string& path) {
    std::vector<sandbox::LoggedRequest> found;
    for (const auto& request : app.Requests()) {
        if (request.method == method && request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

/// Whether a JSON body holds `"key":"value"` as the sandbox logged it.
inline bool BodyHas(const sandbox::LoggedRequest& request, const std::string& key, const QString& value) {
    return request.body.find("\"" + key + "\":\"" + value.toStdString() + "\"") != std::string::npos;
}

/// Saves the screen under VARNHOLM_SHOTS, when it is set, for a person to look at.
inline void Shot(const AppDriver& app, const QString& name) {
    if (const QString out = qEnvironmentVariable("VARNHOLM_SHOTS"); !out.isEmpty()) {
        app.Screenshot().save(QDir(out).filePath(name + QStringLiteral(".png")));
    }
}

/// The input area of the shown field whose label reads `label`; null when none is shown.
inline scene::SceneObject* FieldInput(const AppDriver& app, scene::SceneObject* object, const QString& label) {
    const auto* text = object->GetComponent<widgets::TextElement>();
    scene::SceneObject* field = object->Parent();
    if (text && text->Text() == label && field && widgets::ShownTexts::IsShown(*object, app.GetApp().Window())) {
        for (scene::SceneObject* child : field->Children()) {
            if (child->Name() == QStringLiteral("Input")) {
                return child;
            }
        }
        // A form page's field keeps its input inside its bordered box.
        if (scene::SceneObject* inside = field->FindDescendant(u"Input")) {
            return inside;
        }
    }
    for (scene::SceneObject* child : object->Children()) {
        if (scene::SceneObject* found = FieldInput(app, child, label)) {
            return found;
        }
    }
    return nullptr;
}

/// Taps the field labelled `label` where a traveller would, on its input area, and types into it.
inline void Fill(AppDriver& app, const QString& label, const QString& text) {
    scene::SceneObject* input = FieldInput(app, app.GetApp().GetScene().Root(), label);
    ASSERT_NE(input, nullptr) << "no field labelled " << label.toStdString();
    app.TapAt(input->mapToScene(QPointF(input->width() / 2, input->height() / 2)));
    app.Type(text);
}

/// Deletes the last `count` characters of the focused field.
inline void Erase(AppDriver& app, int count) {
    // A tap leaves the cursor where it landed: go to the end first.
    QTest::sendKeyEvent(QTest::Press, &app.GetApp().Window(), Qt::Key_End, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &app.GetApp().Window(), Qt::Key_End, QString(), Qt::NoModifier);
    for (int i = 0; i < count; ++i) {
        QTest::sendKeyEvent(QTest::Press, &app.GetApp().Window(), Qt::Key_Backspace, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &app.GetApp().Window(), Qt::Key_Backspace, QString(), Qt::NoModifier);
    }
    app.Settle();
}

/// Waits until the backend has answered, then lets the 3 s overlay or result screen pass, so that
/// the app has moved on.
inline bool Answered(AppDriver& app) {
    const bool quiet = app.WaitUntilNetworkQuiet();
    app.Advance(std::chrono::milliseconds(3500));
    app.Settle();
    return quiet;
}

/// Opens the side menu's account entry.
inline void OpenAccount(AppDriver& app) {
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("My account"));
}

/// Logs the sandbox's demo traveller in from the side menu, not remembered, and waits until the
/// app is back on the account menu.
inline void LogInAsDemo(AppDriver& app, bool remember = false) {
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QString::fromStdString(app.Backend().DemoPassword()));
    if (remember) {
        ASSERT_TRUE(app.TapText("Keep me logged in"));
    }
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(Answered(app));
    app.Advance(std::chrono::seconds(3));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
}

/// The access tokens that the app sent to the sandbox.
inline QStringList SentTokens(const AppDriver& app) {
    QStringList tokens;
    for (const auto& request : app.Requests()) {
        const auto header = request.headers.find("authorization");
        if (header != request.headers.end()) {
            const QString value = QString::fromStdString(header->second).section(QLatin1Char(' '), 1);
            if (!value.isEmpty() && !tokens.contains(value)) {
                tokens.push_back(value);
            }
        }
    }
    return tokens;
}

/// No secret of the traveller in the app's log or in any plain file of its data folder.
inline void ExpectSecretsKept(const AppDriver& app, const QString& log, const QStringList& secrets) {
    const QString dataFolder = app.GetApp().GetOptions().settings.dataFolder;
    for (const QString& secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(log.contains(secret)) << "a secret in the log";
        QDirIterator files(dataFolder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << "a secret in " << path.toStdString();
        }
    }
}

}  // namespace varnholm::testing
