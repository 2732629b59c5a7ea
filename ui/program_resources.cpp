#include "program_resources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterCompiledResources() {
    Q_INIT_RESOURCE(vetrolan);
}

namespace vetrolan {

namespace {

constexpr std::array<const char*, 3> FormulaResources = {":/vetrolan/formula_temp_diff.svg",
                                                         ":/vetrolan/formula_area.svg",
                                                         ":/vetrolan/formula_flow.svg"};

}  // namespace

void InitialiseResources() {
    static const bool registered = (RegisterCompiledResources(), true);
    (void)registered;
}

QIcon ApplicationIcon() {
    InitialiseResources();
    return QIcon(QStringLiteral(":/vetrolan/vetrolan.xpm"));
}

QPixmap FormulaPicture(int number) {
    InitialiseResources();
    if (number < 1 || number > static_cast<int>(FormulaResources.size())) {
        return QPixmap();
    }
    QSvgRenderer renderer(
        QString::fromLatin1(FormulaResources[static_cast<std::size_t>(number - 1)]));
    QPixmap picture(renderer.defaultSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace vetrolan
