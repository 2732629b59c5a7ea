// SPDX-License-Identifier: GPL-3.0-or-later
// The display of a failure that ends an event handler's core operation, and the guard through
// which every handler of the window runs that operation.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vetrolan {

// A message as the failure display shows it: a full stop is appended when the text is not
// empty and its last character has a code above that of the full stop.
QString WithFullStop(const QString& message);

// Shows the message in the desktop's standard critical message box, captioned with the
// application title, modal for the whole application; returns once it is closed.
void ShowFailure(QWidget* owner, const QString& message);

// Runs a core operation; a failure that leaves it is shown by ShowFailure and goes no
// further, so no exception ever reaches Qt's event loop.
void RunGuarded(QWidget* owner, const std::function<void()>& operation);

}  // namespace vetrolan
