// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_print.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "number_text.h"
#include "schedule.h"
#include "schedule_columns.h"

namespace vetrolan {

namespace {

constexpr double LargestPointSize = 8;
constexpr double SmallestPointSize = 4.5;
constexpr double PointSizeStep = 0.5;
constexpr qreal FooterLines = 2;  // the page number and a line of space

QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                QStringLiteral("<br>"));
}

// A cell's text on one line: its blanks do not break.
QString CellHtml(const std::string& text) {
    return Html(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// A heading breaks between the quantity and its unit only.
QString HeadingHtml(const TColumnInfo& info) {
    QString html = CellHtml(std::string(info.title));
    if (!info.unit.empty()) {
        html += QStringLiteral("<br>[") + CellHtml(std::string(info.unit)) + QStringLiteral("]");
    }
    return html;
}

QString TableHtml(const TSchedule& schedule) {
    QString html = QStringLiteral(
        "<table border='1' cellspacing='0' cellpadding='2' style='border-collapse:collapse'>"
        "<thead><tr>");
    for (const TColumnInfo& info : ScheduleColumns()) {
        html += QStringLiteral("<th>%1</th>").arg(HeadingHtml(info));
    }
    html += QStringLiteral("</tr></thead>");  // repeated at the top of every page
    for (std::size_t row = 0; row < schedule.SectionCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (const TColumnInfo& info : ScheduleColumns()) {
            const char* align = info.unit.empty() ? "left" : "right";
            html += QStringLiteral("<td align='%1'>%2</td>")
                        .arg(QLatin1String(align),
                             CellHtml(CellText(schedule, row, info.column, TCellText::ctShown,
                                               DecimalSeparator())));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString DocumentHtml(const TSchedule& schedule, const QString& fileName) {
    const QString title = fileName.isEmpty() ? QStringLiteral("Rozpis úseků")
                                             : QStringLiteral("Rozpis úseků – %1").arg(fileName);
    const QString date =
        QLocale(QLocale::Czech).toString(QDate::currentDate(), QStringLiteral("d. M. yyyy"));
    const std::string air = "Vzduch: t = " + FormatNumber(schedule.Air().temperature) + " °C, " +
                            AirStateText(schedule.Air(), DecimalSeparator()) + ", p = 101 325 Pa";
    return QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>%4<p><b>%5</b></p>")
        .arg(title.toHtmlEscaped(), date, Html(air), TableHtml(schedule),
             Html(TotalText(schedule, DecimalSeparator())));
}

// The width the table needs in a font: each column as wide as its widest cell or heading
// line, with room for the cell's padding and rules.
qreal TableWidth(const TSchedule& schedule, const QFontMetricsF& metrics) {
    const qreal cellRoom = metrics.horizontalAdvance(QStringLiteral("MM"));
    qreal width = 0;
    for (const TColumnInfo& info : ScheduleColumns()) {
        qreal column = std::max(
            metrics.horizontalAdvance(QString::fromStdString(std::string(info.title))),
            metrics.horizontalAdvance(
                QStringLiteral("[%1]").arg(QString::fromStdString(std::string(info.unit)))));
        for (std::size_t row = 0; row < schedule.SectionCount(); ++row) {
            const std::string text =
                CellText(schedule, row, info.column, TCellText::ctShown, DecimalSeparator());
            column = std::max(column, metrics.horizontalAdvance(QString::fromStdString(text)));
        }
        width += column + cellRoom;
    }
    return width;
}

// Chooses the orientation and the type size at which the table fits the page's width: the
// largest size upright, else the largest across, else the smallest across.
void FitToPage(const TSchedule& schedule, QTextDocument& document, QPrinter& printer) {
    QFont font = document.defaultFont();
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        printer.setPageOrientation(orientation);
        const qreal width = printer.pageRect(QPrinter::DevicePixel).width();
        for (double size = LargestPointSize; size >= SmallestPointSize; size -= PointSizeStep) {
            font.setPointSizeF(size);
            if (TableWidth(schedule, QFontMetricsF(font, &printer)) <= width) {
                document.setDefaultFont(font);
                document.setTextWidth(width);
                return;
            }
        }
    }
    document.setDefaultFont(font);
    document.setTextWidth(printer.pageRect(QPrinter::DevicePixel).width());
}

}  // namespace

bool PrintSchedule(const TSchedule& schedule, const QString& fileName, QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Rozpis úseků"));
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setHtml(DocumentHtml(schedule, fileName));
    FitToPage(schedule, document, printer);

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

std::optional<QString> ExportSchedulePdf(const TSchedule& schedule, const QString& fileName,
                                         const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("Vetrolan"));
    if (!PrintSchedule(schedule, fileName, printer)) {
        return QStringLiteral("Soubor PDF nelze zapsat: %1")
            .arg(QFileInfo(path).absoluteFilePath());
    }
    return std::nullopt;
}

}  // namespace vetrolan
