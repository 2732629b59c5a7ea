// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: a print job laid out on A4 pages of a printer or a PDF file, with the
// page numbers; the page turns to landscape, and the type gets smaller, where the columns
// would not fit.
#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "ui/schedule/print_job.h"

namespace vetrolan {

namespace {

constexpr double LargestPointSize = 8;
constexpr double SmallestPointSize = 4.5;
constexpr double PointSizeStep = 0.5;
constexpr qreal FooterLines = 2;  // the page number and a line of space

// The width the table needs in a font: each column as wide as its widest line, with room for
// the cell's padding and rules.
qreal TableWidth(const TPrintJob& job, const QFontMetricsF& metrics) {
    const qreal cellRoom = metrics.horizontalAdvance(QStringLiteral("MM"));
    qreal width = 0;
    for (const QStringList& column : job.columns) {
        qreal widest = 0;
        for (const QString& line : column) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        width += widest + cellRoom;
    }
    return width;
}

// The largest type upright where the table fits, else the largest across, else the smallest
// across.
void FitToPage(const TPrintJob& job, QTextDocument& document, QPrinter& printer) {
    QFont font = document.defaultFont();
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        printer.setPageOrientation(orientation);
        const qreal width = printer.pageRect(QPrinter::DevicePixel).width();
        for (double size = LargestPointSize; size >= SmallestPointSize; size -= PointSizeStep) {
            font.setPointSizeF(size);
            if (TableWidth(job, QFontMetricsF(font, &printer)) <= width) {
                document.setDefaultFont(font);
                document.setTextWidth(width);
                return;
            }
        }
    }
    document.setDefaultFont(font);
    document.setTextWidth(printer.pageRect(QPrinter::DevicePixel).width());
}

bool Print(const TPrintJob& job, QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(job.documentName);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setHtml(job.html);
    FitToPage(job, document, printer);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal lineHeight = QFontMetricsF(document.defaultFont(), &printer).lineSpacing();
    const qreal bodyHeight = page.height() - FooterLines * lineHeight;
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            printer.newPage();
        }
        painter.save();
        painter.translate(0, -index * bodyHeight);
        const QRectF visible(0, index * bodyHeight, page.width(), bodyHeight);
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(document.defaultFont());
        painter.drawText(QRectF(0, page.height() - lineHeight, page.width(), lineHeight),
                         Qt::AlignRight,
                         QStringLiteral("Strana %1 z %2").arg(index + 1).arg(pages));
    }
    return painter.end();
}

}  // namespace

}  // namespace vetrolan

extern "C" Q_DECL_EXPORT bool VetrolanExportSchedulePdf(const vetrolan::TPrintJob& job,
                                                        const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("Vetrolan"));
    return vetrolan::Print(job, printer);
}

extern "C" Q_DECL_EXPORT int VetrolanPrintSchedule(const vetrolan::TPrintJob& job,
                                                   QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return 0;
    }
    return vetrolan::Print(job, printer) ? 1 : -1;
}
