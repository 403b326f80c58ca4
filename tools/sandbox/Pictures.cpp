/*
 * Paints the sandbox's pictures in code and hands them out as PNG bytes. A name's prefix fixes the
 * canvas size, its hash the background and the words in it the motif. Png calls Draw, which paints
 * the backdrop, sets up centred coordinates and lets the function from MotifFor paint into them;
 * Encode then turns the image into bytes. Finished pictures and the sprite sheet share one map
 * under one mutex, which stays locked while a missing picture is drawn.
 */
#include "tools/sandbox/Pictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>

namespace varnholm::sandbox {
namespace {

struct Size {
    const char* prefix;
    int width;
    int height;
};

// The dash belongs to the prefix, so "news-1" gets a size and "newsletter" does not. No prefix is
// the start of another, so at most one row fits a name.
constexpr std::array<Size, 5> kSizes = {{
    {"store-", 750, 420},
    {"product-", 600, 450},
    {"offering-", 480, 320},
    {"category-", 256, 256},
    {"news-", 800, 450},
}};

// Calm backgrounds in the app's family of blues, with a few warm ones for food.
constexpr std::array<std::pair<QRgb, QRgb>, 6> kBackgrounds = {{
    {0xff0c2645, 0xff0074f2},
    {0xff12426e, 0xff4aa3ff},
    {0xff7a3e1d, 0xffe8a25c},
    {0xff2f5d3a, 0xff8cc084},
    {0xff5b2a5e, 0xffd07ab8},
    {0xff394a59, 0xffa9bccb},
}};

// Finds the word anywhere in the name, inside longer words too, and minds upper and lower case:
// "bar" also fits "product-barley".
bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// Like the other motifs, it relies on the painter as Draw leaves it: origin at the picture's
// centre, y growing downwards, no pen, and 320 units across the shorter side. Pen, brush and
// transform may be left changed, because Draw paints nothing after the motif.
void Cup(QPainter& p) {
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    p.drawRoundedRect(QRectF(-60, -40, 120, 110), 18, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xfa, 0xf6, 0xef), 16));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at -90 and spanning 180 gives the right half of the circle, the handle.
    p.drawArc(QRectF(45, -20, 60, 60), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x3e, 0x22));
    p.drawEllipse(QRectF(-52, -52, 104, 26));
    p.setPen(QPen(QColor(255, 255, 255, 150), 6, Qt::SolidLine, Qt::RoundCap));
    for (int x : {-25, 0, 25}) {
        QPainterPath steam;
        steam.moveTo(x, -70);
        steam.cubicTo(x - 15, -95, x + 15, -110, x, -135);
        p.drawPath(steam);
    }
}

void Bun(QPainter& p) {
    p.setBrush(QColor(0xc9, 0x7b, 0x3a));
    p.drawEllipse(QRectF(-90, -60, 180, 120));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0x4b, 0x1f), 10, Qt::SolidLine, Qt::RoundCap));
    QPainterPath swirl;
    swirl.moveTo(0, 0);
    // Both radii grow with i, up to 74 across and 49 down at i = 39, so the swirl stays inside the
    // bun's radii of 90 and 60.
    for (int i = 1; i < 40; ++i) {
        const double angle = i * 0.45;
        swirl.lineTo(std::cos(angle) * i * 1.9, std::sin(angle) * i * 1.25);
    }
    p.drawPath(swirl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // i % 3 spreads the nine dots over three rows, at y = -35, -7 and 21.
    for (int i = 0; i < 9; ++i) {
        p.drawEllipse(QPointF(-50 + i * 12, -35 + (i % 3) * 28), 4, 3);
    }
}

void Sandwich(QPainter& p) {
    p.setBrush(QColor(0x5a, 0x3a, 0x24));
    p.drawRoundedRect(QRectF(-110, 10, 220, 40), 14, 14);
    p.setBrush(QColor(0x8d, 0xc6, 0x3f));
    p.drawRoundedRect(QRectF(-118, -6, 236, 22), 11, 11);
    p.setBrush(QColor(0xf2, 0x8c, 0x6b));
    // Ellipses 60 wide placed 60 apart touch edge to edge, from -80 to 100.
    for (int x : {-80, -20, 40}) {
        p.drawEllipse(QRectF(x, -28, 60, 30));
    }
    p.setBrush(QColor(0xff, 0xf4, 0xc2));
    p.drawEllipse(QPointF(-60, -30), 10, 10);
    p.drawEllipse(QPointF(55, -34), 8, 8);
}

// The filling is painted first so that the bowl, painted last, covers what hangs below its rim.
void Bowl(QPainter& p) {
    p.setBrush(QColor(0x8d, 0xc6, 0x3f));
    for (int i = 0; i < 7; ++i) {
        p.drawEllipse(QPointF(-70 + i * 23, -15 - (i % 2) * 14), 26, 18);
    }
    p.setBrush(QColor(0xa8, 0x2a, 0x4a));
    p.drawEllipse(QPointF(-20, -28), 14, 14);
    p.drawEllipse(QPointF(34, -22), 12, 12);
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    QPainterPath bowl;
    bowl.moveTo(-110, -10);
    // From 180 degrees, a sweep of 180 runs anticlockwise from the left edge through the bottom at
    // y = 90 to the right edge. These are whole degrees, unlike the sixteenths of drawArc.
    bowl.arcTo(QRectF(-110, -90, 220, 180), 180, 180);
    bowl.closeSubpath();
    p.drawPath(bowl);
}

void Glass(QPainter& p) {
    QPainterPath glass;
    glass.moveTo(-50, -90);
    glass.lineTo(50, -90);
    glass.lineTo(38, 90);
    glass.lineTo(-38, 90);
    glass.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(glass);
    p.setBrush(QColor(0xff, 0xa3, 0x1a));
    // The juice keeps inside the glass: at y = -50 the glass is about 47 wide on each side (50 -
    // 12 * 40 / 180) and the juice 45. At the base both are 38.
    QPainterPath juice;
    juice.moveTo(-45, -50);
    juice.lineTo(45, -50);
    juice.lineTo(38, 90);
    juice.lineTo(-38, 90);
    juice.closeSubpath();
    p.drawPath(juice);
    p.setBrush(QColor(0xff, 0xd2, 0x6b));
    p.drawEllipse(QPointF(45, -85), 28, 28);
}

void Bag(QPainter& p) {
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    p.drawRoundedRect(QRectF(-80, -50, 160, 140), 12, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xfa, 0xf6, 0xef), 12, Qt::SolidLine, Qt::RoundCap));
    // The upper half of an ellipse centred on y = -50, so both ends of the handle meet the top
    // edge of the bag.
    p.drawArc(QRectF(-40, -100, 80, 100), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x74, 0xf2));
    p.drawRect(QRectF(-80, 10, 160, 22));
}

void Chair(QPainter& p) {
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    p.drawRoundedRect(QRectF(-100, -70, 200, 90), 30, 30);
    p.drawRoundedRect(QRectF(-120, -10, 50, 90), 20, 20);
    p.drawRoundedRect(QRectF(70, -10, 50, 90), 20, 20);
    p.setBrush(QColor(0xdd, 0xe6, 0xef));
    p.drawRoundedRect(QRectF(-75, 10, 150, 55), 16, 16);
    p.setBrush(QColor(0x0c, 0x26, 0x45));
    p.drawRect(QRectF(-95, 80, 14, 24));
    p.drawRect(QRectF(81, 80, 14, 24));
}

void Plane(QPainter& p) {
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    // Tilts everything painted after it, nose up to the right. The shadow stays level because Draw
    // has already painted it.
    p.rotate(-25);
    p.drawRoundedRect(QRectF(-130, -16, 260, 32), 16, 16);
    QPainterPath wing;
    wing.moveTo(-10, 0);
    wing.lineTo(40, 0);
    wing.lineTo(-40, 110);
    wing.lineTo(-70, 110);
    wing.closeSubpath();
    p.drawPath(wing);
    // The second wing is the first one mirrored in the fuselage's axis: (-40, 110) becomes (-40,
    // -110).
    p.drawPath(QTransform().scale(1, -1).map(wing));
    QPainterPath tail;
    tail.moveTo(-100, 0);
    tail.lineTo(-125, -55);
    tail.lineTo(-140, -55);
    tail.lineTo(-128, 0);
    tail.closeSubpath();
    p.drawPath(tail);
}

void Cone(QPainter& p) {
    QPainterPath cone;
    cone.moveTo(0, -110);
    cone.lineTo(60, 80);
    cone.lineTo(-60, 80);
    cone.closeSubpath();
    p.setBrush(QColor(0xff, 0x7a, 0x1a));
    p.drawPath(cone);
    p.setBrush(QColor(0xfa, 0xf6, 0xef));
    p.drawRect(QRectF(-38, -20, 76, 24));
    p.drawRect(QRectF(-52, 30, 104, 22));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(QRectF(-95, 80, 190, 20), 6, 6);
}

// The groups are tried from top to bottom and the first hit wins, so their order matters:
// "news-coffee" gets the cup, not the cone. A new word can take names away from the groups below
// it.
std::function<void(QPainter&)> MotifFor(const std::string& name) {
    if (Has(name, "coffee") || Has(name, "latte") || Has(name, "kuura"))
        return Cup;
    if (Has(name, "bun") || Has(name, "pie") || Has(name, "bakery") || Has(name, "breakfast"))
        return Bun;
    if (Has(name, "sandwich") || Has(name, "wrap") || Has(name, "deli") || Has(name, "eat"))
        return Sandwich;
    if (Has(name, "salad") || Has(name, "sushi"))
        return Bowl;
    if (Has(name, "juice") || Has(name, "bar"))
        return Glass;
    if (Has(name, "lounge") || Has(name, "quiet") || Has(name, "sauna") || Has(name, "shower") || Has(name, "chapel") ||
        Has(name, "family") || Has(name, "families") || Has(name, "play")) {
        return Chair;
    }
    // The word "news" is also a prefix, so each "news-" name that no earlier group has claimed
    // ends here.
    if (Has(name, "news") || Has(name, "road"))
        return Cone;
    if (Has(name, "pillow") || Has(name, "socks") || Has(name, "book") || Has(name, "travel") || Has(name, "shop") ||
        Has(name, "tax") || Has(name, "pharmacy") || Has(name, "currency") || Has(name, "baggage") ||
        Has(name, "lost")) {
        return Bag;
    }
    // The fallback means that Draw gets a callable motif for any name.
    return Plane;
}

// The buffer writes straight into `png`. Callers keep the result in drawn_, where an empty array
// counts as not drawn yet.
QByteArray Encode(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QImage Draw(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The hash picks one of the six colour pairs, so a name keeps its background for as long as
    // the program runs.
    const auto colours = kBackgrounds[std::hash<std::string>{}(name) % kBackgrounds.size()];
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromRgb(colours.first));
    gradient.setColorAt(1, QColor::fromRgb(colours.second));
    // A new QImage has undefined pixels; this fill covers all of them and has to come before the
    // translucent circles.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QPointF(width * 0.85, height * 0.15), height * 0.45, height * 0.45);
    painter.drawEllipse(QPointF(width * 0.1, height * 0.95), height * 0.35, height * 0.35);
    // Motifs are laid out for a short side of 320. An offering of 480 x 320 is drawn at scale 1, a
    // category of 256 x 256 at 0.8 and a store of 750 x 420 at 1.3125.
    const double scale = std::min(width, height) / 320.0;
    painter.translate(width / 2.0, height / 2.0);
    painter.scale(scale, scale);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawEllipse(QPointF(0, 118), 130, 16);
    MotifFor(name)(painter);
    // Ends the painting before the image is handed on, so that no painter is still active on it.
    painter.end();
    return image;
}

// The parking halls' icons: a rounded square with the hall's number drawn as bars.
constexpr std::array<const char*, 4> kSprites = {"parking-area-1.png", "parking-area-2.png", "parking-area-3.png",
                                                 "parking-area-4.png"};
// Side of one sprite cell in pixels; four cells make a sheet of 384 x 96. SpriteSheetMap and
// SpriteSheetPng both use it, which keeps the frames on the icons.
constexpr int kSpriteSide = 96;

}  // namespace

// Any name with a known prefix gets a picture, whatever follows the prefix. Drawing under the lock
// means that two requests for the same new name draw it once, while requests for other names wait.
std::optional<QByteArray> Pictures::Png(const std::string& name) {
    const Size* size = nullptr;
    for (const Size& candidate : kSizes) {
        if (name.rfind(candidate.prefix, 0) == 0) {
            size = &candidate;
        }
    }
    // The length counts the prefix too: 80 bytes pass, 81 do not. Refused names never reach the
    // map.
    if (!size || name.size() > 80) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    auto& png = drawn_[name];
    if (png.isEmpty()) {
        png = Encode(Draw(name, size->width, size->height));
    }
    return png;
}

// Touches no shared state and so takes no lock. The third icon, i = 2, is at x = 192.
nlohmann::json Pictures::SpriteSheetMap() {
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < kSprites.size(); ++i) {
        frames.push_back(
            {{"filename", kSprites[i]},
             {"frame", {{"x", static_cast<int>(i) * kSpriteSide}, {"y", 0}, {"w", kSpriteSide}, {"h", kSpriteSide}}}});
    }
    return {{"frames", frames}};
}

QByteArray Pictures::SpriteSheetPng() {
    std::lock_guard lock(mutex_);
    // No picture prefix starts with "#", so this key cannot clash with a name stored by Png.
    auto& png = drawn_["#sprites"];
    if (!png.isEmpty()) {
        return png;
    }
    QImage sheet(kSpriteSide * static_cast<int>(kSprites.size()), kSpriteSide, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < static_cast<int>(kSprites.size()); ++i) {
        // A margin of 6 on each side leaves a square of 84 within the cell of 96.
        const QRectF cell(i * kSpriteSide + 6, 6, kSpriteSide - 12, kSpriteSide - 12);
        painter.setBrush(QColor(0x00, 0x74, 0xf2));
        painter.drawRoundedRect(cell, 18, 18);
        painter.setBrush(Qt::white);
        // A "P" of bars with the hall's number as dots beside it: no fonts are needed to draw it.
        painter.drawRect(QRectF(cell.left() + 18, cell.top() + 16, 10, 52));
        painter.drawRoundedRect(QRectF(cell.left() + 18, cell.top() + 16, 34, 28), 12, 12);
        // The hole of the "P" is painted over the white in the background's blue; the brush must
        // then go back to white for the dots.
        painter.setBrush(QColor(0x00, 0x74, 0xf2));
        painter.drawRoundedRect(QRectF(cell.left() + 28, cell.top() + 25, 14, 10), 5, 5);
        painter.setBrush(Qt::white);
        // Hall i + 1 gets i + 1 dots, 15 apart. The fourth dot is centred 63 below the top of the
        // square, so four fit into its 84.
        for (int dot = 0; dot <= i; ++dot) {
            painter.drawEllipse(QPointF(cell.right() - 14, cell.top() + 18 + dot * 15), 5, 5);
        }
    }
    painter.end();
    png = Encode(sheet);
    return png;
}

}  // namespace varnholm::sandbox
