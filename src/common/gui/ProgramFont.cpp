#include "common/gui/ProgramFont.h"

#include "common/IniSettings.h"
#include "platform/gui/QtDialogService.h"

#include <QWidget>

QFont ProgramQFont()
{
    return QtDialogService::ToQFont(gIniSettings().ProgramFont);
}

void ApplyProgramFont(QWidget* form)
{
    const QFont font = ProgramQFont();
    form->setFont(font);
    for (QWidget* control : form->findChildren<QWidget*>())
        control->setFont(font);
}
