#pragma once

#include <QObject>

#include "app/data/ExportTextSource.h"

class frmMain;

// The export text of the log opened in the data view: the opened record and, for the setting
// changes, the texts of the page's two tables. Made once with the window, which owns it.
class BrowseExportText : public QObject, public ExportTextSource
{
public:
    explicit BrowseExportText(frmMain& window);

    QString MakeExportText(const QString& separator, bool unitColumns) override;
    void MakeExportText(const QString& separator, bool unitColumns,
                        const std::function<void(const QString&)>& line) override;

private:
    frmMain& m_window;
};
