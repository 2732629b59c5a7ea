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
constexpr std::array<const char*, 3> FormulaResources = {":/vetrolan/formula_temp_diff.png",
                                                         ":/vetrolan/formula_area.png",
                                                         ":/vetrolan/formula_flow.png"};

}  // namespace

void InitialiseResources() {
    static const bool registered = (RegisterCompiledResources(), true);
    (void)registered;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap(vetrolan_xpm));
}

QPixmap FormulaPicture(int number) {
    InitialiseResources();
    if (number < 1 || number > static_cast<int>(FormulaResources.size())) {
        return QPixmap();
    }
    // The format is named and not guessed, so that no image-format plugin is loaded to probe.
    QImageReader reader(QString::fromLatin1(FormulaResources[static_cast<std::size_t>(number - 1)]),
                        "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace vetrolan
