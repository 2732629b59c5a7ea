// The application-wide settings of the program, made once the Qt application exists.
#pragma once

namespace vetrolan {

// The application title "Aerodux" (as the name the desktop shows for the program), the
// version, the desktop entry, the application icon and the font substitutes. The window's
// caption stays its own: no display name is set, so Qt appends nothing to it.
void InitialiseApplication();

}  // namespace vetrolan
