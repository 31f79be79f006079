#pragma once

#include <QString>
#include <QtGlobal>

// The trend detail window as the data view opens it from an event: it shows the log the trend search
// left in TrendSearchKind, TrendSearchSeqNo and TrendSearchDate (MainGlobals).
class TrendDetailWindow
{
public:
    virtual ~TrendDetailWindow() = default;

    // The model of the trend to show.
    virtual void setModelName(const QString& model) = 0;
    // The range of the two-unit channels: -10131 %LEL, -10133 vol%.
    virtual void setUnitIR(qint16 unitIR) = 0;
    // Loads the trend, shows it modally and returns when the operator has closed it.
    virtual void ShowModal() = 0;
};
