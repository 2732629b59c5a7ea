// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_resources.h"

#include <QImageReader>
#include <algorithm>

#include "layout/window_layout.h"

// The icon's XPM source is C text: it is compiled in and read without an image reader.
#include "resources/vetrolan.xpm"

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterCompiledResources() {
    Q_INIT_RESOURCE(formula_pictures);
}

namespace vetrolan {

void InitialiseResources() {
    static const bool registered = (RegisterCompiledResources(), true);
    (void)registered;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap(vetrolan_xpm));
}

QPixmap FormulaPicture(int number) {
    if (number < 1 || number > static_cast<int>(layout::FormulaPictures.size())) {
        return QPixmap();
    }
    return FormulaPicture(layout::FormulaPictures[static_cast<std::size_t>(number - 1)]);
}

// The pictures were rendered by the build from the SVG drawings of the same names.
QPixmap FormulaPicture(std::string_view fileName) {
    const auto& names = layout::FormulaPictures;
    if (std::find(names.begin(), names.end(), fileName) == names.end()) {
        return QPixmap();
    }
    InitialiseResources();
    // The format is named and not guessed, so that no image-format plugin is loaded to probe.
    QImageReader reader(
        QStringLiteral(":/vetrolan/") +
            QString::fromLatin1(fileName.data(), static_cast<qsizetype>(fileName.size())),
        "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace vetrolan
