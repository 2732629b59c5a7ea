// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule on paper or in a PDF: A4, a title with the file name and the date, the air
// state, the table with the columns' units, the totals and the page numbers. The layout on
// the pages is the printing module's, loaded when it is first needed.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vetrolan {

class TSchedule;

// Writes the schedule as a PDF file; none on success, otherwise why not (in Czech).
std::optional<QString> ExportSchedulePdf(const TSchedule& schedule, const QString& fileName,
                                         const QString& path);

// Asks for a printer and prints; none when printed or cancelled, otherwise why not (in Czech).
std::optional<QString> PrintSchedule(const TSchedule& schedule, const QString& fileName,
                                     QWidget* parent);

}  // namespace vetrolan
