// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window and its dialogs is readable under the default palette, a dark one
// and a high-contrast one, given at start or while the window is open: a contrast of at least
// 4.5 : 1 between a text's colour and its ground, the least that WCAG 2.1 (success criterion
// 1.4.3, "Contrast (Minimum)") asks of body text. That criterion exempts the text of an
// inactive control, so the disabled (locked) combo box is not measured; the layout keeps its
// look under every palette.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <cmath>
#include <map>
#include <optional>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/radio_group.h"

using namespace vetrolan;

namespace {

constexpr double LeastContrast = 4.5;

// Relative luminance and contrast ratio as WCAG 2.1 defines them (sRGB).
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double lighter = std::max(Luminance(one), Luminance(other));
    const double darker = std::min(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

void SetDisabledText(QPalette& palette, const QColor& colour) {
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, colour);
    }
}

// KDE's Breeze Dark colour scheme (BreezeDark.colors of Plasma 5: window, view, button and
// selection colours), the dark desktop palette that users meet through kdeglobals.
QPalette BreezeDark() {
    const QColor window(49, 54, 59);
    const QColor view(35, 38, 41);
    const QColor text(239, 240, 241);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120),
                     text, Qt::white, view, window);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    SetDisabledText(palette, QColor(101, 106, 109));
    return palette;
}

// The colours of Windows' "High Contrast Black" theme: white text on black, a cyan selection
// with black text, green text for disabled controls.
QPalette HighContrastBlack() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette palette(white, black, white, white, white, white, white, black, black);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, black);
    SetDisabledText(palette, QColor(63, 242, 63));
    return palette;
}

// The text colour and the ground of a control that shows text, from the palette it paints
// with; nothing for a control without text and for a disabled one.
struct TTextColours {
    QColor text;
    QColor ground;
};

std::optional<TTextColours> TextColoursOf(const QWidget& control) {
    if (!control.isVisible() || !control.isEnabled()) {
        return std::nullopt;
    }
    const QPalette& palette = control.palette();
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
        return TTextColours{palette.color(QPalette::Text), palette.color(QPalette::Base)};
    }
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr &&
        qobject_cast<const QRadioButton*>(&control) == nullptr) {
        return TTextColours{palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    if ((label != nullptr && !label->text().isEmpty()) ||
        qobject_cast<const QRadioButton*>(&control) != nullptr ||
        qobject_cast<const QGroupBox*>(&control) != nullptr) {
        return TTextColours{palette.color(control.foregroundRole()),
                            palette.color(control.backgroundRole())};
    }
    return std::nullopt;
}

// The controls of a window whose text has too little contrast, with the ratio found.
QStringList PoorlyContrasted(const QWidget& window) {
    QStringList poor;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const std::optional<TTextColours> colours = TextColoursOf(*control);
        if (colours && Contrast(colours->text, colours->ground) < LeastContrast) {
            poor << QStringLiteral("%1 %2 on %3: %4")
                        .arg(control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName(),
                             colours->text.name(), colours->ground.name())
                        .arg(Contrast(colours->text, colours->ground), 0, 'f', 2);
        }
    }
    return poor;
}

// The contrast of an edit box's text as it shows on the screen: between its most frequent
// colour inside the frame, the ground, and the pixel of the text that stands out most.
double RenderedContrast(QLineEdit& edit) {
    const QImage image = edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect inside(QPoint(0, 0), (QSizeF(edit.size()) * ratio).toSize());
    const int frame = static_cast<int>(std::ceil(3 * ratio));
    const QRect area = inside.adjusted(frame, frame, -frame, -frame);
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const QColor ground(
        std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
            return one.second < other.second;
        })->first);
    double most = 1.0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, Contrast(QColor(colour), ground));
    }
    return most;
}

}  // namespace

class TContrastTest : public QObject {
    Q_OBJECT

  private:
    testui::TWindowFixture window_;
    QPalette original_;

    void SelectStates(int quantitySet, int geometry) {
        window_.Controls().RadioGroup1->SetItemIndex(quantitySet);
        window_.Controls().RadioGroup2->SetItemIndex(geometry);
        for (TPanelField field : {TPanelField::Edit1, TPanelField::Edit2, TPanelField::Edit3,
                                  TPanelField::Edit4, TPanelField::Edit5}) {
            window_.Panel().SetFieldText(field, "1200");
        }
        window_.Panel().SetFieldText(TPanelField::Label30, "0,0123");
        window_.Panel().SetFieldText(TPanelField::Label29, "450");
    }

  private Q_SLOTS:
    void initTestCase() { original_ = QApplication::palette(); }
    void cleanup() {
        window_.Close();
        QApplication::setPalette(original_);
    }

    void everyTextReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("whileOpen");
        const std::array<std::pair<const char*, QPalette>, 3> palettes = {{
            {"default", QApplication::style()->standardPalette()},
            {"Breeze Dark", BreezeDark()},
            {"High Contrast Black", HighContrastBlack()},
        }};
        for (const auto& [name, palette] : palettes) {
            QTest::addRow("%s at start", name) << palette << false;
            QTest::addRow("%s while open", name) << palette << true;
        }
    }

    // In every state of the fields, with a text in each, and in each dialog.
    void everyTextReadable() {
        QFETCH(QPalette, palette);
        QFETCH(bool, whileOpen);
        if (!whileOpen) {
            QApplication::setPalette(palette);
        }
        QVERIFY(window_.Open());
        if (whileOpen) {
            QApplication::setPalette(palette);
        }
        for (int quantitySet = 0; quantitySet < 3; ++quantitySet) {
            for (int geometry = 0; geometry < 3; ++geometry) {
                SelectStates(quantitySet, geometry);
                const QString state =
                    QStringLiteral(" (states %1, %2)").arg(quantitySet).arg(geometry);
                QCOMPARE(PoorlyContrasted(window_.Form()).join("; ") + state, state);
                for (TPanelField field :
                     {TPanelField::Edit1, TPanelField::Edit2, TPanelField::Edit3,
                      TPanelField::Edit4, TPanelField::Edit5}) {
                    QLineEdit& edit = *window_.Edit(field);
                    QVERIFY2(RenderedContrast(edit) >= LeastContrast,
                             qPrintable(edit.objectName() + state +
                                        QStringLiteral(": %1").arg(RenderedContrast(edit))));
                }
            }
        }

        testui::CheckEachDialog(window_.Form(), [](QWidget& dialog) {
            QCOMPARE(PoorlyContrasted(dialog).join("; "), QString());
        });
    }
};

VETROLAN_UI_TEST_MAIN(TContrastTest)
#include "contrast_test.moc"
