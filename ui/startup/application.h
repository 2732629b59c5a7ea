// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide settings of the program, made once the Qt application exists.
#pragma once

#include "layout/window_layout.h"

class QLocale;

namespace vetrolan {

using layout::ApplicationTitle;

// Puts Qt's own texts (the edit boxes' context menus, the standard buttons) into the locale's
// language, in place of any language loaded before; the window's and the dialogs' own texts
// stay as laid out. False when Qt has no translation for the locale: its texts stay English.
bool LoadPlatformTranslations(const QLocale& locale);

// Sets the application title (as the name the desktop shows for the program), the version,
// the desktop entry, the application icon, the font substitutes, Qt's own texts in the
// user's language and the left-to-right direction of every window. The window's caption stays
// its own: no display name is set, so Qt appends nothing to it.
void InitialiseApplication();

}  // namespace vetrolan
