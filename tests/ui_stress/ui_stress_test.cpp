// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under a few thousand seeded random key presses, clicks, pastes and selector
// changes, with every prompt and message answered at random as it opens. After each step the
// window must answer events and be consistent: the selectors and the states of the controls
// are those of the panel, the open controls are those that the quantity set and the geometry
// allow, read-only and colour agree, the widgets show the panel's texts, and every message
// shown is one that the calculator can show.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <deque>
#include <random>

#include "core/commands.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/sentence_layout.h"
#include "ui/dialogs/value_prompt.h"
#include "ui/window/form1.h"

namespace vetrolan {
namespace {

constexpr int Steps = 3000;
constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int ResponseTimeoutMs = 10000;  // liveness only: a hung window never answers

using TRandom = std::mt19937_64;

std::uint64_t Seed() {
    const QByteArray text = qgetenv("VETROLAN_SEED");
    return text.isEmpty() ? DefaultSeed : text.toULongLong(nullptr, 0);
}

int Uniform(TRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

template <typename T, std::size_t N>
const T& Pick(TRandom& random, const T (&items)[N]) {
    return items[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(N) - 1))];
}

// A text as a user might type or paste it: numbers with either separator, signs, exponents,
// blanks, letters, nothing, or too much.
QString RandomText(TRandom& random) {
    static const char* const pieces[] = {"0", "1", "5", "9", "200", "0.1", "0,1", ".",      ",",
                                         "E", "e", "-", "+", " ",   "E-5", "x",   "1E4000", "ž"};
    if (Uniform(random, 0, 19) == 0) {
        return QString(Uniform(random, 250, 300), QLatin1Char('7'));
    }
    QString text;
    for (int count = Uniform(random, 0, 5); count > 0; --count) {
        text += QString::fromUtf8(Pick(random, pieces));
    }
    return text;
}

// Types a text key by key; characters beyond Latin-1 arrive as a key press with that text.
void TypeText(QWidget* target, const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// Answers each modal window once, at random: the prompt with a random text and OK, Enter,
// Cancel, Esc or Close; the error message and the failure display by OK, Enter or Esc. Keeps
// the texts that they showed.
class TRandomAnswerer : public QObject {
  public:
    explicit TRandomAnswerer(TRandom& random) : random_(random) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, &TRandomAnswerer::Poll);
        timer_.start();
    }

    QStringList errorMessages;
    QStringList failures;
    QStringList strangers;  // modal windows of no known kind
    int prompts = 0;
    int messages = 0;  // error messages and failures, over the whole run

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == handled_) {
            return;
        }
        handled_ = modal;
        if (auto* prompt = qobject_cast<TValuePrompt*>(modal)) {
            ++prompts;
            Answer(*prompt);
        } else if (auto* message = qobject_cast<TErrorMessage*>(modal)) {
            ++messages;
            errorMessages << KeptSentence(*message);
            Close(*message, message->OkButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++messages;
            failures << KeptSentence(*box);
            Close(*box, box->button(QMessageBox::Ok));
        } else {
            strangers << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    }

    void Answer(TValuePrompt& prompt) {
        TypeText(prompt.AnswerEdit, RandomText(random_));
        switch (Uniform(random_, 0, 4)) {
            case 0:
                return QTest::mouseClick(prompt.OkButton, Qt::LeftButton);
            case 1:
                return QTest::keyClick(prompt.AnswerEdit, Qt::Key_Return);
            case 2:
                return QTest::mouseClick(prompt.CancelButton, Qt::LeftButton);
            case 3:
                return QTest::keyClick(prompt.AnswerEdit, Qt::Key_Escape);
            default:
                prompt.close();
        }
    }

    void Close(QWidget& window, QAbstractButton* ok) {
        switch (Uniform(random_, 0, 2)) {
            case 0:
                return QTest::mouseClick(ok, Qt::LeftButton);
            case 1:
                return QTest::keyClick(&window, Qt::Key_Return);
            default:
                return QTest::keyClick(&window, Qt::Key_Escape);
        }
    }

    TRandom& random_;
    QTimer timer_;
    QPointer<QWidget> handled_;
};

// The states that the quantity set and the geometry give, in the order Edit1 to Edit5 and
// ComboBox1: the open number fields are the inputs of the allowed commands, and the control
// that supplies the area is open besides.
std::vector<TFieldState> ExpectedStates(TQuantitySet set, TDuctGeometry geometry) {
    using enum TFieldState;
    const TFieldState diameter = geometry == TDuctGeometry::dgRound ? fsOpen : fsLocked;
    const TFieldState sizes = geometry == TDuctGeometry::dgRectangular ? fsOpen : fsLocked;
    switch (set) {
        case TQuantitySet::qsQdTvS:
            return {fsOpen, fsOpen, fsLocked, fsOpen, diameter, sizes};
        case TQuantitySet::qsVvS:
            return {fsLocked, fsLocked, fsOpen, fsOpen, diameter, sizes};
        case TQuantitySet::qsQdTV:
            return {fsOpen, fsOpen, fsOpen, fsLocked, fsLocked, fsLocked};
    }
    return {};
}

template <typename TValue>
int Ordinal(const std::optional<TValue>& value) {
    return value ? static_cast<int>(*value) : -1;
}

class TUiStressTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();
    void RandomInputKeepsTheWindowResponsiveAndConsistent();

  private:
    void RandomStep();
    void PressRandomKey(QWidget& target);
    void ClickRandomControl();
    void UseSizeList();
    void ClosePopup();
    void KeepActive();
    QWidget& FocusTarget() const;
    QString Inconsistency() const;
    QString ControlInconsistency(int control) const;
    QString TextInconsistency() const;
    QString MessageInconsistency() const;
    bool Responsive() const;

    TRandom random_;
    testui::TWindowFixture window_;
    std::unique_ptr<TRandomAnswerer> answerer_;
    std::deque<QString> recent_;  // the last actions, for the report
};

void TUiStressTest::init() {
    const std::uint64_t seed = Seed();
    qInfo("VETROLAN_SEED=%llu", static_cast<unsigned long long>(seed));
    random_.seed(seed);
    QVERIFY(window_.Open());
    window_.Controls().Edit1->setFocus();
    answerer_ = std::make_unique<TRandomAnswerer>(random_);
}

void TUiStressTest::cleanup() {
    answerer_.reset();
    window_.Close();
}

// Keeps the window active, so that the keys reach its controls: on the offscreen platform a
// closing modal window may leave no window active, where a desktop would reactivate its owner.
void TUiStressTest::KeepActive() {
    if (QApplication::activeWindow() != &window_.Form()) {
        window_.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_.Form()));
    }
}

QWidget& TUiStressTest::FocusTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? *focus : window_.Form();
}

void TUiStressTest::PressRandomKey(QWidget& target) {
    struct TKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const TKey keys[] = {
        {Qt::Key_0, {}, "0"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_9, {}, "9"},
        {Qt::Key_Comma, {}, ","},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_E, {}, "e"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Backspace, {}, "BS"},
        {Qt::Key_Delete, {}, "Del"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, {}, "Backtab"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Escape, {}, "Esc"},
        {Qt::Key_Q, {}, "q"},
        {Qt::Key_T, {}, "t"},
        {Qt::Key_Y, {}, "y"},
        {Qt::Key_V, {}, "v"},
        {Qt::Key_S, {}, "s"},
        {Qt::Key_Q, Qt::AltModifier, "Alt+Q"},
        {Qt::Key_T, Qt::AltModifier, "Alt+T"},
        {Qt::Key_Y, Qt::AltModifier, "Alt+Y"},
        {Qt::Key_V, Qt::AltModifier, "Alt+V"},
        {Qt::Key_S, Qt::AltModifier, "Alt+S"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    };
    const TKey& key = Pick(random_, keys);
    recent_.push_back(QStringLiteral("key %1 on %2").arg(key.name, target.objectName()));
    QTest::keyClick(&target, key.key, key.modifiers);
}

void TUiStressTest::ClickRandomControl() {
    QWidget* const controls[] = {window_.Controls().Edit1,   window_.Controls().Edit2,
                                 window_.Controls().Edit3,   window_.Controls().Edit4,
                                 window_.Controls().Edit5,   window_.Controls().Button1,
                                 window_.Controls().Button2, window_.Controls().Button3,
                                 window_.Controls().Button4, window_.Controls().Button5};
    QWidget* control = Pick(random_, controls);
    recent_.push_back(QStringLiteral("click %1").arg(control->objectName()));
    QTest::mouseClick(control, Qt::LeftButton);
}

void TUiStressTest::ClosePopup() {
    QWidget* popup = QApplication::activePopupWidget();
    for (int presses = Uniform(random_, 0, 4); popup != nullptr && presses > 0; --presses) {
        QTest::keyClick(QApplication::focusWidget(),
                        Uniform(random_, 0, 1) ? Qt::Key_Down : Qt::Key_Up);
    }
    if (QApplication::activePopupWidget() != nullptr) {
        QTest::keyClick(QApplication::focusWidget(),
                        Uniform(random_, 0, 1) ? Qt::Key_Return : Qt::Key_Escape);
    }
    if (QWidget* left = QApplication::activePopupWidget()) {
        left->close();
    }
}

// Opens the size list and picks in it, or types into its line.
void TUiStressTest::UseSizeList() {
    if (Uniform(random_, 0, 1) == 0) {
        recent_.push_back(QStringLiteral("open the size list"));
        QTest::mouseClick(window_.Controls().ComboBox1, Qt::LeftButton);
        ClosePopup();
        return;
    }
    window_.Controls().ComboBox1->setFocus();
    const QString typed = QString::number(Uniform(random_, 0, 600));
    recent_.push_back(QStringLiteral("type %1 into the size list").arg(typed));
    TypeText(&FocusTarget(), typed);
}

void TUiStressTest::RandomStep() {
    KeepActive();
    const int kind = Uniform(random_, 0, 99);
    if (kind < 35) {
        PressRandomKey(FocusTarget());
    } else if (kind < 45) {
        const QString text = RandomText(random_);
        recent_.push_back(QStringLiteral("type \"%1\"").arg(text.left(20)));
        TypeText(&FocusTarget(), text);
    } else if (kind < 75) {
        ClickRandomControl();
    } else if (kind < 87) {
        TRadioGroup* group = Uniform(random_, 0, 1) ? window_.Controls().RadioGroup1
                                                    : window_.Controls().RadioGroup2;
        const int item = Uniform(random_, 0, group->ItemCount() - 1);
        recent_.push_back(QStringLiteral("click %1 item %2").arg(group->objectName()).arg(item));
        QRadioButton* button = group->Item(item);
        const QPoint where(Uniform(random_, 1, button->width() - 2), button->height() / 2);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
    } else if (kind < 95) {
        UseSizeList();
    } else {
        const QString text = RandomText(random_);
        recent_.push_back(QStringLiteral("paste \"%1\"").arg(text.left(20)));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&FocusTarget(), Qt::Key_V, Qt::ControlModifier);
    }
    ClosePopup();
    while (recent_.size() > 12) {
        recent_.pop_front();
    }
}

QString TUiStressTest::ControlInconsistency(int control) const {
    const TDuctPanel& panel = window_.Panel();
    QWidget* const widgets[] = {window_.Controls().Edit1, window_.Controls().Edit2,
                                window_.Controls().Edit3, window_.Controls().Edit4,
                                window_.Controls().Edit5, window_.Controls().ComboBox1};
    QWidget* widget = widgets[control];
    const TFieldState state = panel.FieldState(static_cast<TInputControl>(control));
    const TFieldState expected =
        ExpectedStates(*panel.QuantitySet(), *panel.Geometry())[static_cast<std::size_t>(control)];
    if (state != expected) {
        return widget->objectName() +
               QStringLiteral(": the panel's state is not the one of the selectors");
    }
    const bool open = state == TFieldState::fsOpen;
    const auto* edit = qobject_cast<QLineEdit*>(widget);
    const bool editable = edit != nullptr ? !edit->isReadOnly() : widget->isEnabled();
    if (editable != open) {
        return widget->objectName() + QStringLiteral(": editability differs from the state");
    }
    if (widget->palette().color(QPalette::Base) != TForm1::StateColour(state)) {
        return widget->objectName() + QStringLiteral(": colour differs from the state");
    }
    return QString();
}

QString TUiStressTest::TextInconsistency() const {
    const TDuctPanel& panel = window_.Panel();
    const auto text = [&panel](TPanelField field) {
        return QString::fromStdString(panel.FieldText(field));
    };
    using enum TPanelField;
    const std::pair<QLineEdit*, TPanelField> edits[] = {{window_.Controls().Edit1, Edit1},
                                                        {window_.Controls().Edit2, Edit2},
                                                        {window_.Controls().Edit3, Edit3},
                                                        {window_.Controls().Edit4, Edit4},
                                                        {window_.Controls().Edit5, Edit5}};
    for (const auto& [edit, field] : edits) {
        if (edit->text() != text(field)) {
            return edit->objectName() + QStringLiteral(" shows \"%1\", the panel holds \"%2\"")
                                            .arg(edit->text(), text(field));
        }
    }
    if (window_.Controls().Label30->FullText() != text(Label30) ||
        window_.Controls().Label29->FullText() != text(Label29)) {
        return QStringLiteral("a result label differs from the panel");
    }
    if (window_.Controls().ComboBox1->currentText() != QString::fromStdString(panel.SizeText()) ||
        window_.Controls().ComboBox1->currentIndex() != panel.SizeIndex().value_or(-1)) {
        return QStringLiteral("the size list differs from the panel");
    }
    if (window_.Controls().RadioGroup1->ItemIndex() != Ordinal(panel.QuantitySet()) ||
        window_.Controls().RadioGroup2->ItemIndex() != Ordinal(panel.Geometry())) {
        return QStringLiteral("a selector differs from the panel");
    }
    return QString();
}

// Only the calculator's own messages: the two error messages and the failures' texts with the
// full stop that the failure display adds.
QString TUiStressTest::MessageInconsistency() const {
    static const QStringList errors = {QString::fromUtf8(CannotComputeMessage),
                                       QString::fromUtf8(NoSizeSelectedMessage)};
    static const QRegularExpression failure(
        QStringLiteral("^('.*' is not a valid floating point value|Floating point division by zero|"
                       "Invalid floating point operation|Floating point overflow)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QString& message : std::as_const(answerer_->errorMessages)) {
        if (!errors.contains(message)) {
            return QStringLiteral("unexpected error message: ") + message;
        }
    }
    for (const QString& text : std::as_const(answerer_->failures)) {
        if (!failure.match(text).hasMatch()) {
            return QStringLiteral("unexpected failure: ") + text;
        }
    }
    if (!answerer_->strangers.isEmpty()) {
        return QStringLiteral("unexpected modal window: ") + answerer_->strangers.join(u',');
    }
    return QString();
}

QString TUiStressTest::Inconsistency() const {
    if (QApplication::activeModalWidget() != nullptr || !window_.Form().isVisible()) {
        return QStringLiteral("a modal window stayed open, or the window is gone");
    }
    for (int control = 0; control < InputControlCount; ++control) {
        const QString problem = ControlInconsistency(control);
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    const QString text = TextInconsistency();
    return text.isEmpty() ? MessageInconsistency() : text;
}

bool TUiStressTest::Responsive() const {
    bool answered = false;
    QTimer::singleShot(0, &window_.Form(), [&answered] { answered = true; });
    return QTest::qWaitFor([&answered] { return answered; }, ResponseTimeoutMs);
}

void TUiStressTest::RandomInputKeepsTheWindowResponsiveAndConsistent() {
    for (int step = 0; step < Steps; ++step) {
        RandomStep();
        const bool responsive = Responsive();
        const QString problem = responsive ? Inconsistency() : QStringLiteral("no response");
        if (!problem.isEmpty()) {
            QStringList recent(recent_.begin(), recent_.end());
            QFAIL(qPrintable(QStringLiteral("step %1 (VETROLAN_SEED=%2): %3\n  last actions: %4")
                                 .arg(step)
                                 .arg(Seed())
                                 .arg(problem, recent.join(QStringLiteral("; ")))));
        }
        answerer_->errorMessages.clear();
        answerer_->failures.clear();
    }
    qInfo("%d steps: %d prompts answered, %d messages closed", Steps, answerer_->prompts,
          answerer_->messages);
}

}  // namespace
}  // namespace vetrolan

VETROLAN_UI_TEST_MAIN(vetrolan::TUiStressTest)

#include "ui_stress_test.moc"
