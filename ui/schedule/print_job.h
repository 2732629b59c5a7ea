// SPDX-License-Identifier: GPL-3.0-or-later
// What the printing module gets to lay out: the schedule already as text. The module holds
// all that needs Qt Print Support, so that the program loads it only when it first prints.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vetrolan {

struct TPrintJob {
    QString documentName;
    QString html;                // the title, the air state, the table and the totals
    QList<QStringList> columns;  // each column's heading lines and cells, for fitting the page
};

// The module's entry points, exported by these names without C++ mangling.
inline constexpr const char* ExportPdfEntry = "VetrolanExportSchedulePdf";
inline constexpr const char* PrintEntry = "VetrolanPrintSchedule";
// Writes the job as a PDF file; false when the file cannot be written.
using TExportPdf = bool (*)(const TPrintJob& job, const QString& path);
// Asks for a printer in the print dialog and prints: 1 printed, 0 cancelled, -1 failed.
using TPrintWithDialog = int (*)(const TPrintJob& job, QWidget* parent);

}  // namespace vetrolan
