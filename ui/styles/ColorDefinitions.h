#pragma once

#include "ui/styles/ColorName.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace varnholm {

/// The palette: the colour of each colour name, read from the "ColorDefinitions" resource.
/// Colours are always chosen by name; painting asks the palette at the moment it paints.
class ColorDefinitions {
public:
    ColorDefinitions() = default;
    ColorDefinitions(std::vector<ColorName> names, std::vector<QColor> colors, QString path = {});

    /// The palette of the app run, loaded on first use and kept until released.
    static ColorDefinitions& Instance();

    /// Drops the held palette, so that the next `Instance` loads it again (app restart, tests).
    static void ReleaseInstance();

    /// Reads the palette resource at once; an empty palette when the resource is missing or broken.
    static std::unique_ptr<ColorDefinitions> Load();

    /// Reads a palette from JSON text of the resource's form.
    static std::unique_ptr<ColorDefinitions> FromJson(const QByteArray& json);

    /// The colour of a name; a name the palette lacks gets white, and keeps it from then on.
    QColor GetColor(ColorName colorName);

    /// Gives a name a colour, in memory only.
    void SetColor(ColorName colorName, const QColor& color);

    /// The palette is a read-only resource in the app; nothing is written back.
    void Save() const {}

    const std::vector<ColorName>& definedNames() const { return definedNames_; }
    const std::vector<QColor>& definedColors() const { return definedColors_; }
    const QString& path() const { return path_; }

private:
    std::vector<ColorName> definedNames_;
    std::vector<QColor> definedColors_;
    QString path_;
};

}  // namespace varnholm
