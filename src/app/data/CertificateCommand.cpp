#include "app/data/CertificateCommand.h"

#include <QLabel>

#include "app/data/LogBrowser.h"
#include "app/data/frmCertificate.h"
#include "app/window/WaitCursor.h"
#include "app/window/frmMain.h"
#include "common/modHelpers.h"
#include "common/modMain.h"
#include "logs/certificate/CertificateStore.h"
#include "logs/history/clsHistory.h"
#include "platform/Database.h"
#include "platform/ErrorReport.h"
#include "platform/gui/FlexGrid.h"
#include "print/ReportPrinter.h"

namespace {

constexpr int FirstGasCol = 3;
constexpr int RecordNoCol = 9;
const QString NoReading = QStringLiteral("-----");

// "Methane(50.0%LEL) !" -> "Methane", "0-50.0%LEL". A title without "(" is all name and no range.
void splitGasTitle(const QString& title, QString& name, QString& range)
{
    const qsizetype open = title.indexOf(QLatin1Char('('));
    if (open < 0) {
        name = title;
        range.clear();
        return;
    }
    name = title.left(open);
    QString rest;
    QString number;
    SplitNumber(title, rest, number);
    // rest is "<name>(<unit>)<anything after>": the unit runs to the ")".
    const qsizetype unitStart = open + 1;
    const qsizetype close = rest.indexOf(QLatin1Char(')'), unitStart);
    const QString unit = close < 0 ? rest.mid(unitStart) : rest.mid(unitStart, close - unitStart);
    range = QStringLiteral("0-") + number + unit;
}

// The date of the calibration whose "Before" row is `row`, as the locale writes a short date with a
// four-digit year, whatever characters that takes (blanks, dots); the date text of the table when
// the opened log holds no entry of the row's number.
QString calibrationDate(const clsHistory& log, const FlexGrid& table, int row)
{
    bool numeric = false;
    const qint32 number = table.TextMatrix(row, RecordNoCol).trimmed().toInt(&numeric);
    for (qint16 i = 0; numeric && i < log.DataCount(); ++i)
        if (log.RealSeqNo(i) == number)
            return FormatDateTime(log.Dates(i), QStringLiteral("Short Date"));
    return table.TextMatrix(row - 1, 1);
}

} // namespace

CertificateCommand::CertificateCommand(frmMain& main) : QObject(&main), m_main(main) {}

CertificateCommand::~CertificateCommand() = default;

void CertificateCommand::fillFromGrids(qint16 beforeRow)
{
    frmCertificate& f = *m_form;
    const FlexGrid& table = *m_main.vfgBrowse;
    const FlexGrid& summary = *m_main.vfgSummary;
    const int r = beforeRow;
    f.lblDate_val->setText(calibrationDate(m_main.Browser().BrowseDatas.History(), table, r));
    f.lblNumber_val->clear();
    auto summaryText = [&summary](int row) { return row < summary.Rows() ? summary.TextMatrix(row, 1) : QString(); };
    f.lblSerial_val->setText(summaryText(1));
    f.lblManu_val->setText(QStringLiteral("VOREL DANTH"));
    f.lblModel_val->setText(QStringLiteral("QV-4820"));
    f.lblStation_val->setText(summaryText(2));
    f.lblUser_val->setText(summaryText(3));
    for (int c = FirstGasCol; c < FirstGasCol + 6 && c < table.Cols(); ++c) {
        const size_t i = size_t(c - FirstGasCol);
        const QString after = table.TextMatrix(r + 1, c);
        if (after == NoReading)
            continue;
        QString name;
        QString range;
        splitGasTitle(table.TextMatrix(r - 1, c), name, range);
        f.lblGas[i]->setText(name);
        f.lblGasRange[i]->setText(range);
        f.lblGasBefore[i]->setText(table.TextMatrix(r, c));
        f.lblGasAfter[i]->setText(after);
        f.lblGasCons[i]->setText(after);
        f.lblResult[i]->setText(QStringLiteral("PASS"));
    }
}

bool CertificateCommand::EditCertificate(qint16 beforeRow)
{
    m_printable = false;
    const FlexGrid* table = m_main.vfgBrowse;
    if (!table || !m_main.vfgSummary || beforeRow < 1 || beforeRow + 1 >= table->Rows())
        return false;
    m_form = std::make_unique<frmCertificate>(&m_main);
    fillFromGrids(beforeRow);

    bool numeric = false;
    const qint32 seqNo = table->TextMatrix(beforeRow, RecordNoCol).trimmed().toInt(&numeric);
    const qint32 relNo = m_main.Browser().BrowseDatas.SeqNo;
    try {
        Database db(gMain().DataBasePath);
        m_record = CertificateStore::Find(db, relNo, numeric ? seqNo : -1, gMain().DataBaseGuid);
    } catch (const std::exception& e) {
        ReportError(e);
        m_form.reset();
        return false;
    }
    m_form->setTexts(m_record.Texts);
    m_form->lblNumber_val->setText(m_record.ReportNumber());
    m_form->setMaxLengths(MaxLengths);
    return editUntilStored();
}

bool CertificateCommand::editUntilStored()
{
    m_printable = false;
    // Print only hides the form: what the operator typed is still in it when storing fails, and it
    // is shown again so that Print can be pressed once more.
    while (m_form->exec() == QDialog::Accepted) {
        try {
            Database db(gMain().DataBasePath);
            CertificateStore::Store(db, m_record, m_form->Texts());
        } catch (const std::exception& e) {
            ReportError(e);
            continue;
        }
        m_form->lblNumber_val->setText(m_record.ReportNumber());
        m_page = m_form->Snapshot();
        m_printable = true;
        return true;
    }
    m_form.reset();
    return false;
}

void CertificateCommand::PrintCertificate()
{
    while (m_printable) {
        m_printable = false;
        bool printed = false;
        {
            WaitCursor wait;
            printed = m_main.Printer.get().PrintCertificate(m_page);
        }
        // The certificate is stored already; a second Print stores the texts as they are then.
        if (!printed && !editUntilStored())
            return;
    }
    m_form.reset();
}
