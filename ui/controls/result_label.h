// SPDX-License-Identifier: GPL-3.0-or-later
// A result label: shows a result text at a fixed size. A text wider than the label is shown
// cut with an ellipsis, never silently cut; the whole text is in the tooltip, and selecting
// and copying always yields the characters of the whole text.
#pragma once

#include <QLabel>

namespace vetrolan {

class TResultLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TResultLabel(QWidget* parent = nullptr);

    // The whole result text, whatever part of it shows.
    QString FullText() const { return fullText_; }
    void SetFullText(const QString& text);
    bool IsElided() const { return text() != fullText_; }

    // The part of the whole text that the current selection stands for; a selection that
    // reaches the ellipsis stands for the rest of the whole text.
    QString SelectedFullText() const;
    // Puts the selected part (or, with nothing selected, the whole text) on the clipboard.
    void CopyToClipboard() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void ShowFitted();

    QString fullText_;
};

}  // namespace vetrolan
