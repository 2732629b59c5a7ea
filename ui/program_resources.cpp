// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_resources.h"

#include <QImageReader>
#include <array>

// The icon's XPM source is C text: it is compiled in and read without an image reader.
#include "vetrolan.xpm"

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterCompiledResources() {
    Q_INIT_RESOURCE(formula_pictures);
}

namespace vetrolan {

namespace {

// Pictures that the build rendered from the SVG drawings of the same names.
constexpr std::array<const char*, 3> FormulaResources = {
    ":/vetrolan/formula_temp_diff", ":/vetrolan/formula_area", ":/vetrolan/formula_flow"};

// The scales at which the build rendered each drawing, with the ending of the picture's name.
struct TRenderedScale {
    qreal scale;
    const char* ending;
};

constexpr std::array<TRenderedScale, 3> RenderedScales = {{
    {1.0, ".png"},
    {1.5, "@1.5x.png"},
    {2.0, "@2x.png"},
}};

// The rendered scale that a screen of this ratio is best served by: its own where it was
// rendered, otherwise the next larger one (the largest for a ratio above all of them).
const TRenderedScale& ScaleFor(qreal devicePixelRatio) {
    for (const TRenderedScale& rendered : RenderedScales) {
        if (devicePixelRatio <= rendered.scale) {
            return rendered;
        }
    }
    return RenderedScales.back();
}

QImage ReadPicture(const QString& path) {
    // The format is named and not guessed, so that no image-format plugin is loaded to probe.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

void InitialiseResources() {
    static const bool registered = (RegisterCompiledResources(), true);
    (void)registered;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap(vetrolan_xpm));
}

QPixmap FormulaPicture(int number, qreal devicePixelRatio) {
    InitialiseResources();
    if (number < 1 || number > static_cast<int>(FormulaResources.size())) {
        return QPixmap();
    }
    const QString name =
        QString::fromLatin1(FormulaResources[static_cast<std::size_t>(number - 1)]);
    const TRenderedScale& rendered = ScaleFor(devicePixelRatio);
    QImage picture = ReadPicture(name + QLatin1String(rendered.ending));
    qreal ratio = rendered.scale;
    if (devicePixelRatio > RenderedScales.front().scale && devicePixelRatio < rendered.scale) {
        // Between two rendered scales the larger picture is reduced smoothly to the ratio, so
        // that Qt draws it pixel for pixel instead of dropping rows and columns.
        const QSize drawing =
            ReadPicture(name + QLatin1String(RenderedScales.front().ending)).size();
        picture = picture.scaled((QSizeF(drawing) * devicePixelRatio).toSize(),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ratio = devicePixelRatio;
    }
    picture.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(picture);
}

}  // namespace vetrolan
