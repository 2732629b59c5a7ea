// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box that is one truth with its field of the panel. Every change of its text, from
// whatever client (typing, pasting, an input method, undo and redo, drag and drop, an
// assistive technology setting the text), is announced once, at once; a text that the panel
// writes is not announced back. A read-only or disabled box, and every box while a modal window
// of another is open, refuses every change but the panel's.
#pragma once

#include <QLineEdit>

namespace vetrolan {

class TFieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TFieldEdit(QWidget* parent = nullptr);

    // Shows a text that the panel wrote, from its start; nothing is announced.
    void ShowPanelText(const QString& text);

    // While one lives, every change of the box's text comes from the panel: nothing is
    // announced and a locked box takes the change.
    class TPanelWrite {
      public:
        explicit TPanelWrite(TFieldEdit& edit) : edit_(edit) { ++edit_.panelWrites_; }
        ~TPanelWrite() { --edit_.panelWrites_; }
        TPanelWrite(const TPanelWrite&) = delete;
        TPanelWrite& operator=(const TPanelWrite&) = delete;

      private:
        TFieldEdit& edit_;
    };

  Q_SIGNALS:
    // The text changed, and not by the panel.
    void TextChangedByClient(const QString& text);

  private:
    void TakeChange(const QString& text);

    int panelWrites_ = 0;
    QString acceptedText_;  // the last text that the box took
};

}  // namespace vetrolan
