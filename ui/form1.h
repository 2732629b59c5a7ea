// The program's one window: the calculator panel as rows of labelled fields, two selectors,
// five compute buttons and the formula panel. The window owns the panel, feeds every user
// event into it and shows every change of it at once; it serves the panel's prompt and
// error message.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "duct_panel.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace vetrolan {

class TBevel;
class TPushButton;
class TRadioGroup;
class TResultLabel;

class TForm1 : public QWidget, public TPanelHost {
    Q_OBJECT

  public:
    // The window's outer size, frame included, and its place on the screen.
    static constexpr int OuterWidth = 860;
    static constexpr int OuterHeight = 430;
    static constexpr int LaidOutClientWidth = 850;
    static constexpr int LaidOutClientHeight = 397;
    static constexpr int Left = 203;
    static constexpr int Top = 134;

    // Builds every control and runs the panel's start-up sequence; the window is not shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TDuctPanel& Panel() { return *panel_; }
    const TDuctPanel& Panel() const { return *panel_; }

    // The input controls.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TPushButton* Button1 = nullptr;
    TPushButton* Button2 = nullptr;
    TPushButton* Button3 = nullptr;
    TPushButton* Button4 = nullptr;
    TPushButton* Button5 = nullptr;

    // The labels; Label30 (S) and Label29 (B) show the results.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    TResultLabel* Label29 = nullptr;
    TResultLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label38 = nullptr;

    // The formula panel's pictures and the lines.
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TBevel* Bevel3 = nullptr;

    // The host interface of the panel.
    std::string PromptValue(const std::string& caption, const std::string& prompt) override;
    void ShowErrorMessage(const std::string& text) override;
    void FieldTextChanged(const TDuctPanel& panel, TPanelField field) override;
    void FieldStateChanged(const TDuctPanel& panel, TInputControl control) override;
    void SelectorsChanged(const TDuctPanel& panel) override;
    void SizeListChanged(const TDuctPanel& panel) override;

    // The event handlers.
    void FormCreate();
    void FormGetMinMaxInfo();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    bool Edit1KeyPress(QKeyEvent& event);  // true: the character is dropped
    bool Edit2KeyPress(QKeyEvent& event);
    bool Edit3KeyPress(QKeyEvent& event);
    bool Edit4KeyPress(QKeyEvent& event);
    void RadioGroup1Click(int itemIndex);
    void RadioGroup2Click(int itemIndex);
    bool ComboBox1KeyPress(QKeyEvent& event);  // true: the key is used up
    void ComboBox1Select(int itemIndex);

    // The background colour of an input control in a state.
    static QColor StateColour(TFieldState state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetUpWindow();
    void CreateControls();
    void CreateLabels();
    void CreateInputs();
    void CreateButtons();
    void CreateFormulaPanel();
    void SetAccessibleNames();
    void SetTabOrder();
    void ConnectEvents();
    void PlaceAnchoredControls();
    void UpdateDecimalSeparator();

    QWidget* FieldControl(TPanelField field) const;
    QWidget* InputControl(TInputControl control) const;
    void EditTextEdited(TPanelField field, const QString& text);
    void SizeTextEdited(const QString& text);
    bool DropsRefusedCharacter(const QKeyEvent& event) const;
    bool PressesAccelerator(const QKeyEvent& event);
    void Guarded(const std::function<void()>& operation);

    std::unique_ptr<TDuctPanel> panel_;
};

}  // namespace vetrolan
