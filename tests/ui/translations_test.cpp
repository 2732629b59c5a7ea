// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the desktop's language; the texts that the window's layout fixes do
// not. Run with a Czech desktop (LANGUAGE and LC_ALL).
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/value_prompt.h"
#include "ui/window/form1.h"

using namespace vetrolan;

namespace {

QStringList MenuTexts(QLineEdit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

}  // namespace

class TTranslationsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { LoadPlatformTranslations(QLocale::system()); }

    // The program starts with Qt's texts in the desktop's language.
    void editMenusSpeakTheDesktopsLanguage() {
        QCOMPARE(QLocale::system().language(), QLocale::Czech);
        TForm1 form;
        for (QLineEdit* edit :
             {form.Controls().Edit1, form.Controls().Edit5, &form.Controls().ComboBox1->Line()}) {
            QCOMPARE(MenuTexts(*edit), QStringList({"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat",
                                                    "&Vložit", "Smazat", "Vybrat vše"}));
        }
    }

    void languageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("undo");
        QTest::newRow("Czech") << "cs_CZ" << true << "&Zpět";
        QTest::newRow("German") << "de_DE" << true << "&Rückgängig";
        QTest::newRow("English") << "en_GB" << false << "&Undo";
        QTest::newRow("C") << "C" << false << "&Undo";
    }

    void languageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        QFETCH(QString, undo);
        QCOMPARE(LoadPlatformTranslations(QLocale(locale)), translated);
        QLineEdit edit;
        QCOMPARE(MenuTexts(edit).value(0), undo);
    }

    // The prompt's buttons and the error message's caption and button stay as laid out.
    void dialogsKeepTheirLaidOutTexts() {
        const TValuePrompt prompt(QStringLiteral("Zadání"), QStringLiteral("Zadejte hodnotu"));
        QCOMPARE(prompt.OkButton->text(), QStringLiteral("OK"));
        QCOMPARE(prompt.CancelButton->text(), QStringLiteral("Cancel"));
        const TErrorMessage message(QStringLiteral("Tutu hodnotu nelze počítat!"));
        QCOMPARE(message.windowTitle(), QStringLiteral("Error"));
        QCOMPARE(message.OkButton->text(), QStringLiteral("OK"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    }
};

VETROLAN_UI_TEST_MAIN(TTranslationsTest)
#include "translations_test.moc"
