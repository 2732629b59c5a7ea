// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the calculator panel as rows of labelled fields, two selectors,
// five compute buttons and the formula panel. The window owns the panel, feeds every user
// event into it and shows every change of it at once; it serves the panel's prompt and
// error message.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/duct_panel.h"
#include "layout/window_layout.h"
#include "ui/window/form1_controls.h"

class QInputMethodEvent;
class QKeyEvent;

namespace vetrolan {

class TScheduleWindow;

class TForm1 : public QWidget, public TPanelHost {
    Q_OBJECT

  public:
    // The window's outer size, frame included, and its place on the screen.
    static constexpr int OuterWidth = layout::MainForm.OuterWidth;
    static constexpr int OuterHeight = layout::MainForm.OuterHeight;
    static constexpr int LaidOutClientWidth = layout::MainForm.ClientWidth;
    static constexpr int LaidOutClientHeight = layout::MainForm.ClientHeight;
    static constexpr int Left = layout::MainForm.Left;
    static constexpr int Top = layout::MainForm.Top;

    // Builds every control and runs the panel's start-up sequence; the window is not shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TDuctPanel& Panel() { return *panel_; }
    const TDuctPanel& Panel() const { return *panel_; }

    // The window's controls, for reading; the window alone creates and places them.
    const TForm1Controls& Controls() const { return controls_; }
    // The control that shows a panel field: an edit box or a result label.
    QWidget* FieldControl(TPanelField field) const;

    // The host interface of the panel.
    std::string PromptValue(const std::string& caption, const std::string& prompt) override;
    void ShowErrorMessage(const std::string& text) override;
    void FieldTextChanged(const TDuctPanel& panel, TPanelField field) override;
    void FieldStateChanged(const TDuctPanel& panel, TInputControl control) override;
    void SelectorsChanged(const TDuctPanel& panel) override;
    void SizeListChanged(const TDuctPanel& panel) override;

    // The schedule of duct sections, once it has been opened; none before.
    TScheduleWindow* ScheduleWindow() const;

    // The background colour of an input control in a state.
    static QColor StateColour(TFieldState state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The event handlers.
    void FormCreate();
    void FormGetMinMaxInfo();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    // True: the key went on to the box with only the characters that pass the key filter.
    bool Edit1KeyPress(QKeyEvent& event);
    bool Edit2KeyPress(QKeyEvent& event);
    bool Edit3KeyPress(QKeyEvent& event);
    bool Edit4KeyPress(QKeyEvent& event);
    void RadioGroup1Click(int itemIndex);
    void RadioGroup2Click(int itemIndex);
    bool ComboBox1KeyPress(QKeyEvent& event);  // true: the key is used up
    void ComboBox1Select(int itemIndex);
    void ComboBox1ChosenByClient(int itemIndex);

    void SetUpWindow();
    void SetUpControls();
    void ConnectEvents();
    void ConnectInputs();
    void UpdateDecimalSeparator();

    // A control with the panel field that it shows and the input control whose state it
    // shows, where it has them.
    struct TBinding {
        QWidget* control;
        std::optional<TPanelField> field;
        std::optional<TInputControl> input;
    };
    std::array<TBinding, 8> Bindings() const;
    QWidget* InputControl(TInputControl control) const;
    void EditTextEdited(TPanelField field, const QString& text);
    void SizeTextEdited(const QString& text);
    bool FiltersNumberInput(QObject* watched, QEvent& event);
    bool PressesAccelerator(const QKeyEvent& event);
    void Guarded(const std::function<void()>& operation);
    // False while a modal window of another is open: nothing that reaches the window then acts.
    bool TakesInput() const;

    TForm1Controls controls_;
    std::unique_ptr<TDuctPanel> panel_;
    QPointer<TScheduleWindow> schedule_;  // created when first asked for
};

}  // namespace vetrolan
