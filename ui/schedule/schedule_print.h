// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule on paper or in a PDF: A4, a title with the file name and the date, the air
// state, the table with the columns' units, the totals and the page numbers. The page turns
// to landscape, and the type gets smaller, where the columns would not fit.
#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace vetrolan {

class TSchedule;

// Lays the schedule out on the printer's pages and prints them; false when the printer
// cannot be started.
bool PrintSchedule(const TSchedule& schedule, const QString& fileName, QPrinter& printer);

// Writes the schedule as a PDF file; none on success, otherwise why not (in Czech).
std::optional<QString> ExportSchedulePdf(const TSchedule& schedule, const QString& fileName,
                                         const QString& path);

}  // namespace vetrolan
