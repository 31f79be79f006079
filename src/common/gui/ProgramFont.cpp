#include "common/gui/ProgramFont.h"

#include "common/IniSettings.h"
#include "common/gui/WindowHelpers.h"
#include "platform/gui/QtDialogService.h"

#include <QWidget>

QFont ProgramQFont()
{
    return QtDialogService::ToQFont(gIniSettings().ProgramFont);
}

void ApplyProgramFont(QWidget* form)
{
    const QFont source = ProgramQFont();
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    controls.prepend(form);
    for (QWidget* control : controls) {
        QFont font = control->font();
        CopyFont(font, source);
        control->setFont(font);
    }
}
