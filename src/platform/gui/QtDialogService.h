#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "platform/DialogService.h"

// The dialog service on Qt's own dialogs, parented to the active window.
class QtDialogService : public DialogService
{
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString GetOpenFileName(FileChoice& choice) override;
    QString GetSaveFileName(FileChoice& choice) override;
    bool ChooseFont(FontChoice& font) override;
    bool ChooseColor(quint32& color) override;
    int ChoosePrinter(const QStringList& printers, int preselected) override;

    // The "desc|pattern|desc|pattern" filter as Qt name filters, one per pair; a description that
    // does not show its pattern in parentheses gets it appended. Blank trailing entries are dropped.
    static QStringList NameFilters(const QString& filter);

    static QFont ToQFont(const FontChoice& font);
    static FontChoice FromQFont(const QFont& font);
    // The original's colour numbers are 0x00BBGGRR.
    static QColor ToQColor(quint32 color);
    static quint32 FromQColor(const QColor& color);

private:
    QString chooseFile(FileChoice& choice, bool save);
};
