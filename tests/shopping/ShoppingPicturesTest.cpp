#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// A picture that draws words must name a typeface the app carries, and name it alone: the SVG
// renderer takes a list such as "Inter, sans-serif" as one unknown family and falls back to
// whatever the system has.
TEST(ShoppingPictures, WordsInPicturesAreDrawnInTheAppsOwnTypefaces) {
    const QStringList carried = {QStringLiteral("Inter"), QStringLiteral("Material Icons")};
    const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int pictures = 0;
    for (const char* folder : {":/pictures/shopping", ":/pictures/travel"}) {
        QDirIterator files(QString::fromLatin1(folder), {QStringLiteral("*.svg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++pictures;
            const QString svg = QString::fromUtf8(file.readAll());
            for (auto match = family.globalMatch(svg); match.hasNext();) {
                const QString named = match.next().captured(1);
                EXPECT_TRUE(carried.contains(named)) << file.fileName().toStdString() << ": " << named.toStdString();
            }
        }
    }
    EXPECT_GT(pictures, 10);
}

}  // namespace
}  // namespace varnholm
